/*
 * Keeps the loaded sets, the frequency table and the graph of a lesson in step as commands arrive.
 * BuildTable and DrawGraph both go through BuildTableOnly, which discards the old table and graph
 * before it reads the typed classes; DrawGraphOfTable then draws from the table just made. A
 * change to the compared set, or to the names in a comparison, goes through RebuildShown, which
 * does nothing until a table stands. The getters and PaintGraph only read this state, so what they
 * give changes with the next command.
 */
#include "core/lesson/lesson_session.h"

#include <utility>

#include "core/graph/graph_params.h"
#include "core/text/errors.h"
#include "core/text/number_text.h"

namespace varnoka {
namespace {

// The contents are consumed here, so both loads take the warnings out first, and Load the unit as
// well. The name is derived from set.source because the source parameter has been moved from by
// then.
DataSet MakeDataSet(DataFileContents contents, std::string source) {
  DataSet set{.values = DataValues(std::make_shared<const LoadedData>(std::move(contents.data))),
              .source = std::move(source),
              .column_name = std::move(contents.column_name)};
  set.name = SetNameOf(set.source);
  return set;
}

GraphInputs GraphInputsOf(const LessonInputs& inputs) {
  return {.classes = inputs.classes,
          .tick_step = inputs.tick_step,
          .y_unit = inputs.y_unit,
          .x_unit = inputs.x_unit,
          .show_markers = inputs.show_markers,
          .kind = inputs.graph_kind,
          .show_boxplot = inputs.show_boxplot,
          .relative_form = inputs.columns.relative_form};
}

// A set's representative values, followed by those read from the table when there is one.
std::vector<LabelledValue> RowsWith(const DataValues& lesson, const std::vector<LabelledValue>* grouped) {
  std::vector<LabelledValue> rows = lesson.RepresentativeValueRows();
  if (grouped) rows.insert(rows.end(), grouped->begin(), grouped->end());
  return rows;
}

// A typed name, or the file's name while none is typed.
std::string NameOrFileName(const std::string& typed, const std::string& source) {
  const std::string name(WithoutBlanksAround(typed));
  return name.empty() ? SetNameOf(source) : name;
}

}  // namespace

std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Only the last extension goes: "data/1組.csv" gives "1組" and "a.b.csv" gives "a.b". A name whose
// only dot comes first, such as ".csv", stays whole, since cutting there would leave it empty.
std::string SetNameOf(const std::string& path) {
  const std::string name = FileNameOf(path);
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string GraphNoteText(GraphNote note) {
  switch (note) {
    case GraphNote::kFirstSetOnly:
      return "ヒストグラムには最初のデータだけをかきます";
    case GraphNote::kCompareRelative:
      return "個数がちがうので「相対度数多角形」で比べましょう";
    case GraphNote::kNone:
      break;
  }
  return {};
}

LoadAnswer LessonSession::Load(DataFileContents contents, std::string source) {
  TakeGraphAway();
  table_.reset();
  compared_.reset();
  std::vector<std::string> warnings = std::move(contents.warnings);
  std::string unit = std::move(contents.unit);
  first_ = MakeDataSet(std::move(contents), std::move(source));
  return {.warnings = std::move(warnings), .proposed = ProposeClasses(first_.values.Sorted()), .unit = unit};
}

LoadAnswer LessonSession::LoadComparison(DataFileContents contents, std::string source,
                                         const LessonInputs& inputs) {
  if (!HasData()) throw InputError(kNoFirstSetMessage);
  std::vector<std::string> warnings = std::move(contents.warnings);
  compared_ = MakeDataSet(std::move(contents), std::move(source));
  return {.warnings = std::move(warnings), .table = RebuildShown(inputs)};
}

TableAnswer LessonSession::StopComparison(const LessonInputs& inputs) {
  compared_.reset();
  return RebuildShown(inputs);
}

TableAnswer LessonSession::RenameSets(const std::string& first_name, const std::string& compared_name,
                                      const LessonInputs& inputs) {
  first_.name = NameOrFileName(first_name, first_.source);
  // Without a comparison the names reach neither the table nor the graph record, so nothing is
  // rebuilt and the answer only tells whether a table stands.
  if (!compared_) return {.built = table_.has_value()};
  compared_->name = NameOrFileName(compared_name, compared_->source);
  return RebuildShown(inputs);
}

// A class box that cannot be read is a warning here: the command itself (a load, a rename) succeeded.
TableAnswer LessonSession::RebuildShown(const LessonInputs& inputs) {
  // Without a table the boxes are not even read, so half-typed classes cause no warning on a load
  // or a rename.
  if (!table_) return {};
  try {
    return BuildTable(inputs);
  } catch (const InputError& error) {
    return {.warnings = {error.what()}};
  }
}

TableAnswer LessonSession::BuildTable(const LessonInputs& inputs) {
  // Noted first because BuildTableOnly takes the graph away; asked afterwards, the session would
  // have no graph to report.
  const bool graph_was_shown = graph_.has_value();
  TableAnswer answer = BuildTableOnly(inputs);
  if (answer.built && graph_was_shown) DrawGraphOfTable(inputs);
  return answer;
}

TableAnswer LessonSession::DrawGraph(const LessonInputs& inputs) {
  TableAnswer answer = BuildTableOnly(inputs);
  if (answer.built) DrawGraphOfTable(inputs);
  return answer;
}

TableAnswer LessonSession::RedrawGraph(const LessonInputs& inputs) {
  if (!graph_) return {.built = table_.has_value()};
  return DrawGraph(inputs);
}

void LessonSession::TakeGraphAway() { graph_.reset(); }

// The table counts the values loaded (the first N of them), not the file as it is now. The graph of the
// table shown before goes in any case: only a graph of the new table may stand beside it.
TableAnswer LessonSession::BuildTableOnly(const LessonInputs& inputs) {
  // Both go before ReadClassInputs can throw, so unreadable boxes leave neither a table nor a
  // graph instead of the old pair.
  TakeGraphAway();
  table_.reset();
  if (inputs.classes.first_bound.empty() || !HasData()) return {.warnings = {kNoDataWarning}};
  const ClassInputs classes = ReadClassInputs(inputs.classes);
  // The maximum comes from all loaded values, though only the first N are counted: with 40 values
  // and N = 10, the largest of the 40 is passed on even if it is not among those 10.
  const TableRequest request{.first_bound = classes.first_bound,
                             .width = classes.width,
                             .maximum = first_.values.Sorted().back(),
                             .data_count = classes.data_count,
                             .x_unit = inputs.x_unit,
                             .y_unit = inputs.y_unit,
                             .columns = inputs.columns};
  std::vector<double> first_values;
  const std::span<const double> sorted = first_.values.SortedFirst(request.data_count, first_values);
  try {
    table_ = MakeFrequencyTable(request, sorted, ComparedSetForTable());
  } catch (const TableWarning& refusal) {
    return {.warnings = {refusal.what()}};
  }
  table_classes_ = inputs.classes;
  TableAnswer answer{.built = true};
  if (table_->range_warning) answer.warnings.push_back(*table_->range_warning);
  return answer;
}

// The record from the inputs and the lesson, the frequencies of the table: kept only together, so
// that a repaint, a copy or a print draws what was built.
void LessonSession::DrawGraphOfTable(const LessonInputs& inputs) {
  if (inputs.graph_kind < 0 || inputs.graph_kind >= kGraphKindCount)
    throw InputError(kNoGraphKindMessage);
  // The graph is completed in a local, comparison included, and moved into graph_ last, so an
  // exception on the way leaves no half-made graph shown. table_ is used unchecked: callers come
  // here only after a build that answered built.
  BuiltGraph graph{.kind = inputs.graph_kind,
                   .record = MakeGraphRecord(GraphInputsOf(inputs), first_.values),
                   .counts = table_->frequencies};
  if (compared_)
    AddComparison(graph.record, compared_->values, table_->compared_frequencies, first_.name,
                  compared_->name);
  graph_ = std::move(graph);
}

GraphNote LessonSession::GraphNoteShown() const {
  if (!graph_ || !graph_->record.compared) return GraphNote::kNone;
  if (graph_->kind == kHistogram) return GraphNote::kFirstSetOnly;
  // Frequencies of 40 and 35 values do not compare directly, so those polygons get the note;
  // polygons of 40 and 40 get none.
  if (graph_->kind == kFrequencyPolygon &&
      graph_->record.compared->record.data_count != graph_->record.data_count)
    return GraphNote::kCompareRelative;
  return GraphNote::kNone;
}

std::vector<LabelledValue> LessonSession::ValueRows() const {
  return RowsWith(first_.values, table_ ? &table_->grouped_values : nullptr);
}

std::vector<LabelledValue> LessonSession::ComparedValueRows() const {
  if (!compared_) return {};
  return RowsWith(compared_->values, table_ ? &table_->compared_grouped_values : nullptr);
}

void LessonSession::PaintGraph(Canvas& canvas, const GraphRect& frame) const {
  if (graph_) DrawBuiltGraph(canvas, *graph_, frame);
}

std::string LessonSession::SetsTitle() const {
  // A single set is titled by its file name, extension included, even after a name was typed for
  // it; typed names show only in a comparison.
  return compared_ ? first_.name + " と " + compared_->name : FileNameOf(first_.source);
}

// All values of the compared set go in; the cut to the first N in BuildTableOnly is made on the
// first set alone.
std::optional<ComparedSet> LessonSession::ComparedSetForTable() const {
  if (!compared_) return std::nullopt;
  return ComparedSet{
      .first_name = first_.name, .name = compared_->name, .sorted = compared_->values.Sorted()};
}

}  // namespace varnoka
