/*
 * Runs the pupil's commands on one State value that holds the whole document. The checks made here
 * come before BeginStep, which copies the state onto undo_ and drops redo_; the command then
 * changes state_ and leaves data, table and graph work to the session. Undo and Redo move whole
 * states between the two stacks, so whatever lives in State comes back together. ChangeInputs
 * sorts a change into table, graph or neither and rebuilds accordingly. An InputError that the
 * session throws after BeginStep leaves the saved step on undo_.
 */
#include "core/lesson/lesson.h"

#include <algorithm>
#include <utility>

#include "core/graph/graph_renderers.h"
#include "core/lesson/shown_texts.h"
#include "core/stats/frequency_table.h"
#include "core/text/errors.h"

namespace varnoka {
namespace {

bool SameGraphChoices(const LessonInputs& a, const LessonInputs& b) {
  return a.graph_kind == b.graph_kind && a.show_markers == b.show_markers &&
         a.show_boxplot == b.show_boxplot && a.tick_step == b.tick_step;
}

// The class boxes are in neither this test nor SameGraphChoices, so a change of them alone
// rebuilds nothing. The relative form is part of columns and so counts as a table choice.
bool SameTableChoices(const LessonInputs& a, const LessonInputs& b) {
  return a.columns == b.columns && a.x_unit == b.x_unit && a.y_unit == b.y_unit;
}

bool TickStepInRange(std::int32_t step) { return step >= kLeastTickStep && step <= kGreatestTickStep; }
bool GraphKindKnown(int kind) { return kind >= 0 && kind < kGraphKindCount; }

// The field a change of inputs types in, when it changes nothing else: one step to undo for a run of it.
TypedField TypedFieldOf(const LessonInputs& before, const LessonInputs& after) {
  const bool classes = before.classes != after.classes;
  const bool units = before.x_unit != after.x_unit || before.y_unit != after.y_unit;
  const bool others = before.columns != after.columns || !SameGraphChoices(before, after);
  // Equal flags mean that both groups changed or neither did, and neither case is typing in one
  // box: a new width alone gives kClasses, a new width together with a new unit gives kNone.
  if (others || classes == units) return TypedField::kNone;
  return classes ? TypedField::kClasses : TypedField::kUnits;
}

// A graph of the lesson's sets with other classes and kind, built on a copy of the session.
std::optional<KeptGraph> GraphBuiltWith(const LessonSession& session, LessonInputs inputs, GraphKind kind,
                                        const TypedClasses& classes) {
  // Drawing changes the session it runs on, so it is done on a copy. Classes that give no graph
  // yield nothing, and Open then leaves that kept graph out.
  LessonSession copy = session;
  inputs.classes = classes;
  inputs.graph_kind = kind;
  try {
    if (!copy.DrawGraph(inputs).built) return std::nullopt;
  } catch (const InputError&) {
    return std::nullopt;
  }
  return KeptGraph{.graph = *copy.Graph(),
                   .classes = classes,
                   .caption = KeptGraphCaption(kind, copy.TableClasses().width)};
}

}  // namespace

void Lesson::BeginStep(TypedField typed) {
  redo_.clear();
  // Typing 1, 2, 5 in one box comes here three times: the first call saves the state before the 1
  // and the next two return, so one Undo takes back all three. kNone never joins a run.
  if (typed != TypedField::kNone && typed == last_typed_) return;
  last_typed_ = typed;
  undo_.push_back(state_);
  if (undo_.size() > kUndoSteps) undo_.erase(undo_.begin());
}

bool Lesson::Undo() {
  if (undo_.empty()) return false;
  redo_.push_back(std::move(state_));
  state_ = std::move(undo_.back());
  undo_.pop_back();
  // Without this reset the next key in the same box would join a run whose saved state has just
  // left undo_, and so would get no step of its own.
  last_typed_ = TypedField::kNone;
  return true;
}

bool Lesson::Redo() {
  if (redo_.empty()) return false;
  // Needs no trimming: undo_ and redo_ together hold at most kUndoSteps states, because BeginStep
  // empties redo_ before it adds one and Undo and Redo just move one across.
  undo_.push_back(std::move(state_));
  state_ = std::move(redo_.back());
  redo_.pop_back();
  last_typed_ = TypedField::kNone;
  return true;
}

LessonAnswer Lesson::Load(DataFileContents contents, std::string source) {
  BeginStep();
  const std::optional<DataSet>& compared = state_.session.Compared();
  // The name is copied before the load, since `compared` refers into the session that the load
  // changes.
  const std::string ended = compared ? compared->name : std::string();
  LoadAnswer loaded = state_.session.Load(std::move(contents), std::move(source));
  LessonInputs& inputs = state_.inputs;
  inputs.classes = {loaded.proposed.first_bound, loaded.proposed.width,
                    std::to_string(state_.session.First().values.Count())};
  inputs.x_unit = loaded.unit;
  state_.values_shown = false;
  if (!ended.empty()) loaded.warnings.push_back(ComparisonEndedMessage(ended));
  return {.warnings = std::move(loaded.warnings)};
}

LessonAnswer Lesson::LoadComparison(DataFileContents contents, std::string source) {
  if (!HasData()) throw InputError(kNoFirstSetMessage);
  BeginStep();
  LoadAnswer loaded = state_.session.LoadComparison(std::move(contents), std::move(source), state_.inputs);
  std::vector<std::string> warnings = std::move(loaded.warnings);
  warnings.insert(warnings.end(), loaded.table.warnings.begin(), loaded.table.warnings.end());
  return {.warnings = std::move(warnings)};
}

LessonAnswer Lesson::StopComparison() {
  if (!state_.session.Compared()) return {};
  BeginStep();
  return {.warnings = state_.session.StopComparison(state_.inputs).warnings};
}

LessonAnswer Lesson::RenameSets(const std::string& first_name, const std::string& compared_name) {
  BeginStep(TypedField::kNames);
  return {.warnings = state_.session.RenameSets(first_name, compared_name, state_.inputs).warnings};
}

LessonAnswer Lesson::Open(LessonFile file) {
  std::vector<std::string> warnings;
  std::int32_t& step = file.inputs.tick_step;
  // Reading the file checks just the lower limit, so a step of 50 gets as far as this and becomes
  // 20 with a warning.
  if (!TickStepInRange(step)) {
    const std::int32_t kept = std::clamp(step, kLeastTickStep, kGreatestTickStep);
    warnings.push_back(TickStepBroughtIntoRangeMessage(step, kept));
    step = kept;
  }
  if (!GraphKindKnown(file.inputs.graph_kind)) file.inputs.graph_kind = kHistogram;
  BeginStep();
  // The new state is built beside state_ and moved in at the end, so an error on the way leaves
  // the lesson on show as it was. Choices and kept graphs are copied out before OpenLesson takes
  // the file by move.
  State opened{.inputs = file.inputs, .problem = file.problem, .values_shown = file.values_shown};
  const std::vector<LessonFileKeptGraph> kept_graphs = file.kept_graphs;
  const TableAnswer table = OpenLesson(opened.session, std::move(file));
  warnings.insert(warnings.end(), table.warnings.begin(), table.warnings.end());
  for (const LessonFileKeptGraph& kept : kept_graphs)
    if (std::optional<KeptGraph> graph = GraphBuiltWith(opened.session, opened.inputs, kept.kind, kept.classes)) {
      // Ids start again at 1 in the opened lesson, with no gap for a kept graph that could not be
      // built.
      graph->id = opened.next_kept_id++;
      opened.kept.push_back(std::move(*graph));
    }
  state_ = std::move(opened);
  return {.warnings = std::move(warnings)};
}

LessonAnswer Lesson::ChangeInputs(const LessonInputs& inputs) {
  if (!TickStepInRange(inputs.tick_step)) throw InputError(kTickStepRangeMessage);
  if (!GraphKindKnown(inputs.graph_kind)) throw InputError(kNoGraphKindMessage);
  if (inputs == state_.inputs) return {};
  const LessonInputs before = state_.inputs;
  BeginStep(TypedFieldOf(before, inputs));
  state_.inputs = inputs;
  // A change of both a column and the graph kind takes the table path alone.
  if (!SameTableChoices(before, inputs)) return RebuildShownTable();
  if (!SameGraphChoices(before, inputs)) return RedrawShownGraph();
  return {};
}

LessonAnswer Lesson::TypeProblem(std::string problem) {
  BeginStep(TypedField::kProblem);
  state_.problem = std::move(problem);
  return {};
}

LessonAnswer Lesson::RebuildShownTable() {
  if (!state_.session.Table()) return {};
  // The new inputs are already stored and the step taken, so the error is returned as a warning
  // and the change stands.
  try {
    return {.warnings = state_.session.BuildTable(state_.inputs).warnings};
  } catch (const InputError& error) {
    return {.warnings = {error.what()}};
  }
}

LessonAnswer Lesson::RedrawShownGraph() {
  try {
    return {.warnings = state_.session.RedrawGraph(state_.inputs).warnings};
  } catch (const InputError& error) {
    return {.warnings = {error.what()}};
  }
}

// A table that cannot be built (a class box that does not read) raises InputError after the step: the
// table and graph shown before are gone, as the pupil sees, and 元に戻す brings them back.
LessonAnswer Lesson::BuildTable() {
  BeginStep();
  return {.warnings = state_.session.BuildTable(state_.inputs).warnings};
}

LessonAnswer Lesson::DrawGraph() {
  BeginStep();
  return {.warnings = state_.session.DrawGraph(state_.inputs).warnings};
}

LessonAnswer Lesson::ShowValues() {
  if (!HasData()) throw InputError(kNoDataWarning);
  // Tested before BeginStep so that asking twice adds no empty step to undo.
  if (state_.values_shown) return {};
  BeginStep();
  state_.values_shown = true;
  return {};
}

LessonAnswer Lesson::KeepGraph() {
  const BuiltGraph* graph = state_.session.Graph();
  if (!graph) throw InputError(kNoGraphMessage);
  // BeginStep copies state_ and does not move it, so `graph` still points at the standing graph
  // afterwards.
  BeginStep();
  const TypedClasses& classes = state_.session.TableClasses();
  // next_kept_id is part of State, so Undo winds it back: if the graph kept as 3 is undone, the
  // next one kept is 3 again.
  state_.kept.push_back({.id = state_.next_kept_id++,
                         .graph = *graph,
                         .classes = classes,
                         .caption = KeptGraphCaption(graph->kind, classes.width)});
  return {};
}

LessonAnswer Lesson::RemoveKeptGraph(int id) {
  if (!KeptGraphWithId(id)) return {};
  BeginStep();
  std::erase_if(state_.kept, [id](const KeptGraph& kept) { return kept.id == id; });
  return {};
}

// The pointer leads into state_.kept, so a later command, Undo or Redo may leave it dangling.
const KeptGraph* Lesson::KeptGraphWithId(int id) const {
  const auto found = std::find_if(state_.kept.begin(), state_.kept.end(),
                                  [id](const KeptGraph& kept) { return kept.id == id; });
  return found == state_.kept.end() ? nullptr : &*found;
}

void Lesson::RestoreChoices(const LessonInputs& remembered) {
  LessonInputs& inputs = state_.inputs;
  inputs.columns = remembered.columns;
  if (GraphKindKnown(remembered.graph_kind)) inputs.graph_kind = remembered.graph_kind;
  if (TickStepInRange(remembered.tick_step)) inputs.tick_step = remembered.tick_step;
  inputs.show_markers = remembered.show_markers;
  inputs.show_boxplot = remembered.show_boxplot;
}

std::string Lesson::FileText() const {
  std::vector<LessonFileKeptGraph> kept;
  // A kept graph is saved as its kind and classes, without its frequencies; Open builds it again
  // from the data.
  for (const KeptGraph& graph : state_.kept) kept.push_back({.kind = graph.graph.kind, .classes = graph.classes});
  return LessonFileText(state_.session, state_.inputs, state_.problem, state_.values_shown, kept);
}

std::string ComparisonEndedMessage(const std::string& compared_name) {
  return "新しいデータを読み込んだので、「" + compared_name + "」との比較をやめました";
}

std::string TickStepBroughtIntoRangeMessage(std::int32_t step, std::int32_t kept) {
  return "Y軸の刻み幅 " + std::to_string(step) + " は使えないので " + std::to_string(kept) + " にしました";
}

}  // namespace varnoka
