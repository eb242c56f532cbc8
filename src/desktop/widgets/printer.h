#pragma once

#include <QPainter>
#include <QPrinter>

#include "desktop/widgets/qt_canvas.h"

namespace varnoka {

// One print document on a printer that the pupil confirmed in the print dialog: started when made,
// always ended when it goes, also when drawing fails. Its canvas draws in the printer's device
// pixels and starts fresh: black pen and text, white brush, and a fixed-pitch Japanese face, whose
// half-width characters are exactly half as wide as "度", so that ruled tables measured in
// half-width units fit their texts.
class PrintDocument {
 public:
  explicit PrintDocument(QPrinter& printer);
  ~PrintDocument();
  PrintDocument(const PrintDocument&) = delete;
  PrintDocument& operator=(const PrintDocument&) = delete;

  Canvas& GetCanvas() { return canvas_; }
  // The printable width and height in device pixels.
  int PageWidth() const;
  int PageHeight() const;
  // Ends the page and starts the next one.
  void NewPage();
  // Paints the widget with its visible children at the top-left corner of `room`, one widget pixel per
  // device pixel, or smaller by as much as a larger widget needs to fit the room whole.
  void Render(QWidget* widget, const QRect& room);

 private:
  QPrinter& printer_;
  QPainter painter_;
  QtCanvas canvas_;
};

// The resolution the printer is driven at. Texts keep their size in points at any resolution, while
// the whole-window print shows one window pixel per device pixel: at 150 dots per inch the window
// fills most of the page's width and stays legible.
inline constexpr int kPrintDotsPerInch = 150;
inline constexpr const char* kPrinterFontFace = "ＭＳ ゴシック";

}  // namespace varnoka
