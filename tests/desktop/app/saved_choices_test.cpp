#include "desktop/app/saved_choices.h"

#include <QFile>
#include <QTest>

#include "desktop/graph/options_window.h"
#include "desktop/widgets/settings.h"
#include "desktop/widgets/spin_edit.h"
#include "support/lesson_fixture.h"

namespace varnoka {
namespace {

class SavedChoicesTest : public LessonFixture {
 protected:
  SavedChoicesTest() { ProgramSettings().clear(); }
  ~SavedChoicesTest() override { ProgramSettings().clear(); }
};

// What the pupil chose comes back in the next run, the table's columns even before the options
// dialog is opened.
TEST_F(SavedChoicesTest, ChoicesComeBackInTheNextRun) {
  const TableColumns chosen{.class_mark = true,
                            .relative = true,
                            .cumulative = true,
                            .cumulative_relative = false,
                            .relative_form = RelativeForm::kDecimal3};
  window().resize(1200, 800);
  Control<RadioGroup>(window(), "graph_kind_group").SetCheckedIndex(1);
  Control<QCheckBox>(window(), "markers_check").setChecked(true);
  Control<QCheckBox>(window(), "boxplot_check").setChecked(true);
  OptionsDialog& options = windows_.Options();
  for (const char* column : {"class_mark_check", "relative_check", "cumulative_check"})
    Control<QCheckBox>(options, column).setChecked(true);
  Control<QComboBox>(options, "relative_form_combo")
      .setCurrentIndex(static_cast<int>(RelativeForm::kDecimal3));
  Control<SpinEdit>(options, "tick_step_spin").SetValue(3);
  options.Accept();
  window().SetZoom(150);
  SaveChoices(windows_);

  Windows next_run;
  RestoreSavedChoices(next_run);
  MainWindow& restored = next_run.Main();
  EXPECT_EQ(restored.size(), QSize(1200, 800));  // the zoom leaves the window's size as it was kept
  EXPECT_EQ(restored.ZoomPercent(), 150);
  EXPECT_EQ(Control<RadioGroup>(restored, "graph_kind_group").CheckedIndex(), 1);
  EXPECT_TRUE(Control<QCheckBox>(restored, "markers_check").isChecked());
  EXPECT_TRUE(Control<QCheckBox>(restored, "boxplot_check").isChecked());
  EXPECT_TRUE(Control<QCheckBox>(restored, "relative_check").isChecked());
  EXPECT_FALSE(next_run.HasOptions());
  EXPECT_EQ(restored.Document().Inputs().columns, chosen);
  EXPECT_EQ(restored.Document().Inputs().tick_step, 3);
  EXPECT_EQ(next_run.Options().Choices().columns, chosen);
  EXPECT_FALSE(restored.Document().CanUndo());  // the choices come with the lesson, not as a step
}

// The settings file as it stands on disk.
QString SettingsOnDisk() {
  QFile file(ProgramSettings().fileName());
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each choice is on disk as soon as it is made, the window's place once the window has come to rest: a
// run that ends without closing the window keeps them.
TEST_F(SavedChoicesTest, ChoicesAreOnDiskAsSoonAsTheyChange) {
  windows_.ShowAtStartUp();
  const std::pair<std::function<void()>, QString> changes[] = {
      {[&] { Control<QCheckBox>(window(), "markers_check").click(); }, "markers=true"},
      {[&] { Control<RadioGroup>(window(), "graph_kind_group").Buttons().buttons()[3]->click(); }, "kind=3"},
      {[&] { Control<QCheckBox>(window(), "relative_check").click(); }, "relative=true"},
      {[&] { window().SetZoom(125); }, "zoom=125"},
      {[&] {
         Control<QCheckBox>(windows_.Options(), "cumulative_check").setChecked(true);
         windows_.Options().Accept();
       },
       "cumulative=true"},
  };
  for (const auto& [change, line] : changes) {
    EXPECT_FALSE(SettingsOnDisk().contains(line)) << line.toStdString();
    change();
    EXPECT_TRUE(SettingsOnDisk().contains(line)) << line.toStdString();
  }
  const QByteArray kept_before = ProgramSettings().value("window/geometry").toByteArray();
  window().showNormal();
  window().move(window().pos() + QPoint(40, 30));
  EXPECT_TRUE(QTest::qWaitFor([&] { return ProgramSettings().value("window/geometry") != kept_before; }));
  EXPECT_EQ(ProgramSettings().value("window/geometry"), window().saveGeometry());
  EXPECT_TRUE(window().isVisible());
}

// A settings file from another version, or edited by hand, cannot choose what does not exist.
TEST_F(SavedChoicesTest, StoredIndexesOutOfRangeGiveTheFirstItem) {
  ProgramSettings settings;
  settings.setValue("graph/kind", 7);
  settings.setValue("table/relativeForm", -1);
  settings.setValue("window/geometry", QByteArray("not a geometry"));
  settings.setValue("window/zoom", "large");
  settings.sync();
  RestoreSavedChoices(windows_);
  EXPECT_EQ(Control<RadioGroup>(window(), "graph_kind_group").CheckedIndex(), 0);
  EXPECT_EQ(window().ZoomPercent(), 100);
  EXPECT_EQ(window().Document().Inputs().columns.relative_form, RelativeForm::kPercent);
  Windows fresh;
  fresh.Main().show();
  EXPECT_EQ(window().geometry(), fresh.Main().geometry());  // the designed place and size
}

}  // namespace
}  // namespace varnoka
