/*
 * Turns a lesson into JSON text and back. LessonFileText writes the sets from the session and the
 * choices from the inputs, in a fixed key order. Reading runs from ReadLessonFileAt through
 * ReadLessonFile to ReadLessonText, which parses the text, checks format and version before
 * anything else, and then takes each part through Section, where defaults and type errors are
 * settled. OpenLesson replays the result on a session: data, comparison, names, then graph or
 * table. Faults in the content surface as InputError, and ReadLessonFile puts the file's name in
 * front of them.
 */
#include "core/lesson/lesson_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "core/text/errors.h"
#include "core/text/number_text.h"
#include "core/files/text_file.h"
#include "core/stats/class_proposal.h"
#include "core/stats/frequency_table.h"

namespace varnoka {
namespace {

using Json = nlohmann::json;
// Written with its keys in the documented order, so that a person reading the file finds them so.
using OrderedJson = nlohmann::ordered_json;

// Used in both directions, for writing and for reading. The texts are part of the file format: a
// changed one makes files already saved with it unreadable, and a new GraphKind needs a row here
// or its key is written empty.
constexpr std::pair<std::string_view, GraphKind> kGraphKindKeys[] = {
    {"histogram", kHistogram},
    {"polygon", kFrequencyPolygon},
    {"relative-polygon", kRelativeFrequencyPolygon},
    {"boxplot", kBoxPlot},
    {"dotplot", kDotPlot}};
constexpr std::pair<std::string_view, RelativeForm> kRelativeFormKeys[] = {
    {"percent", RelativeForm::kPercent},
    {"decimal2", RelativeForm::kDecimal2},
    {"decimal3", RelativeForm::kDecimal3}};

constexpr char kNotALessonFile[] = "Varnoka の授業ファイルではありません";

[[noreturn]] void WrongValue(const std::string& key) {
  throw InputError("「" + key + "」の値が正しくありません");
}

// One object of the file (the whole file, or one of its sections) and the keys read from it. A key
// left out, or null, takes its default; a key of the wrong type is an error that names it.
class Section {
 public:
  // Holds a bare pointer into the parsed tree, so the tree must outlive the section. A null object
  // stands for a section that was left out.
  Section(const Json* object, std::string name) : object_(object), name_(std::move(name)) {}

  // The section `key` of this one; an empty one when left out.
  Section Part(const char* key) const {
    const Json* part = Find(key);
    if (part && !part->is_object()) WrongValue(Key(key));
    // With `part` null the new section answers each read with its fallback, so callers need not
    // ask whether it exists. It still carries its full key for messages.
    return {part, Key(key)};
  }
  bool Has(const char* key) const { return Find(key) != nullptr; }

  std::string Text(const char* key, std::string fallback = {}) const {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_string()) WrongValue(Key(key));
    return value->get<std::string>();
  }

  // What a box holds: the text as written, or a JSON number as its shortest decimal.
  std::string BoxText(const char* key, std::string fallback) const {
    const Json* value = Find(key);
    if (!value) return fallback;
    // A number is accepted beside a string so that a file written by hand may say 5 or "5" for a
    // class width.
    if (value->is_number()) return value->dump();
    if (!value->is_string()) WrongValue(Key(key));
    return value->get<std::string>();
  }

  bool Flag(const char* key, bool fallback) const {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) WrongValue(Key(key));
    return value->get<bool>();
  }

  std::int32_t Whole(const char* key, std::int32_t fallback, std::int32_t least) const {
    const Json* value = Find(key);
    if (!value) return fallback;
    // A number written with a fraction part, even 5.0, is parsed as floating point and so refused
    // here.
    if (!value->is_number_integer()) WrongValue(Key(key));
    // Numbers above the signed 64-bit range are capped before the cast. Without the cap
    // 18446744073709551615 would turn into -1 and could pass for a small value; capped, it fails
    // the upper limit below.
    const std::int64_t number =
        value->is_number_unsigned()
            ? static_cast<std::int64_t>(std::min<std::uint64_t>(value->get<std::uint64_t>(),
                                                                std::numeric_limits<std::int64_t>::max()))
            : value->get<std::int64_t>();
    if (number < least || number > std::numeric_limits<std::int32_t>::max()) WrongValue(Key(key));
    return static_cast<std::int32_t>(number);
  }

