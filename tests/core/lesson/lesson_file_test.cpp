/*
 * Checks that a lesson written as JSON text opens again as the same lesson, and that text which is
 * no usable lesson is refused with an exact message. The main path runs from a LessonSession and
 * its LessonInputs through LessonFileText to text, then through ReadLessonFile to a LessonFile,
 * and through OpenLesson into a fresh session that is compared with the saved one. The inputs
 * travel beside the session, so a helper and the save after it must be given the same ones. The
 * batch test sends a saved lesson through RunBatchMode and compares the output with that of
 * equivalent options.
 */
#include "core/lesson/lesson_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/batch/batch_mode.h"
#include "core/text/errors.h"
#include "support/recording_canvas.h"
#include "support/temporary_folder.h"

namespace varnoka {
namespace {

// The result is taken with value() and no check before it, so the bytes must be data that
// ReadDataBytes accepts.
DataFileContents Contents(std::string_view bytes) { return ReadDataBytes(bytes, {}).value(); }

// Texts that a general-format number would not give back ("9.0", " 3"), and decimals that binary
// fractions only come near.
constexpr char kFirst[] = "身長(cm)\n0.1\n0.2\n9.0\n 3\n152.35\n-4\n7\n";
// Four values against the seven of the first set, so a reader that mixed up the two sets would not
// pass.
constexpr char kSecond[] = "2.5\n-1\n0.3\n8\n";

// The third class text is the count of data, not of classes. It is 6 although the first set has 7
// values, and the tick step is 2 where a file without one gives 5, so values filled in afresh on
// opening would differ from the saved ones.
LessonInputs ChosenInputs() {
  return {.classes = {"-5", "5", "6"},
          .columns = {.class_mark = true,
                      .relative = true,
                      .cumulative_relative = true,
                      .relative_form = RelativeForm::kDecimal3},
          .x_unit = "cm",
          .y_unit = "人",
          .tick_step = 2,
          .graph_kind = kFrequencyPolygon,
          .show_markers = true,
          .show_boxplot = true};
}

// A comparison of two named sets, the first read from a column of a file of several.
LessonSession ComparedLesson(const LessonInputs& inputs) {
  LessonSession session;
  DataFileContents first = Contents(kFirst);
  // The bytes hold a single column, so its name is set by hand, and before the move below, after
  // which `first` is not to be relied on.
  first.column_name = "身長";
  session.Load(std::move(first), "/home/t/shintai.csv");
  session.LoadComparison(Contents(kSecond), "/home/t/b.dat", inputs);
  session.RenameSets("1組", "2組", inputs);
  return session;
}

// Gives the shapes followed by the drawing state of each logged operation, so two graphs compare
// equal only if they agree in both, in the same order. The canvas and the rectangle are fixed,
// which keeps positions comparable between sessions.
std::vector<std::string> GraphShapes(const LessonSession& session) {
  RecordingCanvas canvas(6, 12);
  session.PaintGraph(canvas, {0, 0, 289, 225});
  std::vector<std::string> shapes = canvas.Shapes();
  for (const CanvasOperation& operation : canvas.Log()) shapes.push_back(operation.State());
  return shapes;
}

// Values and texts are compared apart, because "9.0" and "9" are the same double and equal values
// would not prove that the text was kept. Both sets must hold data, as Data() is dereferenced
// unchecked.
void ExpectSameSet(const DataSet& opened, const DataSet& saved) {
  EXPECT_EQ(opened.source, saved.source);
  EXPECT_EQ(opened.column_name, saved.column_name);
  EXPECT_EQ(opened.name, saved.name);
  const LoadedData& data = *opened.values.Data();
  ASSERT_EQ(data.values, saved.values.Data()->values);  // exactly, not nearly
  // The assertion above leaves this function when the values differ, so here both sets have the
  // same length and `i` is valid in each.
  for (std::size_t i = 0; i < data.values.size(); ++i) EXPECT_EQ(data.Text(i), saved.values.Data()->Text(i));
}

// Saving, then opening, gives the same sets, values, table and graph, for each of what was shown.
TEST(LessonFileTest, OpensAsItWasSaved) {
  const LessonInputs inputs = ChosenInputs();
  enum class Shown { kNothing, kTable, kGraph };
  for (const Shown shown : {Shown::kNothing, Shown::kTable, Shown::kGraph}) {
    SCOPED_TRACE(static_cast<int>(shown));
    // Built anew for each case, so that a table or graph from the case before cannot be left in
    // it.
    LessonSession saved = ComparedLesson(inputs);
    if (shown == Shown::kTable) saved.BuildTable(inputs);
    // DrawGraph is called without BuildTable, yet the checks below expect a table in this case
    // too: drawing the graph brings the table with it.
    if (shown == Shown::kGraph) saved.DrawGraph(inputs);

    // The problem text has a line break and Japanese quotation marks, which have to pass through a
    // JSON string unchanged.
    LessonFile file = ReadLessonFile(LessonFileText(saved, inputs, "身長を比べよう\n「2組」は？", false, {}));
    EXPECT_EQ(file.problem, "身長を比べよう\n「2組」は？");
    const LessonInputs& read = file.inputs;
    EXPECT_EQ(read.classes.first_bound, "-5");
    EXPECT_EQ(read.classes.width, "5");
    EXPECT_EQ(read.classes.data_count, "6");
    EXPECT_EQ(read.columns, inputs.columns);
    EXPECT_EQ(std::tie(read.x_unit, read.y_unit, read.tick_step, read.graph_kind, read.show_markers,
                       read.show_boxplot),
              std::tie(inputs.x_unit, inputs.y_unit, inputs.tick_step, inputs.graph_kind, inputs.show_markers,
                       inputs.show_boxplot));
    EXPECT_EQ(file.table_shown, shown != Shown::kNothing);
    EXPECT_EQ(file.graph_shown, shown == Shown::kGraph);

    LessonSession opened;
    // `file` is moved from here and `read` refers into it, so every check of what was read stands
    // above this line.
    const TableAnswer answer = OpenLesson(opened, std::move(file));
    ExpectSameSet(opened.First(), saved.First());
    ASSERT_TRUE(opened.Compared());
    ExpectSameSet(*opened.Compared(), *saved.Compared());
    EXPECT_EQ(answer.built, shown != Shown::kNothing);
    EXPECT_EQ(opened.ValueRows(), saved.ValueRows());
    EXPECT_EQ(opened.ComparedValueRows(), saved.ComparedValueRows());
    // Asserted, not just expected: the row comparison below dereferences both tables after testing
    // only the saved one.
    ASSERT_EQ(opened.Table() != nullptr, saved.Table() != nullptr);
    if (saved.Table()) {
      EXPECT_EQ(opened.Table()->rows, saved.Table()->rows);
    }
    ASSERT_EQ(opened.Graph() != nullptr, saved.Graph() != nullptr);
    if (saved.Graph()) {
      EXPECT_EQ(GraphShapes(opened), GraphShapes(saved));
    }
  }
}

// A file of a newer minor version opens: what this version does not know is left aside, and what the
// file leaves out is as a new lesson has it, with the classes a load proposes.
TEST(LessonFileTest, NewerMinorVersionWithUnknownAndMissingKeysOpens) {
  // In a raw literal the \n inside "values" stays a backslash and an n, and it is the JSON reader
  // that turns it into a line break.
  constexpr char kNewer[] = R"({
    "format": "varnoka-lesson", "version": "1.7", "made_with": {"tablet": true},
    "data": {"values": "133.1\n162.8\n150\n", "colour": "red"},
    "classes": {"width": 10},
    "graph": {"shown": true, "kind": "boxplot", "shading": [1, 2]}
  })";
  LessonFile file = ReadLessonFile(kNewer);
  EXPECT_FALSE(file.compared);
  EXPECT_EQ(file.problem, "");
  EXPECT_EQ(file.first.name, "");
  EXPECT_EQ(file.inputs.classes.first_bound, "130");  // proposed: the data's classes of 5 start there
  EXPECT_EQ(file.inputs.classes.width, "10");
  EXPECT_EQ(file.inputs.classes.data_count, "3");
  EXPECT_EQ(file.inputs.columns, TableColumns{});
  EXPECT_EQ(file.inputs.tick_step, 5);
  LessonSession opened;
  const TableAnswer answer = OpenLesson(opened, std::move(file));
  // The file has no "table" key, but its graph is shown, and that alone is enough for the table to
  // be built.
  EXPECT_TRUE(answer.built);
  EXPECT_TRUE(answer.warnings.empty());
  ASSERT_NE(opened.Graph(), nullptr);
  EXPECT_EQ(opened.Graph()->kind, kBoxPlot);
  // 133.1 needs the class from 130 and 162.8 the one from 160 to 170. The classes between them
  // count even where no value falls.
  EXPECT_EQ(opened.Graph()->record.class_count, 4);  // 130 to 170 by 10
}

