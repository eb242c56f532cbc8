#include <QApplication>
#include <QDir>
#include <QScrollBar>

#include "desktop/data/data_entry_window.h"
#include "desktop/graph/graph_copy_window.h"
#include "desktop/graph/options_window.h"
#include "support/lesson_fixture.h"

namespace varnoka {
namespace {

class LoadCommandTest : public LessonFixture {
 protected:
  std::string Cell(const TextGrid& grid, int col, int row) { return grid.Cell(col, row); }
  std::vector<std::string> Column1(const TextGrid& grid) {
    std::vector<std::string> texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts.push_back(grid.Cell(1, row));
    return texts;
  }
};

TEST_F(LoadCommandTest, LoadsEveryValuePastEmptyLines) {
  LoadData("3\r\n1\r\n4\r\n1\r\n5\r\n9\r\n\r\n2\r\n6\r\n5\r\n3\r\n5\r\n8\r\n\r\n");
  MainWindow& f = window();
  EXPECT_EQ(Control<QLineEdit>(f, "data_count_edit").text(), "12");
  EXPECT_EQ(Control<TextGrid>(f, "data_grid").RowCount(), 3);
  EXPECT_EQ(Cell(Control<TextGrid>(f, "data_grid"), 0, 0), "3");
  EXPECT_EQ(Cell(Control<TextGrid>(f, "data_grid"), 1, 2), "8");
  EXPECT_EQ(Cell(Control<TextGrid>(f, "data_grid"), 2, 2), "");
  EXPECT_EQ(std::vector<double>(f.Session().First().values.Values().begin(),
                                f.Session().First().values.Values().end()),
            (std::vector<double>{3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8}));
  EXPECT_EQ(Column1(Control<TextGrid>(f, "summary_grid")),
            (std::vector<std::string>{"1", "9", "4.33333333333333", "4.5", "5", "8", "2.5", "5.5", "3"}));
  EXPECT_EQ(Cell(Control<TextGrid>(f, "summary_grid"), 0, 5), "最頻値");
  // 5 classes from 0 by 2: at most 5 for 12 values
  EXPECT_EQ(Control<QLineEdit>(f, "class_min_edit").text(), "0");
  EXPECT_EQ(Control<QLineEdit>(f, "class_width_edit").text(), "2");
  EXPECT_TRUE(Control<TextGrid>(f, "summary_grid").isHidden());
  Button(f, "代表値の計算").click();
  EXPECT_FALSE(Control<TextGrid>(f, "summary_grid").isHidden());
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(LoadCommandTest, GridRowsFollowTheCount) {
  const std::pair<std::string, int> cases[] = {{"1\n2\n3\n4\n5\n", 1}, {"1\n2\n3\n4\n5\n6", 2}, {"7", 1}};
  for (const auto& [data, rows] : cases) {
    LoadData(data);
    EXPECT_EQ(Control<TextGrid>(window(), "data_grid").RowCount(), rows) << data;
  }
}

TEST_F(LoadCommandTest, GridShowsEachLineAsWrittenWhileStatisticsUseItsValue) {
  LoadData("007\n2.50\n");
  EXPECT_EQ(Cell(Control<TextGrid>(window(), "data_grid"), 0, 0), "007");
  EXPECT_EQ(Cell(Control<TextGrid>(window(), "data_grid"), 1, 0), "2.50");
  EXPECT_EQ(Cell(Control<TextGrid>(window(), "summary_grid"), 1, 2), "7");
  // 2～3 … 7～8: the proposal reads 2.5, not "2.50"
  EXPECT_EQ(Control<QLineEdit>(window(), "class_min_edit").text(), "2");
  EXPECT_EQ(Control<QLineEdit>(window(), "class_width_edit").text(), "1");
}

TEST_F(LoadCommandTest, ModeRowsAreNumberedWhenThereAreSeveral) {
  LoadData("1\n1\n2\n2\n3\n");
  const TextGrid& values = Control<TextGrid>(window(), "summary_grid");
  EXPECT_EQ(values.RowCount(), 11);
  EXPECT_EQ(Cell(values, 0, 5), "最頻値1");
  EXPECT_EQ(Cell(values, 1, 5), "1");
  EXPECT_EQ(Cell(values, 0, 6), "最頻値2");
  EXPECT_EQ(Cell(values, 1, 6), "2");
  LoadData("3\n1\n2\n");
  EXPECT_EQ(values.RowCount(), 9);
}

TEST_F(LoadCommandTest, ANewLoadStartsWithoutTableAndGraph) {
  LoadData("1\n2\n3\n");
  Control<QCheckBox>(window(), "relative_check").setChecked(true);
  Click(&MainWindow::DrawGraph);
  Click(&MainWindow::OpenGraphCopy);
  LoadData("4\n5\n");
  EXPECT_EQ(window().Session().Graph(), nullptr);
  const TextGrid& table = Control<TextGrid>(window(), "table_grid");
  EXPECT_EQ(table.ColumnCount(), 2);
  EXPECT_FALSE(table.horizontalScrollBar()->isVisible());  // the two columns fit
  EXPECT_FALSE(table.verticalScrollBar()->isVisible());
  EXPECT_EQ(Cell(table, 0, 1), "");
  EXPECT_TRUE(Control<TextGrid>(window(), "summary_grid").isHidden());
  Click(&MainWindow::DrawGraph);
  Click(&MainWindow::OpenGraphCopy);
  // The kept graph stays beside the new data, and copies are numbered through the lesson.
  ASSERT_EQ(window().GraphCopies().size(), 2u);
  EXPECT_TRUE(window().GraphCopies().back()->windowTitle().startsWith("ヒストグラム2（"));
}

// Cancel in the open dialog and a file that does not load change nothing the pupil sees: the
// lesson, its grid, its table and its graph stay as they were.
class LoadKeepsTheLessonTest : public LoadCommandTest {
 protected:
  void SetUp() override {
    LoadData("10\n20\n");
    Button(window(), "代表値の計算").click();
    Click(&MainWindow::DrawGraph);
    dialogs_.ClearMessages();
    path_ = Control<QLineEdit>(window(), "file_name_edit").text();
    table_ = Control<TextGrid>(window(), "table_grid").grab().toImage();
    panel_ = Control<PaintBox>(window(), "graph_panel").Surface();
  }

  void ExpectTheLessonKept() {
    MainWindow& f = window();
    EXPECT_EQ(Control<QLineEdit>(f, "file_name_edit").text(), path_);
    EXPECT_EQ(Control<QLineEdit>(f, "data_count_edit").text(), "2");
    EXPECT_EQ(std::vector<double>(f.Session().First().values.Values().begin(),
                                  f.Session().First().values.Values().end()),
              (std::vector<double>{10, 20}));
    EXPECT_EQ(Cell(Control<TextGrid>(f, "data_grid"), 0, 0), "10");
    EXPECT_EQ(Cell(Control<TextGrid>(f, "data_grid"), 1, 0), "20");
    EXPECT_FALSE(Control<TextGrid>(f, "summary_grid").isHidden());
    EXPECT_EQ(Cell(Control<TextGrid>(f, "summary_grid"), 1, 3), "15");
    EXPECT_NE(f.Session().Graph(), nullptr);
    EXPECT_EQ(Control<TextGrid>(f, "table_grid").grab().toImage(), table_);
    EXPECT_EQ(Control<PaintBox>(f, "graph_panel").Surface(), panel_);
  }

  QString path_;
  QImage table_;
  QImage panel_;
};

TEST_F(LoadKeepsTheLessonTest, WhenTheOpenDialogIsCancelled) {
  dialogs_.AnswerOpen(std::nullopt);
  Click(&MainWindow::LoadDataFile);
  EXPECT_TRUE(dialogs_.messages().empty());
  ExpectTheLessonKept();
}

TEST_F(LoadKeepsTheLessonTest, WhenTheColumnChoiceIsCancelled) {
  dialogs_.AnswerChoice(std::nullopt);
  Load(WriteFile("two.csv", "身長,体重\n150.5,40\n148,38.5\n"));
  EXPECT_TRUE(dialogs_.messages().empty());
  ExpectTheLessonKept();
}

// 「中止」 in the progress of a load, the first set's or the compared one's, leaves the lesson as it was.
TEST_F(LoadKeepsTheLessonTest, WhenTheLoadIsCancelled) {
  const QString other = WriteFile("other.dat", "1\n2\n3\n");
  for (void (MainWindow::*load)() : {&MainWindow::LoadDataFile, &MainWindow::LoadComparisonFile}) {
    dialogs_.CancelNextLoad();
    dialogs_.AnswerOpen(other);
    Click(load);
    EXPECT_TRUE(dialogs_.messages().empty());
    EXPECT_FALSE(window().Session().Compared());
    ExpectTheLessonKept();
  }
  EXPECT_EQ(dialogs_.progress_labels().back(), QStringLiteral("「other.dat」を読み込んでいます…"));
  EXPECT_LT(dialogs_.progress_at_end().back(), 1);
}

// A load's progress is followed to its end, off the window's thread: the column choice still asks on it.
TEST_F(LoadCommandTest, ALoadIsReadOffTheWindowsThreadToTheEnd) {
  dialogs_.AnswerChoice(1);
  Load(WriteFile("two.csv", "身長,体重\n150.5,40\n148,38.5\n"));
  EXPECT_EQ(Control<QLineEdit>(window(), "file_name_edit").text(), QStringLiteral("two.csv［体重］"));
  EXPECT_EQ(dialogs_.progress_at_end(), std::vector<double>{1.0});
}

// Each bad file ends the load with one error box and leaves the previous lesson in place. The box of a
// line the pupil can mend also offers to mend it; Enter and Esc take its "OK".
TEST_F(LoadKeepsTheLessonTest, WhenTheFileDoesNotLoad) {
  const std::string megabyte_line(1 << 20, '7');
  const struct {
    const char* name;
    std::string bytes;
    QString message;
    bool mendable = false;
  } cases[] = {
      {"not a number", "1\n2\nabc\n4\n", "3 行目の「abc」は数ではありません。", true},
      {"empty file", "", "データが入っていません。"},
      {"blank lines only", "\n \r\n", "データが入っていません。"},
      {"overflow", "1\n1e400\n", "2 行目の「1e400」は大きすぎて扱えません。", true},
      {"nan", "5\nnan\n", "2 行目の「nan」は数ではありません。", true},
      {"NUL byte", std::string("1\n2\0\n", 5), "2 行目の「2?」は数ではありません。", true},
      {"UTF-16 text with an odd byte count",
       std::string("\xff\xfe"
                   "1\0\n\0"
                   "2\0\n\0"
                   "3",
                   11),
       "3 行目に読めない文字があります。"},
      {"megabyte line", "1\n" + megabyte_line + "\n",
       "2 行目の「" + QString(64, '7') + "…」は大きすぎて扱えません。", true},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.name);
    dialogs_.ClearMessages();
    const QString path = WriteFile("bad.dat", bad.bytes);
    if (bad.mendable) dialogs_.AnswerQuestion(1);
    Load(path);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{bad.message});
    const QStringList buttons = bad.mendable ? QStringList{"データの作成で直す", "OK"} : QStringList{"OK"};
    EXPECT_EQ(dialogs_.messages()[0].buttons, buttons);
    EXPECT_EQ(dialogs_.messages()[0].default_button, buttons.size() - 1);
    EXPECT_EQ(dialogs_.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs_.messages()[0].title, "Varnoka");
    ExpectTheLessonKept();
  }
}

// The compared set: it needs a first set, loads all or nothing with the first load's dialog, and goes
// with 「比較をやめる」 or a new first set, its label and the table following.
class ComparisonTest : public LoadCommandTest {
 protected:
  // The first set, 1, 2 and 6, in classes from 1 by 5 that hold the compared sets too.
  void LoadFirstSet() {
    LoadData("1\n2\n6\n");
    Control<QLineEdit>(window(), "class_min_edit").setText("1");
    Control<QLineEdit>(window(), "class_width_edit").setText("5");
  }
  void LoadComparison(const QString& path) {
    dialogs_.AnswerOpen(path);
    Click(&MainWindow::LoadComparisonFile);
  }
  // The row under the count shows both names and the compared count while a set is compared.
  void ExpectComparison(const QString& compared_name, std::size_t count) {
    const bool comparing = count > 0;
    EXPECT_EQ(Control<QLineEdit>(window(), "compared_name_edit").isHidden(), !comparing);
    if (comparing) {
      EXPECT_EQ(Control<QLineEdit>(window(), "compared_name_edit").text(), compared_name);
    }
    EXPECT_EQ(Control<QLabel>(window(), "compared_count_label").text(),
              comparing ? QStringLiteral("%1 個").arg(count) : "");
    EXPECT_GE(Control<QLabel>(window(), "compared_count_label").width(),
              Control<QLabel>(window(), "compared_count_label").sizeHint().width());
    const std::optional<DataSet>& compared = window().Session().Compared();
    EXPECT_EQ(compared ? compared->values.Count() : 0, count);
    EXPECT_EQ(Control<QAction>(window(), "stop_comparison_action").isEnabled(), comparing);
  }
};

TEST_F(ComparisonTest, NeedsAFirstSet) {
  Click(&MainWindow::LoadComparisonFile);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"まず比較のもとになるデータを読み込んでください"});
  EXPECT_EQ(dialogs_.messages()[0].kind, MessageKind::Information);
  EXPECT_TRUE(dialogs_.open_filters().empty());
  ExpectComparison("", 0);
}

