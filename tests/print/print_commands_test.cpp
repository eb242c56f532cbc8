/*
 * Prints from the main window into a PDF, turns its first page into an image with pdftoppm and
 * judges the result by counting pixels. PrepareLesson builds the table and fills in the graph
 * record by hand, so a test can spoil single fields before printing. PrintPage answers the print
 * dialog, runs the handler and loads the page. Positions come from the printable area in print
 * dots and are divided by kScale to reach image pixels.
 */
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>

#include "platform/command.h"
#include "platform/printer.h"
#include "support/lesson_fixture.h"

namespace varnoka {
namespace {

// Pages are looked at as images of half the print resolution.
constexpr int kScale = 2;
constexpr int kImageDotsPerInch = kPrintDotsPerInch / kScale;

// Compared exactly, so blended pixels at the edges of a bar do not count as sky blue.
const QColor kSkyBlue(166, 202, 240);

bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

class PrintCommandsTest : public LessonFixture {
 protected:
  // Prints with `handler` into a PDF file and returns its first page as an image.
  QImage PrintPage(void (MainWindow::*handler)()) {
    const QString pdf = folder_.filePath("page.pdf");
    // A page left by an earlier call must not pass for the result of a handler that printed
    // nothing.
    QFile::remove(pdf);
    // The answer has to be in place before the click, since the handler asks for the printer while
    // it runs.
    dialogs_.AnswerPrint(pdf);
    Click(handler);
    const QString prefix = folder_.filePath("page");
    // With -singlefile the image is named page.png, without a page number, which is the name
    // loaded below.
    const int exit_code = QProcess::execute(
        "pdftoppm", {"-r", QString::number(kImageDotsPerInch), "-png", "-singlefile", pdf, prefix});
    EXPECT_EQ(exit_code, 0) << "pdftoppm could not read " << pdf.toStdString();
    return QImage(prefix + ".png");
  }

  // The corner of the printable area on the page image.
  static QPoint PrintableCorner() {
    // Set up with the PDF format and print resolution the tests assume for the page, so the
    // margins can be computed without printing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kPrintDotsPerInch);
    return printer.pageLayout().paintRectPixels(kPrintDotsPerInch).topLeft() / kScale;
  }

  // In print dots, unlike PrintableCorner, which is already scaled to the image.
  static int PrintableWidth() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kPrintDotsPerInch);
    return printer.pageLayout().paintRectPixels(kPrintDotsPerInch).width();
  }

  // QRect's bottom and right are inclusive. Points off the page are skipped, so an area may reach
  // past the edge.
  static int CountPixels(const QImage& page, const QRect& area, const std::function<bool(QRgb)>& test) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (page.rect().contains(x, y) && test(page.pixel(x, y))) ++count;
    return count;
  }

  // A table of five classes with the histogram recorded by a graph build of it.
  void PrepareLesson() {
    LoadData("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    form().class_width_edit_->setText("2");
    RunCommand(&form(), [this] { form().BuildFrequencyTable(); });
    GraphRecord& recorded = form().last_graph_;
    recorded.class_min = 1;
    recorded.class_width = 2;
    recorded.class_count = 5;
    recorded.tick_step = 5;
    // Class i has its count at index i and index 0 holds 0, so five classes need six entries; 5 ×
    // 2 accounts for the ten values.
    form().last_class_counts_ = {0, 2, 2, 2, 2, 2};
  }
};

TEST_F(PrintCommandsTest, CancelPrintsNothing) {
  for (auto handler : {&MainWindow::PrintWindow, &MainWindow::PrintTableAndGraph}) {
    // No file name stands for a cancelled dialog.
    dialogs_.AnswerPrint(std::nullopt);
    Click(handler);
  }
  EXPECT_FALSE(QFile::exists(folder_.filePath("page.pdf")));
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(PrintCommandsTest, TableWithTheGraphBesideIt) {
  PrepareLesson();
  const QImage page = PrintPage(&MainWindow::PrintTableAndGraph);
  ASSERT_FALSE(page.isNull());
  const QPoint corner = PrintableCorner();
  // The left rule of the table runs down from below the title at x 30.
  const int rule_x = corner.x() + 30 / kScale;
  // One pixel of play on each side of the rule absorbs rounding. The strip is 20 rows high, so a
  // one-pixel line gives the 20 dark pixels asked for.
  const QRect rule(rule_x - 1, corner.y() + 160 / kScale, 3, 20);
  EXPECT_GE(CountPixels(page, rule, IsDark), 20);
  // Sky-blue bars stand to the right of the table only.
  const int right_of_table = rule_x + 40;
  EXPECT_EQ(CountPixels(page, QRect(0, 0, right_of_table, page.height()),
                        [](QRgb p) { return QColor(p) == kSkyBlue; }),
            0);
  // Only the upper half of the page is searched, so a graph placed below the table would not
  // satisfy this.
  EXPECT_GT(CountPixels(page, QRect(right_of_table, 0, page.width() - right_of_table, page.height() / 2),
                        [](QRgb p) { return QColor(p) == kSkyBlue; }),
            500);
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(PrintCommandsTest, WithoutARecordedGraphOnlyTheTableIsPrinted) {
  // No classes, five classes with too few counts, and a negative number of classes.
  const std::pair<std::int32_t, ClassFrequencies> unusable[] = {{0, {}}, {5, {0, 1, 2}}, {-1, {}}};
  for (const auto& [classes, counts] : unusable) {
    // Repeated each round to restore the whole record before two of its parts are spoiled.
    PrepareLesson();
    form().last_graph_.class_count = classes;
    form().last_class_counts_ = counts;
    const QImage page = PrintPage(&MainWindow::PrintTableAndGraph);
    EXPECT_EQ(CountPixels(page, page.rect(), [](QRgb p) { return QColor(p) == kSkyBlue; }), 0) << classes;
    EXPECT_GT(CountPixels(page, page.rect(), IsDark), 100) << classes;
  }
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(PrintCommandsTest, AFailingGraphStillEndsThePageAndIsReported) {
  PrepareLesson();
  // A step of 0 makes the drawing of the graph fail once printing has begun; the dark pixels below
  // show that the table still reached the page.
  form().last_graph_.tick_step = 0;
  const QImage page = PrintPage(&MainWindow::PrintTableAndGraph);
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(CountPixels(page, page.rect(), IsDark), 100);
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text, "「Y軸の刻み幅」には 1 以上の整数を入力してください。");
}

TEST_F(PrintCommandsTest, WholeWindowStandsATenthOfThePageWidthIn) {
  PrepareLesson();
  const QImage page = PrintPage(&MainWindow::PrintWindow);
  ASSERT_FALSE(page.isNull());
  // The same distance goes right and down, both taken from the width: a width of 4000 dots would
  // give 400 dots, or 200 image pixels.
  const QPoint corner = PrintableCorner() + QPoint(1, 1) * (PrintableWidth() / 10 / kScale);
  const auto not_white = [](QRgb p) { return QColor(p) != Qt::white; };
  // The strips left of and above the window stop a pixel short, to allow for rounding.
  EXPECT_EQ(CountPixels(page, QRect(0, 0, corner.x() - 1, page.height()), not_white), 0);
  EXPECT_EQ(CountPixels(page, QRect(0, 0, page.width(), corner.y() - 1), not_white), 0);
  EXPECT_GT(CountPixels(page, QRect(corner, QSize(1007, 680) / kScale), not_white), 1000);
}

}  // namespace
}  // namespace varnoka
