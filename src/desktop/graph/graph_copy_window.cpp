/*
 * Keeps one graph in a window of its own, placed in a cascade with the other copies. Painting and
 * copying both go through Drawing(), which reuses the stored picture while it still fits the
 * panel; saving draws the graph afresh from the kept data at the panel's size.
 */
#include "desktop/graph/graph_copy_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <algorithm>

#include "core/lesson/shown_texts.h"
#include "desktop/graph/graph_panel.h"
#include "desktop/widgets/command.h"

namespace varnoka {
namespace {

constexpr QPoint kFirstCopyCorner{214, 138};
constexpr QPoint kCascadeStep{24, 24};
// The strip of the window's background right of and below the panel, as designed.
constexpr QSize kPanelMargin{5, 2};

// How many steps of the cascade fit between `from` and `to`; at least 1.
std::size_t StepsThatFit(int from, int to, int step) {
  // From 214 to 1320 in steps of 24 there are 1106 / 24 = 46 whole steps, so 47 positions. The
  // added 1 also keeps the modulo in CascadePosition from dividing by zero.
  return static_cast<std::size_t>(std::max(0, (to - from) / step)) + 1;
}

// The designed corner from the area's top left, moved back as far as the window needs to fit.
int CornerCoordinate(int designed, int area_start, int area_end, int window_extent) {
  // The outer max wins, so a window larger than the area starts at the area's edge. With an area
  // from 0 to 1000 and a window 900 wide, 214 moves back to 100.
  return std::max(area_start, std::min(area_start + designed, area_end - window_extent));
}

}  // namespace

QPoint CascadePosition(std::size_t index, QSize outer_size, const QRect& available) {
  // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the end of the
  // area.
  const int right_end = available.right() + 1;
  const int bottom_end = available.bottom() + 1;
  const QPoint corner(
      CornerCoordinate(kFirstCopyCorner.x(), available.left(), right_end, outer_size.width()),
      CornerCoordinate(kFirstCopyCorner.y(), available.top(), bottom_end, outer_size.height()));
  // The direction with less room decides, so that neither coordinate runs out of the area before
  // the cascade starts again.
  const std::size_t steps =
      std::min(StepsThatFit(corner.x(), right_end - outer_size.width(), kCascadeStep.x()),
               StepsThatFit(corner.y(), bottom_end - outer_size.height(), kCascadeStep.y()));
  return corner + kCascadeStep * static_cast<int>(index % steps);
}

GraphCopyWindow::GraphCopyWindow(const QString& caption, BuiltGraph graph, QSize panel_size,
                                 std::size_t index)
    : SecondaryWindow(caption, kFirstCopyCorner, panel_size + kPanelMargin + kWindowFrame),
      graph_(std::move(graph)) {
  panel_ = new PaintBox(this);
  panel_->setObjectName("panel");
  panel_->setGeometry(QRect(QPoint(0, 0), panel_size));
  panel_->SetPaintHandler([this] {
    SilentMessages silent;
    RunCommand(this, [this] { Drawing(); });
  });
  popup_menu_ = new QMenu(this);
  copy_action_ = popup_menu_->addAction(QStringLiteral("クリップボードへコピー"));
  save_action_ = popup_menu_->addAction(QStringLiteral("画像として保存…"));
  copy_action_->setObjectName("copy_action");
  save_action_->setObjectName("save_action");
  AttachPopupMenu(panel_, popup_menu_);
  OnClick(copy_action_, this, [this] { CopyPictureToClipboard(); });
  OnClick(save_action_, this, [this] { SaveImage(); });
  if (const QScreen* screen = this->screen())
    move(CascadePosition(index, OuterSize(), screen->availableGeometry()));
}

void GraphCopyWindow::resizeEvent(QResizeEvent*) {
  // The panel takes all growth and the margin strip keeps its width; a resize before the panel
  // exists is ignored.
  if (panel_) panel_->resize(size() - kPanelMargin);
}

void GraphCopyWindow::closeEvent(QCloseEvent* event) {
  SecondaryWindow::closeEvent(event);
  // The base class may refuse the close, so the handler waits for its verdict.
  if (event->isAccepted() && close_handler_) close_handler_();
}

const QImage& GraphCopyWindow::Drawing() {
  // The returned reference is to picture_, whose content the next redraw replaces.
  PaintGraphFromMemory(*panel_, graph_, picture_);
  return picture_;
}

void GraphCopyWindow::CopyPictureToClipboard() { CopyToClipboard(Drawing()); }

void GraphCopyWindow::SaveImage() {
  SaveGraphAsImage(this, graph_, panel_->size(), QString::fromStdString(GraphFileName(graph_.kind, "png")));
}

}  // namespace varnoka
