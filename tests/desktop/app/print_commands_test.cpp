#include <QApplication>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include "desktop/widgets/command.h"
#include "core/text/errors.h"
#include "desktop/widgets/printer.h"
#include "core/print/print_layout.h"
#include "desktop/print/print_pages.h"
#include "desktop/share/share_window.h"
#include "desktop/widgets/settings.h"
#include "core/lesson/lesson_link.h"
#include "support/lesson_fixture.h"
#include "support/qr_reader.h"

namespace varnoka {
namespace {

// Pages are looked at as images of half the print resolution.
constexpr int kScale = 2;
constexpr int kImageDotsPerInch = kPrintDotsPerInch / kScale;

const QColor kSkyBlue(166, 202, 240);

bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }
bool IsSkyBlue(QRgb pixel) { return QColor(pixel) == kSkyBlue; }

// What a program of poppler-utils writes on its standard output.
QString PdfTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintCommandsTest : public LessonFixture {
 protected:
  const QString pdf_ = folder_.filePath("page.pdf");

  // Prints with `handler` from the preview into a PDF file.
  void Print(void (MainWindow::*handler)()) {
    QFile::remove(pdf_);
    dialogs_.AnswerPrint(pdf_);
    Click(handler);
  }

  // Prints with `handler` into a PDF file and returns its first page as an image.
  QImage PrintPage(void (MainWindow::*handler)()) {
    Print(handler);
    return FirstPage();
  }

  // The table-and-graph page of the table shown with `graph` beside it, printed without the window's
  // command, which only prints the graph it holds.
  QImage PageWith(const BuiltGraph& graph, const std::function<void(const std::function<void()>&)>& run) {
    QFile::remove(pdf_);
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setResolution(kPrintDotsPerInch);
      printer.setOutputFileName(pdf_);
      run([&] {
        PrintWorksheetPage(printer, {.table = &Control<TextGrid>(window(), "table_grid"), .graph = &graph});
      });
    }
    return FirstPage();
  }

  QImage FirstPage() {
    const QString prefix = folder_.filePath("page");
    const int exit_code = QProcess::execute(
        "pdftoppm", {"-r", QString::number(kImageDotsPerInch), "-png", "-singlefile", pdf_, prefix});
    EXPECT_EQ(exit_code, 0) << "pdftoppm could not read " << pdf_.toStdString();
    return QImage(prefix + ".png");
  }

  // The corner of the printable area on the page image.
  static QPoint PrintableCorner() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kPrintDotsPerInch);
    return printer.pageLayout().paintRectPixels(kPrintDotsPerInch).topLeft() / kScale;
  }

  static int PrintableWidth() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kPrintDotsPerInch);
    return printer.pageLayout().paintRectPixels(kPrintDotsPerInch).width();
  }

  static int CountPixels(const QImage& page, const QRect& area, const std::function<bool(QRgb)>& test) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (page.rect().contains(x, y) && test(page.pixel(x, y))) ++count;
    return count;
  }

  // A table of five classes with the histogram recorded by a graph build of it.
  // The histogram of 1 … 10 in five classes from 1 by 2, shown beside its table.
  void PrepareLesson() {
    LoadData("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    Control<QLineEdit>(window(), "class_min_edit").setText("1");
    Control<QLineEdit>(window(), "class_width_edit").setText("2");
    Click(&MainWindow::DrawGraph);
    ASSERT_EQ(window().Session().Graph()->counts, (ClassFrequencies{0, 2, 2, 2, 2, 2}));
  }
};

