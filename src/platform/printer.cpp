#include "platform/printer.h"

#include <QWidget>

#include "platform/errors.h"

namespace varnoka {
namespace {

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

void PrintDocument::Render(QWidget* widget, QPoint offset) {
  widget->render(&painter_, offset, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

}  // namespace varnoka