TEST_F(ComparisonTest, LoadsKeepsAndStops) {
  LoadFirstSet();
  Button(window(), "度数分布表の作成").click();
  LoadComparison(WriteFile("last_year.dat", "3\n4\n8\n9\n"));
  EXPECT_EQ(dialogs_.open_filters().back(), "データ|*.dat;*.csv;*.txt|すべてのファイル|*");
  EXPECT_EQ(QtFileFilter(dialogs_.open_filters().back()), "データ (*.dat *.csv *.txt);;すべてのファイル (*)");
  ExpectComparison("last_year", 4);
  EXPECT_EQ(Column1(Control<TextGrid>(window(), "table_grid")), (std::vector<std::string>{"2", "1", "3"}));
  EXPECT_EQ(Control<TextGrid>(window(), "table_grid").Cell(2, 0), "度数(last_year)");
  EXPECT_EQ(Control<TextGrid>(window(), "table_grid").Cell(2, 3), "4");

  dialogs_.AnswerOpen(std::nullopt);
  Click(&MainWindow::LoadComparisonFile);
  dialogs_.AnswerQuestion(0);
  LoadComparison(WriteFile("bad.dat", "1\nabc\n"));
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"2 行目の「abc」は数ではありません。"});
  ExpectComparison("last_year", 4);
  // 「データの作成で直す」 opens the compared file at its bad line.
  DataEntryWindow& entry = windows_.DataEntry();
  EXPECT_TRUE(entry.isVisible());
  const QPlainTextEdit& memo = Control<QPlainTextEdit>(entry, "data_memo");
  EXPECT_EQ(memo.toPlainText(), "1\nabc\n");
  EXPECT_EQ(memo.textCursor().blockNumber(), 1);
  entry.Cancel();

  Button(window(), "度数分布表の作成").click();
  Click(&MainWindow::StopComparison);
  ExpectComparison("", 0);
  EXPECT_EQ(Control<TextGrid>(window(), "table_grid").ColumnCount(), 2);
}

