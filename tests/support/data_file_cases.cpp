/*
 * Supplies a shared table of data files, each given as raw bytes with the numbers a reader should
 * get from it. The table is built once, on the first call, and the returned reference stays valid
 * until the program ends.
 */
#include "support/data_file_cases.h"

namespace varnoka {

const std::vector<DataFileCase>& DataFileCases() {
  // "身長" and "１５２．３", "－３" in Shift-JIS (code page 932).
  static const std::string kHeightsShiftJis = "\x90\x67\x92\xB7";
  static const std::string kFullWidthShiftJis = "\x82\x50\x82\x54\x82\x51\x81\x44\x82\x52";
  static const std::string kMinusThreeShiftJis = "\x81\x7C\x82\x52";
  // The byte-order mark is a literal of its own because a hex escape takes in all hex digits that
  // follow: joined to the text, \xBF would swallow the 5. In the last case the row holding 2 has
  // an empty second cell and so adds no value.
  static const std::vector<DataFileCase> cases = {
      {"LF", "1\n2.5\n-3\n", {1, 2.5, -3}},
      {"CR LF without a final line end", "7\r\n8", {7, 8}},
      {"lone CR", "1\r2\r3\r", {1, 2, 3}},
      {"mixed line ends", "1\r\n2\n3\r4", {1, 2, 3, 4}},
      {"UTF-8 byte-order mark",
       "\xEF\xBB\xBF"
       "5\r\n6\r\n",
       {5, 6}},
      {"final Ctrl-Z", "1\r\n2\r\n\x1A", {1, 2}},
      {"blank lines anywhere", "\n1\n\n  \n\t\n\u3000\n2\n\n\n3\n", {1, 2, 3}},
      {"header", "身長(cm)\n150\n148.5\n", {150, 148.5}},
      {"header after blank lines", "\r\n \r\n名前\r\n3\r\n", {3}},
      {"Shift-JIS header", kHeightsShiftJis + "\r\n150\r\n", {150}},
      {"full-width UTF-8", "１５２．３\n－３\n\u3000４ \n", {152.3, -3, 4}},
      {"full-width Shift-JIS", kFullWidthShiftJis + "\r\n" + kMinusThreeShiftJis + "\r\n", {152.3, -3}},
      {"CSV with one numeric column", "名前,身長\n太郎,150\n花子,\"148.5\"\n", {150, 148.5}},
      {"pasted rows with semicolons", "a;5\nb; 6\n\n", {5, 6}},
      {"tab-separated with empty cells", "番号\t身長\n\t150\n2\t\nx\t149\n", {150, 149}},
  };
  return cases;
}

}  // namespace varnoka
