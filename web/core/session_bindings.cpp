// The lesson session for the browser: embind bindings that take and give plain JavaScript values.
// A command's error comes back as {error: "…"} rather than as an exception, so that the app shows the
// same Japanese message the desktop's box shows; a query's error is raised as a JavaScript Error with
// that message. Nothing the core raises reaches JavaScript as a bare WebAssembly exception.
//
// A data file is read in a worker, on an instance of its own (DataFileReader), and handed to the page's
// session in the compact form of PackedContents: the page never holds the file's bytes.

#include <emscripten/bind.h>
#include <emscripten/heap.h>
#include <emscripten/val.h>

#include <cstdint>

#include "core/lesson/lesson.h"
#include "core/lesson/lesson_file.h"
#include "core/lesson/lesson_link.h"
#include "core/lesson/shown_texts.h"
#include "core/lesson/lesson_session.h"
#include "core/lesson/lesson_steps.h"
#include "core/data/load_messages.h"
#include "failure_message.h"
#include "core/text/errors.h"
#include "html_canvas.h"
#include "core/drawing/svg_canvas.h"
#include "core/print/frequency_table_drawing.h"
#include "core/print/print_layout.h"
#include "core/print/table_export.h"
#include "core/stats/compared_values.h"

namespace varnoka {
namespace {

using emscripten::val;

val Strings(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", text);
  return array;
}

val Rows(const std::vector<std::vector<std::string>>& rows) {
  val array = val::array();
  for (const std::vector<std::string>& row : rows) array.call<void>("push", Strings(row));
  return array;
}

val LabelledRows(const std::vector<LabelledValue>& rows) {
  val array = val::array();
  for (const LabelledValue& row : rows) {
    val item = val::object();
    item.set("label", row.label);
    item.set("text", row.text);
    array.call<void>("push", item);
  }
  return array;
}

// A property of a change of the app's inputs, or what the inputs already hold where it has none.
std::string TextAt(const val& object, const char* key, const std::string& kept) {
  const val value = object[key];
  return value.isString() ? value.as<std::string>() : kept;
}
int NumberAt(const val& object, const char* key, int kept) {
  const val value = object[key];
  return value.isNumber() ? value.as<int>() : kept;
}
bool SwitchAt(const val& object, const char* key, bool kept) {
  const val value = object[key];
  return value.isUndefined() || value.isNull() ? kept : value.isTrue();
}

// The inputs with the keys of `change` in place of theirs: {firstBound, width, count, classMark,
// relative, cumulative, cumulativeRelative, relativeForm, xUnit, yUnit, tickStep, graphKind, markers,
// boxplot}, any of them.
LessonInputs InputsChanged(LessonInputs inputs, const val& change) {
  TypedClasses& classes = inputs.classes;
  classes = {TextAt(change, "firstBound", classes.first_bound), TextAt(change, "width", classes.width),
             TextAt(change, "count", classes.data_count)};
  TableColumns& columns = inputs.columns;
  columns = {.class_mark = SwitchAt(change, "classMark", columns.class_mark),
             .relative = SwitchAt(change, "relative", columns.relative),
             .cumulative = SwitchAt(change, "cumulative", columns.cumulative),
             .cumulative_relative = SwitchAt(change, "cumulativeRelative", columns.cumulative_relative),
             .relative_form = RelativeFormNamed(TextAt(change, "relativeForm", ""))
                                  .value_or(columns.relative_form)};
  inputs.x_unit = TextAt(change, "xUnit", inputs.x_unit);
  inputs.y_unit = TextAt(change, "yUnit", inputs.y_unit);
  inputs.tick_step = NumberAt(change, "tickStep", inputs.tick_step);
  // A number that names no kind reaches the lesson, which refuses it with its message.
  inputs.graph_kind = static_cast<GraphKind>(NumberAt(change, "graphKind", inputs.graph_kind));
  inputs.show_markers = SwitchAt(change, "markers", inputs.show_markers);
  inputs.show_boxplot = SwitchAt(change, "boxplot", inputs.show_boxplot);
  return inputs;
}

// The inputs as the app's screen holds them.
val InputsObject(const LessonInputs& inputs) {
  val object = val::object();
  object.set("firstBound", inputs.classes.first_bound);
  object.set("width", inputs.classes.width);
  object.set("count", inputs.classes.data_count);
  object.set("classMark", inputs.columns.class_mark);
  object.set("relative", inputs.columns.relative);
  object.set("cumulative", inputs.columns.cumulative);
  object.set("cumulativeRelative", inputs.columns.cumulative_relative);
  object.set("relativeForm", std::string(RelativeFormKey(inputs.columns.relative_form)));
  object.set("xUnit", inputs.x_unit);
  object.set("yUnit", inputs.y_unit);
  object.set("tickStep", inputs.tick_step);
  object.set("graphKind", static_cast<int>(inputs.graph_kind));
  object.set("markers", inputs.show_markers);
  object.set("boxplot", inputs.show_boxplot);
  return object;
}

val AnswerOf(const LessonAnswer& answer) {
  val object = val::object();
  object.set("warnings", Strings(answer.warnings));
  return object;
}

val ColumnsOf(const std::vector<ColumnPreview>& columns) {
  val array = val::array();
  for (const ColumnPreview& column : columns) {
    val item = val::object();
    item.set("name", column.name);
    item.set("firstValues", Strings(column.first_values));
    item.set("runningNumbers", column.running_numbers);
    array.call<void>("push", item);
  }
  return array;
}

// Runs a command and answers what it answers, or {error} with the message of what it raised.
template <class Command>
val Answering(Command command) {
  try {
    return command();
  } catch (const std::exception&) {
    val object = val::object();
    object.set("error", FailureMessage());
    return object;
  }
}

// Runs a query and gives what it gives; what it raised is raised again as a JavaScript Error with the
// message.
template <class Query>
auto Raising(Query query) -> decltype(query()) {
  try {
    return query();
  } catch (const std::exception&) {
    val::global("Error").new_(FailureMessage()).throw_();
  }
}

// The elements of a typed array (Uint32Array, Float64Array), copied into the module's memory; the bytes
// of a Uint8Array as a string.
template <class Container>
Container Copied(const val& array) {
  Container copy(array["length"].as<std::size_t>(), {});
  val(emscripten::typed_memory_view(copy.size(), copy.data())).call<void>("set", array);
  return copy;
}
std::string BytesOf(const val& bytes) {
  std::string copy(bytes["length"].as<std::size_t>(), '\0');
  val(emscripten::typed_memory_view(copy.size(), reinterpret_cast<unsigned char*>(copy.data())))
      .call<void>("set", bytes);
  return copy;
}
// A typed array of its own (outside the module's memory, so that it can be transferred) holding `items`.
template <class Items>
val TypedArrayOf(const Items& items) {
  return val(emscripten::typed_memory_view(items.size(), items.data())).call<val>("slice");
}

// The file's contents with the column `column` of a file of several (an index into the columns the
// reader offers); nothing, with `offered` set to those columns, when `column` is none of them.
std::optional<DataFileContents> ReadBytes(std::string_view bytes, int column,
                                          std::vector<ColumnPreview>& offered) {
  return ReadDataBytes(bytes, [&](const std::vector<ColumnPreview>& columns) -> std::optional<std::size_t> {
    if (column >= 0 && static_cast<std::size_t>(column) < columns.size()) return column;
    offered = columns;
    return std::nullopt;
  });
}

val ColumnQuestion(const std::vector<ColumnPreview>& offered) {
  val object = val::object();
  object.set("columns", ColumnsOf(offered));
  return object;
}

// Read contents in a form that crosses from a worker to the page at the cost of a copy of its arrays
// (they are transferred, not cloned): {values: Float64Array, keptIndices, keptEnds: Uint32Array,
// keptChars: Uint8Array, column, unit, warnings}.
val PackedContents(const DataFileContents& contents) {
  const LoadedData& data = contents.data;
  val packed = val::object();
  packed.set("values", TypedArrayOf(data.values));
  packed.set("keptIndices", TypedArrayOf(data.KeptIndices()));
  packed.set("keptEnds", TypedArrayOf(data.KeptEnds()));
  const std::string_view chars = data.KeptChars();
  packed.set("keptChars",
             TypedArrayOf(std::span(reinterpret_cast<const unsigned char*>(chars.data()), chars.size())));
  packed.set("column", contents.column_name);
  packed.set("unit", contents.unit);
  packed.set("warnings", Strings(contents.warnings));
  return packed;
}

DataFileContents UnpackedContents(const val& packed) {
  DataFileContents contents{
      .data = LoadedData::FromParts(Copied<std::vector<double>>(packed["values"]),
                                    Copied<std::vector<std::uint32_t>>(packed["keptIndices"]),
                                    Copied<std::vector<std::uint32_t>>(packed["keptEnds"]),
                                    BytesOf(packed["keptChars"])),
      .column_name = packed["column"].as<std::string>(),
      .unit = packed["unit"].as<std::string>()};
  const val warnings = packed["warnings"];
  for (std::size_t i = 0, n = warnings["length"].as<std::size_t>(); i < n; ++i)
    contents.warnings.push_back(warnings[i].as<std::string>());
  return contents;
}

// A set of a lesson file: {data: PackedContents, source, name}.
val PackedSet(const LessonFileSet& set) {
  val packed = val::object();
  packed.set("data", PackedContents(set.contents));
  packed.set("source", set.source);
  packed.set("name", set.name);
  return packed;
}
LessonFileSet UnpackedSet(const val& packed) {
  return {.contents = UnpackedContents(packed["data"]),
          .source = packed["source"].as<std::string>(),
          .name = packed["name"].as<std::string>()};
}

// A lesson file read: {first, compared (null without one), problem, inputs, tableShown, graphShown}.
val PackedLesson(const LessonFile& lesson) {
  val packed = val::object();
  packed.set("first", PackedSet(lesson.first));
  packed.set("compared", lesson.compared ? PackedSet(*lesson.compared) : val::null());
  packed.set("problem", lesson.problem);
  packed.set("inputs", InputsObject(lesson.inputs));
  packed.set("tableShown", lesson.table_shown);
  packed.set("graphShown", lesson.graph_shown);
  packed.set("valuesShown", lesson.values_shown);
  val kept = val::array();
  for (const LessonFileKeptGraph& graph : lesson.kept_graphs) {
    val item = InputsObject({.classes = graph.classes});
    item.set("graphKind", static_cast<int>(graph.kind));
    kept.call<void>("push", item);
  }
  packed.set("keptGraphs", kept);
  return packed;
}
LessonFile UnpackedLesson(const val& packed) {
  const val compared = packed["compared"];
  LessonFile lesson{.first = UnpackedSet(packed["first"]),
                    .compared = compared.isNull() ? std::nullopt : std::optional(UnpackedSet(compared)),
                    .problem = packed["problem"].as<std::string>(),
                    .inputs = InputsChanged({}, packed["inputs"]),
                    .table_shown = packed["tableShown"].isTrue(),
                    .graph_shown = packed["graphShown"].isTrue(),
                    .values_shown = packed["valuesShown"].isTrue()};
  const val kept = packed["keptGraphs"];
  for (std::size_t i = 0, n = kept["length"].as<std::size_t>(); i < n; ++i) {
    const LessonInputs graph = InputsChanged({}, kept[i]);
    lesson.kept_graphs.push_back({.kind = graph.graph_kind, .classes = graph.classes});
  }
  return lesson;
}

// A data or lesson file read in a worker: its bytes are appended part by part as the worker reads the file
// (so that the bytes are never whole outside the module), then read by the data files' reader.
class DataFileReader {
 public:
  // Room for the file's `size` bytes at once, so that a file the module cannot hold is refused before
  // it is read.
  val Reserve(double size) {
    return Answering([&] {
      bytes_.reserve(static_cast<std::size_t>(size));
      return val::object();
    });
  }
  void Append(const val& part) {
    Raising([&] { bytes_ += BytesOf(part); });
  }

