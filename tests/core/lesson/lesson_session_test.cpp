/*
 * Drives one LessonSession through loads, table builds, graph draws and comparisons, and checks
 * which results still stand afterwards. The fixture loads the values 1 to 10 first, so a test
 * begins with data but no table or graph. A table depends on loaded data, a graph on a table, and
 * a comparison on a first set. When a build is refused, by a warning or by an InputError, the
 * table and the graph go together.
 */
#include "core/lesson/lesson_session.h"

#include <gtest/gtest.h>

#include "core/lesson/worksheet_content.h"
#include "core/text/errors.h"

namespace varnoka {
namespace {

DataFileContents Contents(std::string_view bytes) { return ReadDataBytes(bytes, {}).value(); }

// 1 … 10, and a class of four with a header giving its unit.
constexpr char kOneToTen[] = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
constexpr char kFourHeights[] = "身長(cm)\n3\n4\n8\n9\n";

class LessonSessionTest : public ::testing::Test {
 protected:
  // Googletest constructs the fixture anew for each test, so nothing built in one test reaches the
  // next. The path matters too: its stem, data, is the set's name that turns up in a table header
  // later on.
  LessonSessionTest() { session_.Load(Contents(kOneToTen), "/tmp/data.dat"); }

  // Bounds and widths are passed as typed text, so a test can also hand over an empty box or
  // 1e-300. The third box is the data count, fixed at the ten values the fixture loads.
  static LessonInputs Classes(std::string first_bound, std::string width, GraphKind kind = kHistogram) {
    return {.classes = {std::move(first_bound), std::move(width), "10"}, .graph_kind = kind};
  }

