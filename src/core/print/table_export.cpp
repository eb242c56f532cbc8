/*
 * Turns a table of cells into two texts, tab-separated and HTML, by walking it row by row and
 * column by column. Each cell's text is first made harmless to the format around it, so that it
 * cannot shift its neighbours.
 */
#include "core/print/table_export.h"

#include "core/drawing/svg_canvas.h"

namespace varnoka {
namespace {

std::string CellForTabSeparated(const std::string& text) {
  std::string cell = text;
  // One character for one: "\r\n" becomes two spaces. The bytes of multi-byte UTF-8 characters are
  // never ASCII, so none of them match.
  for (char& c : cell)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return cell;
}

std::string HtmlCell(const CellTable& table, int col, int row) {
  const char* tag = row == 0 ? "th" : "td";
  const char* align = row == 0 || col == 0 ? "center" : "right";
  return std::string("<") + tag + " style=\"text-align:" + align + "\">" +
         EscapedXmlText(table.Cell(col, row)) + "</" + tag + ">";
}

}  // namespace

std::string TabSeparatedText(const CellTable& table) {
  std::string text;
  for (int row = 0; row < table.RowCount(); ++row) {
    for (int col = 0; col < table.ColumnCount(); ++col) {
      // The tab goes before every cell but the first, so an empty last cell still keeps its
      // column.
      if (col > 0) text += '\t';
      text += CellForTabSeparated(table.Cell(col, row));
    }
    text += '\n';
  }
  return text;
}

std::string HtmlTable(const CellTable& table) {
  std::string html =
      "<html><head><meta charset=\"utf-8\"></head><body>\n"
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
  for (int row = 0; row < table.RowCount(); ++row) {
    html += "<tr>";
    for (int col = 0; col < table.ColumnCount(); ++col) html += HtmlCell(table, col, row);
    html += "</tr>\n";
  }
  return html + "</table>\n</body></html>\n";
}

}  // namespace varnoka