// Classes that the table refuses still open the lesson, with the reason as a warning.
TEST(LessonFileTest, RefusedClassesOpenTheDataWithAWarning) {
  // Class bounds are kept as texts, so the reader lets a width of "0" pass and the refusal comes
  // when OpenLesson builds the table. It is returned in the answer, not thrown.
  LessonSession opened;
  const TableAnswer answer = OpenLesson(
      opened, ReadLessonFile(R"({"format": "varnoka-lesson", "version": "1.0", "data": {"values": "1\n2\n"},
                                 "classes": {"first_bound": "0", "width": "0"}, "table": {"shown": true}})"));
  EXPECT_FALSE(answer.built);
  EXPECT_EQ(answer.warnings.size(), 1u);
  EXPECT_TRUE(opened.HasData());
  EXPECT_EQ(opened.Table(), nullptr);
}

TEST(LessonFileTest, BrokenFilesSayWhatIsWrong) {
  // Puts a valid format and version before the given members, so the fault lies in the members
  // alone. They are passed without the outer braces.
  const auto lesson = [](const std::string& members) {
    return R"({"format": "varnoka-lesson", "version": "1.0", )" + members + "}";
  };
  // Well-formed JSON nested 100,000 deep, so the expected reason is that it is no lesson, not that
  // it is unreadable. A parser that calls itself once per level could run out of stack here.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::pair<std::string, std::string> cases[] = {
      {"", "JSON として読めません（1 行目）"},
      {"{\n  \"format\": \"varnoka-lesson\",\n  \"version\": 1.0\n", "JSON として読めません（4 行目）"},
      {"{\"format\": \"varnoka-lesson\", \"problem\": \"\xff\"}", "JSON として読めません（1 行目）"},
      {"[1, 2]", "Varnoka の授業ファイルではありません"},
      {deep, "Varnoka の授業ファイルではありません"},
      {R"({"format": "lesson", "data": {"values": "1\n"}})", "Varnoka の授業ファイルではありません"},
      {R"({"format": "varnoka-lesson", "data": {"values": "1\n"}})", "版（version）がありません"},
      {R"({"format": "varnoka-lesson", "version": "一", "data": {"values": "1\n"}})",
       "版（version）「一」が読めません"},
      {R"({"format": "varnoka-lesson", "version": "2.0", "data": {"values": "1\n"}})",
       "新しい版（2.0）の授業ファイルです。新しい Varnoka で開いてください"},
      {lesson(R"("problem": "")"), "データ（data）がありません"},
      {lesson(R"("data": {"source": "a.dat"})"), "「data.values」がありません"},
      {lesson(R"("data": {"values": "1\nabc\n3\n"})"),
       "「data.values」: 2 行目の「abc」は数ではありません。"},
      {lesson(R"("data": {"values": ""})"), "「data.values」: データが入っていません"},
      {lesson(R"("data": {"values": "1\n"}, "compared": {"values": [1, 2]})"),
       "「compared.values」の値が正しくありません"},
      {lesson(R"("data": {"values": "1\n"}, "table": "yes")"), "「table」の値が正しくありません"},
      {lesson(R"("data": {"values": "1\n"}, "graph": {"kind": "pie"})"),
       "「graph.kind」の値が正しくありません"},
      {lesson(R"("data": {"values": "1\n"}, "graph": {"tick_step": 0})"),
       "「graph.tick_step」の値が正しくありません"},
      {lesson(R"("data": {"values": "1\n"}, "graph": {"tick_step": 1e30})"),
       "「graph.tick_step」の値が正しくありません"},
      {lesson(R"("data": {"values": "1\n"}, "table": {"relative": 1})"),
       "「table.relative」の値が正しくありません"},
      // Numbers beyond a double, wherever they stand, even under a key the reader does not know.
      {lesson(R"("data": {"values": "1\n"}, "made_with": 1e400)"),
       "1 行目の数「1e400」は大きすぎて扱えません"},
      {lesson("\n\"data\": {\"values\": \"1\\n\"},\n\"graph\": {\"tick_step\": -1e400}"),
       "3 行目の数「-1e400」は大きすぎて扱えません"},
      {lesson(R"("data": {"values": "1\n"}, "classes": {"width": 1.79769313486232E308})"),
       "1 行目の数「1.79769313486232E308」は大きすぎて扱えません"},
  };
  for (const auto& [text, reason] : cases) {
    try {
      ReadLessonFile(text, "3年1組.varnoka");
      // Reached only when nothing was thrown. The text is cut to 80 characters because the nested
      // case is 200,000 long.
      ADD_FAILURE() << "opened: " << text.substr(0, 80);
    } catch (const InputError& error) {
      EXPECT_EQ(error.what(), "授業ファイル「3年1組.varnoka」を読めません: " + reason) << text.substr(0, 80);
    }
  }
  TemporaryFolder folder;
  // A file that is not there is an InOutError, unlike the InputError for bad contents. The next
  // line shows that a session without data cannot be saved, even with a problem text.
  EXPECT_THROW(ReadLessonFileAt(folder.FilePath("missing.varnoka")), InOutError);
  EXPECT_THROW(LessonFileText(LessonSession{}, {}, "問題", false, {}), InputError);
}

