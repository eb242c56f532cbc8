/*
 * Lists the lesson steps as radio items and, on the button, copies the chosen step's title and
 * lines into the guide window before showing it.
 */
#include "app/step_menu_window.h"

#include "app/forms.h"
#include "app/guide_window.h"
#include "app/lesson_steps.h"
#include "platform/command.h"

namespace varnoka {
namespace {

QStringList StepItems() {
  QStringList items;
  for (const LessonStep& step : LessonSteps()) items << step.item;
  return items;
}

}  // namespace

TForm1::TForm1(Forms& forms)
    : SecondaryWindow(QStringLiteral("Form1"), {-1, 110}, {263, 428}), forms_(forms) {
  Label1 = MakeLabel(this, QStringLiteral("資料を活用しよう"), {16, 24, 231, 33}, 32);
  RadioGroup1 = new RadioGroup(this, QString(), StepItems());
  RadioGroup1->setFont(PixelFont(font().family(), 19));
  RadioGroup1->setGeometry(16, 88, 225, 233);
  BitBtn1 = MakeButton(this, QStringLiteral("実行"), {72, 336, 105, 41});
  OnClick(BitBtn1, this, [this] { BitBtn1Click(); });
}

// "実行": the guide window at its showing size, then the selected step's title and lines in it.
void TForm1::BitBtn1Click() {
  TForm4& guide = *forms_.Form4;
  guide.SetOuterSize({600, 400});
  guide.SetTitle({});
  const int index = RadioGroup1->ItemIndex();
  // With nothing selected the guide has already been resized and its title cleared, but it keeps
  // its old lines and is not shown from here.
  if (index < 0) return;
  // StepItems() adds the items in LessonSteps() order, so item 0 is step 0 and the index needs no
  // lookup.
  const LessonStep& step = LessonSteps()[index];
  guide.SetTitle(step.title);
  guide.Memo1->clear();
  for (const QString& line : step.lines) AppendLine(guide.Memo1, line);
  ShowWindow(&guide);
}

}  // namespace varnoka
