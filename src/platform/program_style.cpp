#include "platform/program_style.h"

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

}  // namespace

void UseProgramStyle(QApplication& application) {
  application.setStyle(new ProgramStyle);
  // One frame follows the focus; it lives with the control it rings and goes when that control goes.
  auto frame = std::make_shared<QPointer<QFocusFrame>>();
  QObject::connect(&application, &QApplication::focusChanged, &application, [frame](QWidget*, QWidget* now) {
    if (!now || now->isWindow()) return;
    if (!*frame) *frame = new QFocusFrame(now);
    (*frame)->setWidget(now);
  });
}

}  // namespace varnoka