  // The key's value among the names of `keys`.
  template <class T, std::size_t N>
  T Named(const char* key, T fallback, const std::pair<std::string_view, T> (&keys)[N]) const {
    if (!Has(key)) return fallback;
    const std::string name = Text(key);
    for (const auto& [known, value] : keys)
      if (name == known) return value;
    // Reached for a name that is in no row: a misspelt name is an error and does not quietly
    // become the fallback.
    WrongValue(Key(key));
  }

  // The whole file has an empty name, so its keys stand bare ("version"), while those of a section
  // carry its path: "graph.kind", "kept_graphs[0].width".
  std::string Key(const char* key) const { return name_.empty() ? key : name_ + "." + key; }

 private:
  const Json* Find(const char* key) const {
    if (!object_) return nullptr;
    const auto found = object_->find(key);
    // A key set to null is treated as left out, and Has, Part and the typed reads inherit that
    // from here.
    return found == object_->end() || found->is_null() ? nullptr : &*found;
  }

  const Json* object_;
  std::string name_;
};

// The values' texts, one a line, as a data file of one value per line holds them.
std::string ValuesText(const LoadedData& data) {
  std::string text;
  for (std::size_t i = 0; i < data.values.size(); ++i) (text += data.Text(i)) += '\n';
  return text;
}

// The values go in as one text, not as a JSON array of numbers, so that ReadSet can pass them to
// the data files' reader unchanged.
OrderedJson SetJson(const DataSet& set) {
  OrderedJson json;
  json["source"] = set.source;
  json["column"] = set.column_name;
  json["name"] = set.name;
  json["values"] = ValuesText(*set.values.Data());
  return json;
}

// A set, its values read back by the data files' reader so that every number is what the file held.
LessonFileSet ReadSet(const Section& set) {
  // The values are the one key a set must have; column, source and name have fallbacks.
  if (!set.Has("values")) throw InputError("「" + set.Key("values") + "」がありません");
  const std::string values = set.Text("values");
  std::optional<DataFileContents> contents;
  try {
    contents = ReadDataBytes(values, {});
  } catch (const InputError& error) {
    // The reader's message knows nothing of the lesson file, so the key is put in front to tell
    // "data.values" from "compared.values".
    throw InputError("「" + set.Key("values") + "」: " + error.what());
  }
  // Replaces whatever column name the reader found, with an empty one if the key was left out.
  contents->column_name = set.Text("column");
  LessonFileSet read{.contents = std::move(*contents), .source = set.Text("source")};
  read.name = set.Text("name", SetNameOf(read.source));
  return read;
}

// The major version of "M" or "M.N"; nothing for another text.
std::optional<int> MajorVersion(const std::string& version) {
  // "1.2" gives 1 and "2" gives 2, its minor part taken as 0. "1." fails on the empty minor part
  // and "1.2.3" on the dot within "2.3".
  const std::size_t dot = version.find('.');
  const std::string major = version.substr(0, dot);
  const std::string minor = dot == std::string::npos ? "0" : version.substr(dot + 1);
  const auto digits = [](const std::string& text) {
    // The limit of six digits keeps std::stoi below from overflowing.
    return !text.empty() && text.size() <= 6 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(major) || !digits(minor)) return std::nullopt;
  return std::stoi(major);
}

// The line of the byte where the JSON reader stopped, counted from 1.
std::size_t LineOfByte(std::string_view text, std::size_t byte) {
  const std::string_view before = text.substr(0, std::min(byte > 0 ? byte - 1 : 0, text.size()));
  return 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
}

