/*
 * Draws graphs on a paint box, and takes its picture on to the clipboard or the graph on to an
 * image file. A drawing goes to the panel's surface first and is then shown; PaintGraphFromMemory
 * keeps a copy of that surface so that later paints at the same size need no new drawing. Saving
 * does not use the surface but draws the graph again for the chosen format.
 */
#include "desktop/graph/graph_panel.h"

#include <QFileInfo>

#include "desktop/graph/graph_image.h"
#include "desktop/widgets/dialog_service.h"
#include "core/text/errors.h"
#include "core/text/number_text.h"

namespace varnoka {
namespace {

constexpr char kImageFormatMessage[] =
    "画像は PNG、SVG、PDF のどれかで保存します。ファイル名の最後を .png、.svg、.pdf のどれかにしてください。";

// Shows what was drawn on the panel when it goes out of scope, also after a drawing that failed
// halfway, so that the screen always shows what the surface holds.
class ShowPanelOnExit {
 public:
  explicit ShowPanelOnExit(PaintBox& panel) : panel_(panel) {}
  ~ShowPanelOnExit() { panel_.ShowDrawing(); }
  // Not copyable, so that each drawing is shown once.
  ShowPanelOnExit(const ShowPanelOnExit&) = delete;
  ShowPanelOnExit& operator=(const ShowPanelOnExit&) = delete;

 private:
  PaintBox& panel_;
};

}  // namespace

bool DrawGraphOnPanel(PaintBox& panel, const BuiltGraph& graph) {
  const QSize size = panel.DrawingSize();
  const GraphRect frame{0, 0, size.width(), size.height()};
  // Has to exist before the drawing call, because its destructor does the showing, on return as
  // well as on a throw.
  ShowPanelOnExit show(panel);
  return DrawBuiltGraph(panel.GetCanvas(), graph, frame);
}

void PaintGraphFromMemory(PaintBox& panel, const BuiltGraph& graph, QImage& picture) {
  if (panel.Fits(picture)) return panel.SetSurface(picture);
  DrawGraphOnPanel(panel, graph);
  // Reached only when the drawing did not raise; otherwise the old picture, which does not fit,
  // stays and the next paint draws again.
  picture = panel.Surface();
}

QString GraphCopyCaption(GraphKind kind, std::int32_t number, const GraphRecord& record, const QString& data_file) {
  QString details = QStringLiteral("階級の幅 ") + QString::fromStdString(FormatGeneral(record.class_width));
  // A comparison's names take precedence over the file name, which is used without its folders.
  if (record.compared)
    details += QString::fromStdString("、" + record.compared->first_name + " と " + record.compared->name);
  else if (!data_file.isEmpty())
    details += QStringLiteral("、") + QFileInfo(data_file).fileName();
  return QString::fromStdString(GraphKindName(kind)) + QString::number(number) + QStringLiteral("（") +
         details + QStringLiteral("）");
}

void ClearPanel(PaintBox& panel) {
  Canvas& canvas = panel.GetCanvas();
  canvas.brush.SetColor(kWhite);
  const QSize size = panel.DrawingSize();
  canvas.DrawRect(0, 0, size.width(), size.height());
}

void CopyPanelToClipboard(PaintBox& panel, Picture& picture) {
  picture.resize(panel.size());
  picture.hide();
  picture.SetImage(panel.Surface());
  CopyToClipboard(picture.Image());
}

void SaveGraphAsImage(QWidget* window, const BuiltGraph& graph, QSize shown_size,
                      const QString& suggested_name) {
  const auto chosen =
      Dialogs().ChooseFileToSave(window, QStringLiteral("PNG 画像|*.png|SVG 画像|*.svg|PDF 文書|*.pdf"),
                                 QStringLiteral("png"), suggested_name);
  if (!chosen) return;
  // The ending typed decides the format, not the filter picked in the dialog. It is checked before
  // anything is drawn or written.
  const std::optional<ImageFormat> format = ImageFormatOfPath(*chosen);
  if (!format) throw InputError(kImageFormatMessage);
  SaveGraphImage(*chosen, graph, *format, shown_size, kDefaultPngScale);
}

}  // namespace varnoka
