#include "core/print/frequency_table_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/text_file.h"
#include "desktop/widgets/text_grid.h"
#include "support/recording_canvas.h"

namespace varnoka {
namespace {

// Half-width units in a text, as a monospaced Japanese font lays it out: two for a kanji, kana or
// full-width symbol (its Shift-JIS bytes), one for ASCII and half-width kana.
int HalfWidthUnits(const std::string& text) { return static_cast<int>(Utf8ToShiftJis(text).size()); }

// A monospaced printer font: "度" `full_width` wide, ASCII half of it; text heights that follow the font
// size, 117 for the title and 100 for the cells.
class PrinterLikeCanvas : public RecordingCanvas {
 public:
  explicit PrinterLikeCanvas(int full_width)
      : RecordingCanvas(full_width, 100), half_width_(full_width / 2) {}
  int TextWidth(const std::string& text) override { return HalfWidthUnits(text) * half_width_; }
  int TextHeight(const std::string&) override { return font.size == 14 ? 117 : 100; }

 private:
  int half_width_;
};

class FrequencyTableDrawingTest : public ::testing::Test {
 protected:
  // A grid holding the rows given, with as many columns as the first row.
  void Fill(const std::vector<std::vector<std::string>>& rows) {
    grid_.SetColumnCount(static_cast<int>(rows[0].size()));
    grid_.SetRowCount(static_cast<int>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
      for (size_t col = 0; col < rows[row].size(); ++col) grid_.SetCell(col, row, rows[row][col]);
  }

  // The corner of the first text drawn for `text`, or (−1, −1).
  static std::pair<int, int> WhereDrawn(const RecordingCanvas& canvas, const std::string& text) {
    for (const CanvasOperation& op : canvas.Log())
      if (op.name == "DrawText" && op.text == text) return {op.x1, op.y1};
    return {-1, -1};
  }

  static std::vector<int> VerticalRules(const RecordingCanvas& canvas) {
    std::vector<int> xs;
    for (const CanvasOperation& op : canvas.Log())
      if (op.name == "DrawLine" && op.x1 == op.x2) xs.push_back(op.x1);
    return xs;
  }

  static int HorizontalRuleCount(const RecordingCanvas& canvas) {
    return static_cast<int>(
        std::count_if(canvas.Log().begin(), canvas.Log().end(),
                      [](const CanvasOperation& op) { return op.name == "DrawLine" && op.y1 == op.y2; }));
  }

  TextGrid grid_{nullptr};
};

const std::vector<std::vector<std::string>> kRelativeTable = {
    {"以上　未満", "度数", "相対度数(%)"},
    {"5～10", "12", "30.0"},
    {"10～15", "3", "7.5"},
    {"合計", "40", "100.0"},
};

// Each column is as wide as its widest text and a half-width unit; the texts stand centred in column 0
// and half a unit inside their right rule in the others.
TEST_F(FrequencyTableDrawingTest, ColumnsAreAsWideAsTheirWidestTextAndAUnit) {
  Fill(kRelativeTable);
  const struct {
    int char_width;
    std::vector<int> rules;
    std::pair<int, int> class_text, frequency, header, total;
  } cases[] = {
      {100, {30, 580, 830, 1430}, {180, 0}, {705, 0}, {605, 0}, {1155, 0}},  // unit 50
      {66, {30, 393, 558, 954}, {129, 0}, {476, 0}, {410, 0}, {773, 0}},     // unit 33
  };
  for (const auto& c : cases) {
    PrinterLikeCanvas canvas(c.char_width);
    const TableExtent extent = DrawFrequencyTable(canvas, 30, 30, grid_);
    EXPECT_EQ(VerticalRules(canvas), c.rules) << c.char_width;
    EXPECT_EQ(extent.Right, c.rules.back());
    EXPECT_EQ(WhereDrawn(canvas, "5～10").first, c.class_text.first);
    EXPECT_EQ(WhereDrawn(canvas, "12").first, c.frequency.first);
    EXPECT_EQ(WhereDrawn(canvas, "度数").first, c.header.first);
    EXPECT_EQ(WhereDrawn(canvas, "100.0").first, c.total.first);
    EXPECT_EQ(canvas.font.size, 12);
  }
}

// "度" as wide as 10 pixels a point, as a printer measures it: the table's 28 half-width units take
// 28 × 5 pixels a point.
class PointScaledCanvas : public PrinterLikeCanvas {
 public:
  PointScaledCanvas() : PrinterLikeCanvas(0) {}
  int TextWidth(const std::string& text) override { return HalfWidthUnits(text) * font.size * 5; }
};

// A table wider than the room (a comparison with relative columns on a page) is drawn in a smaller
// font that fits, down to 6 points.
TEST_F(FrequencyTableDrawingTest, ATableWiderThanTheRoomShrinksItsCellFont) {
  Fill(kRelativeTable);
  const struct {
    int max_width;
    int points;
  } cases[] = {{2000, 12}, {1680, 12}, {1679, 11}, {1200, 8}, {100, 6}};
  for (const auto& c : cases) {
    PointScaledCanvas canvas;
    const TableExtent extent = DrawFrequencyTable(canvas, 30, 30, grid_, c.max_width);
    EXPECT_EQ(canvas.font.size, c.points) << c.max_width;
    EXPECT_EQ(extent.Right, 30 + 28 * 5 * c.points) << c.max_width;
  }
}

TEST_F(FrequencyTableDrawingTest, RowsStandOneLineHeightApart) {
  std::vector<std::vector<std::string>> rows = {{"以上　未満", "度数"}};
  for (int r = 1; r < 10; ++r) rows.push_back({"r" + std::to_string(r), std::to_string(r)});
  Fill(rows);
  PrinterLikeCanvas canvas(100);
  const TableExtent extent = DrawFrequencyTable(canvas, 30, 30, grid_);
  EXPECT_EQ(WhereDrawn(canvas, "度数分布表"), std::make_pair(30, 30));
  EXPECT_EQ(canvas.Log().front().font.size, 14);
  for (int r = 1; r < 10; ++r) EXPECT_EQ(WhereDrawn(canvas, std::to_string(r)).second, 154 + 106 * r);
  EXPECT_EQ(extent.Bottom, 1211);
  EXPECT_EQ(HorizontalRuleCount(canvas), 11);
}

TEST_F(FrequencyTableDrawingTest, AnEmptyGridGivesOneUnitPerColumn) {
  grid_.SetColumnCount(2);
  grid_.SetRowCount(5);
  PrinterLikeCanvas canvas(100);
  const TableExtent extent = DrawFrequencyTable(canvas, 30, 30, grid_);
  EXPECT_EQ(VerticalRules(canvas), (std::vector<int>{30, 80, 130}));
  EXPECT_EQ(HorizontalRuleCount(canvas), 6);
  EXPECT_EQ(extent.Right, 130);
}

TEST_F(FrequencyTableDrawingTest, TextsBeyondTheColumnCountAreNeitherMeasuredNorDrawn) {
  Fill(kRelativeTable);
  grid_.SetColumnCount(2);
  PrinterLikeCanvas canvas(100);
  const TableExtent extent = DrawFrequencyTable(canvas, 30, 30, grid_);
  EXPECT_EQ(WhereDrawn(canvas, "100.0").first, -1);
  EXPECT_EQ(extent.Right, 30 + 16 * 50);
}

// In a proportional font (the print's), a name of wide letters takes more room than its character
// count: every text still ends inside its column, clear of the next column's text.
TEST_F(FrequencyTableDrawingTest, TextsOfAProportionalFontStayInsideTheirColumns) {
  class ProportionalCanvas : public PrinterLikeCanvas {
   public:
    ProportionalCanvas() : PrinterLikeCanvas(100) {}
    int TextWidth(const std::string& text) override {
      int width = PrinterLikeCanvas::TextWidth(text);
      for (const char letter : text) width += letter == 'm' || letter == 'w' ? 40 : 0;
      return width;
    }
  };
  Fill({{"以上　未満", "度数(mmm_www.dat)", "度数(b.dat)"}, {"0～5", "3", "4"}});
  ProportionalCanvas canvas;
  DrawFrequencyTable(canvas, 0, 0, grid_);
  const std::vector<int> rules = VerticalRules(canvas);
  ASSERT_EQ(rules.size(), 4u);
  const auto [header_x, header_y] = WhereDrawn(canvas, "度数(mmm_www.dat)");
  EXPECT_EQ(header_x + canvas.TextWidth("度数(mmm_www.dat)"), rules[2] - 25);
  EXPECT_GT(WhereDrawn(canvas, "度数(b.dat)").first, rules[2]);
}

TEST_F(FrequencyTableDrawingTest, AHeaderLongerThanItsCountsWidensItsColumn) {
  Fill({{"以上　未満", "度数(人)"}, {"0～5", "123"}});
  PrinterLikeCanvas canvas(100);
  DrawFrequencyTable(canvas, 0, 0, grid_);
  EXPECT_EQ(VerticalRules(canvas), (std::vector<int>{0, 550, 1000}));
}

}  // namespace
}  // namespace varnoka
