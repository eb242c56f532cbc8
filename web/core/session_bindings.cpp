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

#include "core/lesson/lesson_file.h"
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

// A property of the app's inputs: a text, a whole number or a switch; absent ones are empty, 0, off.
std::string TextAt(const val& object, const char* key) {
  const val value = object[key];
  return value.isString() ? value.as<std::string>() : std::string();
}
int NumberAt(const val& object, const char* key) {
  const val value = object[key];
  return value.isNumber() ? value.as<int>() : 0;
}
bool SwitchAt(const val& object, const char* key) { return object[key].isTrue(); }

// {firstBound, width, count, classMark, relative, cumulative, cumulativeRelative, relativeForm, xUnit,
// yUnit, tickStep, graphKind, markers, boxplot}: the boxes and choices of the app's screen.
LessonInputs InputsOf(const val& inputs) {
  return {.classes = {TextAt(inputs, "firstBound"), TextAt(inputs, "width"), TextAt(inputs, "count")},
          .columns = {.class_mark = SwitchAt(inputs, "classMark"),
                      .relative = SwitchAt(inputs, "relative"),
                      .cumulative = SwitchAt(inputs, "cumulative"),
                      .cumulative_relative = SwitchAt(inputs, "cumulativeRelative"),
                      .relative_form =
                          RelativeFormNamed(TextAt(inputs, "relativeForm")).value_or(RelativeForm::kPercent)},
          .x_unit = TextAt(inputs, "xUnit"),
          .y_unit = TextAt(inputs, "yUnit"),
          .tick_step = NumberAt(inputs, "tickStep"),
          .graph_kind = NumberAt(inputs, "graphKind"),
          .show_markers = SwitchAt(inputs, "markers"),
          .show_boxplot = SwitchAt(inputs, "boxplot")};
}

// The inputs as the app's screen holds them, the inverse of InputsOf.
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
  object.set("graphKind", inputs.graph_kind);
  object.set("markers", inputs.show_markers);
  object.set("boxplot", inputs.show_boxplot);
  return object;
}

val TableAnswerOf(const TableAnswer& answer) {
  val object = val::object();
  object.set("built", answer.built);
  object.set("warnings", Strings(answer.warnings));
  return object;
}

