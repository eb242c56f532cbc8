// The screen never contradicts itself: the graph shown belongs to the table shown, after every command
// in turn; a new load starts from its own classes and units.
#include <gtest/gtest.h>

#include <QFile>

#include "desktop/graph/options_window.h"
#include "core/text/number_text.h"
#include "support/lesson_fixture.h"

namespace varnoka {
namespace {

class ScreenConsistencyTest : public LessonFixture {
 protected:
  void TypeClasses(const char* first_bound, const char* width) {
    Control<QLineEdit>(window(), "class_min_edit").setText(first_bound);
    Control<QLineEdit>(window(), "class_width_edit").setText(width);
  }

  // The graph shown, if any, has the classes of the table shown.
  void ExpectGraphOfTheTable() {
    const MainWindow& f = window();
    if (!f.Session().Graph()) return;
    ASSERT_NE(f.Session().Table(), nullptr);
    EXPECT_EQ(f.Session().Graph()->record.class_count, f.Session().Table()->ClassCount());
    EXPECT_EQ(f.Session().Graph()->counts, f.Session().Table()->frequencies);
    EXPECT_EQ(FormatGeneral(f.Session().Graph()->record.class_width),
              TextOf(&Control<QLineEdit>(f, "class_width_edit")));
  }
};

TEST_F(ScreenConsistencyTest, TheGraphShownAlwaysBelongsToTheTableShown) {
  LoadData("133.1\n140\n145.5\n150\n162.8\n");
  TypeClasses("130", "5");
  Click(&MainWindow::DrawGraph);
  ASSERT_NE(window().Session().Graph(), nullptr);
  ExpectGraphOfTheTable();

  TypeClasses("130", "10");
  Button(window(), "度数分布表の作成").click();
  EXPECT_NE(window().Session().Graph(), nullptr);
  EXPECT_EQ(window().Session().Graph()->record.class_count, 4);
  ExpectGraphOfTheTable();

  Control<RadioGroup>(window(), "graph_kind_group").Buttons().button(kFrequencyPolygon)->click();
  EXPECT_EQ(window().Session().Graph()->kind, kFrequencyPolygon);
  ExpectGraphOfTheTable();

  dialogs_.ClearMessages();
  TypeClasses("130", "0");
  Button(window(), "度数分布表の作成").click();
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"「階級の幅」には 0 より大きい数を入力してください。"});
  EXPECT_EQ(window().Session().Table(), nullptr);
  EXPECT_EQ(window().Session().Graph(), nullptr);

  TypeClasses("130", "10");
  Click(&MainWindow::DrawGraph);
  ASSERT_NE(window().Session().Graph(), nullptr);
  LoadData("1\n2\n");
  EXPECT_EQ(window().Session().Table(), nullptr);
  EXPECT_EQ(window().Session().Graph(), nullptr);
}

// A load proposes classes for its own data and the unit its header gives, and forgets the last file's:
// what the pupil types afterwards stays until the next load.
TEST_F(ScreenConsistencyTest, EachLoadProposesItsOwnClassesAndUnit) {
  OptionsDialog& options = windows_.Options();
  QFile heights(VARNOKA_EXAMPLES_DIR "/heights_cm.dat");
  ASSERT_TRUE(heights.open(QIODevice::ReadOnly));
  Load(WriteFile("heights.csv", "身長(cm)\n" + heights.readAll().toStdString()));
  EXPECT_EQ(TextOf(&Control<QLineEdit>(window(), "class_min_edit")), "130");
  EXPECT_EQ(TextOf(&Control<QLineEdit>(window(), "class_width_edit")), "5");
  EXPECT_EQ(options.Choices().x_unit, "cm");

  TypeClasses("130", "10");
  Button(window(), "度数分布表の作成").click();
  EXPECT_EQ(TextOf(&Control<QLineEdit>(window(), "class_width_edit")), "10");

  Load(QStringLiteral(VARNOKA_EXAMPLES_DIR "/50m_times.dat"));
  EXPECT_EQ(TextOf(&Control<QLineEdit>(window(), "class_min_edit")), "7");
  EXPECT_EQ(TextOf(&Control<QLineEdit>(window(), "class_width_edit")), "0.5");
  EXPECT_EQ(options.Choices().x_unit, "");
  Button(window(), "度数分布表の作成").click();
  EXPECT_EQ(Control<TextGrid>(window(), "table_grid").Cell(0, 0), "以上　未満");
  EXPECT_EQ(Control<TextGrid>(window(), "table_grid").Cell(0, 1), "7～7.5");
}

}  // namespace
}  // namespace varnoka
