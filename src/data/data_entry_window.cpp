#include "data/data_entry_window.h"

#include "data/data_file.h"
#include "platform/command.h"
#include "platform/controls.h"
#include "platform/dialog_service.h"
#include "platform/text_file_writer.h"

namespace varnoka {

TForm5::TForm5() : SecondaryWindow(QStringLiteral("Form5"), {246, 105}, QSize(611, 573) + kWindowFrame) {
  setFont(PixelFont(QStringLiteral("Tahoma"), 11));
  CreateControls();
  ConnectCommands();
}

// Created in tab order.
void TForm5::CreateControls() {
  Memo1 = MakeMemo(this, {32, 113, 409, 361});
  HideScrollBars(Memo1);
  Memo1->setTabChangesFocus(true);
  Button1 = MakeButton(this, QStringLiteral("保存"), {73, 496, 137, 33});
  Memo2 = MakeMemo(this, {73, 8, 328, 57}, 19);
  HideScrollBars(Memo2);
  // The box was sized to hold each instruction on one line; unwrapped, a glyph that does not quite
  // fit is cut at the edge instead of pushing the second instruction out of sight.
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo2->document()->setDocumentMargin(2);
  Memo2->setPlainText(
      QStringLiteral("下の箱の中に，データを入力してください。\n"
                     "データは，1行に一つずつ入れてください。"));
  Memo2->setEnabled(false);
  Button2 = MakeButton(this, QStringLiteral("キャンセル"), {264, 496, 113, 33});
  Button3 = MakeButton(this, QStringLiteral("Excelデータの使い方"), {168, 71, 137, 25});
}

void TForm5::ConnectCommands() {
  OnClick(Button1, this, [this] { Button1Click(); });
  OnClick(Button2, this, [this] { Button2Click(); });
  OnClick(Button3, this, [this] { Button3Click(); });
}

// Save: the input box's text as typed, then hide. A failed write raises before the window hides,
// so the pupil keeps the window and its text.
void TForm5::Button1Click() {
  const auto chosen = Dialogs().ChooseFileToSave(this, QStringLiteral("dataファイル|*.dat"),
                                                 QStringLiteral("dat"), save_dialog_file_name_);
  if (chosen) {
    save_dialog_file_name_ = *chosen;
    WriteFileReplacing(*chosen, DataFileBytes(Memo1->toPlainText().toStdString()));
  }
  hide();
}

void TForm5::Button2Click() { hide(); }

void TForm5::Button3Click() {
  ShowOkBox(this, MessageKind::Plain, QStringLiteral("Excelデータの活用"),
            QStringLiteral("データがすでにExcelファイルに入っている場合には，Excelの縦1列をコピーして，"
                           "入力部分に貼り付けることでデータを作成できます。"));
}

}  // namespace varnoka
