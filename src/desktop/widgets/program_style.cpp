#include "desktop/widgets/program_style.h"

#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace varnoka {
namespace {

constexpr int kRingWidth = 3;
// The pixel height of the window font, at which the boxes have the style's own size.
constexpr double kDesignedFontPixels = 12;

bool IsIndicatorSize(QStyle::PixelMetric metric) {
  return metric == QStyle::PM_IndicatorWidth || metric == QStyle::PM_IndicatorHeight ||
         metric == QStyle::PM_ExclusiveIndicatorWidth || metric == QStyle::PM_ExclusiveIndicatorHeight;
}

// The application's style, with the focus frame drawn as the ring and boxes as large as their font.
class ProgramStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) return kRingWidth;
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    if (!IsIndicatorSize(metric) || !widget || widget->font().pixelSize() <= kDesignedFontPixels) return size;
    return qRound(size * widget->font().pixelSize() / kDesignedFontPixels);
  }

  // A menu item without a shortcut is drawn in its width less the column its menu keeps for shortcuts,
  // which the style leaves out of its width: the widest such item of a menu with a shortcut (「ワーク
  // シートにQRコードを付ける」 beside 「ヒストグラム Ctrl+P」, at a zoom) came out elided; it is widened by that column.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item && !item->text.contains('\t')) size.rwidth() += item->reservedShortcutWidth;
    return size;
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element != CE_FocusFrame) return QProxyStyle::drawControl(element, option, painter, widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(kFocusRingColor, kRingWidth));
    painter->setBrush(Qt::NoBrush);
    const qreal inset = kRingWidth / 2.0;
    painter->drawRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset), 3, 3);
    painter->restore();
  }
};

// One frame follows the focus. It lets go of its control when the focus leaves for no control, when the
// control's window hides (a dialog closing: its controls are destroyed next) and when the control is
// destroyed: a frame following a control while the widgets around it are reparented or destroyed maps
// its place through widgets that are going away.
class FocusRing : public QObject {
 public:
  explicit FocusRing(QApplication& application) : QObject(&application) {
    connect(&application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Hide) LetGo();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Follow(QWidget* control) {
    LetGo();
    if (!control || control->isWindow()) return;
    if (!frame_) frame_ = new QFocusFrame(control);
    frame_->setWidget(control);
    control_ = control;
    window_ = control->window();
    window_->installEventFilter(this);
    connect(control, &QObject::destroyed, this, &FocusRing::LetGo);
  }

  void LetGo() {
    if (frame_) frame_->setWidget(nullptr);
    if (window_) window_->removeEventFilter(this);
    if (control_) disconnect(control_, &QObject::destroyed, this, &FocusRing::LetGo);
    window_ = nullptr;
    control_ = nullptr;
  }

  QPointer<QFocusFrame> frame_;  // a child of the controls' widgets, gone with them
  QPointer<QWidget> control_;
  QPointer<QWidget> window_;
};

}  // namespace

void UseProgramStyle(QApplication& application) {
  application.setStyle(new ProgramStyle);
  new FocusRing(application);
}

}  // namespace varnoka
