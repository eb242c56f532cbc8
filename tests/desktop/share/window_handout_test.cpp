// Lessons made in the window and handed out as links: each link opens, in the core the browser runs,
// the lesson the window shows. With VARNOKA_HANDOUT_DIR set, each lesson is also written there as
// <name>.json (the link, the window's table and values grids as rows of texts, and its lesson file), for
// the browser's tests to open the link and compare what the page shows with what the window showed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <algorithm>

#include "core/lesson/lesson_link.h"
#include "core/lesson/worksheet_content.h"
#include "desktop/share/share_window.h"
#include "desktop/widgets/settings.h"
#include "desktop/widgets/text_grid.h"
#include "support/lesson_fixture.h"

namespace varnoka {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The grid's rows that hold a text (a lone set's values grid has a blank heading row).
Rows GridRows(const TextGrid& grid) {
  Rows rows;
  for (int row = 0; row < grid.RowCount(); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < grid.ColumnCount(); ++column) cells.push_back(grid.Cell(column, row));
    if (std::any_of(cells.begin(), cells.end(), [](const std::string& cell) { return !cell.empty(); }))
      rows.push_back(std::move(cells));
  }
  return rows;
}

QJsonArray JsonRows(const Rows& rows) {
  QJsonArray array;
  for (const std::vector<std::string>& row : rows) {
    QJsonArray cells;
    for (const std::string& cell : row) cells.append(QString::fromStdString(cell));
    array.append(cells);
  }
  return array;
}

class WindowHandoutTest : public LessonFixture {
 protected:
  static QString Example(const char* name) { return QDir(VARNOKA_EXAMPLES_DIR).filePath(name); }

  // The lesson shown handed out 「表とグラフまで」 at the browser edition's local address: its link
  // opens the window's table and values in a lesson of its own, and is written out for the browser.
  void HandOut(const QString& name) {
    Control<QAction>(window(), "summary_action").trigger();
    ProgramSettings().setValue(QStringLiteral("share/base"), QString(kDefaultLinkBase));
    ProgramSettings().setValue(QStringLiteral("share/content"), 1);
    const QString link = ShareWindow(&window(), window().Document()).Link();
    ASSERT_FALSE(link.isEmpty());
    const Rows table = GridRows(Control<TextGrid>(window(), "table_grid"));
    const Rows values = GridRows(Control<TextGrid>(window(), "summary_grid"));

    Lesson opened;
    opened.Open(ReadLessonLink(link.toStdString()));
    ASSERT_NE(opened.Session().Table(), nullptr);
    EXPECT_EQ(opened.Session().Table()->rows, table);
    EXPECT_EQ(ValuesGridRows(opened.Session()), values);
    ASSERT_NE(opened.Session().Graph(), nullptr);
    EXPECT_EQ(opened.Session().Graph()->kind, window().Session().Graph()->kind);
    EXPECT_EQ(opened.Session().Graph()->counts, window().Session().Graph()->counts);
    EXPECT_TRUE(MessageTexts().empty());
    WriteOut(name, {{"link", link},
                    {"table", JsonRows(table)},
                    {"values", JsonRows(values)},
                    {"lessonFile", QString::fromStdString(window().Document().FileText())}});
  }

  static void WriteOut(const QString& name, const QJsonObject& lesson) {
    const QString folder = qEnvironmentVariable("VARNOKA_HANDOUT_DIR");
    if (folder.isEmpty()) return;
    QSaveFile file(QDir(folder).filePath(name + ".json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(lesson).toJson());
    ASSERT_TRUE(file.commit());
  }
};

TEST_F(WindowHandoutTest, HeightsWithRelativeFrequenciesAndAPolygon) {
  Load(Example("heights_cm.dat"));
  Control<QPlainTextEdit>(window(), "problem_memo")
      .setPlainText(QStringLiteral("身長はどのくらいに散らばっているか"));
  Control<QLineEdit>(window(), "class_min_edit").setText(QStringLiteral("130"));
  Control<QLineEdit>(window(), "class_width_edit").setText(QStringLiteral("4"));
  Control<QCheckBox>(window(), "relative_check").setChecked(true);
  Control<RadioGroup>(window(), "graph_kind_group").SetCheckedIndex(kFrequencyPolygon);
  Control<QCheckBox>(window(), "markers_check").setChecked(true);
  Click(&MainWindow::DrawGraph);
  HandOut(QStringLiteral("heights"));
}

TEST_F(WindowHandoutTest, TwoClassesComparedInBoxPlots) {
  Load(Example("50m_times.dat"));
  dialogs_.AnswerOpen(Example("50m_times_class2.dat"));
  Click(&MainWindow::LoadComparisonFile);
  Control<RadioGroup>(window(), "graph_kind_group").SetCheckedIndex(kBoxPlot);
  Click(&MainWindow::DrawGraph);
  HandOut(QStringLiteral("comparison"));
}

}  // namespace
}  // namespace varnoka