  // {data: PackedContents} with the column `column` of a file of several (an index into the columns),
  // {columns} when `column` is none of them, or {error}.
  val Read(int column) {
    return Answering([&] {
      std::vector<ColumnPreview> offered;
      std::optional<DataFileContents> contents = ReadBytes(bytes_, column, offered);
      std::string().swap(bytes_);
      if (!contents) return ColumnQuestion(offered);
      val answer = val::object();
      answer.set("data", PackedContents(*contents));
      return answer;
    });
  }
  // {lesson: PackedLesson} of the lesson file named `name`, or {error}.
  val ReadLesson(const std::string& name) {
    return Answering([&] {
      LessonFile lesson = ReadLessonFile(bytes_, name);
      std::string().swap(bytes_);
      val answer = val::object();
      answer.set("lesson", PackedLesson(lesson));
      return answer;
    });
  }

 private:
  std::string bytes_;
};

// The lesson document as the app sees it. Every command answers {warnings} or {error}; a load answers
// {columns} when the file has several data columns and none was chosen: the app asks the pupil and reads
// again with the column's index. state() gives the whole document as the screen shows it.
class WebLesson {
 public:
  // A file's bytes read here and loaded (for node and the tests; the app reads in its worker).
  val Load(const val& bytes, const std::string& name, int column) {
    return LoadingBytes(bytes, column, [&](DataFileContents contents) { return lesson_.Load(std::move(contents), name); });
  }
  val LoadComparison(const val& bytes, const std::string& name, int column) {
    return LoadingBytes(bytes, column,
                        [&](DataFileContents contents) { return lesson_.LoadComparison(std::move(contents), name); });
  }
  val TakeLoaded(const val& packed, const std::string& name) {
    return Answering([&] { return AnswerOf(lesson_.Load(UnpackedContents(packed), name)); });
  }
  val TakeComparison(const val& packed, const std::string& name) {
    return Answering([&] { return AnswerOf(lesson_.LoadComparison(UnpackedContents(packed), name)); });
  }
  val TakeLesson(const val& packed) {
    return Answering([&] { return AnswerOf(lesson_.Open(UnpackedLesson(packed))); });
  }
  // The lesson a link carries (the link whole or its fragment, "#" included or not), opened as a
  // lesson file opens: a link that does not read changes nothing.
  val OpenLink(const std::string& link) {
    return Answering([&] { return AnswerOf(lesson_.Open(ReadLessonLink(link))); });
  }
  val StopComparison() {
    return Answering([&] { return AnswerOf(lesson_.StopComparison()); });
  }
  val RenameSets(const std::string& first, const std::string& compared) {
    return Answering([&] { return AnswerOf(lesson_.RenameSets(first, compared)); });
  }
  val ChangeInputs(const val& change) {
    return Answering([&] { return AnswerOf(lesson_.ChangeInputs(InputsChanged(lesson_.Inputs(), change))); });
  }
  val TypeProblem(const std::string& problem) {
    return Answering([&] { return AnswerOf(lesson_.TypeProblem(problem)); });
  }
  val BuildTable() {
    return Answering([&] { return AnswerOf(lesson_.BuildTable()); });
  }
  val DrawGraph() {
    return Answering([&] { return AnswerOf(lesson_.DrawGraph()); });
  }
  val ShowValues() {
    return Answering([&] { return AnswerOf(lesson_.ShowValues()); });
  }
  val KeepGraph() {
    return Answering([&] { return AnswerOf(lesson_.KeepGraph()); });
  }
  val RemoveKeptGraph(int id) {
    return Answering([&] { return AnswerOf(lesson_.RemoveKeptGraph(id)); });
  }
  val Undo() {
    return Answering([&] {
      lesson_.Undo();
      return AnswerOf({});
    });
  }
  val Redo() {
    return Answering([&] {
      lesson_.Redo();
      return AnswerOf({});
    });
  }
  // The lesson file's text (.varnoka), or {error}.
  val SaveLesson() const {
    return Answering([&] { return val(lesson_.FileText()); });
  }

