#pragma once

#include <QButtonGroup>
#include <QByteArray>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <stdexcept>
#include <string>

namespace varnoka {

// A group of radio buttons in one or more columns, filled column by column; the checked index is −1
// while none is selected.
class RadioGroup : public QGroupBox {
 public:
  RadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int columns = 1);

  int CheckedIndex() const { return buttons_.checkedId(); }
  void SetCheckedIndex(int index);
  // The width that shows every item's text whole: the columns' widest items side by side in the frame.
  int WidthForItems() const;
  // In a layout: room for every item's text whole, and each row as high as its tallest item.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  // The group whose idClicked tells of the pupil's choice (by mouse or keys, not by SetCheckedIndex).
  QButtonGroup& Buttons() { return buttons_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceItems();
  QRect ItemsArea() const;
  int RowCount() const;
  int WidestItem(int first, int end) const;
  int TallestItem() const;

  QButtonGroup buttons_;
  int columns_;
};

// A widget that shows an image at its top-left corner, not stretched.
class Picture : public QWidget {
 public:
  explicit Picture(QWidget* parent) : QWidget(parent) {}

  const QImage& Image() const { return image_; }
  void SetImage(QImage image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// A new image of the given size at 96 dots per inch, white.
QImage MakeImage(int width, int height);

// The bytes of a PNG file of the image, its resolution included.
QByteArray EncodedPng(const QImage& image);

// Replaces the clipboard's contents with the image.
void CopyToClipboard(const QImage& image);

// Opens `menu` at the pointer when the pupil right-clicks `owner`.
void AttachPopupMenu(QWidget* owner, QMenu* menu);

// Makes a window visible; a window that is already visible is left as it is, not raised.
void ShowWindow(QWidget* window);

// A font of the given face and height in pixels.
QFont PixelFont(const QString& face, int pixel_height);

// Controls for a window's layouts, which give them their place and size; a font of `font_pixels` in
// the window's face when it is given.
QLabel* MakeLabel(QWidget* parent, const QString& caption, int font_pixels = 0);
QLineEdit* MakeEdit(QWidget* parent, const QString& text = {});
QPushButton* MakeButton(QWidget* parent, const QString& caption);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption);
QPlainTextEdit* MakeMemo(QWidget* parent, int font_pixels = 0);

// The same controls placed at a position and size in their window's client area, as designed; a label
// then sizes itself to its caption.
QLabel* MakeLabel(QWidget* parent, const QString& caption, QRect geometry, int font_pixels = 0);
QLineEdit* MakeEdit(QWidget* parent, const QString& text, QRect geometry);
QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect geometry);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, QRect geometry);
QPlainTextEdit* MakeMemo(QWidget* parent, QRect geometry, int font_pixels = 0);

// A box that only shows its text to read: disabled, its text black as in an active box.
void ShowTextOnly(QWidget* box);

// A memo without scroll bars: its contents scroll with the caret only.
void HideScrollBars(QAbstractScrollArea* area);

// Line by line text of a memo, and the whole text as one string for a memo.
void AppendLine(QPlainTextEdit* memo, const QString& line);

// The text of an edit as UTF-8, for the number conversions.
std::string TextOf(const QLineEdit* edit);
void SetText(QLineEdit* edit, const std::string& text);
void SetText(QLineEdit* edit, const QString& text);
// The text in the edit unless it holds it already: typing in it keeps its cursor.
void ShowText(QLineEdit* edit, const std::string& text);

// The child of `window` with the object name `name` and the type T, for the tools, tests and
// benchmarks that drive a window as a pupil would. A missing control, or one of another type, raises
// std::logic_error naming it.
template <class T>
T& Control(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(QString::fromLatin1(name));
  if (!control)
    throw std::logic_error(std::string("the window has no control named ") + name + " of this type");
  return *control;
}

}  // namespace varnoka
