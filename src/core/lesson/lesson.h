#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/lesson/lesson_file.h"
#include "core/lesson/lesson_session.h"
#include "core/stats/class_arithmetic.h"

namespace varnoka {

// The warnings of a new first set that ends a comparison, and of a lesson file's tick step out of range.
std::string ComparisonEndedMessage(const std::string& compared_name);
std::string TickStepBroughtIntoRangeMessage(std::int32_t step, std::int32_t kept);

inline constexpr std::int32_t kLeastTickStep = 1;
inline constexpr std::int32_t kGreatestTickStep = 20;
inline constexpr char kTickStepRangeMessage[] = "「Y軸の刻み幅」には 1 から 20 までの整数を入力してください。";
// The most commands 元に戻す takes back.
inline constexpr std::size_t kUndoSteps = 100;

// A graph the pupil kept beside the one shown, to compare class widths or kinds: drawn as it was built.
struct KeptGraph {
  int id = 0;
  BuiltGraph graph;
  TypedClasses classes;  // the classes it was built with
  std::string caption;   // "ヒストグラム　階級の幅 5"
};

// What a command answers: the warnings to show (the reason for no table, values outside the classes,
// a comparison ended by a new first set …). A command that cannot run raises InputError instead and
// leaves the lesson as it was.
struct LessonAnswer {
  std::vector<std::string> warnings{};
};

// Which input a typing command changed, so that a run of keystrokes in one box is one step to undo.
enum class TypedField { kNone, kClasses, kUnits, kProblem, kNames };

// The lesson as one document: its sets, everything the pupil typed and chose, the table and graph that
// stand, the values shown and the kept graphs. Every front end (the window, the batch mode, the browser)
// shows it and sends it the commands below, named after what a pupil does; each command validates its
// input here, decides what it rebuilds and is one step that 元に戻す takes back. The rules:
// - the graph shown always belongs to the table shown (see LessonSession);
// - a new first set proposes its classes, count and unit, and ends a comparison (with a warning);
// - a change of a table column, of 相対度数付き or of a unit builds a shown table again; a change of a
//   graph choice draws a shown graph again; typing in the class boxes changes nothing shown until the
//   table is built;
// - the tick step is a whole number from kLeastTickStep to kGreatestTickStep, here and in lesson files.
class Lesson {
 public:
  // Loads (the data already read: a load that fails to read changes nothing).
  LessonAnswer Load(DataFileContents contents, std::string source);
  LessonAnswer LoadComparison(DataFileContents contents, std::string source);
  LessonAnswer StopComparison();
  LessonAnswer RenameSets(const std::string& first_name, const std::string& compared_name);
  // A lesson file read whole, opened as it was saved.
  LessonAnswer Open(LessonFile file);

  // The pupil's inputs: the whole set of them as they now stand (the window and the browser send what a
  // control changed on top of Inputs()); the same inputs again are no step. A tick step out of range
  // raises InputError.
  LessonAnswer ChangeInputs(const LessonInputs& inputs);
  LessonAnswer TypeProblem(std::string problem);

  LessonAnswer BuildTable();
  LessonAnswer DrawGraph();
  LessonAnswer ShowValues();
  LessonAnswer KeepGraph();
  LessonAnswer RemoveKeptGraph(int id);

  // Back to the lesson before the last command, and forward again; false when there is none.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

  // The choices a device remembers for its next lesson (graph kind and switches, table columns, tick
  // step), taken at start; not a step to undo. Values out of range are left as they are.
  void RestoreChoices(const LessonInputs& remembered);
  // The 問題 a device kept from its last visit (the browser's), taken at start; not a step to undo.
  void RestoreProblem(std::string problem) { state_.problem = std::move(problem); }

  // The document.
  const LessonSession& Session() const { return state_.session; }
  const LessonInputs& Inputs() const { return state_.inputs; }
  const std::string& Problem() const { return state_.problem; }
  bool ValuesShown() const { return state_.values_shown; }
  const std::vector<KeptGraph>& KeptGraphs() const { return state_.kept; }
  const KeptGraph* KeptGraphWithId(int id) const;
  bool HasData() const { return state_.session.HasData(); }

  // The lesson written out as a lesson file (InputError with kNoDataWarning before any data).
  std::string FileText() const;

 private:
  struct State {
    LessonSession session;
    LessonInputs inputs;
    std::string problem;
    bool values_shown = false;
    std::vector<KeptGraph> kept;
    int next_kept_id = 1;
  };

  // Keeps the lesson as it stands for 元に戻す; a run of typing in one field keeps it only once.
  void BeginStep(TypedField typed = TypedField::kNone);
  // Builds a shown table (and its graph) again after a change of its inputs; a class box it cannot read
  // is a warning: the change itself stands.
  LessonAnswer RebuildShownTable();
  LessonAnswer RedrawShownGraph();

  State state_;
  std::vector<State> undo_;
  std::vector<State> redo_;
  TypedField last_typed_ = TypedField::kNone;
};

}  // namespace varnoka
