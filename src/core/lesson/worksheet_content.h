#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/lesson/lesson.h"
#include "core/lesson/lesson_link.h"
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

// A front end's QR encoder: the modules of the code of `text` at error correction M in the smallest
// version that holds it; InputError for a text no version holds.
using QrEncoder = std::function<QrModules(const std::string& text)>;

// The worksheet's code of the lesson's link with `content` at `base`, with the line under it; for a
// lesson that makes no link (no data, too large), the reason instead, so that the page says why.
WorksheetCode LessonLinkCode(const Lesson& lesson, LinkContent content, const std::string& base,
                             const QrEncoder& encode);

}  // namespace varnoka