TEST(LessonFileTest, LessonFilesAreKnownByTheirExtension) {
  // Letter case does not matter, and a name that is nothing but the extension counts.
  for (const char* path : {"a.varnoka", "/home/t/授業.VARNOKA", ".varnoka"})
    EXPECT_TRUE(IsLessonFilePath(path));
  // The last extension decides, and the word without its dot is not one.
  for (const char* path : {"a.dat", "varnoka", "a.varnoka.csv", ""}) EXPECT_FALSE(IsLessonFilePath(path));
}

struct BatchRun {
  int exit_code = 0;
  std::string out;
  std::string err;
};

// Runs the batch mode within the test process, with string streams in place of the standard ones,
// so that output and errors can be compared as text.
BatchRun RunBatch(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int exit_code = RunBatchMode(arguments, out, err, {});
  return {exit_code, out.str(), err.str()};
}

// The batch mode reads a lesson file as its data, its comparison, its classes and its choices, each of
// which an option on the command line replaces.
TEST(LessonFileTest, BatchModeTakesALessonFileWhereItTakesData) {
  const std::string first = VARNOKA_EXAMPLES_DIR "/50m_times.dat";
  const std::string second = VARNOKA_EXAMPLES_DIR "/50m_times_class2.dat";
  LessonSession session;
  session.Load(ReadDataFile(first, {}).value(), first);
  session.LoadComparison(ReadDataFile(second, {}).value(), second, {});
  const LessonInputs inputs{
      .classes = {"7", "0.5", "40"},
      .columns = {.relative = true, .cumulative = true, .relative_form = RelativeForm::kDecimal2}};
  session.RenameSets("1組", "2組", inputs);
  TemporaryFolder folder;
  const std::string lesson = folder.FilePath("50m.varnoka");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the batch mode reads it.
  std::ofstream(lesson) << LessonFileText(session, inputs, {}, false, {});

  // Stands for what the lesson holds in both runs: the comparison, the two names and the
  // cumulative column. Classes and the relative form are left to each run, since the second
  // replaces them.
  const std::vector<std::string> lesson_as_options = {"--compare",      second, "--name",      "1組",
                                                      "--compare-name", "2組",  "--cumulative"};
  // Given only --class-width, the first bound follows it, as it does for a data file.
  const std::pair<std::vector<std::string>, std::vector<std::string>> runs[] = {
      {{"--summary", "--table", lesson},
       {"--summary", "--table", first, "--class-min", "7", "--class-width", "0.5", "--relative=decimal2"}},
      {{"--table", lesson, "--class-width", "0.2", "--relative", "--name", "A"},
       {"--table", first, "--class-width", "0.2", "--relative", "--name", "A"}},
  };
  for (const auto& [with_lesson, with_data] : runs) {
    // The options of the data's run come after those that stand for the lesson: the last given counts.
    std::vector<std::string> data_arguments = lesson_as_options;
    data_arguments.insert(data_arguments.end(), with_data.begin(), with_data.end());
    const BatchRun from_lesson = RunBatch(with_lesson);
    const BatchRun from_data = RunBatch(data_arguments);
    EXPECT_EQ(from_lesson.exit_code, 0) << from_lesson.err;
    // Two empty outputs would also be equal, so the comparison below needs this to mean anything.
    EXPECT_FALSE(from_lesson.out.empty());
    EXPECT_EQ(from_lesson.out, from_data.out);
    EXPECT_EQ(from_lesson.err, from_data.err);
  }

  std::ofstream(folder.FilePath("broken.varnoka")) << "{";
  const BatchRun broken = RunBatch({"--table", folder.FilePath("broken.varnoka")});
  EXPECT_EQ(broken.exit_code, 1);
  // The batch mode passes on the reader's message with a line break added, naming the file without
  // its folder.
  EXPECT_EQ(broken.err, "授業ファイル「broken.varnoka」を読めません: JSON として読めません（1 行目）\n");
}

}  // namespace
}  // namespace varnoka