  // The link that hands the lesson as it stands to a class, at `base`, with the data only ("data") or
  // the table and graph too ("tableGraph"); or {error}.
  val ShareLink(const std::string& content, const std::string& base) const {
    return Answering([&] {
      const LinkContent carried = content == "tableGraph" ? LinkContent::kTableAndGraph : LinkContent::kDataOnly;
      return val(LessonLink(lesson_, carried, base));
    });
  }

  // What this device remembers for its next visit: {classMark, relative, cumulative, cumulativeRelative,
  // relativeForm, tickStep, graphKind, markers, boxplot, problem}, restored at start.
  void RestoreChoices(const val& saved) {
    lesson_.RestoreChoices(InputsChanged(lesson_.Inputs(), saved));
    if (saved["problem"].isString()) lesson_.RestoreProblem(saved["problem"].as<std::string>());
  }
  val RememberedChoices() const {
    const LessonInputs& inputs = lesson_.Inputs();
    val choices = InputsObject(inputs);
    for (const char* key : {"firstBound", "width", "count", "xUnit", "yUnit"}) choices.delete_(key);
    choices.set("problem", lesson_.Problem());
    return choices;
  }

  // {first, compared, inputs, problem, valuesShown, tableRows, valueRows, valuesGrid, hasGraph,
  // graphNote, setsTitle, kept, canUndo, canRedo}: the whole document as the screen shows it.
  val State() const {
    const LessonSession& session = lesson_.Session();
    val state = val::object();
    state.set("first", session.HasData() ? SetOf(session.First()) : val::null());
    state.set("compared", session.Compared() ? SetOf(*session.Compared()) : val::null());
    state.set("inputs", InputsObject(lesson_.Inputs()));
    state.set("problem", lesson_.Problem());
    state.set("valuesShown", lesson_.ValuesShown());
    state.set("tableRows", session.Table() ? Rows(session.Table()->rows) : val::null());
    state.set("valueRows", LabelledRows(session.ValueRows()));
    state.set("valuesGrid", session.Compared()
                                ? Rows(ValuesSideBySide(session.First().name, session.ValueRows(),
                                                        session.Compared()->name, session.ComparedValueRows()))
                                : val::null());
    state.set("hasGraph", session.Graph() != nullptr);
    state.set("graphNote", GraphNoteText(session.GraphNoteShown()));
    state.set("setsTitle", session.SetsTitle());
    val kept = val::array();
    for (const KeptGraph& graph : lesson_.KeptGraphs()) {
      val item = val::object();
      item.set("id", graph.id);
      item.set("caption", graph.caption);
      kept.call<void>("push", item);
    }
    state.set("kept", kept);
    state.set("canUndo", lesson_.CanUndo());
    state.set("canRedo", lesson_.CanRedo());
    return state;
  }

