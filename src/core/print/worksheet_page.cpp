#include "core/print/worksheet_page.h"

#include <algorithm>
#include <limits>

#include "core/print/frequency_table_drawing.h"

namespace varnoka {
namespace {

constexpr int kTitleLinePoints = 12;
constexpr int kProblemPoints = 12;
constexpr int kGraphTitlePoints = 14;
// The table's and the values' text stays legible on paper; only a table too wide for the whole page
// at that size even with narrow headers goes smaller, so that no column is cut off.
constexpr int kSmallestPagePoints = 8;
constexpr int kSmallestWidePoints = 6;
constexpr int kUnlimited = std::numeric_limits<int>::max();
// The link's code is about 3 cm wide on paper, large enough for a tablet's camera at arm's length;
// its line is in small print under it.
constexpr double kCodeInches = 1.2;
constexpr int kCodeLinePoints = 8;

// The recorded graph can be drawn when it has classes and a frequency for each of them.
bool HasPrintableGraph(const BuiltGraph* graph) {
  return graph && graph->record.class_count >= 1 &&
         graph->counts.size() >= static_cast<size_t>(graph->record.class_count) + 1;
}

// The bytes of the UTF-8 character starting at `text[at]`.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  std::size_t length = 1;
  while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

// The text without blanks (spaces, tabs, line breaks and the full-width space) at either end.
std::string WithoutBlankEnds(const std::string& text) {
  constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "　"};
  std::string_view rest = text;
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      while (rest.starts_with(blank)) rest.remove_prefix(blank.size()), trimmed = true;
      while (rest.ends_with(blank)) rest.remove_suffix(blank.size()), trimmed = true;
    }
  }
  return std::string(rest);
}

// The title line at the top margin; the y below it.
int DrawTitleLine(Canvas& canvas, int page_width, const PageTitle& title) {
  canvas.font.size = kTitleLinePoints;
  canvas.DrawText(kPageMargin, kPageMargin, title.file_name);
  canvas.DrawText(page_width - kPageMargin - canvas.TextWidth(title.date), kPageMargin, title.date);
  return kPageMargin + canvas.TextHeight(title.file_name + title.date);
}

// The dark modules, each run along a row one black rectangle of whole units, from (left, top).
void DrawModules(Canvas& canvas, const QrModules& modules, int left, int top, int module) {
  const Brush brush = canvas.brush;
  canvas.brush.SetColor(kBlack);
  for (int row = 0; row < modules.across; ++row) {
    for (int column = 0; column < modules.across;) {
      const int start = column;
      while (column < modules.across && modules.Dark(row, column)) ++column;
      if (column == start) {
        ++column;
        continue;
      }
      const int y = top + row * module;
      canvas.FillRect(left + start * module, y, left + column * module, y + module);
    }
  }
  canvas.brush = brush;
}

// The lines of `text` within `width`, as even in length as the lines allow (no short last line under a
// picture): broken at the width that parts the text evenly, a character wider.
std::vector<std::string> EvenLines(Canvas& canvas, const std::string& text, int width) {
  std::vector<std::string> lines = WrappedLines(canvas, text, width);
  const int count = static_cast<int>(lines.size());
  const int even = canvas.TextWidth(text) / count + canvas.TextWidth("字");
  std::vector<std::string> even_lines = WrappedLines(canvas, text, std::min(width, even));
  return even_lines.size() == lines.size() ? even_lines : lines;
}

// The link's code at the top right of the page from `top`, its quiet zone blank paper, and its line
// centred under it in even lines of a column a margin wider than the code may be (a reason alone takes
// the code's place); the column's left edge and the bottom of its line.
struct CodeExtent {
  int left = 0;
  int bottom = 0;
};
CodeExtent DrawCode(Canvas& canvas, int page_width, int top, const WorksheetCode& code) {
  const int width = static_cast<int>(kCodeInches * canvas.UnitsPerInch());
  const int across = code.modules.across + 2 * kQrQuietZoneModules;
  const int module = code.modules.across > 0 ? std::max(1, (width + across / 2) / across) : 0;
  const int side = module > 0 ? module * across : width;
  const int column = std::max(width, side) + kPageMargin;
  const int left = page_width - kPageMargin - column;
  if (module > 0) {
    const int quiet = kQrQuietZoneModules * module;
    DrawModules(canvas, code.modules, left + (column - side) / 2 + quiet, top + quiet, module);
  }
  canvas.font.size = kCodeLinePoints;
  int line_top = module > 0 ? top + side : top;
  for (const std::string& line : EvenLines(canvas, code.line, column)) {
    canvas.DrawText(left + (column - canvas.TextWidth(line)) / 2, line_top, line);
    line_top += canvas.TextHeight(line);
  }
  return {left, line_top};
}

// "問題" and the problem's lines beside it, in a frame from the left margin to `right` from `top`; the
// y of the frame's bottom, or `top` for a blank problem.
int DrawProblem(Canvas& canvas, int right, int top, const std::string& problem) {
  const std::string text = WithoutBlankEnds(problem);
  if (text.empty()) return top;
  canvas.font.size = kProblemPoints;
  const int unit = canvas.TextWidth("度") / 2;
  const int line_height = canvas.TextHeight("問題");
  const int rule_x = kPageMargin + canvas.TextWidth("問題") + 2 * unit;
  const std::vector<std::string> lines = WrappedLines(canvas, text, right - rule_x - 2 * unit);
  const int bottom = top + static_cast<int>(lines.size()) * line_height + 2 * unit;
  const Brush brush = canvas.brush;
  canvas.brush.style = BrushStyle::kNoBrush;
  canvas.DrawRect(kPageMargin, top, right, bottom);
  canvas.brush = brush;
  canvas.DrawLine(rule_x, top, rule_x, bottom);
  canvas.DrawText(kPageMargin + unit, top + unit, "問題");
  int line_top = top + unit;
  for (const std::string& line : lines) {
    canvas.DrawText(rule_x + unit, line_top, line);
    line_top += line_height;
  }
  return bottom;
}

