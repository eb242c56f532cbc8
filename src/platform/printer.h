#pragma once

#include <QPainter>
#include <QPrinter>

#include "platform/qt_canvas.h"

namespace varnoka {

// One print document on a printer that the pupil confirmed in the print dialog: started when made,
// always ended when it goes, also when drawing fails. Its canvas draws in the printer's device
// pixels and starts fresh: black pen and text, white brush, the default face with Japanese glyphs.
class PrintDocument {
 public:
  explicit PrintDocument(QPrinter& printer);
  ~PrintDocument();
  PrintDocument(const PrintDocument&) = delete;
  PrintDocument& operator=(const PrintDocument&) = delete;

  Canvas& GetCanvas() { return canvas_; }
  // The printable width in device pixels.
  int PageWidth() const;
  // Paints the widget with its visible children at `offset`, one widget pixel per device pixel.
  void Render(QWidget* widget, QPoint offset);

 private:
  QPrinter& printer_;
  QPainter painter_;
  QtCanvas canvas_;
};

// Resolution of PDF output, where Qt would otherwise use 1200 dots per inch.
inline constexpr int kPdfDotsPerInch = 600;

}  // namespace varnoka
