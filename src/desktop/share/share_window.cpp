/*
 * Lets the teacher turn a lesson into a link and its QR code, and then copy, project or print
 * them. Each change of content or address runs ShowLink, which rebuilds link, picture and status
 * text together, or clears them and gives the reason. The other actions read the result back from
 * the controls, so their buttons are enabled just while a link stands. Address and content choice
 * are kept in the program settings, from which WorksheetLinkCode makes the worksheet's code
 * without this window.
 */
#include "desktop/share/share_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QUrl>
#include <QVBoxLayout>

#include "core/lesson/lesson_link.h"
#include "core/lesson/shown_texts.h"
#include "core/lesson/worksheet_content.h"
#include "core/text/errors.h"
#include "desktop/share/qr_picture.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/dialog_service.h"
#include "desktop/widgets/printer.h"
#include "desktop/widgets/settings.h"

namespace varnoka {
namespace {

const QString kBaseKey = QStringLiteral("share/base");
const QString kContentKey = QStringLiteral("share/content");  // 0 「データだけ」, 1 「表とグラフまで」
const QString kWorksheetCodeKey = QStringLiteral("print/worksheet_qr");
const QString kNoBaseLine = QStringLiteral("ブラウザ版を置いた「配布先のアドレス」を入力してください");
// A module of the QR code in the window, and on the projector's whole screen at most.
constexpr int kModulePixels = 5;
constexpr int kLargestModulePixels = 24;

// The address as typed, in ASCII as a QR code holds it: a Japanese host name in punycode, other characters
// percent-encoded (as the browser edition writes it).
std::string AsciiAddress(const QString& typed) { return QUrl(typed).toEncoded().toStdString(); }

// The QR code on the whole screen, as large as the screen allows, with the line under it; a key or a
// click closes it. A window of the dialog's own, so that the dialog's modality leaves it the keys and clicks.
class FullScreenCode : public QWidget {
 public:
  FullScreenCode(QWidget* dialog, const std::string& link, int version, const QString& caption)
      : QWidget(dialog, Qt::Window), link_(link), version_(version) {
    // The window is created with new and no pointer to it is kept, so closing it has to free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("クラスに配る"));
    auto* code = new QLabel;
    code->setAlignment(Qt::AlignCenter);
    auto* line = new QLabel(caption);
    line->setAlignment(Qt::AlignCenter);
    line->setFont(PixelFont(font().family(), 40));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(code, 1);
    layout->addWidget(line);
    code_ = code;
    setStyleSheet(QStringLiteral("background: white; color: black;"));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // 120 pixels of the height are held back for the caption and the layout's margins.
    const int room = std::min(width(), height() - 120);
    // Whole pixels a module keep the squares even without scaling. On a 1920 × 1080 screen a
    // version 10 code is 65 modules across: 960 / 65 gives 14 pixels, a picture of 910. The lower
    // bound of 1 keeps the picture from vanishing when the room is tiny or negative.
    const int module = std::clamp(room / QrModulesAcross(version_), 1, kLargestModulePixels);
    code_->setPixmap(QPixmap::fromImage(MakeQrPicture(link_, module).image));
  }
  void keyPressEvent(QKeyEvent*) override { close(); }
  void mousePressEvent(QMouseEvent*) override { close(); }

