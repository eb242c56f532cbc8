#include "desktop/app/step_menu_window.h"

#include <QScreen>

#include "core/lesson/lesson_steps.h"
#include "desktop/app/guide_window.h"
#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/widgets/command.h"

namespace varnoka {
namespace {

QStringList StepItems() {
  QStringList items;
  for (const LessonStep& step : LessonSteps()) items << QString::fromStdString(step.item);
  return items;
}

}  // namespace

StepMenuWindow::StepMenuWindow(Windows& windows)
    : SecondaryWindow(QStringLiteral("使い方"), {-1, 110}, {263, 428}), windows_(windows) {
  title_label_ = MakeLabel(this, QStringLiteral("資料を活用しよう"), {16, 24, 231, 33}, 32);
  step_group_ = new RadioGroup(this, QString(), StepItems());
  step_group_->setFont(PixelFont(font().family(), 19));
  step_group_->setGeometry(16, 88, 225, 233);
  run_button_ = MakeButton(this, QStringLiteral("実行"), {72, 336, 105, 41});
  WidenToShowItems();
  title_label_->setObjectName("title_label");
  step_group_->setObjectName("step_group");
  run_button_->setObjectName("run_button");
  OnClick(run_button_, this, [this] { ShowChosenStep(); });
}

// The font's widths vary from face to face: the group grows to show its longest item whole, the window
// with it, and "実行" stays in the middle.
void StepMenuWindow::WidenToShowItems() {
  const int growth = std::max(0, step_group_->WidthForItems() - step_group_->width());
  step_group_->resize(step_group_->width() + growth, step_group_->height());
  run_button_->move(run_button_->x() + growth / 2, run_button_->y());
  SetOuterSize(OuterSize() + QSize(growth, 0));
}

// "実行": the guide window at its showing size beside the controls the step speaks of, then the selected
// step's title and lines in it.
void StepMenuWindow::ShowChosenStep() {
  GuideWindow& guide = windows_.Guide();
  guide.SetOuterSize({600, 400});
  guide.SetTitle({});
  const int index = step_group_->CheckedIndex();
  if (index < 0) return;
  const LessonStep& step = LessonSteps()[index];
  guide.SetTitle(QString::fromStdString(step.title));
  guide.SetExplanation(step.lines);
  const MainWindow& main = windows_.Main();
  guide.move(PlaceBeside(guide.OuterSize(), main.StepControlsArea(index), main.screen()->availableGeometry()));
  ShowWindow(&guide);
}

}  // namespace varnoka
