/*
 * Drives the frequency table command of the main window through its real controls and checks what
 * the pupil gets: cells, warnings, error boxes, clipboard and saved pictures. A test writes a data
 * file, answers the open dialog in advance, loads the file, types a first bound and a class width,
 * and builds; the helpers then read the grid back as text. The copy and save tests compare pixels
 * instead: the table is drawn a second time straight from the grid's cells, and the picture must
 * match that drawing. Messages pile up in the scripted dialogs, so a test that counts them depends
 * on when they were last cleared.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/graph/options_window.h"
#include "desktop/widgets/command.h"
#include "core/text/errors.h"
#include "desktop/widgets/paint_box.h"
#include "desktop/widgets/qt_canvas.h"
#include "core/print/frequency_table_drawing.h"
#include "desktop/app/table_grids.h"
#include "support/scripted_dialogs.h"
#include "support/window_controls.h"

namespace varnoka {
namespace {

// A main window (shown, so that its layouts place the grids) with a data file loaded, and the texts of
// the warnings shown since.
class FrequencyTableCommandTest : public testing::Test {
 protected:
  // Sizes given to a window reach its children only through laid-out, visible widgets, and several
  // tests compare the grid's size with its contents.
  FrequencyTableCommandTest() {
    window_.show();
    window_.resize(1200, 900);
  }

  // The answer has to be queued before LoadDataFile runs, since the command asks for the path
  // itself. Messages of the load are dropped so that Warnings() holds only what the test's own
  // steps caused.
  void Load(const std::string& lines) {
    WriteData(lines);
    dialogs_.AnswerOpen(path_);
    window_.LoadDataFile();
    dialogs_.ClearMessages();
  }

  // Also used alone, to change the file after a load. The QFile closes when it goes out of scope,
  // so the bytes are on disk before a caller reads them. A failed ASSERT leaves only this
  // function, not the test.
  void WriteData(const std::string& lines) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.data(), static_cast<qint64>(lines.size()));
  }

  // Calls the command directly; the tests that expect an error box go through RunCommand instead.
  // The layouts are settled before returning because the grid's width and height are read right
  // afterwards.
  void Build(const QString& a, const QString& w) {
    Control<QLineEdit>(window_, "class_min_edit").setText(a);
    Control<QLineEdit>(window_, "class_width_edit").setText(w);
    window_.BuildFrequencyTable();
    SettleLayouts();
  }

  // The grid shows the whole table: every column and, where the window has the room, every row.
  void ExpectWholeTableShown() const {
    EXPECT_EQ(table_.width(), table_.ColumnsWidthWithFrame());
    EXPECT_EQ(table_.height(), table_.RowsHeightWithFrame());
  }

  // Holds the header at index 0, then the classes, any row for data outside them, and the total
  // last. TextGrid::Cell takes the column first.
  std::vector<std::string> Column(int col) const {
    std::vector<std::string> cells;
    for (int row = 0; row < table_.RowCount(); ++row) cells.push_back(table_.Cell(col, row));
    return cells;
  }

  // Row(0) is the header, which shows the columns chosen and their order.
  std::vector<std::string> Row(int row) const {
    std::vector<std::string> cells;
    for (int col = 0; col < table_.ColumnCount(); ++col) cells.push_back(table_.Cell(col, row));
    return cells;
  }

  // Checks each message's kind, title and button as it collects the texts, so an error box among
  // them fails the test even where only the texts are compared.
  std::vector<QString> Warnings() const {
    std::vector<QString> texts;
    for (const Message& message : dialogs_.messages()) {
      EXPECT_EQ(message.kind, MessageKind::Warning);
      EXPECT_EQ(message.title, "警告");
      EXPECT_EQ(message.buttons, QStringList{"OK"});
      texts.push_back(message.text);
    }
    return texts;
  }

  // The order of these members matters: path_ is built from directory_, window_ refers into
  // windows_, and table_ is looked up in window_. Destruction runs in reverse, so the windows go
  // before the dialogs and the folder.
  QTemporaryDir directory_;
  QString path_ = directory_.filePath("data.dat");
  ScriptedDialogs dialogs_;
  Windows windows_;
  MainWindow& window_ = windows_.Main();
  TextGrid& table_ = Control<TextGrid>(window_, "table_grid");
};

// With these values a class of whole bounds holds as many values as its width, as long as it lies
// within the data: 3～5 holds 3 and 4.
const char kOneToTen[] = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";

TEST_F(FrequencyTableCommandTest, BuildsTheTableWithItsRangeWarning) {
  Load(kOneToTen);
  Build("3", "2");
  // From 3 by 2, the values 1 and 2 lie below the first class. They get a row of their own and
  // still count in the total: 2 + 2 + 2 + 2 + 2 = 10.
  EXPECT_EQ(Column(0), (std::vector<std::string>{"以上　未満", "3～5", "5～7", "7～9", "9～11",
                                                 "表に入らないデータ", "合計"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"度数", "2", "2", "2", "2", "2", "10"}));
  EXPECT_EQ(Warnings(),
            std::vector<QString>{"最初の階級より小さいデータがあります\n表に入らないデータが 2 個あります"});
  EXPECT_EQ(table_.ColumnCount(), 2);
  ExpectWholeTableShown();
}

// Bounds such as 0.6 have no exact binary form: 3 * 0.2 in doubles is slightly more than 0.6, and
// a plain comparison would put 0.6 into 0.4～0.6. The label says 0.6 belongs to 0.6～0.8, which must
// hold 0.6 and 0.7.
TEST_F(FrequencyTableCommandTest, ClassroomBoundariesCountWhereTheLabelsSay) {
  Load("0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n0.7\n0.8\n0.9\n1\n");
  Build("0", "0.2");
  EXPECT_EQ(Column(0), (std::vector<std::string>{"以上　未満", "0～0.2", "0.2～0.4", "0.4～0.6", "0.6～0.8",
                                                 "0.8～1", "1～1.2", "合計"}));
  // The value 1 is the upper bound of 0.8～1, which that class excludes, so a sixth class 1～1.2 is
  // needed to hold it.
  EXPECT_EQ(Column(1), (std::vector<std::string>{"度数", "1", "2", "2", "2", "2", "1", "10"}));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(FrequencyTableCommandTest, RelativeFrequenciesAndUnits) {
  Load("1\n2\n3\n11\n12\n13\n14\n15\n");
  Control<QLineEdit>(windows_.Options(), "x_unit_edit").setText("cm");
  Control<QLineEdit>(windows_.Options(), "y_unit_edit").setText("人");
  // The units typed in the options dialog are accepted before the table is built, and the headers
  // then carry them.
  windows_.Options().Accept();
  Control<QCheckBox>(window_, "relative_check").setChecked(true);
  Build("1", "10");
  EXPECT_EQ(Column(0), (std::vector<std::string>{"以上　未満(cm)", "1～11", "11～21", "合計"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"度数(人)", "3", "5", "8"}));
  // 1, 2 and 3 fall in the first class, 3 / 8 = 37.5 %, and the other five in the second, 62.5 %.
  EXPECT_EQ(Column(2), (std::vector<std::string>{"相対度数(%)", "37.5", "62.5", "100.0"}));
  EXPECT_EQ(table_.ColumnCount(), 3);
  // Every text must be narrower than its column, the headers lengthened by their units included.
  for (int col = 0; col < table_.ColumnCount(); ++col)
    for (int row = 0; row < table_.RowCount(); ++row)
      EXPECT_GT(table_.ColumnWidth(col),
                table_.fontMetrics().horizontalAdvance(QString::fromStdString(table_.Cell(col, row))));
  ExpectWholeTableShown();
}

TEST_F(FrequencyTableCommandTest, ValuesGridGainsTheTablesMeanAndModeUntilABuildFails) {
  Load(kOneToTen);
  const TextGrid& values = Control<TextGrid>(window_, "summary_grid");
  // Rows that come from the data alone; the two rows taken from the table are expected after them.
  const int lesson_rows = values.RowCount();
  Build("1", "6");
  ASSERT_EQ(values.RowCount(), lesson_rows + 2);
  EXPECT_EQ(values.Cell(0, lesson_rows), "平均値(度数分布表)");
  // From 1 by 6 the classes 1～7 and 7～13 hold 6 and 4 values with midpoints 4 and 10, so the mean
  // is (6 * 4 + 4 * 10) / 10 = 6.4, not the 5.5 of the raw data. The mode is 4, the midpoint of
  // the fuller class.
  EXPECT_EQ(values.Cell(1, lesson_rows), "6.4");
  EXPECT_EQ(values.Cell(0, lesson_rows + 1), "最頻値(度数分布表)");
  EXPECT_EQ(values.Cell(1, lesson_rows + 1), "4");
  // A width of 0 makes the build fail, and the two rows must go with the table they were computed
  // from.
  Control<QLineEdit>(window_, "class_width_edit").setText("0");
  RunCommand(&window_, [this] { window_.BuildFrequencyTable(); });
  EXPECT_EQ(values.RowCount(), lesson_rows);
}

// The options dialog chooses the columns; its "相対度数" shows the main window's "相対度数付き", which
// builds the table shown again at once; OK builds it again with the dialog's choices, Cancel puts back
// the lesson's.
TEST_F(FrequencyTableCommandTest, ColumnsChosenInTheOptionsDialog) {
  Load(kOneToTen);
  Build("1", "5");
  OptionsDialog& options = windows_.Options();
  Control<QCheckBox>(window_, "relative_check").setChecked(true);
  EXPECT_TRUE(Control<QCheckBox>(options, "relative_check").isChecked());
  EXPECT_EQ(Row(0), (std::vector<std::string>{"以上　未満", "度数", "相対度数(%)"}));
  for (const char* column : {"class_mark_check", "cumulative_check", "cumulative_relative_check"})
    Control<QCheckBox>(options, column).setChecked(true);
  // The second form gives relative frequencies as fractions: the header loses its (%) and the
  // total reads 1.00 instead of 100.0.
  Control<QComboBox>(options, "relative_form_combo").setCurrentIndex(1);
  options.Accept();
  EXPECT_EQ(table_.ColumnCount(), 6);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"以上　未満", "階級値", "度数", "相対度数", "累積度数",
                                              "累積相対度数"}));
  // Row 3 is the total, after the header and the classes 1～6 and 6～11. Class mark and cumulative
  // columns have no total and stay blank.
  EXPECT_EQ(Row(3), (std::vector<std::string>{"合計", "", "10", "1.00", "", ""}));

  // A change inside the dialog must not reach the main window until it is accepted, and Cancel
  // must restore the dialog's own box.
  Control<QCheckBox>(options, "relative_check").setChecked(false);
  EXPECT_TRUE(Control<QCheckBox>(window_, "relative_check").isChecked());
  options.Cancel();
  EXPECT_TRUE(Control<QCheckBox>(options, "relative_check").isChecked());
  EXPECT_EQ(table_.ColumnCount(), 6);
}

TEST_F(FrequencyTableCommandTest, HeightFollowsTheClassCount) {
  Load(kOneToTen);
  // Rows are the classes plus header and total. From 1 by 2 there are five classes up to 9～11,
  // hence 7; by 1 there are ten, hence 12; by 5 two, hence 4.
  const std::pair<QString, int> cases[] = {{"2", 7}, {"1", 12}, {"5", 4}};
  for (const auto& [w, rows] : cases) {
    SCOPED_TRACE(w.toStdString());
    Build("1", w);
    EXPECT_EQ(table_.RowCount(), rows);
    ExpectWholeTableShown();
  }
}

// Nothing is loaded here, so the grid must keep its two blank columns.
TEST_F(FrequencyTableCommandTest, NoDataLoadedGivesTheWarningOnly) {
  window_.BuildFrequencyTable();
  EXPECT_EQ(Warnings(), std::vector<QString>{"まず保存データを選んでください"});
  EXPECT_EQ(table_.ColumnCount(), 2);
  EXPECT_EQ(table_.Cell(0, 0), "");
}

// Classes too many to show are refused with a warning: no table stands then, and 元に戻す brings back the
// table shown before.
TEST_F(FrequencyTableCommandTest, TooManyClassesGiveTheWarningAndUndoBringsTheTableBack) {
  Load(kOneToTen);
  Build("1", "3");
  const std::vector<std::string> before = Column(0);
  // Even the mildest width is refused: from 0 by 0.008 the value 10 would fall in class 1251. One
  // Undo per refused build restores the table, so each round starts from the same state.
  for (const QString w : {"0.000001", "1E-300", "0.008"}) {
    Build("0", w);
    EXPECT_EQ(window_.Session().Table(), nullptr) << w.toStdString();
    EXPECT_TRUE(std::ranges::all_of(Column(0), &std::string::empty)) << w.toStdString();
    window_.Undo();
    EXPECT_EQ(Column(0), before) << w.toStdString();
  }
  EXPECT_EQ(Warnings(), std::vector<QString>(3, "階級の数が多すぎます。階級の幅を大きくしてください。"));
  // The largest table shown to be accepted: from 0.01 by 0.01 the value 10 lies in the 1000th
  // class, and header and total add two rows.
  Build("0.01", "0.01");
  EXPECT_EQ(table_.RowCount(), 1000 + 2);
}

// A box without a usable value stops the click with an error box that names the box, and leaves
// the table empty.
TEST_F(FrequencyTableCommandTest, TypedValuesItCannotUseAreNamedInTheErrorBox) {
  Load(kOneToTen);
  const struct {
    QString a, w, count;
    const char* message;
  } cases[] = {
      {"abc", "5", "10", kFirstBoundMessage},
      {"1", "0", "10", kWidthMessage},
      {"1", "-5", "10", kWidthMessage},
      {"1", "5", "0", kDataCountMessage},
      {"15", "5", "10", kFirstBoundAboveDataMessage},
  };
  // Each round sets all three boxes and clears the messages, so no case depends on the one before
  // it. In the last case the first bound 15 lies above the largest value, 10.
  for (const auto& c : cases) {
    dialogs_.ClearMessages();
    Control<QLineEdit>(window_, "data_count_edit").setText(c.count);
    Control<QLineEdit>(window_, "class_min_edit").setText(c.a);
    Control<QLineEdit>(window_, "class_width_edit").setText(c.w);
    RunCommand(&window_, [this] { window_.BuildFrequencyTable(); });
    ASSERT_EQ(dialogs_.messages().size(), 1u) << c.message;
    EXPECT_EQ(dialogs_.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs_.messages()[0].title, "Varnoka");
    EXPECT_EQ(dialogs_.messages()[0].text, c.message);
    EXPECT_TRUE(std::ranges::all_of(Column(1), &std::string::empty)) << c.message;
  }
}

// The table counts the values that were loaded, the first N of them when the count box says N,
// whatever the file holds by now.
TEST_F(FrequencyTableCommandTest, CountsTheLoadedValuesNotTheFileOnDisk) {
  Load(kOneToTen);
  // The file now holds three ones, yet the build must still count the ten loaded values. Later the
  // file is removed altogether, and a count of 4 takes 1 to 4, which leaves the class 6～11 in
  // place with 0.
  WriteData("1\n1\n1\n");
  Build("1", "5");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"度数", "5", "5", "10"}));
  QFile::remove(path_);
  Control<QLineEdit>(window_, "data_count_edit").setText("4");
  Build("1", "5");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"度数", "4", "0", "4"}));
}

// The columns of a painted cell that differ from its background.
std::pair<int, int> InkColumns(const TextGrid& table, int col, int row, QRect rect) {
  // Paints one cell alone on white and returns its first and last inked column; a cell without ink
  // gives {width, -1}. The painter lives in an inner block so that painting has ended before the
  // pixels are read.
  QImage image(rect.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    DrawTableCell(table, {painter, col, row, rect, false});
  }
  int first = rect.width();
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
      EXPECT_GE(y, 2) << "ink above the text's top margin";
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  return {first, last};
}

TEST_F(FrequencyTableCommandTest, CellsAreCentredInHeaderAndClassColumnAndRightAlignedElsewhere) {
  Load(kOneToTen);
  Build("1", "5");
  const QRect rect(0, 0, 62, 24);
  // Cell (1, 1) is a count: its ink must end within the last three columns, 59 to 61 of 62, and
  // start in the right half.
  const auto [body_first, body_last] = InkColumns(table_, 1, 1, rect);
  EXPECT_GE(body_last, rect.width() - 3);
  EXPECT_GT(body_first, rect.width() / 2);
  for (const auto& [col, row] : {std::pair{0, 1}, std::pair{1, 0}}) {
    const auto [first, last] = InkColumns(table_, col, row, rect);
    // Centred means that the blank columns left and right differ by at most 2: ink from 20 to 40
    // leaves 20 and 21.
    EXPECT_NEAR(first, rect.width() - 1 - last, 2) << col << "," << row;
  }
}

// Converting to RGB32 makes every pixel opaque, so it can be compared with QColor::rgb(), which is
// opaque too.
bool HasColour(const QImage& image, const QColor& colour) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      if (pixels.pixel(x, y) == colour.rgb()) return true;
  return false;
}

// The smallest rectangle holding every pixel that is not white.
QRect Inked(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  // Starts as a null rectangle, which a union ignores, so the first inked pixel sets it; an
  // all-white image returns it empty.
  QRect inked;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      if (pixels.pixel(x, y) != QColor(Qt::white).rgb()) inked |= QRect(x, y, 1, 1);
  return inked;
}

// What DrawFrequencyTable draws of the cells on a page far larger than the table, at `scale`, cut to
// its ink.
QImage DrawnTable(const CellTable& cells, int scale) {
  QImage page = MakeScaledImage({2000, 1000}, scale);
  QtCanvas canvas(&page);
  const TableExtent extent = DrawFrequencyTable(canvas, 0, 0, cells);
  // A table reaching the page's edge would be cut in the reference itself, and the comparison
  // would prove nothing.
  EXPECT_LT(std::max(extent.Right, extent.TitleRight), 2000);
  // Inked works in pixels, so the ratio set for drawing is taken off before the page is cut by its
  // result.
  page.setDevicePixelRatio(1);
  return page.copy(Inked(page)).convertToFormat(QImage::Format_RGB32);
}

// The picture is the drawn table whole, title and every column, in an even white margin: nothing of
// the screen's grid (its scroll bar, its selection) and nothing cut.
void ExpectWholeDrawnTable(const QImage& picture, const CellTable& cells, int scale) {
  // With `scale` 1 this checks the copied picture, with 2 the saved one. The margin is measured in
  // pixels: a picture 100 wide with ink from 8 to 91 leaves 8 on both sides.
  const QRect inked = Inked(picture);
  ASSERT_FALSE(inked.isEmpty());
  EXPECT_EQ(picture.copy(inked).convertToFormat(QImage::Format_RGB32), DrawnTable(cells, scale));
  // The rules bound the table exactly; the title's ink starts a little below its text's top.
  EXPECT_GT(inked.left(), 0);
  EXPECT_EQ(picture.width() - 1 - inked.right(), inked.left());
  EXPECT_EQ(picture.height() - 1 - inked.bottom(), inked.left());
  EXPECT_GE(inked.top(), inked.left());
}

// The pupil right-clicked a cell: it is selected and current, and the grid has the focus.
void SelectCell(TextGrid& grid, int col, int row) {
  grid.setFocus();
  // The model's index takes the row first, the reverse of this helper and of Cell.
  grid.setCurrentIndex(grid.model()->index(row, col));
}

TEST_F(FrequencyTableCommandTest, CopyPutsPictureTextAndHtmlOfTheTableOnTheClipboard) {
  Load(kOneToTen);
  Control<QCheckBox>(window_, "relative_check").setChecked(true);
  Build("1", "2");
  SelectCell(table_, 1, 2);
  const QColor highlight = table_.palette().color(QPalette::Highlight);
  // Proves that the selection does show in the grid on screen; without this, its absence from the
  // copied picture would mean nothing.
  ASSERT_TRUE(HasColour(table_.grab().toImage(), highlight));
  window_.CopyTableToClipboard();

  const QMimeData& copied = *QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(copied.hasImage() && copied.hasText() && copied.hasHtml());
  const QImage picture = qvariant_cast<QImage>(copied.imageData());
  ExpectWholeDrawnTable(picture, table_, 1);
  EXPECT_FALSE(HasColour(picture, highlight));
  // Text has tabs between cells and a line break after every row, the last included.
  EXPECT_EQ(copied.text(),
            "以上　未満\t度数\t相対度数(%)\n1～3\t2\t20.0\n3～5\t2\t20.0\n5～7\t2\t20.0\n"
            "7～9\t2\t20.0\n9～11\t2\t20.0\n合計\t10\t100.0\n");
  EXPECT_TRUE(copied.html().contains(">相対度数(%)</th>"));
  EXPECT_TRUE(copied.html().contains("text-align:right\">20.0</td>"));
  EXPECT_EQ(Control<Picture>(window_, "table_clipboard_picture").size(), picture.size());
  EXPECT_FALSE(Control<Picture>(window_, "table_clipboard_picture").isVisible());
  // Copying must leave the pupil's selection alone: row 2, column 1 is the cell selected above.
  EXPECT_EQ(table_.selectionModel()->selectedIndexes(), QModelIndexList{table_.model()->index(2, 1)});
}

TEST_F(FrequencyTableCommandTest, SavesThePictureAtTwiceItsSizeAsPng) {
  Load(kOneToTen);
  Build("1", "2");
  SelectCell(table_, 0, 1);
  const QString saved = directory_.filePath("table.png");
  dialogs_.AnswerSave(saved);
  RunCommand(&window_, [this] { window_.SaveTablePicture(); });
  const QImage picture(saved, "PNG");
  ExpectWholeDrawnTable(picture, table_, 2);
  // The pixel density doubles along with the pixels, so the picture keeps its physical size where
  // that density is respected.
  EXPECT_EQ(picture.dotsPerMeterX(), 2 * 3780);
  EXPECT_FALSE(HasColour(picture, table_.palette().color(QPalette::Highlight)));
  ASSERT_EQ(dialogs_.save_requests().size(), 1u);
  EXPECT_EQ(dialogs_.save_requests()[0].default_suffix, "png");
  EXPECT_TRUE(dialogs_.messages().empty());
}

// Six columns with units are wider than the room the window has for them: the table scrolls, the pictures
// do not.
TEST_F(FrequencyTableCommandTest, PicturesOfAWideTableHoldEveryColumn) {
  Load(kOneToTen);
  OptionsDialog& options = windows_.Options();
  Control<QLineEdit>(options, "x_unit_edit").setText("cm");
  Control<QLineEdit>(options, "y_unit_edit").setText("人");
  for (const char* column :
       {"class_mark_check", "relative_check", "cumulative_check", "cumulative_relative_check"})
    Control<QCheckBox>(options, column).setChecked(true);
  options.Accept();
  window_.resize(700, 600);
  Build("1", "2");
  ASSERT_EQ(table_.ColumnCount(), 6);
  const QWidget& lesson_area = *table_.parentWidget()->parentWidget();  // the scroll area's viewport
  // Makes sure the table's right edge really lies beyond the visible area; otherwise the pictures
  // would not be tested on a table that scrolls.
  ASSERT_GT(table_.mapTo(&lesson_area, QPoint(table_.width(), 0)).x(), lesson_area.width());

  window_.CopyTableToClipboard();
  const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
  ExpectWholeDrawnTable(copied, table_, 1);
  const QString saved = directory_.filePath("wide.png");
  dialogs_.AnswerSave(saved);
  RunCommand(&window_, [this] { window_.SaveTablePicture(); });
  ExpectWholeDrawnTable(QImage(saved, "PNG"), table_, 2);
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(FrequencyTableCommandTest, SavingWhereNoFileCanBeMadeShowsAnError) {
  Load(kOneToTen);
  Build("1", "2");
  // The folder in this path is never created, so the file cannot be either.
  dialogs_.AnswerSave(directory_.filePath("no folder/table.png"));
  RunCommand(&window_, [this] { window_.SaveTablePicture(); });
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].kind, MessageKind::Error);
  EXPECT_TRUE(dialogs_.messages()[0].text.contains("を作成できません。指定されたパスが見つかりません"))
      << dialogs_.messages()[0].text.toStdString();
}

// Without a table neither command has anything to give: no clipboard change, no save dialog.
TEST_F(FrequencyTableCommandTest, WithoutATableCopyAndSaveAskForOneFirst) {
  Load(kOneToTen);
  QGuiApplication::clipboard()->setText("kept");
  // Messages are not cleared between the two commands, so two in the end means one from each.
  for (auto command : {&MainWindow::CopyTableToClipboard, &MainWindow::SaveTablePicture})
    RunCommand(&window_, [this, command] { (window_.*command)(); });
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  ASSERT_EQ(dialogs_.messages().size(), 2u);
  for (const Message& message : dialogs_.messages())
    EXPECT_EQ(message.text, "まず度数分布表を作成してください");
}

}  // namespace
}  // namespace varnoka