  // The texts of values start … start + count − 1 of the first set, as the file has them.
  val ValueTexts(double start, double count) const {
    const LoadedData& data = *lesson_.Session().First().values.Data();
    val texts = val::array();
    const auto end = std::min(data.values.size(), static_cast<std::size_t>(start + count));
    for (auto index = static_cast<std::size_t>(start); index < end; ++index)
      texts.call<void>("push", data.Text(index));
    return texts;
  }

  // The table as tab-separated text for a spreadsheet and as an HTML document for a word processor, the
  // desktop's clipboard texts; "" while no table stands.
  std::string TableText() const {
    const FrequencyTable* table = lesson_.Session().Table();
    return table ? TabSeparatedText(RowsTable(table->rows)) : "";
  }
  std::string TableHtml() const {
    const FrequencyTable* table = lesson_.Session().Table();
    return table ? HtmlTable(RowsTable(table->rows)) : "";
  }
  // The table drawn as on a printed page, its title "度数分布表" above it, from (1, 1) of a 2D context;
  // answers {width, height} of what it drew (0 × 0 while no table stands), so that the caller can size a
  // canvas to it and draw again.
  val PaintTable(const val& context) const {
    val extent = val::object();
    TableExtent reach;
    if (const FrequencyTable* table = lesson_.Session().Table()) {
      HtmlCanvas canvas(context);
      reach = DrawFrequencyTable(canvas, 1, 1, RowsTable(table->rows));
    }
    extent.set("width", reach.Right == 0 ? 0 : reach.Right + 2);
    extent.set("height", reach.Bottom == 0 ? 0 : reach.Bottom + 2);
    return extent;
  }