// The JSON reader's tree builder, stopping at the first fault with a Japanese message that names its
// line: text that is not JSON, or a number beyond the range of a double ("1e400").
class JsonTreeReader : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  // The base class belongs to the JSON library's detail namespace, which is not part of its public
  // interface, so check this class when the library is updated. `text` is viewed, not copied, and
  // must outlive the reader.
  JsonTreeReader(Json& root, std::string_view text) : json_sax_dom_parser(root), text_(text) {}

  template <class Fault>
  bool parse_error(std::size_t position, const std::string& token, const Fault& fault) {
    // This function hides the base's parse_error and does not override it. That is enough because
    // sax_parse takes the reader by its own type. Both branches throw, so a parse fault leaves
    // sax_parse as an exception and not as a false result.
    const std::string line = std::to_string(LineOfByte(text_, position)) + " 行目";
    if (std::is_base_of_v<Json::out_of_range, Fault>)
      throw InputError(line + "の数「" + TextForMessage(token) + "」は大きすぎて扱えません");
    static_cast<void>(fault);
    throw InputError("JSON として読めません（" + line + "）");
  }

 private:
  std::string_view text_;
};

// The kept graphs: each an object whose classes left out are those of the lesson.
std::vector<LessonFileKeptGraph> ReadKeptGraphs(const Json& root, const TypedClasses& lesson_classes) {
  // Looked up on the root directly because Section reads no arrays; a missing or null key means no
  // kept graphs, as elsewhere.
  const auto found = root.find("kept_graphs");
  if (found == root.end() || found->is_null()) return {};
  if (!found->is_array()) WrongValue("kept_graphs");
  std::vector<LessonFileKeptGraph> kept;
  for (std::size_t i = 0; i < found->size(); ++i) {
    const Json& item = (*found)[i];
    // The index counts from 0, so a wrong width in the second graph is reported as
    // "kept_graphs[1].width".
    const std::string key = "kept_graphs[" + std::to_string(i) + "]";
    if (!item.is_object()) WrongValue(key);
    const Section graph(&item, key);
    kept.push_back({.kind = graph.Named("kind", kHistogram, kGraphKindKeys),
                    .classes = {graph.BoxText("first_bound", lesson_classes.first_bound),
                                graph.BoxText("width", lesson_classes.width),
                                graph.BoxText("count", lesson_classes.data_count)}});
  }
  return kept;
}

LessonFile ReadLessonText(std::string_view text) {
  Json root;
  JsonTreeReader reader(root, text);
  Json::sax_parse(text.begin(), text.end(), &reader);
  const Section file(&root, {});
  // The format is checked before the version, so that other JSON is refused as no lesson file and
  // not for a missing version.
  if (!root.is_object() || file.Text("format", {}) != kLessonFormatName) throw InputError(kNotALessonFile);
  const std::string version = file.Text("version");
  if (version.empty()) throw InputError("版（version）がありません");
  const std::optional<int> major = MajorVersion(version);
  if (!major || *major < 1) throw InputError("版（version）「" + version + "」が読めません");
  // A higher minor version passes, since MajorVersion checks that part but does not return it;
  // keys this code does not know are then ignored.
  if (*major > kLessonFormatMajor)
    throw InputError("新しい版（" + version + "）の授業ファイルです。新しい Varnoka で開いてください");

  if (!file.Has("data")) throw InputError("データ（data）がありません");
  LessonFile lesson{.first = ReadSet(file.Part("data"))};
  if (file.Has("compared")) lesson.compared = ReadSet(file.Part("compared"));
  lesson.problem = file.Text("problem");

  // Classes left out are those a load proposes for the data.
  const Section classes = file.Part("classes");
  const std::vector<double>& values = lesson.first.contents.data.values;
  ProposedClasses proposed;
  // A proposal is worked out when either box is missing, yet each box falls back by itself: a file
  // with a width but no first bound keeps its width. The values are sorted in a copy because the
  // lesson keeps them in file order.
  if (!classes.Has("first_bound") || !classes.Has("width")) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    proposed = ProposeClasses(sorted);
  }
  lesson.inputs.classes = {classes.BoxText("first_bound", proposed.first_bound),
                           classes.BoxText("width", proposed.width),
                           classes.BoxText("count", std::to_string(values.size()))};
  const Section table = file.Part("table");
  lesson.table_shown = table.Flag("shown", false);
  lesson.inputs.columns = {
      .class_mark = table.Flag("class_mark", false),
      .relative = table.Flag("relative", false),
      .cumulative = table.Flag("cumulative", false),
      .cumulative_relative = table.Flag("cumulative_relative", false),
      .relative_form = table.Named("relative_form", RelativeForm::kPercent, kRelativeFormKeys)};
  const Section graph = file.Part("graph");
  lesson.graph_shown = graph.Flag("shown", false);
  // Taken from a fresh LessonInputs so that a kind or tick step left out is the same as in a new
  // lesson.
  const LessonInputs defaults;
  lesson.inputs.graph_kind = graph.Named("kind", defaults.graph_kind, kGraphKindKeys);
  lesson.inputs.show_markers = graph.Flag("markers", false);
  lesson.inputs.show_boxplot = graph.Flag("boxplot", false);
  // Just the lower limit is enforced here, so 0 is an error that names the key; Lesson::Open
  // brings a step that is too large into range.
  lesson.inputs.tick_step = graph.Whole("tick_step", defaults.tick_step, 1);
  lesson.inputs.x_unit = graph.Text("x_unit");
  lesson.inputs.y_unit = graph.Text("y_unit");
  lesson.values_shown = file.Part("values").Flag("shown", false);
  // Comes after the classes are settled, since a kept graph that leaves out a box takes the
  // lesson's, proposed ones included.
  lesson.kept_graphs = ReadKeptGraphs(root, lesson.inputs.classes);
  return lesson;
}

