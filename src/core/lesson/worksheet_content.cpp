/*
 * Turns the session's current state into what a worksheet prints: the rows of values, the page's
 * content and the code of the lesson's link.
 */
#include "core/lesson/worksheet_content.h"

#include "core/lesson/shown_texts.h"
#include "core/stats/compared_values.h"
#include "core/text/errors.h"

namespace varnoka {

std::vector<std::vector<std::string>> ValuesGridRows(const LessonSession& session) {
  const std::optional<DataSet>& compared = session.Compared();
  if (compared)
    return ValuesSideBySide(session.First().name, session.ValueRows(), compared->name,
                            session.ComparedValueRows());
  std::vector<std::vector<std::string>> rows;
  for (const LabelledValue& value : session.ValueRows()) rows.push_back({value.label, value.text});
  return rows;
}

Worksheet SessionWorksheet(const LessonSession& session, const CellTable& table, std::string problem,
                           std::string date) {
  // The rows are built afresh, but the graph is the session's own pointer: a command that replaces
  // or removes the graph must wait until the worksheet has been drawn.
  return {.title = {.file_name = session.SetsTitle(), .date = std::move(date)},
          .problem = std::move(problem),
          .table = session.Table() ? &table : nullptr,
          .values = session.HasData() ? ValuesGridRows(session) : std::vector<std::vector<std::string>>{},
          .graph = session.Graph()};
}

WorksheetCode LessonLinkCode(const Lesson& lesson, LinkContent content, const std::string& base,
                             const QrEncoder& encode) {
  // Covers the link and the encoder alike: an InputError from either leaves the modules at their
  // default and puts its message on the line.
  try {
    return {.modules = encode(LessonLink(lesson, content, base)), .line = kReadQrCodeLine};
  } catch (const InputError& error) {
    return {.line = error.what()};
  }
}

}  // namespace varnoka