  // The graph shown, or the kept graph `id`, on a CanvasRenderingContext2D in CSS pixels (the caller
  // scales the context for the device's pixel ratio).
  void PaintGraph(const val& context, int width, int height) const {
    HtmlCanvas canvas(context);
    lesson_.Session().PaintGraph(canvas, {0, 0, width, height});
  }
  void PaintKeptGraph(int id, const val& context, int width, int height) const {
    const KeptGraph* kept = lesson_.KeptGraphWithId(id);
    if (!kept) return;
    HtmlCanvas canvas(context);
    DrawBuiltGraph(canvas, kept->graph, {0, 0, width, height});
  }
  // The graph shown as an SVG document of the size given, or "" while none is shown.
  std::string GraphSvg(int width, int height) const {
    if (!lesson_.Session().Graph()) return {};
    SvgCanvas canvas(width, height);
    lesson_.Session().PaintGraph(canvas, {0, 0, width, height});
    return canvas.Svg();
  }

 private:
  // Reads the bytes and loads them with `load`, or asks for a column.
  template <class LoadContents>
  static val LoadingBytes(const val& bytes, int column, LoadContents load) {
    return Answering([&] {
      std::vector<ColumnPreview> offered;
      std::optional<DataFileContents> contents = ReadBytes(BytesOf(bytes), column, offered);
      return contents ? AnswerOf(load(std::move(*contents))) : ColumnQuestion(offered);
    });
  }