// Where the table and the values stand, set at which sizes.
struct TopBlock {
  RuledTableLayout table;
  RuledTableLayout values;
  bool side_by_side = true;
};

// The table and the values within the page's width and `room` high: side by side while the table
// fits beside the values with its headers on one or two lines, the values below the table otherwise.
// The table is made smaller to fit the room's height only down to 8 points; a longer table takes more
// room and pushes the graph on.
TopBlock FitTopBlock(Canvas& canvas, int width, int room, const CellTable& table, const CellTable& values) {
  TopBlock block;
  block.values = FitRuledTable(canvas, "代表値", values, width / 2, room, kSmallestPagePoints);
  const int beside = width - block.values.width - 2 * kPageMargin;
  block.table = FitRuledTable(canvas, "度数分布表", table, beside, room, kSmallestPagePoints);
  if (block.table.fits && block.table.headers != HeaderLines::kNarrow) return block;
  // Too long for the room: side by side still, at the smallest size, while its width allows.
  if (block.table.width <= beside && block.table.headers != HeaderLines::kNarrow) return block;
  block.side_by_side = false;
  const auto fits_across = [&](int max_height, int smallest_points) {
    block.table = FitRuledTable(canvas, "度数分布表", table, width, max_height, smallest_points);
    return block.table.fits;
  };
  if (!fits_across(room - block.values.height - kPageMargin, kSmallestPagePoints) &&
      block.table.width > width)
    fits_across(kUnlimited, kSmallestWidePoints);
  return block;
}

// The values alone at the left, in the table's place while there is no table, from `top`; the y of
// their bottom, or `top` without values.
int DrawValuesAlone(Canvas& canvas, int width, int room, int top, const CellTable& values) {
  if (values.RowCount() == 0) return top;
  const RuledTableLayout layout =
      FitRuledTable(canvas, "代表値", values, width / 2, room, kSmallestPagePoints);
  return DrawRuledTable(canvas, kPageMargin, top, "代表値", values, layout).Bottom;
}

// The table with the values beside or below it, from `top`; the y of the lower one's bottom.
int DrawTopBlock(Canvas& canvas, PageArea page, int top, int graph_room, const Worksheet& sheet) {
  const RowsTable values(sheet.values);
  const int width = page.width - 2 * kPageMargin;
  const int room = page.height - kPageMargin - top - graph_room;
  if (!sheet.table) return DrawValuesAlone(canvas, width, room, top, values);
  const TopBlock block = FitTopBlock(canvas, width, room, *sheet.table, values);
  const TableExtent drawn = DrawRuledTable(canvas, kPageMargin, top, "度数分布表", *sheet.table, block.table);
  if (sheet.values.empty()) return drawn.Bottom;
  const int values_left = block.side_by_side ? drawn.Right + 2 * kPageMargin : kPageMargin;
  const int values_top = block.side_by_side ? top : drawn.Bottom + kPageMargin;
  return std::max(drawn.Bottom,
                  DrawRuledTable(canvas, values_left, values_top, "代表値", values, block.values).Bottom);
}

}  // namespace

std::vector<std::string> WrappedLines(Canvas& canvas, const std::string& text, int width) {
  std::vector<std::string> lines{""};
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    const std::string character = text.substr(at, length);
    at += length;
    if (character == "\r") continue;
    if (character == "\n") {
      lines.emplace_back();
      continue;
    }
    if (!lines.back().empty() && canvas.TextWidth(lines.back() + character) > width) lines.emplace_back();
    lines.back() += character;
  }
  return lines;
}

void DrawWorksheet(Canvas& canvas, PageArea page, const Worksheet& sheet,
                   const std::function<void()>& new_page) {
  const bool with_graph = HasPrintableGraph(sheet.graph);
  int top = DrawTitleLine(canvas, page.width, sheet.title) + kPageMargin / 2;
  CodeExtent code{page.width - kPageMargin + kPageMargin / 2, top};
  if (sheet.code) code = DrawCode(canvas, page.width, top, *sheet.code);
  const int above_block =
      std::max(DrawProblem(canvas, code.left - kPageMargin / 2, top, sheet.problem), code.bottom);
  if (above_block != top) top = above_block + kPageMargin;
  // The graph keeps a fifth of the page and its title, as PlaceGraphInRest asks.
  canvas.font.size = kGraphTitlePoints;
  const std::string graph_title = with_graph ? GraphKindName(sheet.graph->kind) : std::string();
  const int graph_title_height = canvas.TextHeight("ヒストグラム");
  const int graph_room = with_graph ? page.height / 5 + kPageMargin + 2 * graph_title_height : 0;
  const int block_bottom = DrawTopBlock(canvas, page, top, graph_room, sheet);
  if (!with_graph) return;
  canvas.font.size = kGraphTitlePoints;
  const GraphPlacement placement = PlaceGraphInRest(page, block_bottom, graph_title_height);
  if (placement.new_page) new_page();
  canvas.DrawText(placement.frame.left, placement.title_top, graph_title);
  DrawBuiltGraph(canvas, *sheet.graph, placement.frame);
}

}  // namespace varnoka
