#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <cstddef>
#include <functional>

#include "core/graph/graph_renderers.h"
#include "desktop/widgets/paint_box.h"
#include "desktop/widgets/window.h"

namespace varnoka {

// Where the copy numbered `index` (from 0) opens: the designed corner (from the top left of the
// screen's available area, moved back where the window would not fit) moved down and right by one
// step for each copy before it, starting again from the corner before the window would leave the area.
QPoint CascadePosition(std::size_t index, QSize outer_size, const QRect& available);

// A graph the lesson keeps, in a numbered window of its own. It draws the graph again when the pupil
// resizes the window. Its controls are named "panel", "copy_action" and "save_action".
class GraphCopyWindow : public SecondaryWindow {
 public:
  // The window opens with a panel of `panel_size`, at the cascade position of copy `index`.
  GraphCopyWindow(const QString& caption, BuiltGraph graph, QSize panel_size, std::size_t index);

  // Runs when the pupil closes the window.
  void SetCloseHandler(std::function<void()> handler) { close_handler_ = std::move(handler); }

  // Puts the window's picture on the clipboard.
  void CopyPictureToClipboard();
  // "画像として保存…" for the graph of this window.
  void SaveImage();

  const BuiltGraph& Graph() const { return graph_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The graph as drawn for the panel's present size, drawn again when that changed.
  const QImage& Drawing();

  PaintBox* panel_ = nullptr;
  QMenu* popup_menu_;
  QAction* copy_action_;
  QAction* save_action_;
  BuiltGraph graph_;
  QImage picture_;  // the last drawing of the graph
  std::function<void()> close_handler_;
};

}  // namespace varnoka