  static val SetOf(const DataSet& set) {
    val object = val::object();
    object.set("count", static_cast<double>(set.values.Count()));
    object.set("name", set.name);
    object.set("source", set.source);
    object.set("column", set.column_name);
    return object;
  }

  Lesson lesson_;
};

// A query of the session or a function of the module, registered through Raising.
template <auto Query>
struct Guarded;
template <class Result, class... Args, Result (WebLesson::*Query)(Args...) const>
struct Guarded<Query> {
  static Result Call(const WebLesson& lesson, Args... args) {
    return Raising([&] { return (lesson.*Query)(args...); });
  }
};
template <class Result, class... Args, Result (*Function)(Args...)>
struct Guarded<Function> {
  static Result Call(Args... args) {
    return Raising([&] { return Function(args...); });
  }
};

// The step guide in the browser's words: [{item, title, lines}].
val BrowserLessonSteps() {
  val steps = val::array();
  for (const LessonStep& step : LessonSteps(LessonScreen::kBrowser)) {
    val item = val::object();
    item.set("item", step.item);
    item.set("title", step.title);
    item.set("lines", Strings(step.lines));
    steps.call<void>("push", item);
  }
  return steps;
}

std::string CancelledLoadNotice() { return kCancelledLoadNotice; }

// The texts the app shows as the core writes them: {noTable, noGraph, tableCopied,
// clipboardRefused, graphKinds, relativeForms, tablePictureName, pastedDataName, lessonFileExtension,
// readQrCode, worksheetQr, linkCopied, linkContents}.
val ShownTexts() {
  std::vector<std::string> kinds;
  for (const GraphKind kind : kGraphKinds) kinds.push_back(GraphKindName(kind));
  val texts = val::object();
  texts.set("noTable", std::string(kNoTableMessage));
  texts.set("noGraph", std::string(kNoGraphMessage));
  texts.set("tableCopied", std::string(kTableCopiedNotice));
  texts.set("clipboardRefused", std::string(kClipboardRefusedMessage));
  texts.set("graphKinds", Strings(kinds));
  texts.set("relativeForms", Strings(RelativeFormNames()));
  texts.set("tablePictureName", std::string(kTablePictureFileName));
  texts.set("pastedDataName", std::string(kPastedDataName));
  texts.set("lessonFileExtension", std::string(kLessonFileExtension));
  texts.set("readQrCode", std::string(kReadQrCodeLine));
  texts.set("worksheetQr", std::string(kWorksheetQrSwitch));
  texts.set("linkCopied", std::string(kLinkCopiedNotice));
  texts.set("linkContents", Strings(LinkContentNames()));
  return texts;
}

// The picture file of a graph kind numbered as the app numbers them: "ヒストグラム.png".
std::string GraphFileNameOf(int kind, const std::string& extension) {
  const std::optional<GraphKind> known = GraphKindNumbered(kind);
  if (!known) throw InputError(kNoGraphKindMessage);
  return GraphFileName(*known, extension);
}

// The tick steps a lesson takes: {min, max}.
val TickStepRange() {
  val range = val::object();
  range.set("min", kLeastTickStep);
  range.set("max", kGreatestTickStep);
  return range;
}

// The column choice of a file of several data columns (ColumnsOf's form): {items, offered}.
val ColumnChoiceItemsOf(const val& columns) {
  std::vector<ColumnPreview> previews;
  for (std::size_t i = 0, n = columns["length"].as<std::size_t>(); i < n; ++i) {
    const val column = columns[i];
    ColumnPreview preview{.name = column["name"].as<std::string>(),
                          .running_numbers = column["runningNumbers"].isTrue()};
    const val values = column["firstValues"];
    for (std::size_t j = 0, m = values["length"].as<std::size_t>(); j < m; ++j)
      preview.first_values.push_back(values[j].as<std::string>());
    previews.push_back(std::move(preview));
  }
  const ColumnChoiceItems choice = ColumnChoiceOf(previews);
  val answer = val::object();
  answer.set("items", Strings(choice.items));
  answer.set("offered", static_cast<double>(choice.offered));
  return answer;
}

// The most bytes the module's memory can grow to.
double HeapLimit() { return static_cast<double>(emscripten_get_heap_max()); }

}  // namespace

EMSCRIPTEN_BINDINGS(varnoka_session) {
  emscripten::class_<WebLesson>("Lesson")
      .constructor<>()
      .function("load", &WebLesson::Load)
      .function("loadComparison", &WebLesson::LoadComparison)
      .function("takeLoaded", &WebLesson::TakeLoaded)
      .function("takeComparison", &WebLesson::TakeComparison)
      .function("takeLesson", &WebLesson::TakeLesson)
      .function("stopComparison", &WebLesson::StopComparison)
      .function("renameSets", &WebLesson::RenameSets)
      .function("changeInputs", &WebLesson::ChangeInputs)
      .function("typeProblem", &WebLesson::TypeProblem)
      .function("buildTable", &WebLesson::BuildTable)
      .function("drawGraph", &WebLesson::DrawGraph)
      .function("showValues", &WebLesson::ShowValues)
      .function("keepGraph", &WebLesson::KeepGraph)
      .function("removeKeptGraph", &WebLesson::RemoveKeptGraph)
      .function("undo", &WebLesson::Undo)
      .function("redo", &WebLesson::Redo)
      .function("saveLesson", &WebLesson::SaveLesson)
      .function("openLink", &WebLesson::OpenLink)
      .function("shareLink", &WebLesson::ShareLink)
      .function("restoreChoices", &WebLesson::RestoreChoices)
      .function("rememberedChoices", &Guarded<&WebLesson::RememberedChoices>::Call)
      .function("state", &Guarded<&WebLesson::State>::Call)
      .function("valueTexts", &Guarded<&WebLesson::ValueTexts>::Call)
      .function("tableText", &Guarded<&WebLesson::TableText>::Call)
      .function("tableHtml", &Guarded<&WebLesson::TableHtml>::Call)
      .function("paintTable", &Guarded<&WebLesson::PaintTable>::Call)
      .function("paintGraph", &Guarded<&WebLesson::PaintGraph>::Call)
      .function("paintKeptGraph", &Guarded<&WebLesson::PaintKeptGraph>::Call)
      .function("graphSvg", &Guarded<&WebLesson::GraphSvg>::Call);
  emscripten::class_<DataFileReader>("DataFileReader")
      .constructor<>()
      .function("reserve", &DataFileReader::Reserve)
      .function("append", &DataFileReader::Append)
      .function("read", &DataFileReader::Read)
      .function("readLesson", &DataFileReader::ReadLesson);
  emscripten::function("lessonSteps", &Guarded<&BrowserLessonSteps>::Call);
  emscripten::function("texts", &Guarded<&ShownTexts>::Call);
  emscripten::function("tickStepRange", &Guarded<&TickStepRange>::Call);
  emscripten::function("graphFileName", &Guarded<&GraphFileNameOf>::Call);
  emscripten::function("lessonFileName", &Guarded<&LessonFileName>::Call);
  emscripten::function("todayInJapanese", &Guarded<&TodayInJapanese>::Call);
  emscripten::function("columnChoice", &Guarded<&ColumnChoiceItemsOf>::Call);
  emscripten::constant("maxDataValues", static_cast<double>(kMaxDataValues));
  emscripten::function("heapLimit", &HeapLimit);
  emscripten::function("fileTooLargeMessage", &Guarded<&FileTooLargeForDeviceMessage>::Call);
  emscripten::function("cancelledLoadNotice", &Guarded<&CancelledLoadNotice>::Call);
}

}  // namespace varnoka
