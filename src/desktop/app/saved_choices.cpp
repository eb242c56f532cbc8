/*
 * Keeps the main window's geometry, zoom and lesson choices in the program settings between runs.
 * Saving reads them from the window and its document; restoring reads the same keys, gives a
 * missing value its default and hands the choices over as one LessonInputs. Both directions must
 * agree on each key and on how its value is encoded.
 */
#include "desktop/app/saved_choices.h"

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/widgets/settings.h"

namespace varnoka {
namespace {

// The key texts tie a saved file to the next run: a renamed key reads as missing, so its choice
// falls back to the default.
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kZoomKey = QStringLiteral("window/zoom");
const QString kGraphKindKey = QStringLiteral("graph/kind");
const QString kMarkersKey = QStringLiteral("graph/markers");
const QString kBoxPlotKey = QStringLiteral("graph/withBoxPlot");
const QString kClassMarkKey = QStringLiteral("table/classMark");
const QString kRelativeKey = QStringLiteral("table/relative");
const QString kCumulativeKey = QStringLiteral("table/cumulative");
const QString kCumulativeRelativeKey = QStringLiteral("table/cumulativeRelative");
const QString kRelativeFormKey = QStringLiteral("table/relativeForm");
const QString kTickStepKey = QStringLiteral("graph/tickStep");

// A stored index stands only while it names an item that exists (the file may be older or newer).
int StoredIndex(const QSettings& settings, const QString& key, int count) {
  // Text that is no number reads as 0. With a count of 3, a stored 2 stays 2, while 3 and -1 both
  // give 0.
  const int index = settings.value(key, 0).toInt();
  return index >= 0 && index < count ? index : 0;
}

// The choices as the lesson takes them; the lesson leaves out a tick step it cannot use.
LessonInputs StoredChoices(const QSettings& settings) {
  // Bounds the cast below, which checks nothing itself: only 0, 1 and 2 reach RelativeForm.
  constexpr int kRelativeForms = 3;
  return {.columns = {.class_mark = settings.value(kClassMarkKey, false).toBool(),
                      .relative = settings.value(kRelativeKey, false).toBool(),
                      .cumulative = settings.value(kCumulativeKey, false).toBool(),
                      .cumulative_relative = settings.value(kCumulativeRelativeKey, false).toBool(),
                      .relative_form =
                          static_cast<RelativeForm>(StoredIndex(settings, kRelativeFormKey, kRelativeForms))},
          .tick_step = settings.value(kTickStepKey, LessonInputs{}.tick_step).toInt(),
          .graph_kind = kGraphKinds[StoredIndex(settings, kGraphKindKey, kGraphKindCount)],
          .show_markers = settings.value(kMarkersKey, false).toBool(),
          .show_boxplot = settings.value(kBoxPlotKey, false).toBool()};
}

}  // namespace

void RestoreSavedChoices(Windows& windows) {
  const ProgramSettings settings;
  MainWindow& main = windows.Main();
  main.SetZoom(NearestZoomStep(settings.value(kZoomKey, kZoomSteps.front()).toInt()));
  // With no saved geometry the byte array is empty and restoreGeometry returns false, which is how
  // a first start is told apart.
  if (!main.restoreGeometry(settings.value(kGeometryKey).toByteArray())) main.PlaceForAFirstStart();
  main.RestoreChoices(StoredChoices(settings));
}

void SaveChoices(Windows& windows) {
  ProgramSettings settings;
  const MainWindow& main = windows.Main();
  settings.setValue(kGeometryKey, main.saveGeometry());
  settings.setValue(kZoomKey, main.ZoomPercent());
  const LessonInputs& choices = main.Document().Inputs();
  // Read back as an index into kGraphKinds, so a kind's value has to equal its position there.
  settings.setValue(kGraphKindKey, choices.graph_kind);
  settings.setValue(kMarkersKey, choices.show_markers);
  settings.setValue(kBoxPlotKey, choices.show_boxplot);
  settings.setValue(kTickStepKey, choices.tick_step);
  const TableColumns& columns = choices.columns;
  settings.setValue(kClassMarkKey, columns.class_mark);
  settings.setValue(kRelativeKey, columns.relative);
  settings.setValue(kCumulativeKey, columns.cumulative);
  settings.setValue(kCumulativeRelativeKey, columns.cumulative_relative);
  settings.setValue(kRelativeFormKey, static_cast<int>(columns.relative_form));
  settings.sync();
}

}  // namespace varnoka
