/*
 * Exercises Lesson, the document around a session: inputs, data, table, graph, kept graphs,
 * problem text and undo history. Commands such as loading, building, drawing and keeping go
 * through Lesson and become undo steps, while the session underneath holds the table and graph
 * shown. The helpers copy the current inputs, edit the copy and pass it to ChangeInputs, so the
 * other fields stay as they were. The lesson file serves both to check saving and to bring in a
 * value that ChangeInputs refuses.
 */
#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include "core/lesson/shown_texts.h"
#include "core/text/errors.h"

namespace varnoka {
namespace {

DataFileContents Contents(std::string_view bytes) { return ReadDataBytes(bytes, {}).value(); }

constexpr char kOneToTen[] = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
constexpr char kClassTwo[] = "2\n4\n6\n";

// The table's header row, or nothing while no table stands.
std::vector<std::string> Header(const Lesson& lesson) {
  const FrequencyTable* table = lesson.Session().Table();
  return table ? table->rows.front() : std::vector<std::string>();
}

class LessonTest : public ::testing::Test {
 protected:
  void LoadOneToTen() { lesson_.Load(Contents(kOneToTen), "/tmp/class_a.dat"); }

  void TypeClasses(std::string first_bound, std::string width) {
    LessonInputs inputs = lesson_.Inputs();
    inputs.classes.first_bound = std::move(first_bound);
    inputs.classes.width = std::move(width);
    lesson_.ChangeInputs(inputs);
  }

  // Takes a plain function pointer, to which a lambda converts only when it captures nothing, so a
  // change has to be written with constants.
  void Change(void (*change)(LessonInputs&)) {
    LessonInputs inputs = lesson_.Inputs();
    change(inputs);
    lesson_.ChangeInputs(inputs);
  }

