/*
 * Prints through one painter that lives as long as the document; a failed start or page change
 * raises InOutError.
 */
#include "desktop/widgets/printer.h"

#include <QWidget>
#include <algorithm>

#include "core/text/errors.h"

namespace varnoka {
namespace {

// Called in the initialiser list, because the resolution must be set before painter_ begins on the
// printer.
QPrinter& AtPrintResolution(QPrinter& printer) {
  printer.setResolution(kPrintDotsPerInch);
  return printer;
}

}  // namespace

PrintDocument::PrintDocument(QPrinter& printer)
    : printer_(AtPrintResolution(printer)), painter_(&printer_), canvas_(&painter_) {
  if (!painter_.isActive()) throw InOutError("印刷を開始できません");
  canvas_.font.face = kPrinterFontFace;
}

PrintDocument::~PrintDocument() { painter_.end(); }

int PrintDocument::PageWidth() const { return printer_.width(); }

int PrintDocument::PageHeight() const { return printer_.height(); }

void PrintDocument::NewPage() {
  if (!printer_.newPage()) throw InOutError("次のページを印刷できません");
}

void PrintDocument::Render(QWidget* widget, const QRect& room) {
  // The 1.0 prevents enlarging: a 1600 × 800 widget in a 1200 × 1000 room gives min(1, 0.75, 1.25)
  // = 0.75.
  const double scale =
      std::min({1.0, double(room.width()) / widget->width(), double(room.height()) / widget->height()});
  painter_.save();
  painter_.translate(room.topLeft());
  painter_.scale(scale, scale);
  widget->render(&painter_, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter_.restore();
}

}  // namespace varnoka
