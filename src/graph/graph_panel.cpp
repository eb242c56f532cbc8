#include "graph/graph_panel.h"

namespace varnoka {
namespace {

// Shows what was drawn on the panel when it goes out of scope, also after a drawing that failed
// halfway, so that the screen always shows what the surface holds.
class ShowPanelOnExit {
 public:
  explicit ShowPanelOnExit(PaintBox& panel) : panel_(panel) {}
  ~ShowPanelOnExit() { panel_.ShowDrawing(); }
  ShowPanelOnExit(const ShowPanelOnExit&) = delete;
  ShowPanelOnExit& operator=(const ShowPanelOnExit&) = delete;

 private:
  PaintBox& panel_;
};

}  // namespace

bool DrawGraphOnPanel(PaintBox& panel, int kind, const GraphRecord& para, const ClassFrequencies& counts) {
  if (kind != kHistogram && kind != kFrequencyPolygon) return false;
  const GraphRect frame{0, 0, panel.width(), panel.height()};
  ShowPanelOnExit show(panel);
  const auto draw = kind == kHistogram ? DrawHistogram : DrawFrequencyPolygon;
  draw(panel.GetCanvas(), para, frame, counts);
  return true;
}

QString GraphCopyCaption(int kind, std::int32_t number) {
  const QString name = kind == kHistogram ? QStringLiteral("ヒストグラム") : QStringLiteral("度数多角形");
  return name + QString::number(number);
}

void ClearPanel(PaintBox& panel) {
  Canvas& canvas = panel.GetCanvas();
  canvas.brush.SetColor(clWhite);
  canvas.Rectangle(0, 0, panel.width(), panel.height());
}

void CopyPanelToClipboard(PaintBox& panel, Picture& picture) {
  picture.resize(panel.size());
  picture.hide();
  picture.SetBitmap(panel.Surface());
  CopyToClipboard(picture.Bitmap());
}

}  // namespace varnoka
