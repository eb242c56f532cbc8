#include "desktop/data/data_entry_window.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>

#include "desktop/widgets/command.h"
#include "desktop/widgets/controls.h"
#include "desktop/widgets/dialog_service.h"
#include "core/text/number_text.h"
#include "core/files/text_file.h"
#include "desktop/widgets/text_file_writer.h"

namespace varnoka {
namespace {

// Whether Shift-JIS can hold every character of the UTF-8 text.
bool ShiftJisHolds(const std::string& text) {
  const std::optional<std::string> back = ShiftJisToUtf8(Utf8ToShiftJis(text));
  return back && *back == text;
}

}  // namespace

QString DataFileFilter() { return QStringLiteral("データ|*.dat;*.csv;*.txt|すべてのファイル|*"); }

DataEntryWindow::DataEntryWindow()
    : SecondaryWindow(QStringLiteral("データの作成"), {246, 105}, QSize(611, 573) + kWindowFrame) {
  CreateControls();
  ConnectCommands();
}

// Created in tab order.
void DataEntryWindow::CreateControls() {
  data_memo_ = MakeMemo(this, {32, 113, 409, 361});
  HideScrollBars(data_memo_);
  data_memo_->setTabChangesFocus(true);
  open_button_ = MakeButton(this, QStringLiteral("開く(&O)"), {32, 496, 113, 33});
  save_button_ = MakeButton(this, QStringLiteral("保存"), {161, 496, 137, 33});
  // Wide enough for each instruction on one line, centred over the input box; unwrapped, a glyph
  // that does not quite fit under another font is cut at the edge instead of pushing the second
  // instruction out of sight.
  instructions_memo_ = MakeMemo(this, {53, 8, 368, 57}, 19);
  HideScrollBars(instructions_memo_);
  instructions_memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  instructions_memo_->document()->setDocumentMargin(2);
  instructions_memo_->setPlainText(
      QStringLiteral("下の箱の中に，データを入力してください。\n"
                     "データは，1行に一つずつ入れてください。"));
  ShowTextOnly(instructions_memo_);
  cancel_button_ = MakeButton(this, QStringLiteral("キャンセル"), {314, 496, 113, 33});
  spreadsheet_hint_button_ = MakeButton(this, QStringLiteral("Excelデータの使い方"), {168, 71, 137, 25});
  const std::pair<QObject*, const char*> names[] = {
      {data_memo_, "data_memo"},         {open_button_, "open_button"},
      {save_button_, "save_button"},     {instructions_memo_, "instructions_memo"},
      {cancel_button_, "cancel_button"}, {spreadsheet_hint_button_, "spreadsheet_hint_button"}};
  for (const auto& [control, name] : names) control->setObjectName(name);
}

void DataEntryWindow::ConnectCommands() {
  OnClick(open_button_, this, [this] { OpenData(); });
  OnClick(save_button_, this, [this] { SaveData(); });
  OnClick(cancel_button_, this, [this] { Cancel(); });
  OnClick(spreadsheet_hint_button_, this, [this] { ShowSpreadsheetHint(); });
  connect(data_memo_, &QPlainTextEdit::textChanged, this, [this] { unsaved_ = true; });
}

void DataEntryWindow::OpenData() {
  if (!MayClose()) return;
  const auto chosen = Dialogs().ChooseFileToOpen(this, DataFileFilter());
  if (!chosen) return;
  ShowFile(*chosen, 1);
  load_saved_ = {};
}

bool DataEntryWindow::OpenFileAtLine(const QString& path, std::size_t line, SavedFileHandler load_saved) {
  if (!MayClose()) return false;
  ShowFile(path, line);
  load_saved_ = std::move(load_saved);
  return true;
}

// The file is read and decoded whole before the box changes, so a file that does not open leaves
// the text shown as it was. Saving offers the file's own name and keeps its encoding and line ends.
void DataEntryWindow::ShowFile(const QString& path, std::size_t line) {
  DataFileText file = DecodeDataFile(ReadRegularFile(QFile::encodeName(path).toStdString()));
  data_memo_->setPlainText(QString::fromStdString(file.text));
  encoding_ = file.encoding;
  line_end_ = file.line_end;
  opened_path_ = path;
  save_dialog_file_name_ = path;
  unsaved_ = false;
  const QTextBlock block = data_memo_->document()->findBlockByNumber(static_cast<int>(line) - 1);
  QTextCursor cursor(block.isValid() ? block : data_memo_->document()->firstBlock());
  data_memo_->setTextCursor(cursor);
  data_memo_->ensureCursorVisible();
  data_memo_->setFocus();
}

// A failed write raises before the window hides, so the pupil keeps the window and its text. The
// handler is taken before it runs: a load that fails again may open the file here anew.
void DataEntryWindow::SaveData() {
  if (!Save()) return;
  hide();
  if (const SavedFileHandler load_saved = std::exchange(load_saved_, {})) load_saved(save_dialog_file_name_);
}

bool DataEntryWindow::Save() {
  const std::string text = data_memo_->toPlainText().toStdString();
  if (!MaySaveAsTyped(text)) return false;
  const std::optional<QString> chosen = ChooseFileToWrite();
  if (!chosen) return false;
  save_dialog_file_name_ = *chosen;
  // An opened Shift-JIS file whose text now holds a character that code page lacks is saved in UTF-8,
  // which every load reads, rather than with "?" in its place.
  const bool to_utf8 =
      !opened_path_.isEmpty() && encoding_ == FileEncoding::kShiftJis && !ShiftJisHolds(text);
  if (to_utf8) encoding_ = FileEncoding::kUtf8;
  WriteFileReplacing(*chosen, DataFileBytes(text, encoding_, line_end_));
  unsaved_ = false;
  if (to_utf8)
    ShowOkBox(this, MessageKind::Information, QStringLiteral("データの保存"),
              QStringLiteral("Shift-JIS で書けない文字があるので，UTF-8 で保存しました。"));
  return true;
}

std::optional<QString> DataEntryWindow::ChooseFileToWrite() {
  QString suggested = save_dialog_file_name_;
  for (;;) {
    const auto chosen = Dialogs().ChooseFileToSave(this, QStringLiteral("dataファイル|*.dat"),
                                                   QStringLiteral("dat"), suggested);
    if (!chosen || MayReplace(*chosen)) return chosen;
    suggested = *chosen;
  }
}

bool DataEntryWindow::MayReplace(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile() || (!opened_path_.isEmpty() && file == QFileInfo(opened_path_))) return true;
  const Message box{
      MessageKind::Warning,
      QStringLiteral("データの保存"),
      QStringLiteral("「%1」はもうあります。上書きしますか？").arg(file.fileName()),
      {QStringLiteral("上書き"), QStringLiteral("戻る")},
      // Enter, like Esc, goes back to the save dialog: replacing a file takes a deliberate click.
      1};
  return Dialogs().ShowMessage(this, box) == 0;
}

