#pragma once

#include <QScrollArea>
#include <QSplitter>
#include <functional>

namespace varnoka {

// A frameless scroll area around a widget that it shows whole where there is room and scrolls otherwise.
class FittingScrollArea : public QScrollArea {
 public:
  explicit FittingScrollArea(QWidget* widget);

  // The size that shows the widget whole, with room for the vertical scroll bar when the area is to be
  // `height` high and the widget cannot shrink to that.
  QSize WantedSize(int height) const;
};

// Two panes: the first as large as its contents want, the second taking the rest. They stand side by
// side while the second keeps at least `least_share` of the width; otherwise the second goes below the
// first at full width, the first taking at most half the height (it scrolls). A size the pupil sets by
// dragging the handle stands until the panes change places.
class FoldingSplitter : public QSplitter {
 public:
  FoldingSplitter(FittingScrollArea* first, QWidget* second, double least_share);

  bool IsFolded() const { return orientation() == Qt::Vertical; }
  // From now on `handler` runs whenever the panes change places, told whether the second is now below.
  void OnFold(std::function<void(bool folded)> handler) { on_fold_ = std::move(handler); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The panes' places and sizes for the splitter's size and the first pane's wanted size.
  void Refit();

  FittingScrollArea* first_;
  double least_share_;
  bool sizes_chosen_ = false;
  std::function<void(bool folded)> on_fold_;
};

}  // namespace varnoka
