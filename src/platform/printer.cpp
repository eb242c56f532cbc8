/*
 * Starts a print job on the given printer and hands its one active painter to the canvas and to
 * widget rendering, so everything lands on the current page.
 */
#include "platform/printer.h"

#include <QWidget>

#include "platform/errors.h"

namespace varnoka {
namespace {

// Runs while printer_ is initialised, before painter_ begins on it; Qt wants the resolution set
// before painting starts.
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

void PrintDocument::Render(QWidget* widget, QPoint offset) {
  widget->render(&painter_, offset, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

}  // namespace varnoka