std::string CannotReadMessage(std::string_view file_name, const char* reason) {
  const std::string named = file_name.empty() ? std::string() : "「" + std::string(file_name) + "」";
  return "授業ファイル" + named + "を読めません: " + reason;
}

}  // namespace

std::optional<GraphKind> GraphKindNamed(std::string_view name) {
  for (const auto& [key, kind] : kGraphKindKeys)
    if (name == key) return kind;
  return std::nullopt;
}

std::string_view GraphKindKey(GraphKind kind) {
  for (const auto& [key, known] : kGraphKindKeys)
    if (kind == known) return key;
  // The empty view stands for a kind without a row. The other views point at string literals and
  // stay valid for the whole run.
  return {};
}

std::optional<RelativeForm> RelativeFormNamed(std::string_view name) {
  for (const auto& [key, form] : kRelativeFormKeys)
    if (name == key) return form;
  return std::nullopt;
}

std::string_view RelativeFormKey(RelativeForm form) {
  for (const auto& [key, known] : kRelativeFormKeys)
    if (form == known) return key;
  return {};
}

std::string LessonFileText(const LessonSession& session, const LessonInputs& inputs, std::string_view problem,
                           bool values_shown, const std::vector<LessonFileKeptGraph>& kept_graphs) {
  if (!session.HasData()) throw InputError(kNoDataWarning);
  OrderedJson file;
  file["format"] = kLessonFormatName;
  file["version"] = std::to_string(kLessonFormatMajor) + "." + std::to_string(kLessonFormatMinor);
  file["problem"] = std::string(problem);
  file["data"] = SetJson(session.First());
  if (session.Compared()) file["compared"] = SetJson(*session.Compared());
  // The references `classes`, `table` and `graph` must each be finished with before the next key
  // is added to `file`. An ordered_json object keeps its members in a vector, so adding one may
  // move the others and leave an earlier reference dangling.
  OrderedJson& classes = file["classes"];
  classes["first_bound"] = inputs.classes.first_bound;
  classes["width"] = inputs.classes.width;
  classes["count"] = inputs.classes.data_count;
  OrderedJson& table = file["table"];
  table["shown"] = session.Table() != nullptr;
  table["class_mark"] = inputs.columns.class_mark;
  table["relative"] = inputs.columns.relative;
  table["cumulative"] = inputs.columns.cumulative;
  table["cumulative_relative"] = inputs.columns.cumulative_relative;
  table["relative_form"] = RelativeFormKey(inputs.columns.relative_form);
  OrderedJson& graph = file["graph"];
  graph["shown"] = session.Graph() != nullptr;
  // The kind of a graph on show wins over the chosen one, because opening the file draws from this
  // key.
  graph["kind"] = GraphKindKey(session.Graph() ? session.Graph()->kind : inputs.graph_kind);
  graph["markers"] = inputs.show_markers;
  graph["boxplot"] = inputs.show_boxplot;
  graph["tick_step"] = inputs.tick_step;
  graph["x_unit"] = inputs.x_unit;
  graph["y_unit"] = inputs.y_unit;
  file["values"]["shown"] = values_shown;
  // Set to an array at once so that a lesson without kept graphs writes [] and not null.
  OrderedJson& kept = file["kept_graphs"] = OrderedJson::array();
  for (const LessonFileKeptGraph& graph : kept_graphs)
    kept.push_back({{"kind", GraphKindKey(graph.kind)},
                    {"first_bound", graph.classes.first_bound},
                    {"width", graph.classes.width},
                    {"count", graph.classes.data_count}});
  // A path that is not UTF-8 is written with U+FFFD in place of its stray bytes, never refused.
  return file.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + '\n';
}