// A graph shown is drawn again with the compared set and without it; the note under it says what the
// picture does not: a histogram has the first set's bars only, and frequency polygons of sets of
// different sizes are compared by their relative frequencies, which its link shows.
// The sets' names head the compared columns (cumulative ones too) and the values grid's columns; the
// pupil's names replace the files' in the table, the graph and the values at once.
TEST_F(ComparisonTest, TheSetsNamesHeadTheirColumns) {
  LoadFirstSet();
  Control<RadioGroup>(window(), "graph_kind_group").SetCheckedIndex(kFrequencyPolygon);
  Control<QCheckBox>(windows_.Options(), "cumulative_check").setChecked(true);
  windows_.Options().Accept();
  Button(window(), "グラフの作成").click();
  LoadComparison(WriteFile("last_year.dat", "3\n4\n8\n9\n"));
  for (const auto& [box, name] :
       {std::pair{"set_name_edit", "1組"}, std::pair{"compared_name_edit", "2組"}}) {
    QLineEdit& name_edit = Control<QLineEdit>(window(), box);
    name_edit.setText(name);
    name_edit.setModified(true);
    emit name_edit.editingFinished();
  }
  const TextGrid& table = Control<TextGrid>(window(), "table_grid");
  std::vector<std::string> header;
  for (int col = 0; col < table.ColumnCount(); ++col) header.push_back(table.Cell(col, 0));
  EXPECT_EQ(header, (std::vector<std::string>{"以上　未満", "度数(1組)", "度数(2組)", "累積度数(1組)",
                                              "累積度数(2組)"}));
  EXPECT_EQ(window().Session().Graph()->record.compared->first_name, "1組");
  EXPECT_EQ(window().Session().Graph()->record.compared->name, "2組");
  const TextGrid& values = Control<TextGrid>(window(), "summary_grid");
  EXPECT_EQ(values.ColumnCount(), 3);
  EXPECT_EQ(values.Cell(1, 0), "1組");
  EXPECT_EQ(values.Cell(2, 0), "2組");
  EXPECT_EQ(values.Cell(0, 1), "最小値");
  EXPECT_EQ(values.Cell(1, 1), "1");
  EXPECT_EQ(values.Cell(2, 1), "3");
  EXPECT_TRUE(dialogs_.messages().empty());

  Click(&MainWindow::StopComparison);
  EXPECT_EQ(Control<TextGrid>(window(), "summary_grid").ColumnCount(), 2);
}

