/*
 * Lays out two panes beside or below each other. Resizes and layout requests from the first pane's
 * widget both lead to Refit(), which picks the orientation first and then the sizes, unless a drag
 * has fixed them.
 */
#include "desktop/widgets/folding_splitter.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace varnoka {

FittingScrollArea::FittingScrollArea(QWidget* widget) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);  // Tab walks through the controls in the area, not onto the area
  setWidgetResizable(true);
  setWidget(widget);
}

QSize FittingScrollArea::WantedSize(int height) const {
  const int scroll_bar =
      widget()->minimumSizeHint().height() > height ? verticalScrollBar()->sizeHint().width() : 0;
  return widget()->sizeHint() + QSize(scroll_bar, 0);
}

FoldingSplitter::FoldingSplitter(FittingScrollArea* first, QWidget* second, double least_share)
    : first_(first), least_share_(least_share) {
  addWidget(first);
  addWidget(second);
  setStretchFactor(1, 1);
  setChildrenCollapsible(false);
  first->widget()->installEventFilter(this);
  // setSizes() does not emit this signal, so Refit() never sets the flag itself.
  connect(this, &QSplitter::splitterMoved, this, [this] { sizes_chosen_ = true; });
}

void FoldingSplitter::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  Refit();
}

// A change in the first pane's contents (a wider table, more values) may change the panes' places.
bool FoldingSplitter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) Refit();
  return QSplitter::eventFilter(watched, event);
}

void FoldingSplitter::Refit() {
  const QSize wanted = first_->WantedSize(height());
  // At width 1000 and a least share of 0.4, a first pane wanting 600 stays beside the second; one
  // wanting 650 folds, as 650 + 400 exceeds 1000.
  const bool fold = wanted.width() + least_share_ * width() > width();
  if (fold != IsFolded()) {
    setOrientation(fold ? Qt::Vertical : Qt::Horizontal);
    sizes_chosen_ = false;
    if (on_fold_) on_fold_(fold);
  }
  if (sizes_chosen_) return;
  const int room = (fold ? height() : width()) - handleWidth();
  const int first = fold ? std::min(wanted.height(), room / 2) : wanted.width();
  setSizes({first, room - first});
}

}  // namespace varnoka
