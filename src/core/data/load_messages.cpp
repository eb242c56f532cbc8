/*
 * Words the Japanese messages and warnings of a data load. Most are given a short list of lines
 * and the full count: the count chooses the wording, the list only supplies the examples. Cell
 * texts and column names pass through Quoted, and the small helpers join them into lists that end
 * with how many were not named.
 */
#include "core/data/load_messages.h"

#include <algorithm>

#include "core/text/number_text.h"
#include "core/files/text_file.h"

namespace varnoka {
namespace {

// How many lines or cells a message names before it only counts the rest.
constexpr std::size_t kNamedLines = 5;
constexpr std::size_t kNamedColumns = 10;

std::string Quoted(std::string_view text) { return "「" + TextForMessage(text) + "」"; }

std::string LineText(const NotANumberLine& line) {
  return std::to_string(line.number) + " 行目" + Quoted(line.text);
}

// "5 行目「欠席」、12 行目「－」", the first few of the lines.
std::string NamedLines(const std::vector<NotANumberLine>& first) {
  std::string named;
  for (std::size_t i = 0; i < std::min(first.size(), kNamedLines); ++i)
    named += (i > 0 ? "、" : "") + LineText(first[i]);
  return named;
}

// The named lines, and how many more there are with `unit` ("行", "個").
std::string NamedLinesAndRest(const std::vector<NotANumberLine>& first, std::size_t count,
                              std::string_view unit) {
  std::string named = NamedLines(first);
  // The test also keeps the unsigned subtraction from wrapping. A count of 12 names five and adds
  // "ほか 7"; this is right only if the list holds at least five, as a shorter one would leave lines
  // neither named nor counted.
  if (count > kNamedLines) named += "、ほか " + std::to_string(count - kNamedLines) + " " + std::string(unit);
  return named;
}

// A count as Japanese writes large round numbers: "1 億", "5 万", "4 ".
std::string CountText(std::size_t count) {
  constexpr std::size_t kOku = 100'000'000;
  constexpr std::size_t kMan = 10'000;
  // 億 is tried first, since 100,000,000 is also a multiple of 万 and would come out as "10000 万".
  if (count >= kOku && count % kOku == 0) return std::to_string(count / kOku) + " 億";
  if (count >= kMan && count % kMan == 0) return std::to_string(count / kMan) + " 万";
  // Any other count, such as 12,345, stays in digits; the space parts it from the counter word the
  // caller adds.
  return std::to_string(count) + " ";
}

}  // namespace

std::string NotANumberMessage(const std::vector<NotANumberLine>& first, std::size_t count) {
  // Reads the front of the list, which must therefore not be empty when the count is 1.
  if (count == 1)
    return std::to_string(first.front().number) + " 行目の" + Quoted(first.front().text) +
           "は数ではありません。";
  if (count <= kNamedLines)
    return "次の " + std::to_string(count) + " 行は数ではありません: " + NamedLines(first) + "。";
  return "数ではない行が " + std::to_string(count) + " 行あります: " + NamedLinesAndRest(first, count, "行") +
         "。";
}

std::string UnloadableLinesMessage(const std::vector<NotANumberLine>& first, std::size_t count) {
  // The reason covers both kinds of line at once, as the list does not tell which kind each one
  // is.
  constexpr std::string_view kWhy = "（数ではないか、大きすぎる数です）: ";
  if (count <= kNamedLines)
    return "次の " + std::to_string(count) + " 行は読み込めません" + std::string(kWhy) + NamedLines(first) +
           "。";
  return "読み込めない行が " + std::to_string(count) + " 行あります" + std::string(kWhy) +
         NamedLinesAndRest(first, count, "行") + "。";
}

std::string TooLargeMessage(const NotANumberLine& line) {
  return std::to_string(line.number) + " 行目の" + Quoted(line.text) + "は大きすぎて扱えません。";
}

std::string UnreadableMessage(std::size_t line_number) {
  return std::to_string(line_number) + " 行目に読めない文字があります";
}

std::string FileTooLargeForDeviceMessage(std::size_t megabytes) {
  return std::string(kFileTooLargeMessage) + "。この端末で読み込めるのは " + std::to_string(megabytes) +
         " MB までのファイルです。";
}

std::string TooManyValuesMessage(std::size_t limit) {
  // No space before "個": CountText has already put in the one needed.
  return "データが多すぎます。読み込めるのは " + CountText(limit) + "個までです。";
}

std::string SeveralColumnsMessage(const std::vector<ColumnPreview>& columns) {
  std::string listed;
  // Columns are numbered from 1 in the order given, so the number shown is the index plus one.
  // With 13 columns, ten are named and "ほか 3 個" follows.
  for (std::size_t i = 0; i < std::min(columns.size(), kNamedColumns); ++i)
    listed += (i > 0 ? "、" : "") + std::to_string(i + 1) + Quoted(columns[i].name);
  if (columns.size() > kNamedColumns)
    listed += "、ほか " + std::to_string(columns.size() - kNamedColumns) + " 個";
  return "数の列が " + std::to_string(columns.size()) + " 個あります（" + listed +
         "）。使う列を選んでください";
}

std::string LeftOutCellsWarning(std::string_view column_name, const std::vector<NotANumberLine>& first,
                                std::size_t count) {
  return Quoted(column_name) + "の " + std::to_string(count) + " 個のセルは数ではないので除きました（" +
         NamedLinesAndRest(first, count, "個") + "）";
}

std::string TotalRowsWarning(const std::vector<NotANumberLine>& first, std::size_t count) {
  // A single row is named by its number and text alone, so here too the list must not be empty.
  if (count == 1) return LineText(first.front()) + "の行は集計なので除きました";
  return "集計の " + std::to_string(count) + " 行を除きました（" + NamedLinesAndRest(first, count, "行") +
         "）";
}

}  // namespace varnoka
