#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include "core/drawing/cell_table.h"
#include "core/lesson/shown_texts.h"
#include "core/print/frequency_table_drawing.h"
#include "core/print/table_export.h"
#include "core/stats/compared_values.h"
#include "core/text/error_text.h"
#include "core/text/number_text.h"
#include "desktop/app/main_window.h"
#include "desktop/app/table_grids.h"
#include "desktop/graph/options_window.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/paint_box.h"
#include "desktop/widgets/qt_canvas.h"
#include "desktop/widgets/text_file_writer.h"

namespace varnoka {
namespace {

// The table is saved at twice its size on screen, sharp enough for a printed worksheet.
constexpr int kSavedPictureScale = 2;

// White space around the drawn table in the picture, in pixels of the picture at scale 1.
constexpr int kPictureMargin = 8;

// The whole table as the printed page and the browser edition draw it, title and all, on white, at
// `scale` times the size of the screen: never cut by the room the window gives its grid. The drawing
// is measured first on a scratch bitmap, so the picture is exactly as large as the table.
QImage TablePicture(const CellTable& cells, int scale) {
  QImage scratch = MakeImage(1, 1);
  QtCanvas measure(&scratch);
  const TableExtent extent = DrawFrequencyTable(measure, kPictureMargin, kPictureMargin, cells);
  // The closing rules cover the pixels at Right and Bottom themselves.
  const QSize size(std::max(extent.Right, extent.TitleRight) + 1 + kPictureMargin,
                   extent.Bottom + 1 + kPictureMargin);
  QImage picture = MakeScaledImage(size, scale);
  QtCanvas canvas(&picture);
  DrawFrequencyTable(canvas, kPictureMargin, kPictureMargin, cells);
  // A picture `scale` times as large keeps its printed size at `scale` times the dots per inch.
  picture.setDevicePixelRatio(1);
  picture.setDotsPerMeterX(picture.dotsPerMeterX() * scale);
  picture.setDotsPerMeterY(picture.dotsPerMeterY() * scale);
  return picture;
}

// False, after saying that a table must be built first, while no table is shown.
bool HasTableShown(MainWindow& window) {
  const bool shown = window.Session().Table() != nullptr;
  if (!shown)
    ShowOkBox(&window, MessageKind::Information, QString::fromUtf8(kProgramName),
              QString::fromUtf8(kNoTableMessage));
  return shown;
}

// The picture for image programs, the cells as tab-separated text for spreadsheets and as an HTML
// table for word processors, all in one clipboard entry.
void PutTableOnClipboard(const QImage& picture, const CellTable& cells) {
  auto* contents = new QMimeData;
  contents->setImageData(picture);
  contents->setText(QString::fromStdString(TabSeparatedText(cells)));
  contents->setHtml(QString::fromStdString(HtmlTable(cells)));
  QGuiApplication::clipboard()->setMimeData(contents);
}

}  // namespace

void MainWindow::RevealRepresentativeValues() {
  Run([this] { return lesson_.ShowValues(); });
}

// The lesson's values, and after them those read from the table while one is shown; in a comparison
// both sets side by side under their names. The grid shows once the pupil asked for them.
void MainWindow::WriteRepresentativeValues() {
  const LessonSession& session = Session();
  const std::optional<DataSet>& compared = session.Compared();
  TextGrid& grid = *SummaryGrid();
  if (compared)
    ShowValuesSideBySide(grid, ValuesSideBySide(session.First().name, session.ValueRows(), compared->name,
                                                session.ComparedValueRows()));
  else
    ShowRepresentativeValues(grid, session.ValueRows());
  grid.setVisible(lesson_.ValuesShown());
}

void MainWindow::BuildFrequencyTable() {
  Run([this] { return lesson_.BuildTable(); });
}

// The values and the table written, each grid fitted to its texts.
void MainWindow::ShowGrids() {
  WriteRepresentativeValues();
  ShowTableGrid();
}

void MainWindow::ShowTableGrid() {
  if (const FrequencyTable* table = Session().Table())
    ShowFrequencyTable(*table_grid_, *table);
  else
    ShowNoTable(*table_grid_);
}

void MainWindow::ApplyOptions(const OptionsChoices& choices) {
  Run([&] { return lesson_.ChangeInputs(WithOptions(lesson_.Inputs(), choices)); });
}

// The picture goes on the clipboard through the hidden picture control.
void MainWindow::CopyTableToClipboard() {
  if (!HasTableShown(*this)) return;
  const RowsTable table(Session().Table()->rows);
  QImage picture = TablePicture(table, 1);
  table_clipboard_picture_->hide();
  table_clipboard_picture_->resize(picture.size());
  table_clipboard_picture_->SetImage(std::move(picture));
  PutTableOnClipboard(table_clipboard_picture_->Image(), table);
}

void MainWindow::SaveTablePicture() {
  if (!HasTableShown(*this)) return;
  const auto path = Dialogs().ChooseFileToSave(this, QStringLiteral("PNG 画像|*.png"), QStringLiteral("png"),
                                               QString::fromUtf8(kTablePictureFileName));
  if (!path) return;
  WriteFileReplacing(*path, EncodedPng(TablePicture(RowsTable(Session().Table()->rows), kSavedPictureScale)));
}

}  // namespace varnoka