 private:
  std::string link_;
  int version_;
  QLabel* code_;
};

// The content of the choice's item `index` (as LinkContentNames orders them).
LinkContent ContentAt(int index) { return index == 1 ? LinkContent::kTableAndGraph : LinkContent::kDataOnly; }

// A setting not yet stored reads as 0, which is the data-only choice.
LinkContent RememberedContent() { return ContentAt(ProgramSettings().value(kContentKey).toInt()); }

}  // namespace

bool HasLinkBase() { return !ProgramSettings().value(kBaseKey).toString().isEmpty(); }

bool WorksheetCarriesCode() { return ProgramSettings().value(kWorksheetCodeKey).toBool(); }

void RememberWorksheetCarriesCode(bool carries) { ProgramSettings().setValue(kWorksheetCodeKey, carries); }

WorksheetCode WorksheetLinkCode(const Lesson& lesson) {
  const QString base = ProgramSettings().value(kBaseKey).toString();
  // With no address the result carries just the text, the same sentence the window shows, led by
  // the window's name.
  if (base.isEmpty()) return {.line = ("「クラスに配る」で" + kNoBaseLine).toStdString()};
  return LessonLinkCode(lesson, RememberedContent(), AsciiAddress(base), EncodeQr);
}

// The lesson is held by reference, so it must outlive the window. The controls have to exist
// before they are laid out. The stored address is filled in before textChanged is connected, so
// filling it does not run ShowLink; the call at the end does that once, with everything wired.
ShareWindow::ShareWindow(QWidget* parent, const Lesson& lesson) : QDialog(parent), lesson_(lesson) {
  setWindowTitle(QStringLiteral("クラスに配る"));
  CreateControls();
  LayOutControls();
  base_edit_->setText(ProgramSettings().value(kBaseKey).toString());
  connect(&content_group_->Buttons(), &QButtonGroup::idClicked, this, [this] {
    // Stored before the link is rebuilt, so the choice is remembered even when the lesson turns
    // out too large for a link.
    ProgramSettings().setValue(kContentKey, content_group_->CheckedIndex());
    ShowLink();
  });
  connect(base_edit_, &QLineEdit::textChanged, this, [this] { ShowLink(); });
  OnClick(copy_link_button_, this, [this] { QApplication::clipboard()->setText(Link()); });
  OnClick(copy_qr_button_, this, [this] { CopyToClipboard(QrImage()); });
  OnClick(full_screen_button_, this, [this] { ShowFullScreen(); });
  OnClick(print_button_, this, [this] { PrintQrCode(); });
  OnClick(close_button_, this, [this] { accept(); });
  ShowLink();
  if (base_edit_->text().isEmpty()) base_edit_->setFocus();  // asked for once, then remembered
}

void ShareWindow::CreateControls() {
  QStringList contents;
  for (const std::string& name : LinkContentNames()) contents << QString::fromStdString(name);
  content_group_ = new RadioGroup(this, QStringLiteral("配る内容"), contents, 2);
  // The inverse of ContentAt: the two must agree on which index means which content.
  content_group_->SetCheckedIndex(RememberedContent() == LinkContent::kTableAndGraph ? 1 : 0);
  base_edit_ = MakeEdit(this);
  base_edit_->setPlaceholderText(QStringLiteral("https://学校のサーバー/varnoka/"));
  link_edit_ = MakeEdit(this);
  link_edit_->setReadOnly(true);
  qr_picture_ = new Picture(this);
  status_label_ = MakeLabel(this, {});
  status_label_->setWordWrap(true);
  copy_link_button_ = MakeButton(this, QStringLiteral("リンクをコピー"));
  copy_qr_button_ = MakeButton(this, QStringLiteral("QRコードをコピー"));
  full_screen_button_ = MakeButton(this, QStringLiteral("全画面で表示"));
  print_button_ = MakeButton(this, QStringLiteral("印刷"));
  close_button_ = MakeButton(this, QStringLiteral("閉じる"));
  // These object names are what Control in controls.h looks up, so renaming one breaks callers
  // that find the control by name.
  const std::pair<QObject*, const char*> names[] = {{content_group_, "content_group"},
                                                    {base_edit_, "base_edit"},
                                                    {link_edit_, "link_edit"},
                                                    {qr_picture_, "qr_picture"},
                                                    {status_label_, "status_label"}};
  for (const auto& [control, name] : names) control->setObjectName(name);
}

void ShareWindow::LayOutControls() {
  auto* fields = new QGridLayout;
  fields->addWidget(MakeLabel(this, QStringLiteral("配布先のアドレス")), 0, 0);
  fields->addWidget(base_edit_, 0, 1);
  fields->addWidget(MakeLabel(this, QStringLiteral("リンク")), 1, 0);
  fields->addWidget(link_edit_, 1, 1);
  fields->addWidget(copy_link_button_, 1, 2);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {copy_qr_button_, full_screen_button_, print_button_})
    buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(close_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(content_group_);
  layout->addLayout(fields);
  // The stretch of 1 gives this row the spare height; the picture itself keeps the fixed size
  // ShowLink sets.
  layout->addWidget(qr_picture_, 1, Qt::AlignHCenter);
  layout->addWidget(status_label_);
  layout->addLayout(buttons);
  setMinimumWidth(560);
}

// Runs on every edit of the address, so it must cope with half-typed input. Blanks around the
// address are dropped first. An emptied box returns before anything is stored, so the last
// accepted address stays in the settings and comes back when the window is next opened.
void ShareWindow::ShowLink() {
  const QString base = base_edit_->text().trimmed();
  if (base.isEmpty()) return ShowNoLink(kNoBaseLine);
  const std::string ascii_base = AsciiAddress(base);
  // Just an address that IsLinkBase accepts replaces the stored one. It is stored as typed, not in
  // its ASCII form, so the box later shows what the teacher wrote.
  if (IsLinkBase(ascii_base)) ProgramSettings().setValue(kBaseKey, base);
  try {
    // Link and picture are both made before any control changes. Either step can raise InputError,
    // the picture when the link is too long for a QR code, and the window then goes straight to
    // the no-link state.
    const std::string link = LessonLink(lesson_, ContentAt(content_group_->CheckedIndex()), ascii_base);
    const QrPicture code = MakeQrPicture(link, kModulePixels);
    link_edit_->setText(QString::fromStdString(link));
    qr_picture_->SetImage(code.image);
    version_ = code.version;
    qr_picture_->setFixedSize(code.image.size());
    status_label_->setText(QStringLiteral("%1（%2 文字、QR コード %3 型）")
                               .arg(QString::fromUtf8(kReadQrCodeLine))
                               .arg(link.size())
                               .arg(code.version));
    EnableLinkButtons(true);
  } catch (const InputError& error) {
    ShowNoLink(QString::fromUtf8(error.what()));
  }
}

// An empty link box is what makes Link() report that there is no link. version_ keeps its old
// value, which does no harm because the full-screen button that reads it is disabled here.
void ShareWindow::ShowNoLink(const QString& reason) {
  link_edit_->clear();
  qr_picture_->SetImage({});
  qr_picture_->setFixedSize(0, 0);
  status_label_->setText(reason);
  EnableLinkButtons(false);
}

void ShareWindow::EnableLinkButtons(bool enabled) {
  for (QPushButton* button : {copy_link_button_, copy_qr_button_, full_screen_button_, print_button_})
    button->setEnabled(enabled);
}

void ShareWindow::ShowFullScreen() {
  // The link and version_ come from the same ShowLink run; the full-screen window sizes its
  // modules by that version, so the two must stay in step.
  auto* screen = new FullScreenCode(this, Link().toStdString(), version_, QString::fromUtf8(kReadQrCodeLine));
  screen->showFullScreen();
}

// The QR code on a page with the line under it, for a handout or the board.
void ShareWindow::PrintQrCode() {
  QPrinter printer(QPrinter::HighResolution);
  Dialogs().PreviewPrint(this, printer, [this](QPrinter* target) {
    // Errors are caught inside the callback, so they are shown here and do not unwind through the
    // preview that called it.
    RunCommand(this, [&] {
      PrintDocument document(*target);
      // The card is never shown; it exists to be rendered and frees its children when the callback
      // ends.
      QWidget card;
      auto* layout = new QVBoxLayout(&card);
      auto* code = new Picture(&card);
      // Twice the window's module size: a version 10 code is 65 × 10 = 650 pixels wide.
      const QImage image = MakeQrPicture(Link().toStdString(), kModulePixels * 2).image;
      code->SetImage(image);
      code->setFixedSize(image.size());
      layout->addWidget(code, 0, Qt::AlignHCenter);
      layout->addWidget(new QLabel(status_label_->text(), &card), 0, Qt::AlignHCenter);
      // An unshown widget has not been sized by its layout yet, so it needs this before it is
      // rendered.
      card.adjustSize();
      document.Render(&card, {0, 0, document.PageWidth(), document.PageHeight()});
    });
  });
}

}  // namespace varnoka