TEST_F(PrintCommandsTest, CancelPrintsNothing) {
  for (auto handler : {&MainWindow::PrintWindow, &MainWindow::PrintTableAndGraph}) {
    dialogs_.AnswerPrint(std::nullopt);
    Click(handler);
  }
  EXPECT_FALSE(QFile::exists(pdf_));
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(PrintCommandsTest, TableWithTheGraphAcrossThePageBelowIt) {
  PrepareLesson();
  const QImage page = PrintPage(&MainWindow::PrintTableAndGraph);
  ASSERT_FALSE(page.isNull());
  const QPoint corner = PrintableCorner();
  // The left rule of the table runs down at x 30, from below its title to the table's bottom.
  const int rule_x = corner.x() + kPageMargin / kScale;
  const auto rule_reaches = [&](int y) { return CountPixels(page, QRect(rule_x - 1, y, 3, 1), IsDark) > 0; };
  int table_bottom = corner.y() + 160 / kScale;
  EXPECT_GE(CountPixels(page, QRect(rule_x - 1, table_bottom, 3, 20), IsDark), 20);
  while (rule_reaches(table_bottom + 1)) ++table_bottom;
  // Sky-blue bars stand below the table only, across most of the printable width.
  EXPECT_EQ(CountPixels(page, QRect(0, 0, page.width(), table_bottom), IsSkyBlue), 0);
  int left = page.width();
  int right = 0;
  for (int y = table_bottom; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (IsSkyBlue(page.pixel(x, y))) left = std::min(left, x), right = std::max(right, x);
  EXPECT_GT(right - left, PrintableWidth() / kScale / 2);
  EXPECT_TRUE(dialogs_.messages().empty());
}

// The title line names the data file without its folder (both sets' names in a comparison) and
// today's date; the 問題 and the values follow, and the graph of a long table stays on its page.
TEST_F(PrintCommandsTest, TitleLineProblemAndValuesOfTheWorksheet) {
  const QDate today = QDate::currentDate();
  const QString date = QString::fromStdString(JapaneseDate(today.year(), today.month(), today.day()));
  Control<QPlainTextEdit>(window(), "problem_memo").setPlainText("1から10までの数を調べよう");
  for (const char* class_width : {"2", "0.25"}) {
    LoadData("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    Control<QLineEdit>(window(), "class_width_edit").setText(class_width);
    Click(&MainWindow::DrawGraph);
    Print(&MainWindow::PrintTableAndGraph);
    const QString text = PdfTool("pdftotext", {"-layout", pdf_, "-"});
    const QString first_line = text.section('\n', 0, 0);
    EXPECT_TRUE(first_line.contains("data.dat")) << first_line.toStdString();
    EXPECT_TRUE(first_line.contains(date)) << first_line.toStdString();
    EXPECT_FALSE(first_line.contains(folder_.path())) << first_line.toStdString();
    for (const char* part :
         {"問題", "1から10までの数を調べよう", "度数分布表", "代表値", "平均値", "5.5", "ヒストグラム"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_TRUE(PdfTool("pdfinfo", {pdf_}).contains(QRegularExpression("Pages: +1\n"))) << class_width;
  }
  dialogs_.AnswerOpen(WriteFile("last_year.dat", "3\n4\n8\n"));
  Click(&MainWindow::LoadComparisonFile);
  Print(&MainWindow::PrintTableAndGraph);
  const QString text = PdfTool("pdftotext", {"-layout", pdf_, "-"});
  EXPECT_TRUE(text.section('\n', 0, 0).contains("data と last_year")) << text.toStdString();
  EXPECT_TRUE(text.contains("(last_year)")) << text.toStdString();
  EXPECT_TRUE(dialogs_.messages().empty());
}

// 「ワークシートにQRコードを付ける」 puts the link 「クラスに配る」 last made (its content and address) on the
// worksheet, read back by a real reader; turned on before an address is given it opens 「クラスに配る」
// to ask for one, and the page says where to give it meanwhile; turned off, no code.
TEST_F(PrintCommandsTest, TheWorksheetCarriesTheLinksCodeWhenChosen) {
  ProgramSettings().remove(QStringLiteral("share"));
  RememberWorksheetCarriesCode(false);
  PrepareLesson();
  QAction& carries_code = Control<QAction>(window(), "worksheet_qr_action");
  QString asked;
  QTimer::singleShot(0, [&asked] {
    QWidget* dialog = QApplication::activeModalWidget();
    asked = dialog->windowTitle();
    dialog->close();
  });
  carries_code.trigger();
  EXPECT_EQ(asked, QStringLiteral("クラスに配る"));
  const QString page_at_150_dpi = folder_.filePath("sheet");
  const auto printed_code = [&] {
    Print(&MainWindow::PrintTableAndGraph);
    QProcess::execute("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf_, page_at_150_dpi});
    return ReadQrCode(QImage(page_at_150_dpi + ".png"));
  };
  EXPECT_TRUE(printed_code().isEmpty());
  EXPECT_TRUE(PdfTool("pdftotext", {pdf_, "-"}).remove('\n').contains("配布先のアドレス"));

  const std::string base = "https://school.example.jp/varnoka/";
  ProgramSettings().setValue(QStringLiteral("share/base"), QString::fromStdString(base));
  ProgramSettings().setValue(QStringLiteral("share/content"), 1);
  EXPECT_EQ(printed_code().toStdString(), LessonLink(window().Document(), LinkContent::kTableAndGraph, base));
  EXPECT_TRUE(WorksheetCarriesCode());
  carries_code.trigger();
  EXPECT_TRUE(printed_code().isEmpty());
  EXPECT_FALSE(WorksheetCarriesCode());
  EXPECT_TRUE(dialogs_.messages().empty());
}

// Before a table is built the worksheet has the values alone: no empty table under a heading.
TEST_F(PrintCommandsTest, BeforeATableTheWorksheetHasTheValuesAlone) {
  LoadData("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  ASSERT_EQ(window().Session().Table(), nullptr);
  Print(&MainWindow::PrintTableAndGraph);
  const QString text = PdfTool("pdftotext", {"-layout", pdf_, "-"});
  for (const char* part : {"代表値", "平均値", "5.5"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QString::fromUtf8("度数分布表"))) << text.toStdString();
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(PrintCommandsTest, WithoutARecordedGraphOnlyTheTableIsPrinted) {
  const std::pair<std::int32_t, ClassFrequencies> unusable[] = {{0, {}}, {5, {0, 1, 2}}, {-1, {}}};
  for (const auto& [classes, counts] : unusable) {
    PrepareLesson();
    BuiltGraph graph = *window().Session().Graph();
    graph.record.class_count = classes;
    graph.counts = counts;
    const QImage page = PageWith(graph, [](const auto& print) { print(); });
    EXPECT_EQ(CountPixels(page, page.rect(), IsSkyBlue), 0) << classes;
    EXPECT_GT(CountPixels(page, page.rect(), IsDark), 100) << classes;
  }
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(PrintCommandsTest, AFailingGraphStillEndsThePage) {
  PrepareLesson();
  BuiltGraph graph = *window().Session().Graph();
  graph.record.tick_step = 0;
  const QImage page = PageWith(graph, [](const auto& print) {
    try {
      print();
      ADD_FAILURE() << "the graph was drawn";
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), "「Y軸の刻み幅」には 1 以上の整数を入力してください。");
    }
  });
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(CountPixels(page, page.rect(), IsDark), 100);
}

TEST_F(PrintCommandsTest, WholeWindowStandsATenthOfThePageWidthIn) {
  PrepareLesson();
  const QImage page = PrintPage(&MainWindow::PrintWindow);
  ASSERT_FALSE(page.isNull());
  const QPoint corner = PrintableCorner() + QPoint(1, 1) * (PrintableWidth() / 10 / kScale);
  const auto not_white = [](QRgb p) { return QColor(p) != Qt::white; };
  EXPECT_EQ(CountPixels(page, QRect(0, 0, corner.x() - 1, page.height()), not_white), 0);
  EXPECT_EQ(CountPixels(page, QRect(0, 0, page.width(), corner.y() - 1), not_white), 0);
  EXPECT_GT(CountPixels(page, QRect(corner, QSize(1007, 680) / kScale), not_white), 1000);
}

// A window zoomed to 200 % on a large screen is twice as wide as the room on the page: it is printed
// whole, smaller.
TEST_F(PrintCommandsTest, ZoomedWindowShrinksToThePage) {
  PrepareLesson();
  window().SetZoom(200);
  window().resize(QSize(1007, 680) * 2);
  QApplication::processEvents();
  const QImage page = PrintPage(&MainWindow::PrintWindow);
  ASSERT_FALSE(page.isNull());
  const int margin = PrintableWidth() / 10 / kScale;
  const QRect room(PrintableCorner() + QPoint(margin, margin),
                   QSize(PrintableWidth() / kScale - 2 * margin, 0));
  const auto not_white = [](QRgb p) { return QColor(p) != Qt::white; };
  EXPECT_EQ(CountPixels(page, QRect(room.right() + 2, 0, page.width(), page.height()), not_white), 0);
  // The emblem in the window's top-right corner is on the page, by the room's right edge.
  EXPECT_GT(CountPixels(page, QRect(room.right() - 40, room.top(), 40, 40), not_white), 50);
}

}  // namespace
}  // namespace varnoka