LessonFile ReadLessonFile(std::string_view text, std::string_view file_name) {
  try {
    return ReadLessonText(text);
  } catch (const InputError& error) {
    // The one place where the file name is added, so the functions below this level give just the
    // reason.
    throw InputError(CannotReadMessage(file_name, error.what()));
  } catch (const Json::exception&) {
    throw InputError(CannotReadMessage(file_name, "JSON として読めません"));
  }
}

LessonFile ReadLessonFileAt(const std::string& path) {
  std::string bytes;
  try {
    bytes = ReadRegularFile(path);
  } catch (const InOutError& error) {
    // A failed read stays an InOutError, so a caller can tell it from a file whose contents are
    // wrong.
    throw InOutError(CannotReadMessage(FileNameOf(path), error.what()));
  }
  return ReadLessonFile(bytes, FileNameOf(path));
}

bool IsLessonFilePath(std::string_view path) {
  constexpr std::string_view extension = kLessonFileExtension;
  // Without this test a path shorter than the extension would put the start of the comparison
  // before the path's first byte.
  if (path.size() < extension.size()) return false;
  return std::equal(extension.begin(), extension.end(), path.end() - extension.size(), [](char a, char b) {
    // Capitals are lowered on the path's side alone, so kLessonFileExtension itself has to be in
    // lower case.
    return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
  });
}

TableAnswer OpenLesson(LessonSession& session, LessonFile lesson) {
  // Refers into `lesson`, which stays usable because just the two sets' contents are moved out of
  // it below.
  const LessonInputs& inputs = lesson.inputs;
  std::vector<std::string> warnings =
      session.Load(std::move(lesson.first.contents), lesson.first.source).warnings;
  if (lesson.compared) {
    LoadAnswer compared =
        session.LoadComparison(std::move(lesson.compared->contents), lesson.compared->source, inputs);
    warnings.insert(warnings.end(), compared.warnings.begin(), compared.warnings.end());
  }
  // The loads take no names, so the saved ones are given once both sets are in place.
  session.RenameSets(lesson.first.name, lesson.compared ? lesson.compared->name : std::string(), inputs);
  TableAnswer answer;
  // Classes the table refuses still open the lesson: the pupil sees why and can type others.
  try {
    // The graph is asked for first, so a file with both flags set makes the one call to DrawGraph.
    if (lesson.graph_shown)
      answer = session.DrawGraph(inputs);
    else if (lesson.table_shown)
      answer = session.BuildTable(inputs);
  } catch (const InputError& error) {
    answer = {.warnings = {error.what()}};
  }
  // Keeps the order in which things happened: warnings of the first set, of the compared set, then
  // of the table or graph.
  warnings.insert(warnings.end(), answer.warnings.begin(), answer.warnings.end());
  answer.warnings = std::move(warnings);
  return answer;
}

}  // namespace varnoka
