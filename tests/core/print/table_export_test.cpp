/*
 * Turns small tables of cell texts into tab-separated text and into HTML and compares both with
 * what is expected. The text is compared in full, the HTML by fragments and a row count, so markup
 * around the rows can change without breaking the test.
 */
#include "core/print/table_export.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnoka {
namespace {

// Headers and the first column are centred and the other cells set right, so that numbers line up.
const char kCentred[] = "style=\"text-align:center\">";
const char kRight[] = "style=\"text-align:right\">";

TEST(TableExportTest, CellsAsTabSeparatedTextAndAsAnHtmlTable) {
  const struct {
    const char* what;
    std::vector<std::vector<std::string>> rows;
    std::string tab_separated;
    std::vector<std::string> html_rows;
  } cases[] = {
      {"header and total",
       {{"以上　未満", "度数"}, {"1～3", "2"}, {"合計", "1000"}},
       "以上　未満\t度数\n1～3\t2\n合計\t1000\n",
       {std::string("<tr><th ") + kCentred + "以上　未満</th><th " + kCentred + "度数</th></tr>",
        std::string("<tr><td ") + kCentred + "1～3</td><td " + kRight + "2</td></tr>",
        std::string("<tr><td ") + kCentred + "合計</td><td " + kRight + "1000</td></tr>"}},
      {"every column chosen",
       {{"以上　未満", "階級値", "度数", "相対度数", "累積度数", "累積相対度数"},
        {"140～145", "142.5", "3", "0.08", "3", "0.08"}},
       "以上　未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n140～145\t142.5\t3\t0.08\t3\t0.08\n",
       {std::string("<td ") + kCentred + "140～145</td><td " + kRight + "142.5</td><td " + kRight +
        "3</td><td " + kRight + "0.08</td><td " + kRight + "3</td><td " + kRight + "0.08</td></tr>"}},
      {"markup, tabs and line breaks in cells",
       {{"度数(<人>)", "A&B \"x\""}, {"1\t2", "3\r\n4"}},
       "度数(<人>)\tA&B \"x\"\n1 2\t3  4\n",
       {std::string("<th ") + kCentred + "度数(&lt;人&gt;)</th><th " + kCentred +
        "A&amp;B &quot;x&quot;</th>"}},
      {"empty cells keep their place", {{"", "度数"}, {"", ""}}, "\t度数\n\t\n", {}},
  };
  for (const auto& c : cases) {
    const RowsTable table(c.rows);
    // A tab, carriage return or line feed inside a cell would start a new cell or row, so each
    // becomes one space; a CR LF pair therefore leaves two.
    EXPECT_EQ(TabSeparatedText(table), c.tab_separated) << c.what;
    const std::string html = HtmlTable(table);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << c.what;
    for (const std::string& row : c.html_rows) EXPECT_NE(html.find(row), std::string::npos) << c.what << row;
    // Counting row tags catches extra or lost rows that the fragments do not name, above all in
    // the case of empty cells, which lists no fragments.
    std::size_t rows = 0;
    for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) ++rows;
    EXPECT_EQ(rows, c.rows.size()) << c.what;
  }
}

}  // namespace
}  // namespace varnoka
