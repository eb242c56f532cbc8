#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lesson/lesson_session.h"
#include "core/data/data_file.h"

namespace varnoka {

// A lesson file (.varnoka): a lesson as it was left, to open again exactly so. It is a JSON object in
// UTF-8 (the README's "Lesson files" lists its keys):
//   format   "varnoka-lesson"                      required
//   version  "1.0": major.minor                    required; a newer minor opens, a newer major does not
//   problem  the 問題 text
//   data     the first set: {source, column, name, values}; values are the values' texts, one a line,
//            as a data file holds them                       required
//   compared the compared set, as data                       only in a comparison
//   classes  {first_bound, width, count}: the class boxes and the count box as typed
//   table    {shown, class_mark, relative, cumulative, cumulative_relative, relative_form}
//   graph    {shown, kind, markers, boxplot, tick_step, x_unit, y_unit}
//   values   {shown}: whether the representative values are shown                   since 1.1
//   kept_graphs  [{kind, first_bound, width, count}]: the graphs kept beside the one shown, by the kind
//            and the classes they were built with (drawn again when the file opens)   since 1.1
// Keys it does not know are ignored, and a key left out takes the value a new lesson has.
inline constexpr char kLessonFormatName[] = "varnoka-lesson";
inline constexpr int kLessonFormatMajor = 1;
inline constexpr int kLessonFormatMinor = 1;
inline constexpr char kLessonFileExtension[] = ".varnoka";

// One set as the lesson file holds it.
struct LessonFileSet {
  DataFileContents contents{};  // its values, read by the data files' reader, and the column's name
  std::string source{};         // the data file's path when it was loaded
  std::string name{};           // the set's name as the pupil typed it, or the file's name
};

// A kept graph as the lesson file holds it.
struct LessonFileKeptGraph {
  GraphKind kind = kHistogram;
  TypedClasses classes{};
};

// What a lesson file holds.
struct LessonFile {
  LessonFileSet first{};
  std::optional<LessonFileSet> compared{};
  std::string problem{};
  LessonInputs inputs{};
  bool table_shown = false;
  bool graph_shown = false;
  bool values_shown = false;
  std::vector<LessonFileKeptGraph> kept_graphs{};
};

// The lesson file of the session with the boxes and choices of `inputs`, the 問題 text, whether the
// values are shown and the kept graphs. The session must hold data (else InputError with kNoDataWarning).
std::string LessonFileText(const LessonSession& session, const LessonInputs& inputs, std::string_view problem,
                           bool values_shown, const std::vector<LessonFileKeptGraph>& kept_graphs);

// The lesson file's text read. A text that is not a lesson file, or whose values do not load, raises
// InputError "授業ファイル「NAME」を読めません: " and what is wrong (without a name,
// "授業ファイルを読めません: …").
LessonFile ReadLessonFile(std::string_view text, std::string_view file_name = {});

// The lesson file at `path`, read whole; a file that cannot be read raises InOutError as a data file does.
LessonFile ReadLessonFileAt(const std::string& path);

// Whether the path names a lesson file: it ends in ".varnoka" (in any case).
bool IsLessonFilePath(std::string_view path);

// The lesson in the session as it was saved: its sets with their names, then the table, and its graph,
// when they were shown. The warnings are those of the table's build.
TableAnswer OpenLesson(LessonSession& session, LessonFile lesson);

// The graph kinds' and the relative forms' names in lesson files and on the batch mode's command line:
// "histogram", "polygon", "relative-polygon", "boxplot", "dotplot"; "percent", "decimal2", "decimal3".
std::optional<GraphKind> GraphKindNamed(std::string_view name);
std::string_view GraphKindKey(GraphKind kind);
std::optional<RelativeForm> RelativeFormNamed(std::string_view name);
std::string_view RelativeFormKey(RelativeForm form);

}  // namespace varnoka
