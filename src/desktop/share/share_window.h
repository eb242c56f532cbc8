#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/lesson/lesson.h"
#include "core/print/worksheet_page.h"
#include "desktop/widgets/controls.h"

namespace varnoka {

// 「クラスに配る」: the lesson as a link and its QR code, for the pupils' tablets to open in the browser
// edition. The teacher chooses what the link carries (「データだけ」 or 「表とグラフまで」) and where the
// school serves the browser edition (「配布先のアドレス」, remembered, asked for once); the QR code can be
// shown on the whole screen for the projector, copied and printed. Controls are named "content_group",
// "base_edit", "link_edit", "qr_picture", "status_label" and by their buttons.
// The worksheet's code of the lesson's link as 「クラスに配る」 last made it (content and address, both
// remembered); before an address is given, the line that asks for one in the code's place.
WorksheetCode WorksheetLinkCode(const Lesson& lesson);

// Whether a remembered 「配布先のアドレス」 stands.
bool HasLinkBase();

// 「ワークシートにQRコードを付ける」 in the 印刷 menu, remembered between runs.
bool WorksheetCarriesCode();
void RememberWorksheetCarriesCode(bool carries);

class ShareWindow : public QDialog {
 public:
  ShareWindow(QWidget* parent, const Lesson& lesson);

  // The link as it stands, empty while there is none (no address yet, or a lesson too large for one).
  QString Link() const { return link_edit_->text(); }
  const QImage& QrImage() const { return qr_picture_->Image(); }

 private:
  void CreateControls();
  void LayOutControls();
  // The link and its QR code for the content and address chosen, or the reason there is none.
  void ShowLink();
  void ShowNoLink(const QString& reason);
  void EnableLinkButtons(bool enabled);
  void ShowFullScreen();
  void PrintQrCode();

  const Lesson& lesson_;
  RadioGroup* content_group_;
  QLineEdit* base_edit_;
  QLineEdit* link_edit_;
  Picture* qr_picture_;
  QLabel* status_label_;
  QPushButton* copy_link_button_;
  QPushButton* copy_qr_button_;
  QPushButton* full_screen_button_;
  QPushButton* print_button_;
  QPushButton* close_button_;
  int version_ = 0;  // of the QR code shown
};

}  // namespace varnoka
