#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <string>

#include "desktop/widgets/controls.h"
#include "desktop/widgets/dialog_service.h"

namespace varnoka {

// Runs one handler of a button or menu item. An error it raises ends the handler and is shown in the
// standard error box; no exception ever reaches Qt's event loop.
void RunCommand(QWidget* window, const std::function<void()>& handler);

// While an instance lives, the boxes below show nothing. For work run inside a paint event: a modal
// box there would cause the same paint, and the same box, again.
class SilentMessages {
 public:
  SilentMessages() { ++depth_; }
  ~SilentMessages() { --depth_; }
  SilentMessages(const SilentMessages&) = delete;
  SilentMessages& operator=(const SilentMessages&) = delete;

  static bool Active() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};

// Shows the standard error box for `message` (error icon, one "OK", the program's title).
void ShowStandardError(QWidget* window, const std::string& message);

// Shows a box of the program's own: `title`, `text` and one "OK".
void ShowOkBox(QWidget* window, MessageKind kind, const QString& title, const QString& text);

// Wires a button's click, a menu item's trigger or a choice in a radio group to a handler run
// through RunCommand.
void OnClick(QAbstractButton* button, QWidget* window, std::function<void()> handler);
void OnClick(QAction* item, QWidget* window, std::function<void()> handler);
void OnClick(RadioGroup* group, QWidget* window, std::function<void()> handler);
// Wires Enter in a box to a handler run through RunCommand.
void OnEnter(QLineEdit* edit, QWidget* window, std::function<void()> handler);
// Wires a change of a box's text, once the pupil presses Enter or leaves the box, to a handler run
// through RunCommand.
void OnEdited(QLineEdit* edit, QWidget* window, std::function<void()> handler);
// Wires a click on a link in a label's text to a handler run through RunCommand.
void OnLink(QLabel* label, QWidget* window, std::function<void()> handler);

}  // namespace varnoka