  LessonSession session_;
};

TEST_F(LessonSessionTest, ALoadProposesClassesAndStartsWithoutTableOrGraph) {
  // Something has to be shown before the second load; otherwise the null checks below would pass
  // without the load having cleared anything.
  session_.DrawGraph(Classes("1", "2"));
  const LoadAnswer answer = session_.Load(Contents(kFourHeights), "/home/t/heights.csv");
  EXPECT_EQ(answer.proposed, (ProposedClasses{"3", "1"}));
  EXPECT_EQ(answer.unit, "cm");
  EXPECT_EQ(session_.Table(), nullptr);
  EXPECT_EQ(session_.Graph(), nullptr);
  EXPECT_EQ(session_.First().name, "heights");
  EXPECT_EQ(session_.SetsTitle(), "heights.csv");
}

// The graph shown always belongs to the table shown.
TEST_F(LessonSessionTest, ATableBuildRedrawsAShownGraphAndAFailedOneTakesItAway) {
  EXPECT_TRUE(session_.BuildTable(Classes("1", "2")).built);
  EXPECT_EQ(session_.Graph(), nullptr) << "a table alone draws no graph";

  session_.DrawGraph(Classes("1", "2", kFrequencyPolygon));
  ASSERT_NE(session_.Graph(), nullptr);
  EXPECT_EQ(session_.Graph()->kind, kFrequencyPolygon);
  EXPECT_TRUE(session_.BuildTable(Classes("0", "5", kFrequencyPolygon)).built);
  ASSERT_NE(session_.Graph(), nullptr);
  EXPECT_EQ(session_.Graph()->record.class_count, 3);
  EXPECT_EQ(session_.Graph()->counts, session_.Table()->frequencies);

  // A width of 1e-300 reads as a number but would need about 9e300 classes to get from 1 to 10, so
  // the build answers with a warning. The empty width further down throws InputError instead, and
  // callers have to handle both ways.
  const TableAnswer refused = session_.BuildTable(Classes("1", "1e-300"));
  EXPECT_FALSE(refused.built);
  EXPECT_EQ(refused.warnings.size(), 1u);
  EXPECT_EQ(session_.Table(), nullptr);
  EXPECT_EQ(session_.Graph(), nullptr);

  session_.DrawGraph(Classes("1", "2"));
  EXPECT_THROW(session_.BuildTable(Classes("1", "")), InputError);
  EXPECT_EQ(session_.Table(), nullptr);
  EXPECT_EQ(session_.Graph(), nullptr);
}

TEST_F(LessonSessionTest, ATableNeedsDataAndAFirstBound) {
  // An empty first bound gives the same warning as missing data, although the fixture has loaded
  // ten values.
  const TableAnswer answer = session_.BuildTable(Classes("", "2"));
  EXPECT_FALSE(answer.built);
  EXPECT_EQ(answer.warnings, std::vector<std::string>{kNoDataWarning});
  LessonSession empty;
  EXPECT_EQ(empty.DrawGraph(Classes("1", "2")).warnings, std::vector<std::string>{kNoDataWarning});
  EXPECT_EQ(empty.Graph(), nullptr);
  EXPECT_THROW(empty.LoadComparison(Contents(kFourHeights), "b.dat", {}), InputError);
}

TEST_F(LessonSessionTest, ValueRowsGainTheTablesValuesWhileATableStands) {
  const std::size_t lesson_rows = session_.ValueRows().size();
  session_.BuildTable(Classes("1", "6"));
  ASSERT_EQ(session_.ValueRows().size(), lesson_rows + 2);
  EXPECT_EQ(session_.ValueRows()[lesson_rows].label, "平均値(度数分布表)");
  // The classes 1 to 7 and 7 to 13 hold 6 and 4 values with midpoints 4 and 10, so the table's
  // mean is (6*4 + 4*10) / 10 = 6.4, while the data's own mean is 5.5.
  EXPECT_EQ(session_.ValueRows()[lesson_rows].text, "6.4");
  EXPECT_THROW(session_.BuildTable(Classes("1", "0")), InputError);
  EXPECT_EQ(session_.ValueRows().size(), lesson_rows);
}

// Loading, renaming and stopping a comparison build a shown table and its graph again.
// The worksheet carries the table only while one stands, so that none is printed empty; the values of
// the loaded data are there either way.
TEST_F(LessonSessionTest, TheWorksheetCarriesTheTableOnlyWhileOneStands) {
  const std::vector<std::vector<std::string>> rows{{"以上　未満", "度数"}};
  const RowsTable table(rows);
  EXPECT_EQ(SessionWorksheet(session_, table, "", "").table, nullptr);
  EXPECT_EQ(SessionWorksheet(session_, table, "", "").values, ValuesGridRows(session_));
  EXPECT_FALSE(ValuesGridRows(session_).empty());
  session_.BuildTable(Classes("1", "2"));
  EXPECT_EQ(SessionWorksheet(session_, table, "", "").table, &table);
}

TEST_F(LessonSessionTest, AComparisonFollowsIntoTheTableAndTheGraphShown) {
  session_.DrawGraph(Classes("1", "3", kFrequencyPolygon));
  const LoadAnswer loaded =
      session_.LoadComparison(Contents(kFourHeights), "/d/2kumi.dat", Classes("1", "3", kFrequencyPolygon));
  EXPECT_TRUE(loaded.table.built);
  ASSERT_NE(session_.Graph(), nullptr);
  ASSERT_NE(session_.Graph()->record.compared, nullptr);
  // Slot 0 stays zero and the classes follow from slot 1: 3 lies in 1 to 4, 4 in 4 to 7, 8 and 9
  // in 7 to 10. A lower bound belongs to its class and an upper one does not, so the first set's
  // 10 needs the class 10 to 13, which is empty here.
  EXPECT_EQ(session_.Graph()->record.compared->counts, (ClassFrequencies{0, 1, 1, 2, 0}));
  EXPECT_EQ(session_.Table()->rows[0][1], "度数(data)");
  EXPECT_EQ(session_.GraphNoteShown(), GraphNote::kCompareRelative);
  EXPECT_EQ(session_.ComparedValueRows()[0].label, "最小値");

  // A blank name falls back to the one taken from the file, so the second set stays 2kumi.
  session_.RenameSets("1組", "  ", Classes("1", "3", kFrequencyPolygon));
  EXPECT_EQ(session_.SetsTitle(), "1組 と 2kumi");
  EXPECT_EQ(session_.Graph()->record.compared->first_name, "1組");
  EXPECT_EQ(session_.Table()->rows[0][1], "度数(1組)");

  const TableAnswer stopped = session_.StopComparison(Classes("1", "3", kFrequencyPolygon));
  EXPECT_TRUE(stopped.built);
  EXPECT_EQ(session_.Graph()->record.compared, nullptr);
  EXPECT_EQ(session_.GraphNoteShown(), GraphNote::kNone);
  EXPECT_TRUE(session_.ComparedValueRows().empty());
}

TEST_F(LessonSessionTest, ATableThatCannotBeRebuiltIsAWarningOfTheComparisonsLoad) {
  session_.BuildTable(Classes("1", "3"));
  // With an empty width BuildTable throws, but here the comparison is kept and the failed rebuild
  // comes back as a warning inside the load's answer.
  const LoadAnswer loaded = session_.LoadComparison(Contents(kFourHeights), "b.dat", Classes("1", ""));
  ASSERT_TRUE(session_.Compared().has_value());
  EXPECT_FALSE(loaded.table.built);
  EXPECT_EQ(loaded.table.warnings.size(), 1u);
  EXPECT_EQ(session_.Table(), nullptr);
}

TEST_F(LessonSessionTest, GraphNotes) {
  session_.LoadComparison(Contents(kOneToTen), "same.dat", {});
  const std::pair<GraphKind, GraphNote> cases[] = {{kHistogram, GraphNote::kFirstSetOnly},
                                             {kFrequencyPolygon, GraphNote::kNone},
                                             {kRelativeFrequencyPolygon, GraphNote::kNone},
                                             {kBoxPlot, GraphNote::kNone}};
  for (const auto& [kind, note] : cases) {
    session_.DrawGraph(Classes("1", "3", kind));
    EXPECT_EQ(session_.GraphNoteShown(), note) << kind;
  }
  EXPECT_EQ(GraphNoteText(GraphNote::kFirstSetOnly), "ヒストグラムには最初のデータだけをかきます");
  EXPECT_THROW(session_.RedrawGraph(Classes("1", "3", static_cast<GraphKind>(kGraphKindCount))), InputError);
  EXPECT_EQ(session_.Graph(), nullptr);
}

TEST(SetNameTest, FileNamesWithoutFolderAndExtension) {
  // Just the last extension goes, so 50m.times.csv keeps its inner dot, and a dot that starts the
  // name is not taken for an extension.
  const std::pair<std::string, std::string> cases[] = {{"/a/b/heights.dat", "heights"},
                                                       {"50m.times.csv", "50m.times"},
                                                       {"noext", "noext"},
                                                       {"/a/.hidden", ".hidden"}};
  for (const auto& [path, name] : cases) EXPECT_EQ(SetNameOf(path), name) << path;
  EXPECT_EQ(FileNameOf("/a/b/heights.dat"), "heights.dat");
}

}  // namespace
}  // namespace varnoka