bool DataEntryWindow::MaySaveAsTyped(const std::string& text) {
  const NotANumberLines lines = FindNotANumberLines(text);
  if (lines.count == 0) return true;
  QString question;
  for (const NotANumberLine& line : lines.first) {
    question += QStringLiteral("%1 行目「%2」は数ではありません。\n")
                    .arg(line.number)
                    .arg(QString::fromStdString(TextForMessage(line.text)));
  }
  if (lines.count > lines.first.size())
    question += QStringLiteral("ほかに %1 行あります。\n").arg(lines.count - lines.first.size());
  question += QStringLiteral("このまま保存しますか？");
  const Message box{MessageKind::Warning,
                    QStringLiteral("データの確認"),
                    question,
                    {QStringLiteral("保存"), QStringLiteral("戻る")},
                    // Enter, like Esc, goes back to mend the lines: saving them takes a deliberate click.
                    1};
  return Dialogs().ShowMessage(this, box) == 0;
}

bool DataEntryWindow::MayClose() {
  if (!unsaved_ || data_memo_->toPlainText().isEmpty()) return true;
  const Message box{MessageKind::Warning,
                    QStringLiteral("データの保存"),
                    QStringLiteral("入力したデータが保存されていません。保存しますか？"),
                    {QStringLiteral("保存"), QStringLiteral("保存しない"), QStringLiteral("キャンセル")}};
  switch (Dialogs().ShowMessage(this, box)) {
    case 0: {
      bool saved = false;
      RunCommand(this, [&] { saved = Save(); });
      return saved;
    }
    case 1:
      return true;
    default:
      return false;
  }
}

void DataEntryWindow::Cancel() { hide(); }

void DataEntryWindow::ShowSpreadsheetHint() {
  ShowOkBox(this, MessageKind::Plain, QStringLiteral("Excelデータの活用"),
            QStringLiteral("データがすでにExcelファイルに入っている場合には，Excelの縦1列をコピーして，"
                           "入力部分に貼り付けることでデータを作成できます。"));
}

}  // namespace varnoka