val LoadAnswerOf(const LoadAnswer& answer) {
  val object = val::object();
  object.set("warnings", Strings(answer.warnings));
  object.set("firstBound", answer.proposed.first_bound);
  object.set("width", answer.proposed.width);
  object.set("unit", answer.unit);
  object.set("table", TableAnswerOf(answer.table));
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

val ColumnChoice(const std::vector<ColumnPreview>& offered) {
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
  return packed;
}
LessonFile UnpackedLesson(const val& packed) {
  const val compared = packed["compared"];
  return {.first = UnpackedSet(packed["first"]),
          .compared = compared.isNull() ? std::nullopt : std::optional(UnpackedSet(compared)),
          .problem = packed["problem"].as<std::string>(),
          .inputs = InputsOf(packed["inputs"]),
          .table_shown = packed["tableShown"].isTrue(),
          .graph_shown = packed["graphShown"].isTrue()};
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
      if (!contents) return ColumnChoice(offered);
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

// The session as the app sees it. A load answers {columns} when the file has several data columns and
// none was chosen: the app asks the pupil and loads again with the column's index.
class WebSession {
 public:
  val Load(const val& bytes, const std::string& name, int column) {
    return LoadingBytes(bytes, column,
                        [&](DataFileContents contents) { return session_.Load(std::move(contents), name); });
  }
  val LoadComparison(const val& bytes, const std::string& name, int column, const val& inputs) {
    return LoadingBytes(bytes, column, [&](DataFileContents contents) {
      return session_.LoadComparison(std::move(contents), name, InputsOf(inputs));
    });
  }
  // The same with the contents a DataFileReader read (PackedContents): the load answers as above.
  val TakeLoaded(const val& packed, const std::string& name) {
    return Answering([&] { return LoadAnswerOf(session_.Load(UnpackedContents(packed), name)); });
  }
  val TakeComparison(const val& packed, const std::string& name, const val& inputs) {
    return Answering([&] {
      return LoadAnswerOf(session_.LoadComparison(UnpackedContents(packed), name, InputsOf(inputs)));
    });
  }

  val StopComparison(const val& inputs) {
    return Answering([&] { return TableAnswerOf(session_.StopComparison(InputsOf(inputs))); });
  }
  val RenameSets(const std::string& first, const std::string& compared, const val& inputs) {
    return Answering([&] { return TableAnswerOf(session_.RenameSets(first, compared, InputsOf(inputs))); });
  }
  val BuildTable(const val& inputs) {
    return Answering([&] { return TableAnswerOf(session_.BuildTable(InputsOf(inputs))); });
  }
  val DrawGraph(const val& inputs) {
    return Answering([&] { return TableAnswerOf(session_.DrawGraph(InputsOf(inputs))); });
  }
  val RedrawGraph(const val& inputs) {
    return Answering([&] { return TableAnswerOf(session_.RedrawGraph(InputsOf(inputs))); });
  }

  // The lesson as a lesson file's text (.varnoka) with the screen's boxes and choices and the 問題.
  val SaveLesson(const val& inputs, const std::string& problem) const {
    return Answering([&] { return val(LessonFileText(session_, InputsOf(inputs), problem)); });
  }
  // A lesson file a DataFileReader read (PackedLesson) opened as it was saved: {problem, inputs,
  // warnings}, the inputs for the screen's boxes.
  val TakeLesson(const val& packed) {
    return Answering([&] {
      LessonFile lesson = UnpackedLesson(packed);
      val answer = val::object();
      answer.set("problem", lesson.problem);
      answer.set("inputs", InputsObject(lesson.inputs));
      answer.set("warnings", Strings(OpenLesson(session_, std::move(lesson)).warnings));
      return answer;
    });
  }

  // {count, name, source, column} of the first set and of the compared one (null without one).
  val FirstSet() const { return SetOf(session_.First()); }
  val ComparedSet() const { return session_.Compared() ? SetOf(*session_.Compared()) : val::null(); }
  // The texts of values start … start + count − 1 of the first set, as the file has them.
  val ValueTexts(double start, double count) const {
    const LoadedData& data = *session_.First().values.Data();
    val texts = val::array();
    const auto end = std::min(data.values.size(), static_cast<std::size_t>(start + count));
    for (auto index = static_cast<std::size_t>(start); index < end; ++index)
      texts.call<void>("push", data.Text(index));
    return texts;
  }

  // The table's rows (header, classes, total), or null while no table stands.
  val TableRows() const { return session_.Table() ? Rows(session_.Table()->rows) : val::null(); }
  val ValueRows() const { return LabelledRows(session_.ValueRows()); }
  // The values grid: both sets side by side under their names in a comparison.
  val ValuesGrid() const {
    if (!session_.Compared()) return val::null();
    return Rows(varnoka::ValuesSideBySide(session_.First().name, session_.ValueRows(),
                                          session_.Compared()->name, session_.ComparedValueRows()));
  }
  bool HasGraph() const { return session_.Graph() != nullptr; }
  std::string GraphNote() const { return GraphNoteText(session_.GraphNoteShown()); }
  std::string SetsTitle() const { return session_.SetsTitle(); }

  // The table as tab-separated text for a spreadsheet and as an HTML document for a word processor, the
  // desktop's clipboard texts; "" while no table stands.
  std::string TableText() const {
    return session_.Table() ? TabSeparatedText(RowsTable(session_.Table()->rows)) : "";
  }
  std::string TableHtml() const {
    return session_.Table() ? HtmlTable(RowsTable(session_.Table()->rows)) : "";
  }
  // The table drawn as on a printed page, its title "度数分布表" above it, from (1, 1) of a 2D context;
  // answers {width, height} of what it drew (0 × 0 while no table stands), so that the caller can size a
  // canvas to it and draw again.
  val PaintTable(const val& context) const {
    val extent = val::object();
    TableExtent reach;
    if (session_.Table()) {
      HtmlCanvas canvas(context);
      reach = DrawFrequencyTable(canvas, 1, 1, RowsTable(session_.Table()->rows));
    }
    extent.set("width", reach.Right == 0 ? 0 : reach.Right + 2);
    extent.set("height", reach.Bottom == 0 ? 0 : reach.Bottom + 2);
    return extent;
  }

  // The graph shown on a CanvasRenderingContext2D, in CSS pixels (the caller scales the context for the
  // device's pixel ratio).
  void PaintGraph(const val& context, int width, int height) const {
    HtmlCanvas canvas(context);
    session_.PaintGraph(canvas, {0, 0, width, height});
  }
  // The graph shown as an SVG document of the size given, or "" while none is shown.
  std::string GraphSvg(int width, int height) const {
    if (!HasGraph()) return {};
    SvgCanvas canvas(width, height);
    session_.PaintGraph(canvas, {0, 0, width, height});
    return canvas.Svg();
  }

 private:
  // Reads the bytes and loads them with `load`, or asks for a column.
  template <class LoadContents>
  static val LoadingBytes(const val& bytes, int column, LoadContents load) {
    return Answering([&] {
      std::vector<ColumnPreview> offered;
      std::optional<DataFileContents> contents = ReadBytes(BytesOf(bytes), column, offered);
      return contents ? LoadAnswerOf(load(std::move(*contents))) : ColumnChoice(offered);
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

  LessonSession session_;
};

// A query of the session or a function of the module, registered through Raising.
template <auto Query>
struct Guarded;
template <class Result, class... Args, Result (WebSession::*Query)(Args...) const>
struct Guarded<Query> {
  static Result Call(const WebSession& session, Args... args) {
    return Raising([&] { return (session.*Query)(args...); });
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

// The most bytes the module's memory can grow to.
double HeapLimit() { return static_cast<double>(emscripten_get_heap_max()); }

}  // namespace

EMSCRIPTEN_BINDINGS(varnoka_session) {
  emscripten::class_<WebSession>("LessonSession")
      .constructor<>()
      .function("load", &WebSession::Load)
      .function("loadComparison", &WebSession::LoadComparison)
      .function("takeLoaded", &WebSession::TakeLoaded)
      .function("takeComparison", &WebSession::TakeComparison)
      .function("stopComparison", &WebSession::StopComparison)
      .function("renameSets", &WebSession::RenameSets)
      .function("buildTable", &WebSession::BuildTable)
      .function("drawGraph", &WebSession::DrawGraph)
      .function("redrawGraph", &WebSession::RedrawGraph)
      .function("firstSet", &Guarded<&WebSession::FirstSet>::Call)
      .function("comparedSet", &Guarded<&WebSession::ComparedSet>::Call)
      .function("valueTexts", &Guarded<&WebSession::ValueTexts>::Call)
      .function("tableRows", &Guarded<&WebSession::TableRows>::Call)
      .function("valueRows", &Guarded<&WebSession::ValueRows>::Call)
      .function("valuesGrid", &Guarded<&WebSession::ValuesGrid>::Call)
      .function("hasGraph", &Guarded<&WebSession::HasGraph>::Call)
      .function("graphNote", &Guarded<&WebSession::GraphNote>::Call)
      .function("setsTitle", &Guarded<&WebSession::SetsTitle>::Call)
      .function("paintGraph", &Guarded<&WebSession::PaintGraph>::Call)
      .function("graphSvg", &Guarded<&WebSession::GraphSvg>::Call)
      .function("tableText", &Guarded<&WebSession::TableText>::Call)
      .function("tableHtml", &Guarded<&WebSession::TableHtml>::Call)
      .function("paintTable", &Guarded<&WebSession::PaintTable>::Call)
      .function("saveLesson", &WebSession::SaveLesson)
      .function("takeLesson", &WebSession::TakeLesson);
  emscripten::class_<DataFileReader>("DataFileReader")
      .constructor<>()
      .function("reserve", &DataFileReader::Reserve)
      .function("append", &DataFileReader::Append)
      .function("read", &DataFileReader::Read)
      .function("readLesson", &DataFileReader::ReadLesson);
  emscripten::function("lessonSteps", &Guarded<&BrowserLessonSteps>::Call);
  emscripten::function("japaneseDate", &Guarded<&JapaneseDate>::Call);
  emscripten::constant("maxDataValues", static_cast<double>(kMaxDataValues));
  emscripten::function("heapLimit", &HeapLimit);
  emscripten::function("fileTooLargeMessage", &Guarded<&FileTooLargeForDeviceMessage>::Call);
  emscripten::function("cancelledLoadNotice", &Guarded<&CancelledLoadNotice>::Call);
}

}  // namespace varnoka
