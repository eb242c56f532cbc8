#include "core/print/worksheet_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/print/frequency_table_drawing.h"
#include "support/recording_canvas.h"

namespace varnoka {
namespace {

// An A4 page's printable area at 150 dots per inch.
constexpr PageArea kA4{1180, 1690};

// A Japanese printer font at 150 dots per inch: a kanji or full-width letter as wide as a point is
// high, an ASCII letter half of it; lines 25 pixels high at 12 points.
class PrinterCanvas : public RecordingCanvas {
 public:
  PrinterCanvas() : RecordingCanvas({.char_width = 1, .text_height = 25, .at_points = 12}, 150) {}
  int TextWidth(const std::string& text) override {
    int half_widths = 0;
    for (const unsigned char byte : text) half_widths += byte < 0x80 ? 1 : (byte & 0xC0) == 0xC0 ? 2 : 0;
    return half_widths * font.size * 150 / 144;
  }
};

using Rows = std::vector<std::vector<std::string>>;

// A comparison's table with every column, headed by two sets' long names; without the class marks and
// the cumulative relative frequencies when not `every_column`.
Rows ComparisonTable(bool every_column) {
  const std::string a = "(50m_times)";
  const std::string b = "(50m_times_class2)";
  Rows rows{{"以上　未満", "階級値", "度数" + a, "度数" + b, "相対度数(%)" + a, "相対度数(%)" + b,
             "累積度数" + a, "累積度数" + b, "累積相対度数(%)" + a, "累積相対度数(%)" + b}};
  for (int row = 0; row < 6; ++row)
    rows.push_back({"7.0～7.5", "7.25", "12", "13", "30.0", "32.5", "12", "13", "30.0", "32.5"});
  if (every_column) return rows;
  for (std::vector<std::string>& row : rows) row = {row[0], row[2], row[3], row[4], row[5], row[6], row[7]};
  return rows;
}

const CanvasOperation* FindText(const RecordingCanvas& canvas, const std::string& text) {
  const auto found = std::find_if(canvas.Log().begin(), canvas.Log().end(), [&](const CanvasOperation& op) {
    return op.name == "DrawText" && op.text == text;
  });
  return found == canvas.Log().end() ? nullptr : &*found;
}

TEST(WorksheetPageTest, TwoLineHeadersSplitBeforeTheSetsName) {
  const struct {
    std::string header, first, second;
  } cases[] = {{"相対度数(%)(2組)", "相対度数(%)", "(2組)"},
               {"度数(50m_times)", "度数", "(50m_times)"},
               {"以上　未満", "以上　未満", ""},
               {"(cm)", "(cm)", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(TwoLineHeader(c.header), std::make_pair(c.first, c.second)) << c.header;
}

// Where the table is too wide at 12 points its headers go onto two lines before its text gets smaller,
// down to 8 points; narrower still, the sets' names are broken onto further lines.
TEST(WorksheetPageTest, AWideTableKeepsItsTextAtEightPointsOrMore) {
  const Rows rows = ComparisonTable(true);
  const RowsTable table(rows);
  // 218 half-width units on one line, 146 on two, 110 with narrow headers.
  const struct {
    int max_width;
    int points;
    HeaderLines headers;
  } cases[] = {{5000, 12, HeaderLines::kOne},
               {2000, 12, HeaderLines::kTwo},
               {1500, 9, HeaderLines::kTwo},
               {1100, 9, HeaderLines::kNarrow},
               {300, 8, HeaderLines::kNarrow}};
  for (const auto& c : cases) {
    PrinterCanvas canvas;
    const RuledTableLayout layout = FitRuledTable(canvas, "度数分布表", table, c.max_width, 5000, 8);
    EXPECT_EQ(layout.points, c.points) << c.max_width;
    EXPECT_EQ(layout.headers, c.headers) << c.max_width;
    EXPECT_EQ(layout.fits, layout.width <= c.max_width) << c.max_width;
    const TableExtent drawn = DrawRuledTable(canvas, 0, 0, "度数分布表", table, layout);
    EXPECT_EQ(drawn.Right, layout.width) << c.max_width;
    EXPECT_EQ(drawn.Bottom, layout.height) << c.max_width;
  }
}

// The page of a comparison: every part is drawn, the header texts at 8 points or more on two lines,
// the values below the table too wide to have them beside it, and the graph below them all, inside
// the page.
TEST(WorksheetPageTest, EveryPartOfTheWorksheetIsOnThePage) {
  const Rows rows = ComparisonTable(false);
  const RowsTable table(rows);
  BuiltGraph graph;
  graph.record.class_count = 6;
  graph.record.class_min = 7;
  graph.record.class_width = 0.5;
  graph.record.data_min = 7.2;
  graph.record.data_max = 9.8;
  graph.record.data_count = 40;
  graph.record.tick_step = 5;
  graph.counts = {0, 12, 13, 8, 4, 2, 1};
  const Worksheet sheet{
      .title = {"50m_times と 50m_times_class2", "2026年12月17日"},
      .problem = "2つの組の50m走の記録を比べて、どちらが速いといえるか考えよう。" + std::string(40, 'x'),
      .table = &table,
      .values = {{"", "50m_times", "50m_times_class2"}, {"平均値", "8.5925", "8.6"}},
      .graph = &graph};
  PrinterCanvas canvas;
  int pages = 1;
  DrawWorksheet(canvas, kA4, sheet, [&pages] { ++pages; });
  EXPECT_EQ(pages, 1);
  for (const char* text : {"50m_times と 50m_times_class2", "2026年12月17日", "問題", "度数分布表", "代表値",
                           "8.5925", "ヒストグラム", "(50m_times_class2)", "相対度数(%)"})
    EXPECT_NE(FindText(canvas, text), nullptr) << text;
  // The texts before the graph's title (the top of the page) all end above it; the problem's long
  // line is wrapped.
  const int graph_title_top = FindText(canvas, "ヒストグラム")->y1;
  bool in_graph = false;
  for (const CanvasOperation& op : canvas.Log()) {
    if (op.name != "DrawText") continue;
    in_graph = in_graph || op.text == "ヒストグラム";
    EXPECT_GE(op.font.size, 8) << op.text;
    canvas.font.size = op.font.size;
    EXPECT_LE(op.x1 + canvas.TextWidth(op.text), kA4.width) << op.text;
    EXPECT_LE(op.y1, kA4.height) << op.text;
    if (!in_graph) {
      EXPECT_LT(op.y1 + 25, graph_title_top) << op.text;
    }
  }
  EXPECT_EQ(FindText(canvas, sheet.problem), nullptr);
  EXPECT_GT(FindText(canvas, "代表値")->y1, FindText(canvas, "7.0～7.5")->y1);
}

// A blank problem leaves no frame; the table then starts right under the title line.
TEST(WorksheetPageTest, ABlankProblemIsLeftOut) {
  const Rows rows{{"以上　未満", "度数"}, {"0～10", "3"}};
  const RowsTable table(rows);
  for (const char* problem : {"", " \n　"}) {
    PrinterCanvas canvas;
    DrawWorksheet(canvas, kA4, {.problem = problem, .table = &table, .values = {{"平均値", "5"}}}, [] {});
    EXPECT_EQ(FindText(canvas, "問題"), nullptr);
    EXPECT_NE(FindText(canvas, "平均値"), nullptr);
    EXPECT_EQ(FindText(canvas, "度数分布表")->y1, FindText(canvas, "代表値")->y1);
  }
}

// Before a table stands, no empty table is ruled: the values, when there are any, take its place at
// the left margin under the title line, and nothing else is drawn.
TEST(WorksheetPageTest, WithoutATableTheValuesStandInItsPlace) {
  const Rows rows{{"以上　未満", "度数"}, {"0～10", "3"}};
  const RowsTable table(rows);
  PrinterCanvas with_table;
  DrawWorksheet(with_table, kA4, {.title = {"data.dat", "2026年12月17日"}, .table = &table}, [] {});
  const int table_title_x = FindText(with_table, "度数分布表")->x1;
  const int table_title_y = FindText(with_table, "度数分布表")->y1;
  for (const Rows& values : {Rows{{"平均値", "5"}}, Rows{}}) {
    SCOPED_TRACE(values.size());
    PrinterCanvas canvas;
    DrawWorksheet(canvas, kA4, {.title = {"data.dat", "2026年12月17日"}, .values = values}, [] {});
    EXPECT_EQ(FindText(canvas, "度数分布表"), nullptr);
    const CanvasOperation* values_title = FindText(canvas, "代表値");
    EXPECT_EQ(values_title != nullptr, !values.empty());
    if (values_title) {
      EXPECT_EQ(values_title->x1, table_title_x);
      EXPECT_EQ(values_title->y1, table_title_y);
    }
    const int drawn_texts =
        static_cast<int>(std::count_if(canvas.Log().begin(), canvas.Log().end(),
                                       [](const CanvasOperation& op) { return op.name == "DrawText"; }));
    const int ruled = static_cast<int>(canvas.Log().size()) - drawn_texts;
    // The title line's two texts, and the values' title and cells.
    EXPECT_EQ(drawn_texts, values.empty() ? 2 : 5);
    EXPECT_EQ(ruled > 0, !values.empty()) << "an empty table was ruled";
  }
}

// A code of `across` modules in a pattern no shifted or mirrored drawing repeats.
QrModules PatternCode(int across) {
  QrModules code{.across = across};
  for (int i = 0; i < across * across; ++i) code.dark.push_back((i * i + i / across) % 3 == 0);
  return code;
}

// The code read back from the black rectangles drawn, `module` units a module, from (left, top).
QrModules DrawnCode(const RecordingCanvas& canvas, int across, int left, int top, int module) {
  QrModules drawn{.across = across, .dark = std::vector<bool>(static_cast<std::size_t>(across * across))};
  for (const CanvasOperation& op : canvas.Log()) {
    if (op.name != "FillRect" || op.brush.color != kBlack) continue;
    EXPECT_EQ((op.x1 - left) % module, 0);
    EXPECT_EQ(op.y2 - op.y1, module);
    for (int x = op.x1; x < op.x2; x += module)
      drawn.dark.at(static_cast<std::size_t>((op.y1 - top) / module * across + (x - left) / module)) = true;
  }
  return drawn;
}

// The link's code stands at the top right, about 3 cm wide with its quiet zone inside the margin, its
// line under it; the problem's frame ends to its left and the table starts below it. A lesson without
// a link has the reason in the code's place.
TEST(WorksheetPageTest, TheLinksCodeStandsAtTheTopRightBesideTheProblem) {
  const Rows rows{{"以上　未満", "度数"}, {"0～10", "3"}};
  const RowsTable table(rows);
  const std::string line = "タブレットのカメラで読み取ってください";
  Worksheet sheet{.title = {"data.dat", "2026年12月18日"},
                  .problem = "身長の散らばりを調べよう",
                  .table = &table,
                  .values = {{"平均値", "5"}},
                  .code = WorksheetCode{PatternCode(25), line}};
  PrinterCanvas canvas;
  DrawWorksheet(canvas, kA4, sheet, [] {});
  const int module = 5;  // 1.2 inches at 150 units an inch: 180 / 33, rounded
  const int side = module * (25 + 8);
  const int left = kA4.width - 2 * kPageMargin - 180;  // the line's column is a margin wider
  const int top = FindText(canvas, "data.dat")->y1 + 25 + kPageMargin / 2;
  EXPECT_EQ(
      DrawnCode(canvas, 25, left + (180 + kPageMargin - side) / 2 + 4 * module, top + 4 * module, module)
          .dark,
      sheet.code->modules.dark);

  std::string drawn_line;
  int line_bottom = 0;
  for (const CanvasOperation& op : canvas.Log()) {
    if (op.name != "DrawText" || op.y1 < top + side || op.x1 < left) continue;
    drawn_line += op.text;
    line_bottom = op.y1 + 25;
    canvas.font.size = op.font.size;
    EXPECT_LE(op.x1 + canvas.TextWidth(op.text), kA4.width - kPageMargin) << op.text;
  }
  EXPECT_EQ(drawn_line, line);
  const auto frame = std::find_if(canvas.Log().begin(), canvas.Log().end(),
                                  [](const CanvasOperation& op) { return op.name == "DrawRect"; });
  EXPECT_LT(frame->x2, left);
  EXPECT_GT(FindText(canvas, "度数分布表")->y1, line_bottom);

  const std::string reason = "この授業はリンクにするには大きすぎます。";
  sheet.code = WorksheetCode{{}, reason};
  PrinterCanvas refused;
  DrawWorksheet(refused, kA4, sheet, [] {});
  EXPECT_EQ(DrawnCode(refused, 25, 0, 0, 1).dark, std::vector<bool>(25 * 25))
      << "modules drawn without a link";
  std::string drawn_reason;
  for (const CanvasOperation& op : refused.Log())
    if (op.name == "DrawText" && op.y1 >= top && op.x1 >= kA4.width - 2 * kPageMargin - 180)
      drawn_reason += op.text;
  EXPECT_EQ(drawn_reason, reason);
}

TEST(WorksheetPageTest, WrappedLinesBreakAtTheWidthAndAtLineBreaks) {
  PrinterCanvas canvas;  // 25 pixels a kanji at 12 points
  canvas.font.size = 12;
  const struct {
    std::string text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {{"あいうえお", 75, {"あいう", "えお"}},
               {"あい\r\nう", 100, {"あい", "う"}},
               {"あ\n\nい", 100, {"あ", "", "い"}},
               {"あい", 5, {"あ", "い"}}};
  for (const auto& c : cases) EXPECT_EQ(WrappedLines(canvas, c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace varnoka
