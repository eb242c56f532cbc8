#pragma once

#include <string>
#include <vector>

#include "core/lesson/lesson_session.h"
#include "core/print/worksheet_page.h"

namespace varnoka {

// The values grid's rows as the window shows them: a row per value with its label and text; in a
// comparison both sets side by side under a row of their names.
std::vector<std::vector<std::string>> ValuesGridRows(const LessonSession& session);

// The worksheet of what the session shows: its sets' title and `date`, the problem, `table` (the
// session's table as shown; left out while the session has none), the values grid's rows and the
// graph shown. `table` must outlive it.
Worksheet SessionWorksheet(const LessonSession& session, const CellTable& table, std::string problem,
                           std::string date);

}  // namespace varnoka