TEST_F(ComparisonTest, TheGraphFollowsTheComparisonWithItsNote) {
  LoadFirstSet();
  Control<RadioGroup>(window(), "graph_kind_group").SetCheckedIndex(kFrequencyPolygon);
  Button(window(), "グラフの作成").click();
  EXPECT_TRUE(Control<QLabel>(window(), "graph_note_label").text().isEmpty());
  LoadComparison(WriteFile("last_year.dat", "3\n4\n8\n9\n"));
  ASSERT_NE(window().Session().Graph()->record.compared, nullptr);
  EXPECT_EQ(window().Session().Graph()->record.compared->name, "last_year");
  EXPECT_EQ(window().Session().Graph()->record.compared->counts, (ClassFrequencies{0, 2, 2}));
  EXPECT_EQ(Control<QLabel>(window(), "graph_note_label").text(),
            "個数がちがうので<a href=\"relative\">「相対度数多角形」</a>で比べましょう");

  emit Control<QLabel>(window(), "graph_note_label").linkActivated("relative");
  EXPECT_EQ(Control<RadioGroup>(window(), "graph_kind_group").CheckedIndex(), kRelativeFrequencyPolygon);
  EXPECT_EQ(window().Session().Graph()->kind, kRelativeFrequencyPolygon);
  EXPECT_TRUE(Control<QLabel>(window(), "graph_note_label").text().isEmpty());
  Click(&MainWindow::OpenGraphCopy);
  EXPECT_TRUE(window().GraphCopies().back()->windowTitle().endsWith("、data と last_year）"));

  Control<RadioGroup>(window(), "graph_kind_group").SetCheckedIndex(kHistogram);
  Button(window(), "グラフの作成").click();
  EXPECT_EQ(Control<QLabel>(window(), "graph_note_label").text(),
            "ヒストグラムには最初のデータだけをかきます");

  Click(&MainWindow::StopComparison);
  EXPECT_EQ(window().Session().Graph()->record.compared, nullptr);
  EXPECT_TRUE(Control<QLabel>(window(), "graph_note_label").text().isEmpty());
  EXPECT_TRUE(dialogs_.messages().empty());
}

