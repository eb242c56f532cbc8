#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/graph/graph_renderers.h"
#include "core/stats/class_arithmetic.h"
#include "core/stats/class_proposal.h"
#include "core/stats/frequency_table.h"
#include "core/stats/data_values.h"

namespace varnoka {

// What a front end's boxes and choices hold when a command runs: the classes typed, the table's
// columns, the units and the graph's choices.
struct LessonInputs {
  TypedClasses classes{};
  TableColumns columns{};
  std::string x_unit{};
  std::string y_unit{};
  std::int32_t tick_step = 5;
  GraphKind graph_kind = kHistogram;
  bool show_markers = false;
  bool show_boxplot = false;

  friend bool operator==(const LessonInputs&, const LessonInputs&) = default;
};

// One loaded data set: its values, where they came from and the name that heads its columns.
struct DataSet {
  DataValues values{};
  std::string source{};       // the file's path, or the name a front end gave the bytes
  std::string column_name{};  // the column read from a file of several, or empty
  std::string name{};         // the set's name in a comparison: the file's name without its extension
};

// What a table build answers: whether a table stands now, and the warnings to show (the reason for
// no table, or the values outside the classes).
struct TableAnswer {
  bool built = false;
  std::vector<std::string> warnings{};
};

// What a load leaves for the front end: the cells it left out, the classes and x unit proposed for the
// new data (a compared set's load proposes nothing: the first set's classes stay), and the table that
// stands after it.
struct LoadAnswer {
  std::vector<std::string> warnings{};
  ProposedClasses proposed{};
  std::string unit{};
  TableAnswer table{};
};

// What the note under a comparison's graph says (GraphNoteText).
enum class GraphNote { kNone, kFirstSetOnly, kCompareRelative };

// The lesson on one screen, without a screen: the loaded and the compared sets, the table shown and the
// graph shown, and the rules that keep them consistent. Every front end (the window, the batch mode, the
// browser) drives it and shows its answers; it never asks or shows anything itself. The rules:
// - the graph shown always belongs to the table shown: a build draws a shown graph again with the new
//   classes, and a build that fails or a new load takes it away;
// - a new first set starts with no table and no graph; loading or stopping a comparison, or renaming the
//   sets, builds a shown table (and its graph) again.
// The table and graph commands raise InputError for a typed value they cannot use (its message says
// what to change); the state is then as after a failed build. The other commands rebuild a shown table
// and give such a message as a warning.
class LessonSession {
 public:
  // The first set, replacing every set, table and graph: a comparison ends.
  LoadAnswer Load(DataFileContents contents, std::string source);
  // The set compared with the first, which must be loaded (else InputError with kNoFirstSetMessage);
  // a table shown is built again with its columns.
  LoadAnswer LoadComparison(DataFileContents contents, std::string source, const LessonInputs& inputs);
  TableAnswer StopComparison(const LessonInputs& inputs);
  // The names the pupil typed for the sets, without spaces around them; an empty one goes back to the
  // file's name.
  TableAnswer RenameSets(const std::string& first_name, const std::string& compared_name,
                         const LessonInputs& inputs);

  // The table of the classes typed, counting the first N loaded values (N from the count box); a
  // shown graph is drawn again with it.
  TableAnswer BuildTable(const LessonInputs& inputs);
  // The table again, then its graph of the kind chosen.
  TableAnswer DrawGraph(const LessonInputs& inputs);
  // A new graph for a choice that changes the graph shown; nothing while none is shown.
  TableAnswer RedrawGraph(const LessonInputs& inputs);
  void TakeGraphAway();

  const DataSet& First() const { return first_; }
  const std::optional<DataSet>& Compared() const { return compared_; }
  bool HasData() const { return !first_.values.Empty(); }
  // The table shown, or nothing, and the class boxes it was built with.
  const FrequencyTable* Table() const { return table_ ? &*table_ : nullptr; }
  const TypedClasses& TableClasses() const { return table_classes_; }
  // The graph shown, or nothing: its kind, record and frequencies, kept together.
  const BuiltGraph* Graph() const { return graph_ ? &*graph_ : nullptr; }
  GraphNote GraphNoteShown() const;

  // The values grid's rows of a set: its representative values and, while a table is shown, those read
  // from the table.
  std::vector<LabelledValue> ValueRows() const;
  std::vector<LabelledValue> ComparedValueRows() const;

  // The graph shown, drawn in the frame; nothing while none is shown.
  void PaintGraph(Canvas& canvas, const GraphRect& frame) const;

  // The sets for a title: the file's name without its folder, or "1組 と 2組" in a comparison.
  std::string SetsTitle() const;
  // The compared set as the table counts it, while there is one.
  std::optional<ComparedSet> ComparedSetForTable() const;

 private:
  TableAnswer RebuildShown(const LessonInputs& inputs);
  TableAnswer BuildTableOnly(const LessonInputs& inputs);
  void DrawGraphOfTable(const LessonInputs& inputs);

  DataSet first_;
  std::optional<DataSet> compared_;
  std::optional<FrequencyTable> table_;
  TypedClasses table_classes_;
  std::optional<BuiltGraph> graph_;
};

inline constexpr char kNoGraphKindMessage[] = "グラフの種類を選んでください";
inline constexpr char kNoFirstSetMessage[] = "まず比較のもとになるデータを読み込んでください";

// The text under a comparison's graph, without the link markup a front end gives 「相対度数多角形」.
std::string GraphNoteText(GraphNote note);

// The file's name without its folder, and without its extension.
std::string FileNameOf(const std::string& path);
std::string SetNameOf(const std::string& path);

}  // namespace varnoka