  Lesson lesson_;
};

TEST_F(LessonTest, ALoadProposesItsClassesCountAndUnit) {
  lesson_.Load(Contents("身長(cm)\n3\n4\n8\n9\n"), "heights.csv");
  const TypedClasses& classes = lesson_.Inputs().classes;
  EXPECT_EQ(classes.first_bound, "3");
  EXPECT_EQ(classes.width, "1");
  EXPECT_EQ(classes.data_count, "4");
  EXPECT_EQ(lesson_.Inputs().x_unit, "cm");
}

// A pupil who loaded the wrong file or typed over the classes gets the lesson back, step by step.
TEST_F(LessonTest, UndoTakesBackEveryCommandDownToTheFirstLoadAndRedoReplaysThem) {
  lesson_.ChangeInputs(lesson_.Inputs());
  EXPECT_FALSE(lesson_.CanUndo()) << "the same inputs again are no step";
  // Six undo steps arise from here on: the load, the typing as one, the table, the graph, the
  // values and the kept graph. The undo calls below take them back in reverse, so their checks
  // depend on this order.
  LoadOneToTen();
  TypeClasses("0", "");
  TypeClasses("0", "5");  // a run of typing in the class boxes is one step
  lesson_.BuildTable();
  lesson_.DrawGraph();
  lesson_.ShowValues();
  lesson_.KeepGraph();
  ASSERT_EQ(lesson_.KeptGraphs().size(), 1u);

  const auto undo = [&] { EXPECT_TRUE(lesson_.Undo()); };
  undo();
  EXPECT_TRUE(lesson_.KeptGraphs().empty());
  undo();
  EXPECT_FALSE(lesson_.ValuesShown());
  undo();
  EXPECT_EQ(lesson_.Session().Graph(), nullptr);
  EXPECT_NE(lesson_.Session().Table(), nullptr);
  undo();
  EXPECT_EQ(lesson_.Session().Table(), nullptr);
  undo();
  EXPECT_EQ(lesson_.Inputs().classes.width, "2") << "the width proposed for 1 … 10";
  undo();
  EXPECT_FALSE(lesson_.HasData());
  EXPECT_FALSE(lesson_.CanUndo());

  // Four redos bring back the load, the typing, the table and the graph. Showing the values and
  // keeping the graph stay undone, so there is still something to redo that the new load can
  // discard.
  for (int step = 0; step < 4; ++step) EXPECT_TRUE(lesson_.Redo());
  EXPECT_NE(lesson_.Session().Graph(), nullptr);
  EXPECT_EQ(lesson_.Inputs().classes.width, "5");
  LoadOneToTen();
  EXPECT_FALSE(lesson_.CanRedo()) << "a new command forgets what was undone";
}

TEST_F(LessonTest, ANewFirstSetEndsAComparisonWithAWarning) {
  LoadOneToTen();
  lesson_.LoadComparison(Contents(kClassTwo), "/tmp/2組.dat");
  lesson_.BuildTable();
  // The load and the end of the comparison are one step: a single undo brings the comparison back.
  const LessonAnswer answer = lesson_.Load(Contents(kClassTwo), "/tmp/50m.dat");
  EXPECT_FALSE(lesson_.Session().Compared().has_value());
  EXPECT_EQ(answer.warnings, std::vector<std::string>{ComparisonEndedMessage("2組")});
  EXPECT_TRUE(lesson_.Undo());
  EXPECT_TRUE(lesson_.Session().Compared().has_value());
}

// Every column switch (相対度数付き among them) and a unit build a shown table again; graph choices draw a
// shown graph again; typing in the class boxes changes nothing shown until the table is built.
TEST_F(LessonTest, ChangesOfInputsRebuildWhatIsShown) {
  LoadOneToTen();
  lesson_.DrawGraph();
  Change([](LessonInputs& inputs) { inputs.columns.relative = true; });
  EXPECT_EQ(Header(lesson_).back(), RelativeHeader(RelativeForm::kPercent));
  Change([](LessonInputs& inputs) { inputs.columns.relative_form = RelativeForm::kDecimal2; });
  EXPECT_EQ(Header(lesson_).back(), RelativeHeader(RelativeForm::kDecimal2));
  Change([](LessonInputs& inputs) { inputs.x_unit = "cm"; });
  EXPECT_EQ(Header(lesson_).front(), ClassHeader("cm"));
  ASSERT_NE(lesson_.Session().Graph(), nullptr) << "the graph follows its table";

  Change([](LessonInputs& inputs) { inputs.graph_kind = kBoxPlot; });
  EXPECT_EQ(lesson_.Session().Graph()->kind, kBoxPlot);
  // This has to be a copy: a reference could end up comparing a rebuilt table's rows with
  // themselves, or dangle once the table is replaced.
  const std::vector<std::vector<std::string>> rows = lesson_.Session().Table()->rows;
  TypeClasses("0", "5");
  EXPECT_EQ(lesson_.Session().Table()->rows, rows);
}

TEST_F(LessonTest, TheTickStepIsAWholeNumberFromOneToTwentyEverywhere) {
  LoadOneToTen();
  for (const std::int32_t step : {0, 21, -5}) {
    LessonInputs inputs = lesson_.Inputs();
    inputs.tick_step = step;
    EXPECT_THROW(lesson_.ChangeInputs(inputs), InputError) << step;
    EXPECT_EQ(lesson_.Inputs().tick_step, 5) << "a refused change leaves the lesson as it was";
  }
  // Writing the lesson and reading it back gives a complete file in which just the tick step is
  // then put out of range. Open brings 30 down to 20 and warns, where ChangeInputs throws and
  // changes nothing.
  LessonFile file = ReadLessonFile(lesson_.FileText());
  file.inputs.tick_step = 30;
  const LessonAnswer opened = lesson_.Open(std::move(file));
  EXPECT_EQ(lesson_.Inputs().tick_step, kGreatestTickStep);
  EXPECT_EQ(opened.warnings, std::vector<std::string>{TickStepBroughtIntoRangeMessage(30, 20)});
}

// The caption names the width the graph was built with, not what the box holds when it is kept.
TEST_F(LessonTest, AKeptGraphKeepsTheClassesItWasBuiltWith) {
  LoadOneToTen();
  lesson_.DrawGraph();
  TypeClasses("0", "5");
  lesson_.KeepGraph();
  EXPECT_EQ(lesson_.KeptGraphs().front().caption, KeptGraphCaption(kHistogram, "2"));
  EXPECT_THROW(Lesson().KeepGraph(), InputError);
}

TEST_F(LessonTest, ALessonFileRoundTripsTheWholeDocument) {
  LoadOneToTen();
  lesson_.LoadComparison(Contents(kClassTwo), "/tmp/b.dat");
  lesson_.RenameSets("1組", "2組");
  Change([](LessonInputs& inputs) {
    inputs.columns.cumulative = true;
    inputs.graph_kind = kFrequencyPolygon;
    inputs.tick_step = 2;
    inputs.y_unit = "人";
  });
  lesson_.DrawGraph();
  lesson_.KeepGraph();
  // New classes after keeping make the kept graph differ from the shown one, so mixing up the two
  // on reading would show in the checks below.
  TypeClasses("0", "5");
  lesson_.DrawGraph();
  lesson_.ShowValues();
  lesson_.TypeProblem("どちらの組が速いか");

  Lesson opened;
  opened.Open(ReadLessonFile(lesson_.FileText()));
  // Equal texts show that what was written survives reading. A field left out of the file would be
  // missing from both texts, so the checks that follow look at the parts themselves.
  EXPECT_EQ(opened.FileText(), lesson_.FileText());
  EXPECT_EQ(opened.Session().Table()->rows, lesson_.Session().Table()->rows);
  EXPECT_EQ(opened.Session().Graph()->kind, kFrequencyPolygon);
  EXPECT_TRUE(opened.ValuesShown());
  ASSERT_EQ(opened.KeptGraphs().size(), 1u);
  EXPECT_EQ(opened.KeptGraphs().front().caption, lesson_.KeptGraphs().front().caption);
  EXPECT_EQ(opened.KeptGraphs().front().graph.counts, lesson_.KeptGraphs().front().graph.counts);
  EXPECT_TRUE(opened.Undo()) << "opening a lesson is a step too";
  EXPECT_FALSE(opened.HasData());
}

TEST_F(LessonTest, RememberedChoicesTakeOnlyWhatIsInRange) {
  LessonInputs remembered{.columns = {.relative = true}, .tick_step = 99, .graph_kind = kDotPlot};
  // Restoring is no command and leaves no undo step. The tick step of 99 is dropped and 5 stays,
  // unlike in Open, which brings a step that is too great down to the limit.
  lesson_.RestoreChoices(remembered);
  EXPECT_TRUE(lesson_.Inputs().columns.relative);
  EXPECT_EQ(lesson_.Inputs().graph_kind, kDotPlot);
  EXPECT_EQ(lesson_.Inputs().tick_step, 5);
  lesson_.RestoreProblem("どの階級がいちばん多い？");
  EXPECT_EQ(lesson_.Problem(), "どの階級がいちばん多い？");
  EXPECT_FALSE(lesson_.CanUndo());
}

TEST(ColumnChoiceTest, ItemsShowTheFirstValuesAndTheRunningNumbersAreNotOfferedFirst) {
  const ColumnChoiceItems choice = ColumnChoiceOf({{.name = "出席番号", .first_values = {"1", "2"}, .running_numbers = true},
                                                   {.name = "身長", .first_values = {"152.3", "148.1"}}});
  EXPECT_EQ(choice.items, (std::vector<std::string>{"出席番号: 1, 2 …", "身長: 152.3, 148.1 …"}));
  // The offer is index 1 because the first column is marked as running numbers; that column still
  // stays in the list.
  EXPECT_EQ(choice.offered, 1u);
}

}  // namespace
}  // namespace varnoka