// A class list from a spreadsheet: the dialog lists each data column with its first values and
// offers the first that is not a run of attendance numbers; the file name box names the column used,
// and the cells left out are named after the load.
TEST_F(LoadCommandTest, TheColumnOfAClassListIsChosenAndNamed) {
  const std::string class_list =
      "出席番号,名前,身長,体重\n1,太郎,152.3,40\n2,花子,欠席,38.5\n3,次郎,148.1,41\n4,三郎,160.2,45\n";
  dialogs_.AcceptFirstChoice();
  Load(WriteFile("shintai.csv", class_list));
  EXPECT_EQ(dialogs_.choices(),
            std::vector<QStringList>{
                QStringList({"出席番号: 1, 2, 3 …", "身長: 152.3, 148.1, 160.2 …", "体重: 40, 38.5, 41 …"})});
  EXPECT_EQ(dialogs_.first_choices(), std::vector<int>{1});
  EXPECT_EQ(Control<QLineEdit>(window(), "file_name_edit").text(), "shintai.csv［身長］");
  EXPECT_EQ(Control<QLineEdit>(window(), "data_count_edit").text(), "3");
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{"「身長」の 1 個のセルは数ではないので除きました（3 行目「欠席」）"});
  EXPECT_EQ(dialogs_.messages()[0].kind, MessageKind::Warning);

  dialogs_.AnswerChoice(std::nullopt);
  LoadData("a;b\n1;2.5\n");
  EXPECT_EQ(Control<QLineEdit>(window(), "file_name_edit").text(), "shintai.csv［身長］");
  EXPECT_EQ(std::vector<double>(window().Session().First().values.Values().begin(),
                                window().Session().First().values.Values().end()),
            (std::vector<double>{152.3, 148.1, 160.2}));
}

TEST_F(LoadCommandTest, FilesThatCannotBeOpenedShowAnInputOutputError) {
  const std::pair<QString, QString> cases[] = {
      {folder_.filePath("missing.dat"), "ファイルが見つかりません。"},
      {folder_.path(), "フォルダーはデータファイルとして開けません。"},
  };
  for (const auto& [path, message] : cases) {
    dialogs_.ClearMessages();
    Load(path);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{message}) << path.toStdString();
  }
}

}  // namespace
}  // namespace varnoka
