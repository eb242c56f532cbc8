// The batch mode on the sample files, run in this process with the program's picture writer; the program
// itself, without a display, for what its main decides.
#include "core/batch/batch_mode.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/lesson/lesson_link.h"
#include "core/lesson/shown_texts.h"
#include "core/text/number_text.h"
#include "desktop/share/qr_picture.h"
#include "desktop/app/batch_graph.h"
#include "support/data_file_cases.h"
#include "support/qr_reader.h"

namespace varnoka {
namespace {

// An exit code of -1 marks a program that did not finish in time.
struct ProgramRun {
  int exit_code = -1;
  QString out;
  QString err;
};

// The batch mode in the examples folder, as the program runs it.
ProgramRun RunBatch(const QStringList& arguments) {
  // The current folder belongs to the whole process and stays changed after the call. Relative
  // names such as heights_cm.dat depend on it, also where a test later calls ReadDataFile itself.
  QDir::setCurrent(VARNOKA_EXAMPLES_DIR);
  std::vector<std::string> utf8_arguments;
  for (const QString& argument : arguments) utf8_arguments.push_back(argument.toStdString());
  std::ostringstream out;
  std::ostringstream err;
  // The three functions write graph pictures, write QR pictures and encode QR codes. The batch
  // mode gets them as arguments, and both its outputs are plain streams, so no process has to be
  // started.
  const int exit_code = RunBatchMode(utf8_arguments, out, err, {WriteGraphPictures, WriteQrPicture, EncodeQr});
  return {exit_code, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

// The program in the examples folder, without a display.
ProgramRun RunProgram(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without these variables the program finds neither an X11 nor a Wayland display.
  // QT_QPA_PLATFORM goes too, as a platform such as offscreen set for the test run would let a
  // window open with no display.
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(VARNOKA_EXAMPLES_DIR);
  process.start(VARNOKA_EXECUTABLE, arguments);
  // After 30 seconds the default result with exit code -1 is returned, and the QProcess destructor
  // kills a program still running.
  if (!process.waitForFinished(30'000)) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

TEST(BatchModeTest, SummaryListsTheRepresentativeValuesAsTheWindowShowsThem) {
  // Four values share the highest frequency here, so the modes are numbered; the single mode of
  // the second file has no number. The derived values are printed without rounding noise: 162.8 -
  // 133.1 gives 29.7 and 156.45 - 144.15 gives 12.3.
  const ProgramRun run = RunBatch({"--summary", "heights_cm.dat"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out,
            "データ数\t40\n最小値\t133.1\n最大値\t162.8\n平均値\t150.4375\n中央値\t151.95\n"
            "最頻値1\t145.9\n最頻値2\t153.8\n最頻値3\t154.7\n最頻値4\t162.8\n"
            "範囲\t29.7\n第1四分位数\t144.15\n第3四分位数\t156.45\n四分位範囲\t12.3\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(RunBatch({"--summary", "50m_times.dat"}).out,
            "データ数\t40\n最小値\t7.4\n最大値\t9.8\n平均値\t8.5925\n中央値\t8.65\n最頻値\t9\n"
            "範囲\t2.4\n第1四分位数\t8.2\n第3四分位数\t9\n四分位範囲\t0.8\n");
}

TEST(BatchModeTest, TableWithItsRangeWarningOnStandardError) {
  // Only the minimum is given, so the width of 5 is the proposed one. The classes hold 7 + 7 + 9 +
  // 8 + 5 = 36 of the 40 heights; the other 4 lie below 140 and get a row of their own, so that
  // the total is still 40 and 100 %. Relative frequencies are shares of all 40: 7 / 40 is 17.5 %.
  // Values outside the classes are a warning only, and the exit code stays 0.
  const ProgramRun run = RunBatch({"--table", "heights_cm.dat", "--class-min", "140", "--relative"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out,
            "以上　未満\t度数\t相対度数(%)\n140～145\t7\t17.5\n145～150\t7\t17.5\n150～155\t9\t22.5\n"
            "155～160\t8\t20.0\n160～165\t5\t12.5\n表に入らないデータ\t4\t10.0\n合計\t40\t100.0\n");
  EXPECT_EQ(run.err, "最初の階級より小さいデータがあります\n表に入らないデータが 4 個あります\n");
}

// A lesson file that does not read, given alone or to compare with, ends the run with the reader's
// Japanese message, never the JSON library's own.
TEST(BatchModeTest, BrokenLessonFileSaysWhyInJapanese) {
  QTemporaryDir folder;
  const QString path = folder.filePath("1組.varnoka");
  // 1e400 is well-formed JSON but larger than a double can hold, so it is the number's size and
  // not the syntax that stops the reader. The expected message names the file without its folder.
  std::ofstream(path.toStdString())
      << R"({"format": "varnoka-lesson", "version": "1.0", "data": {"values": "1\n"}, "x": 1e400})";
  for (const QStringList& arguments :
       {QStringList{"--summary", path}, QStringList{"--summary", "heights_cm.dat", "--compare", path}}) {
    const ProgramRun run = RunBatch(arguments);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err,
              "授業ファイル「1組.varnoka」を読めません: 1 行目の数「1e400」は大きすぎて扱えません\n");
  }
}

// Without --class-min and --class-width the classes are those a load proposes: 35 scores from 34 to
// 88 in 6 classes from 30 by 10. A width alone starts at its largest multiple at or below the minimum.
TEST(BatchModeTest, TableDefaultsToTheProposedClasses) {
  const ProgramRun run = RunBatch({"--table", "test_scores.dat"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(
      run.out,
      "以上　未満\t度数\n30～40\t2\n40～50\t3\n50～60\t5\n60～70\t8\n70～80\t12\n80～90\t5\n合計\t35\n");
  EXPECT_EQ(run.err, "");
  // The smallest score is 34, so a width of 20 starts at 20. The counts follow from the table
  // above: 40 to 60 joins 3 + 5 = 8.
  EXPECT_TRUE(RunBatch({"--table", "test_scores.dat", "--class-width", "20"})
                  .out.startsWith("以上　未満\t度数\n20～40\t2\n40～60\t8\n"));
  // A value that begins with a minus sign is taken as the option's value and not as another
  // option. Both ways of writing a value, after a space and after "=", occur in this one command.
  // From 40 to 90 the table above gives 3 + 5 + 8 + 12 + 5 = 33.
  EXPECT_TRUE(RunBatch({"--table", "test_scores.dat", "--class-min", "-10", "--class-width=50"})
                  .out.startsWith("以上　未満\t度数\n-10～40\t2\n40～90\t33\n"));
}

// Together, the values end with those read from the table, as the window's grid shows them after a
// table is built.
TEST(BatchModeTest, SummaryAndTableTogetherAreSeparatedByAnEmptyLine) {
  // In classes of 10 from 140 the heights count 14, 17 and 5. The mean from the table uses the
  // class marks of these 36 only: (145 × 14 + 155 × 17 + 165 × 5) / 36 = 152.5. The mode is 155,
  // the mark of the fullest class.
  const QStringList table{"--class-min", "140", "--class-width", "10", "heights_cm.dat"};
  const ProgramRun both = RunBatch(QStringList{"--summary", "--table"} + table);
  EXPECT_EQ(both.exit_code, 0);
  EXPECT_EQ(both.out, RunBatch({"--summary", "heights_cm.dat"}).out +
                          "平均値(度数分布表)\t152.5\n最頻値(度数分布表)\t155\n\n" +
                          RunBatch(QStringList{"--table"} + table).out);
}

TEST(BatchModeTest, TableColumnsAsChosen) {
  const ProgramRun run = RunBatch({"--table", "--class-min", "130", "--class-mark", "--relative=decimal3",
                                   "--cumulative", "--cumulative-relative", "heights_cm.dat"});
  EXPECT_EQ(run.exit_code, 0);
  const QStringList lines = run.out.split('\n');
  EXPECT_EQ(lines[0], "以上　未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数");
  EXPECT_EQ(lines[3], "140～145\t142.5\t7\t0.175\t11\t0.275");
  EXPECT_EQ(lines[8], "合計\t\t40\t1.000\t\t");
  // Without a form, --relative means per cent: 1 of 40 is 2.5.
  EXPECT_TRUE(RunBatch({"--table", "--relative", "--class-min", "130", "heights_cm.dat"})
                  .out.startsWith("以上　未満\t度数\t相対度数(%)\n130～135\t1\t2.5\n"));
}

TEST(BatchModeTest, WhatStopsTheCommandExitsWithTheWindowsMessage) {
  QTemporaryDir directory;
  const QString not_numbers = directory.filePath("scores.dat");
  std::ofstream(not_numbers.toStdString()) << "67\nabc\n";
  // These commands are well formed and fail on a file or on a value, which gives exit code 1;
  // misused options give 2. Standard output must stay empty, so a script never gets half a table.
  // A width of 0.01 over heights that span 29.7 would need about 2970 classes.
  const struct {
    QStringList arguments;
    QString message;
  } cases[] = {
      {{"--summary", "missing.dat"}, "ファイルが見つかりません\n"},
      {{"--summary", not_numbers}, "2 行目の「abc」は数ではありません。\n"},
      {{"--table", "heights_cm.dat", "--class-width", "0"},
       "「階級の幅」には 0 より大きい数を入力してください。\n"},
      {{"--table", "heights_cm.dat", "--class-width", "0.01"},
       "階級の数が多すぎます。階級の幅を大きくしてください。\n"},
      {{"--table", "heights_cm.dat", "--class-min", "x"},
       "「最初の階級の最小値」には数を入力してください。\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunBatch(c.arguments);
    EXPECT_EQ(run.exit_code, 1) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
}

TEST(BatchModeTest, ReadsTheFilesPupilsHave) {
  QTemporaryDir directory;
  const QString path = directory.filePath("case.dat");
  // The same cases ReadDataFile is tested with go through the whole command here. Each needs at
  // least one value, because the smallest and largest are dereferenced below.
  for (const DataFileCase& file : DataFileCases()) {
    // Opening the stream empties the file of the case before, and the temporary closes before the
    // batch mode reads it.
    std::ofstream(path.toStdString(), std::ios::binary) << file.bytes;
    const ProgramRun run = RunBatch({"--summary", path});
    EXPECT_EQ(run.exit_code, 0) << file.hazard;
    const auto [min, max] = std::minmax_element(file.values.begin(), file.values.end());
    // Only the first three lines are compared. FormatGeneral gives the expected numbers the format
    // the summary uses.
    EXPECT_TRUE(run.out.startsWith(QString::fromStdString("データ数\t" + std::to_string(file.values.size()) +
                                                          "\n最小値\t" + FormatGeneral(*min) + "\n最大値\t" +
                                                          FormatGeneral(*max) + "\n")))
        << file.hazard << '\n'
        << run.out.toStdString();
  }
}

TEST(BatchModeTest, ColumnChoosesAmongTheNumericColumns) {
  QTemporaryDir directory;
  const QString path = directory.filePath("class.csv");
  std::ofstream(path.toStdString()) << "名前,身長,体重\n太郎,150.5,40\n花子,148,38.5\n";
  // --column counts the numeric columns only: 2 is 体重, although it is third in the file. A header
  // text works as well, but 名前 is refused because its column holds no numbers. Whether a column
  // exists shows only in the file, so a wrong one exits with 1.
  const struct {
    QStringList arguments;
    int exit_code;
    QString out;
    QString err;
  } cases[] = {
      {{"--summary", "--column", "2", path}, 0, "データ数\t2\n最小値\t38.5\n", ""},
      {{"--summary", "--column=1", path}, 0, "データ数\t2\n最小値\t148\n", ""},
      {{"--summary", "--column", "体重", path}, 0, "データ数\t2\n最小値\t38.5\n", ""},
      {{path, "--column=身長", "--summary"}, 0, "データ数\t2\n最小値\t148\n", ""},
      {{"--summary", path}, 1, "", "数の列が 2 個あります（1「身長」、2「体重」）。使う列を選んでください\n"},
      {{"--summary", "--column", "3", path}, 1, "", "--column 3 の列はありません（数の列は 2 個です）\n"},
      {{"--summary", "--column", "名前", path}, 1, "", "「名前」という見出しの数の列はありません\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ProgramRun run = RunBatch(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code);
    // The expected text is the beginning of the output, so it is compared over its own length.
    EXPECT_EQ(run.out.left(c.out.size()), c.out);
    EXPECT_EQ(run.err, c.err);
  }
  // These can be neither a position, which starts at 1, nor a header text, so they are refused as
  // arguments with exit code 2.
  for (const char* wrong : {"0", "", "1.5"}) {
    const ProgramRun run = RunBatch({"--summary", "--column", wrong, path});
    EXPECT_EQ(run.exit_code, 2) << wrong;
    EXPECT_TRUE(run.err.startsWith("varnoka: --column には 1 以上の整数か列の見出しを指定してください"))
        << wrong;
  }
}

// --compare adds the second file's columns, read with the same --column, and the second set to the
// graph's pictures; it needs --table or a picture.
TEST(BatchModeTest, CompareAddsTheSecondFilesColumnsAndGraph) {
  QTemporaryDir directory;
  const QString first = directory.filePath("a.dat");
  const QString second = directory.filePath("b.csv");
  std::ofstream(first.toStdString()) << "1\n2\n6\n";
  // The numeric columns are x and y, so --column 2 reads y: 3, 4, 8, 9 and 12. The first file has
  // a single column and loads with the same option.
  std::ofstream(second.toStdString()) << "名前,x,y\nA,0,3\nB,0,4\nC,0,8\nD,0,9\nE,0,12\n";
  const QStringList classes{"--class-min", "1", "--class-width", "5"};
  const ProgramRun run =
      RunBatch(QStringList{"--table", first, "--relative", "--compare", second, "--column", "2"} + classes);
  EXPECT_EQ(run.exit_code, 0);
  // A class includes its lower limit and not its upper one: the 6 of the first set counts in 6 to
  // 11. The classes end where the first set needs them, so the 12 of the second stays outside.
  // Each share is of its own set: 2 of 3 is 66.7 %, 2 of 5 is 40.0 %.
  EXPECT_EQ(run.out,
            "以上　未満\t度数(a)\t度数(b)\t相対度数(%)(a)\t相対度数(%)(b)\n"
            "1～6\t2\t2\t66.7\t40.0\n6～11\t1\t2\t33.3\t40.0\n表に入らないデータ\t0\t1\t0.0\t20.0\n"
            "合計\t3\t5\t100.0\t100.0\n");
  // The warning begins with the name of the set it is about; without --compare-name that is the
  // file's name without its extension.
  EXPECT_EQ(run.err, "b: 最後の階級より大きいデータがあります\n表に入らないデータが 1 個あります\n");

  // Here the column is chosen by its header, y, and the given names replace the file names. The
  // summary then begins with a header line whose first cell is empty, above one column for each
  // set.
  const ProgramRun named =
      RunBatch(QStringList{"--summary", "--table", "--cumulative", first, "--compare", second, "--column",
                           "y", "--name", "1組", "--compare-name", "2組"} +
               classes);
  EXPECT_EQ(named.exit_code, 0);
  const QStringList lines = named.out.split('\n');
  EXPECT_EQ(lines[0], "\t1組\t2組");
  EXPECT_EQ(lines[1], "データ数\t3\t5");
  EXPECT_EQ(lines[2], "最小値\t1\t3");
  EXPECT_TRUE(lines.contains("以上　未満\t度数(1組)\t度数(2組)\t累積度数(1組)\t累積度数(2組)"))
      << named.out.toStdString();
  // Both files must load before anything is printed: the first one's table does not appear when
  // the second is missing.
  const ProgramRun missing = RunBatch({"--table", first, "--compare", directory.filePath("none.dat")});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.out, "");

  const QString svg = directory.filePath("boxes.svg");
  EXPECT_EQ(RunBatch({"--export-svg", svg, "--graph", "boxplot", first, "--compare", second, "--column", "2"})
                .exit_code,
            0);
  QFile picture(svg);
  ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
  const QByteArray drawing = picture.readAll();
  // The SVG holds its labels as text elements, so the two set names can be found between tags
  // without drawing the picture.
  EXPECT_TRUE(drawing.contains(">a<") && drawing.contains(">b<")) << drawing.left(400).toStdString();
}

// The graph of the window's options as a file, without a display: 40 heights in 7 classes from 130 by
// 5, the tallest bar (9) from x 160 to 184 and y 67 down to the axis, the mean's dotted line at x 162.
TEST(BatchModeTest, ExportDrawsTheGraphAsThePanelDoes) {
  QTemporaryDir directory;
  const QString png = directory.filePath("hist.png");
  const QStringList classes{"--class-min", "130", "--class-width", "5", "heights_cm.dat"};
  const ProgramRun run =
      RunBatch(QStringList{"--export-png", png, "--graph", "histogram", "--markers"} + classes);
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "");
  // The picture has two pixels for each unit of the coordinates above, so (352, 300) is the point
  // (176, 150) inside the tallest bar. That bar covers 150 to 155 in 24 units, which puts the mean
  // of 150.4375 about 2 units right of its edge at 160, in pixel column 325. The line is dotted,
  // so the row matters too: 301 meets a dot.
  const QImage histogram(png);
  ASSERT_EQ(histogram.size(), QSize(578, 450));
  EXPECT_EQ(histogram.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(histogram.pixel(4, 4), qRgb(255, 255, 255));
  EXPECT_EQ(histogram.pixel(352, 300), qRgb(166, 202, 240));
  EXPECT_EQ(histogram.pixel(325, 301), qRgb(255, 0, 0));

  const QString polygon = directory.filePath("polygon.png");
  const QString svg = directory.filePath("polygon.svg");
  const QString pdf = directory.filePath("polygon.pdf");
  // One run writes three files of the same graph. A scale of 1 makes the PNG exactly as large as
  // --size says.
  EXPECT_EQ(RunBatch(QStringList{"--export-png", polygon, "--export-svg", svg, "--export-pdf", pdf, "--graph",
                                 "polygon", "--size", "400x300", "--scale", "1"} +
                     classes)
                .exit_code,
            0);
  const QImage small(polygon);
  EXPECT_EQ(small.size(), QSize(400, 300));
  EXPECT_NE(small.pixel(240, 150), qRgb(166, 202, 240));  // no bars
  QFile svg_file(svg);
  ASSERT_TRUE(svg_file.open(QIODevice::ReadOnly));
  // Reading the root element shows that the file is XML, and its viewBox keeps the units of
  // --size.
  QXmlStreamReader xml(&svg_file);
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.attributes().value("viewBox"), QStringLiteral("0 0 400 300"));
  QFile pdf_file(pdf);
  ASSERT_TRUE(pdf_file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf_file.readAll().startsWith("%PDF"));
}

// Every kind of the window, the box plot under a graph and the relative polygon's form give their own
// picture: no two of them are the same.
TEST(BatchModeTest, ExportOfEveryGraphKind) {
  QTemporaryDir directory;
  const QStringList choices[] = {{"--graph", "histogram"},
                                 {"--graph", "polygon"},
                                 {"--graph", "relative-polygon"},
                                 {"--graph", "relative-polygon", "--relative=decimal2"},
                                 {"--graph", "boxplot"},
                                 {"--graph", "dotplot", "--markers"},
                                 {"--graph", "histogram", "--with-boxplot"}};
  std::vector<QImage> pictures;
  for (const QStringList& choice : choices) {
    SCOPED_TRACE(choice.join(' ').toStdString());
    // The number of pictures so far gives each choice its own file name, so no picture can be read
    // in place of another.
    const QString png = directory.filePath(QString::number(pictures.size()) + ".png");
    const ProgramRun run = RunBatch(QStringList{"--export-png", png, "--class-min", "130"} + choice +
                                    QStringList{"heights_cm.dat"});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    pictures.emplace_back(png);
    EXPECT_EQ(pictures.back().size(), QSize(578, 450));
    // The new picture is compared with all earlier ones but not with itself. A file that could not
    // be read would already have failed the size check, as a null image.
    for (std::size_t before = 0; before + 1 < pictures.size(); ++before)
      EXPECT_NE(pictures[before], pictures.back()) << choices[before].join(' ').toStdString();
  }
}

TEST(BatchModeTest, ExportWithValuesItCannotUse) {
  QTemporaryDir directory;
  const QString png = directory.filePath("graph.png");
  // Wrong option values exit with 2 and the program's name before the message. A class width of 0
  // exits with 1 and the window's own message. "0x100" is a width of zero and not a hexadecimal
  // number. 6000 is below the limit of 10000 pixels, but the default scale of 2 makes it 12000.
  const struct {
    QStringList options;
    int exit_code;
    QString err;
  } cases[] = {
      {{"--graph", "pie"},
       2,
       "varnoka: --graph には histogram、polygon、relative-polygon、boxplot、dotplot "
       "のどれかを指定してください"},
      {{"--tick-step", "0"}, 2, "varnoka: --tick-step には 1 から 20 までの整数を指定してください"},
      {{"--tick-step", "21"}, 2, "varnoka: --tick-step には 1 から 20 までの整数を指定してください"},
      {{"--size", "300"},
       2,
       "varnoka: --size には幅と高さを 289x225 のように 1 以上の整数で指定してください"},
      {{"--size", "0x100"}, 2, "varnoka: --size には"},
      {{"--scale", "-1"}, 2, "varnoka: --scale には 0.5 から 8 までの数を指定してください"},
      {{"--size", "6000x200"},
       2,
       "varnoka: 画像が大きすぎます。--size と --scale で縦横 10000 ピクセルまでにしてください"},
      {{"--class-width", "0"}, 1, "「階級の幅」には 0 より大きい数を入力してください。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const ProgramRun run = RunBatch(QStringList{"--export-png", png, "heights_cm.dat"} + c.options);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
    // A refused command must not leave a picture, not even an empty one. The check also keeps the
    // cases apart, since they share one file name.
    EXPECT_FALSE(QFile::exists(png));
  }
  // 1e-320 is positive but below the smallest normal double, about 2.2e-308. It must get the
  // message about the range like any other scale that is too small.
  const ProgramRun tiny = RunBatch({"--export-png", png, "--scale", "1e-320", "heights_cm.dat"});
  EXPECT_EQ(tiny.exit_code, 2);
  EXPECT_TRUE(tiny.err.startsWith("varnoka: --scale には 0.5 から 8 までの数を指定してください"));
  const QString missing_folder = directory.filePath("missing/graph.png");
  // The options are valid here and only writing fails, so the exit code is 1 and the message gives
  // the path as it was typed.
  const ProgramRun unwritable = RunBatch({"--export-png", missing_folder, "heights_cm.dat"});
  EXPECT_EQ(unwritable.exit_code, 1);
  EXPECT_EQ(unwritable.err,
            QStringLiteral("ファイル \"%1\" を作成できません。指定されたパスが見つかりません\n")
                .arg(missing_folder));
}

// A header's unit is the x axis's unit unless --x-unit says otherwise.
TEST(BatchModeTest, TheHeadersUnitLabelsTheValueAxis) {
  QTemporaryDir directory;
  const QString data = directory.filePath("heights.dat");
  std::ofstream(data.toStdString()) << "身長(cm)\n150.5\n148\n161.2\n";
  // Each call overwrites the same file and returns its bytes. The checks inside are EXPECT and not
  // ASSERT, because an ASSERT returns without a value and would not compile in a function that
  // returns one.
  const auto drawing = [&](const QStringList& options) {
    const QString svg = directory.filePath("graph.svg");
    EXPECT_EQ(RunBatch(QStringList{"--export-svg", svg, data} + options).exit_code, 0);
    QFile file(svg);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  };
  // The brackets of the tags make this match a whole label, so the unit stands alone on the axis
  // and not as part of the header's text.
  EXPECT_TRUE(drawing({}).contains(">(cm)<"));
  const QByteArray in_metres = drawing({"--x-unit", "m"});
  EXPECT_TRUE(in_metres.contains(">(m)<"));
  EXPECT_FALSE(in_metres.contains(">(cm)<"));
}

// Several pictures are written all or none: a later one that fails leaves no earlier one behind.
TEST(BatchModeTest, PicturesAreWrittenAllOrNone) {
  QTemporaryDir directory;
  const QString png = directory.filePath("graph.png");
  // The PNG could be written, but the SVG's folder does not exist. The listing below also shows
  // files under other names, such as one left over from writing.
  const ProgramRun run = RunBatch(
      {"--export-png", png, "--export-svg", directory.filePath("missing/graph.svg"), "heights_cm.dat"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_FALSE(QFile::exists(png));
  EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files), QStringList());
}

// The values are printed even when the classes are refused; the message follows on standard error.
TEST(BatchModeTest, SummaryStandsWhenTheTableIsRefused) {
  const ProgramRun run = RunBatch({"--summary", "--table", "heights_cm.dat", "--class-width", "0"});
  EXPECT_EQ(run.exit_code, 1);
  // The output equals that of --summary alone: the mean and mode from the table are missing too,
  // since no table was built.
  EXPECT_EQ(run.out, RunBatch({"--summary", "heights_cm.dat"}).out);
  EXPECT_EQ(run.err, "「階級の幅」には 0 より大きい数を入力してください。\n");
}

// An option anywhere selects the batch mode, also after the file; without options the window would
// open, and without a display that is said in one line.
TEST(BatchModeTest, OptionsAnywhereAndAWindowWithoutADisplay) {
  // This starts the real program, because the choice between window and batch mode is made in its
  // main and RunBatch would bypass it.
  const ProgramRun file_first = RunProgram({"heights_cm.dat", "--table"});
  EXPECT_EQ(file_first.exit_code, 0);
  EXPECT_EQ(file_first.out, RunBatch({"--table", "heights_cm.dat"}).out);
  const ProgramRun window = RunProgram({"heights_cm.dat"});
  EXPECT_EQ(window.exit_code, 1);
  EXPECT_EQ(
      window.err,
      "varnoka: 画面（ディスプレイ）がないのでウィンドウを開けません。表や代表値は --summary や --table "
      "で出せます（varnoka --help）\n");
}

// The program's main runs the batch mode: its exit status and its output, byte for byte, are the batch
// mode's, when it is done, warns, stops or does not understand its arguments.
TEST(BatchModeTest, TheProgramAnswersAsTheBatchMode) {
  // The four commands cover the exit codes: 0 for a summary and for a table with a warning, 1 for
  // a missing file and 2 for an unknown option.
  for (const QStringList& arguments : {QStringList{"--summary", "heights_cm.dat"},
                                       QStringList{"--table", "heights_cm.dat", "--class-min", "140"},
                                       QStringList{"--summary", "missing.dat"}, QStringList{"--bogus"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProgramRun program = RunProgram(arguments);
    const ProgramRun in_process = RunBatch(arguments);
    EXPECT_EQ(program.exit_code, in_process.exit_code);
    EXPECT_EQ(program.out, in_process.out);
    EXPECT_EQ(program.err, in_process.err);
  }
}

// The worksheet as a one-page PDF: the title line with today's date, the 問題, the table's rows, the
// values and the graph's name, for one set and for two named sets; without --problem no 問題.
TEST(BatchModeTest, WorksheetPdfCarriesTheWholePage) {
  QTemporaryDir directory;
  const QString pdf = directory.filePath("sheet.pdf");
  const QDate today = QDate::currentDate();
  // Month and day are written without leading zeros, as in 4月1日.
  const QString date = QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day());
  const struct {
    QStringList options;
    QStringList parts;
  } cases[] = {
      {{"heights_cm.dat", "--class-min", "130", "--class-width", "5", "--problem", "身長の分布を調べよう"},
       {"heights_cm.dat", "問題", "身長の分布を調べよう", "130～135", "合計", "平均値", "150.4375",
        "ヒストグラム"}},
      {{"50m_times.dat", "--compare", "50m_times_class2.dat", "--relative", "--name", "1組", "--compare-name",
        "2組", "--problem", "速いのはどちらの組", "--graph", "polygon"},
       {"1組 と 2組", "速いのはどちらの組", "相対度数(%)", "(2組)", "8.5925", "度数多角形"}},
      {{"test_scores.dat"}, {"test_scores.dat", "30～40", "70～80", "平均値"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    // The cases share one file name. Without removing it, the page of an earlier case could pass
    // for the new one if nothing was written.
    QFile::remove(pdf);
    const ProgramRun run = RunBatch(QStringList{"--export-worksheet", pdf} + c.options);
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    QProcess info;
    // pdfinfo and pdftotext are separate programs that must be installed and on the path; if one
    // cannot start, the assertion on waitForFinished fails.
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(info.readAllStandardOutput().contains("Pages:           1\n"));
    QProcess text;
    // The -layout option keeps the text in the lines it has on the page, which the check of the
    // title line below relies on, and "-" sends it to standard output.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    // The PDF's font maps the full-width tilde of 「130～135」 to the wave dash.
    const QString page =
        QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0x301C), QChar(0xFF5E));
    EXPECT_TRUE(page.section('\n', 0, 0).contains(date)) << page.toStdString();
    for (const QString& part : c.parts) EXPECT_TRUE(page.contains(part)) << part.toStdString();
    // The two sides are equal only if 問題 is on the page exactly when --problem was given, so the
    // case without it is checked as well.
    EXPECT_EQ(page.contains("問題"), c.options.contains("--problem")) << page.toStdString();
  }
}

// The long headers of a comparison (「相対度数(%)(50m_times_class2)」) keep their text at 8 points or
// more on the page: each word's box is at least 8 points high.
TEST(BatchModeTest, WorksheetHeadersOfAComparisonStayLegible) {
  QTemporaryDir directory;
  const QString pdf = directory.filePath("sheet.pdf");
  ASSERT_EQ(RunBatch({"--export-worksheet", pdf, "50m_times.dat", "--compare", "50m_times_class2.dat",
                      "--relative", "--cumulative"})
                .exit_code,
            0);
  QProcess boxes;
  // With -bbox pdftotext writes each word with the corners of its box in points.
  boxes.start("pdftotext", {"-bbox", pdf, "-"});
  ASSERT_TRUE(boxes.waitForFinished());
  const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
  // The groups are the top edge, the bottom edge and the word itself. Only words with the second
  // file's name match, as they belong to the long headers.
  const QRegularExpression word(
      R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*50m_times_class2[^<]*)</word>)re");
  int headers = 0;
  for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
    ++headers;
    EXPECT_GE(match.captured(2).toDouble() - match.captured(1).toDouble(), 8.0)
        << match.captured(3).toStdString();
  }
  // Frequency, relative and cumulative frequency each have a column for the second set. Without
  // this count the test would also pass if the pattern matched nothing.
  EXPECT_GE(headers, 3);
}

// The link of a file's lesson, at the school's base or the default one, opens that lesson: its data only, or
// with the table and graph the options choose; a lesson too large for a QR code gets no link.
TEST(BatchModeTest, ShareLinkPrintsTheLessonsLink) {
  const ProgramRun data =
      RunBatch({"--share-link", "heights_cm.dat", "--base", "https://school.example.jp/varnoka/"});
  EXPECT_EQ(data.exit_code, 0) << data.err.toStdString();
  EXPECT_TRUE(data.out.startsWith("https://school.example.jp/varnoka/#vk.")) << data.out.toStdString();
  EXPECT_TRUE(data.out.endsWith('\n'));
  // The printed line ends with a line break, which is not part of the link and is trimmed before
  // reading.
  const LessonFile read = ReadLessonLink(data.out.trimmed().toStdString());
  EXPECT_EQ(read.first.contents.data.values, ReadDataFile("heights_cm.dat", {})->data.values);
  EXPECT_EQ(read.first.name, "heights_cm");
  // No class options were given, so the link carries the proposed classes, from 130 by 5, as the
  // texts of the input fields.
  EXPECT_EQ(read.inputs.classes, (TypedClasses{"130", "5", "40"}));
  EXPECT_EQ(read.inputs.x_unit, "");
  EXPECT_FALSE(read.table_shown);

  // The content table-graph adds what the options choose, so the second set, the problem and the
  // kind of graph must survive the way through the link. The width comes back as the text "0.2",
  // not as a rounded number.
  const ProgramRun steps =
      RunBatch({"--share-link=table-graph", "--class-width", "0.2", "--graph", "polygon", "--problem",
                "2組と比べよう", "--compare", "50m_times_class2.dat", "50m_times.dat"});
  EXPECT_EQ(steps.exit_code, 0) << steps.err.toStdString();
  EXPECT_TRUE(steps.out.startsWith(QString(kDefaultLinkBase) + "#vk.")) << steps.out.toStdString();
  const LessonFile shown = ReadLessonLink(steps.out.trimmed().toStdString());
  EXPECT_EQ(shown.compared->contents.data.values, ReadDataFile("50m_times_class2.dat", {})->data.values);
  EXPECT_EQ(shown.problem, "2組と比べよう");
  EXPECT_EQ(shown.inputs.classes.width, "0.2");
  EXPECT_EQ(shown.inputs.graph_kind, kFrequencyPolygon);
  EXPECT_TRUE(shown.graph_shown);

  QTemporaryDir directory;
  std::ofstream many(directory.filePath("many.dat").toStdString());
  // 7 and 9973 have no common factor, so the first 9973 values are all different, and they jump
  // about instead of counting up. That leaves little to compress and keeps the lesson too large.
  for (int i = 0; i < 10'000; ++i) many << i * 7 % 9973 << '\n';
  // The stream lives to the end of the test, so it must be closed here for the batch mode to find
  // all the lines.
  many.close();
  const ProgramRun too_large = RunBatch({"--share-link", directory.filePath("many.dat")});
  EXPECT_EQ(too_large.exit_code, 1);
  EXPECT_EQ(too_large.err, QString(kLessonTooLargeForLinkMessage) + '\n');
  EXPECT_TRUE(too_large.out.isEmpty());
}

// --export-qr writes the link's QR code, which a reader reads as the very link --share-link prints; an SVG
// holds the same code, and a file of another kind is refused before anything is read.
TEST(BatchModeTest, ExportQrWritesTheLinksCode) {
  // Both commands get the same options, because the base and the data decide the link and the code
  // is compared with it character by character.
  const QStringList lesson = {"--base", "https://school.example.jp/varnoka/", "heights_cm.dat"};
  const QString link = RunBatch(QStringList{"--share-link"} + lesson).out.trimmed();
  QTemporaryDir directory;
  const QString png = directory.filePath("code.png");
  const ProgramRun written = RunBatch(QStringList{"--export-qr", png} + lesson);
  EXPECT_EQ(written.exit_code, 0) << written.err.toStdString();
  EXPECT_TRUE(written.out.isEmpty());
  EXPECT_EQ(ReadQrCode(QImage(png)), link);
  // The file's extension chooses the format. Since .jpg is neither of the two known ones, it is
  // refused as a wrong argument, with exit code 2.
  const QString svg = directory.filePath("code.svg");
  ASSERT_EQ(RunBatch(QStringList{"--export-qr", svg} + lesson).exit_code, 0);
  QFile svg_file(svg);
  ASSERT_TRUE(svg_file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg_file.readAll().startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  const ProgramRun refused = RunBatch({"--export-qr", directory.filePath("code.jpg"), "heights_cm.dat"});
  EXPECT_EQ(refused.exit_code, 2);
  EXPECT_TRUE(refused.err.contains("--export-qr には .png か .svg")) << refused.err.toStdString();
}

// The page of a PDF as a picture at `dots_per_inch`, as pdftoppm rasterises it.
QImage PdfPage(const QString& pdf, int dots_per_inch) {
  const QString prefix = pdf + ".page";
  QProcess raster;
  // With -singlefile pdftoppm adds no page number, so the picture is exactly the prefix with .png.
  // A later call for the same PDF replaces it.
  raster.start("pdftoppm", {"-r", QString::number(dots_per_inch), "-png", "-singlefile", pdf, prefix});
  EXPECT_TRUE(raster.waitForFinished()) << "pdftoppm (Debian's poppler-utils) is needed";
  return QImage(prefix + ".png");
}

// --worksheet-qr puts the link's code on the worksheet, which a reader reads off the printed page as the
// very link --share-link prints, for either content; a lesson too large for a link has the reason there.
TEST(BatchModeTest, WorksheetQrCarriesTheLinksCode) {
  QTemporaryDir directory;
  const QString pdf = directory.filePath("sheet.pdf");
  const QStringList lesson = {"--base", "https://school.example.jp/varnoka/", "--problem", "身長を調べよう",
                              "heights_cm.dat", "--graph", "polygon"};
  // The worksheet is built twice under one name, and the expected link is made anew for each
  // content, as the two contents give different links.
  for (const QString content : {"data", "table-graph"}) {
    const QString link = RunBatch(QStringList{"--share-link=" + content} + lesson).out.trimmed();
    const ProgramRun run = RunBatch(QStringList{"--export-worksheet", pdf, "--worksheet-qr=" + content} + lesson);
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    // At 150 dots per inch the code must still be readable after being drawn into the page and
    // turned into pixels, which tests its printed size as well as its content.
    EXPECT_EQ(ReadQrCode(PdfPage(pdf, 150)), link) << content.toStdString();
  }

  std::ofstream many(directory.filePath("many.dat").toStdString());
  for (int i = 0; i < 10'000; ++i) many << i * 7 % 9973 << '\n';
  many.close();
  // The same data makes --share-link exit with 1, but a worksheet is of use without its code, so
  // here the run succeeds and the page gives the reason.
  ASSERT_EQ(RunBatch({"--export-worksheet", pdf, "--worksheet-qr", directory.filePath("many.dat")}).exit_code, 0);
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text.waitForFinished());
  // The sentence may wrap on the page, so line breaks are removed before searching for it.
  EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).remove('\n').contains("リンクにするには大きすぎます"));
  EXPECT_TRUE(ReadQrCode(PdfPage(pdf, 150)).isEmpty());
}

TEST(BatchModeTest, HelpAndArgumentsItDoesNotUnderstand) {
  const ProgramRun help = RunBatch({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  for (const char* option : {"--summary",    "--table",        "--class-min",    "--class-width",
                             "--class-mark", "--relative",     "--cumulative",   "--cumulative-relative",
                             "--column",     "--export-png",   "--export-svg",   "--export-pdf",
                             "--graph",      "--markers",      "--with-boxplot", "--tick-step",
                             "--x-unit",     "--y-unit",       "--size",         "--scale",
                             "--name",       "--compare-name", "--problem",      "--export-worksheet",
                             "--share-link", "--base",         "--export-qr",    "--worksheet-qr"})
    EXPECT_TRUE(help.out.contains(option)) << option;
  // Each of these is refused with exit code 2 and the usage text. Some are options without the
  // output they belong to, such as --relative without --table or --problem without a worksheet.
  // a.dat is not reported as missing, since the arguments are judged before a file is opened. A
  // base with "#" cannot work, because the lesson itself follows the "#" in a link.
  for (const QStringList& arguments :
       {QStringList{"--bogus"}, QStringList{"--summary"}, QStringList{"--relative", "heights_cm.dat"},
        QStringList{"--summary", "a.dat", "--table", "b.dat"}, QStringList{"--table", "a.dat", "extra"},
        QStringList{"--table", "--relative=tenths", "a.dat"},
        QStringList{"--table", "--problem", "調べよう", "heights_cm.dat"},
        QStringList{"--share-link=all", "heights_cm.dat"},
        QStringList{"--summary", "--worksheet-qr", "heights_cm.dat"},
        QStringList{"--export-worksheet", "a.pdf", "--worksheet-qr=all", "heights_cm.dat"},
        QStringList{"--table", "--base", "https://a/", "heights_cm.dat"},
        QStringList{"--share-link", "--base", "https://a/#b", "heights_cm.dat"}}) {
    const ProgramRun run = RunBatch(arguments);
    EXPECT_EQ(run.exit_code, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("使い方: varnoka")) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace varnoka
