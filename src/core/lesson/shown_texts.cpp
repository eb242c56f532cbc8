/*
 * Puts together the names, captions and choice items that front ends show, from the values passed
 * in and, for the date, the system clock.
 */
#include "core/lesson/shown_texts.h"

#include <algorithm>
#include <ctime>

#include "core/graph/graph_renderers.h"
#include "core/lesson/lesson_file.h"
#include "core/print/print_layout.h"
#include "core/text/number_text.h"

namespace varnoka {

std::vector<std::string> LinkContentNames() { return {"データだけ", "表とグラフまで"}; }

std::vector<std::string> RelativeFormNames() { return {"百分率(%)", "小数第2位まで", "小数第3位まで"}; }

std::string GraphFileName(GraphKind kind, const std::string& extension) {
  return GraphKindName(kind) + "." + extension;
}

// No dot is added here, because kLessonFileExtension brings its own; GraphFileName takes an
// extension without one.
std::string LessonFileName(const std::string& set_name) { return set_name + kLessonFileExtension; }

std::string KeptGraphCaption(GraphKind kind, const std::string& width) {
  return GraphKindName(kind) + "　階級の幅 " + std::string(WithoutBlanksAround(width));
}

std::string TodayInJapanese() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become 2026 and 12.
  return JapaneseDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

ColumnChoiceItems ColumnChoiceOf(const std::vector<ColumnPreview>& columns) {
  ColumnChoiceItems choice;
  for (const ColumnPreview& column : columns) {
    std::string item = column.name + ": ";
    for (std::size_t i = 0; i < column.first_values.size(); ++i)
      item += (i > 0 ? ", " : "") + column.first_values[i];
    choice.items.push_back(item + " …");
  }
  const auto data = std::find_if(columns.begin(), columns.end(),
                                 [](const ColumnPreview& column) { return !column.running_numbers; });
  // With 出席番号 before 身長 this gives 1. It is 0 when all columns are running numbers, but also when
  // there are no columns, so items must be checked before it is used as an index.
  choice.offered = data == columns.end() ? 0 : static_cast<std::size_t>(data - columns.begin());
  return choice;
}

}  // namespace varnoka
