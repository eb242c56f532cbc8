#include "desktop/widgets/controls.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

namespace varnoka {

RadioGroup::RadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int columns)
    : QGroupBox(caption, parent), buttons_(this), columns_(std::max(columns, 1)) {
  for (int i = 0; i < items.size(); ++i) buttons_.addButton(new QRadioButton(items[i], this), i);
}

void RadioGroup::SetCheckedIndex(int index) {
  if (QAbstractButton* button = buttons_.button(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group never unchecks its last button by itself.
  buttons_.setExclusive(false);
  for (QAbstractButton* button : buttons_.buttons()) button->setChecked(false);
  buttons_.setExclusive(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  PlaceItems();
}

int RadioGroup::WidthForItems() const {
  const int count = static_cast<int>(buttons_.buttons().size());
  int items_width = 0;
  for (int first = 0; first < count; first += RowCount())
    items_width += WidestItem(first, std::min(first + RowCount(), count));
  return width() - ItemsArea().width() + items_width;
}

QSize RadioGroup::sizeHint() const {
  const QSize frame = size() - ItemsArea().size();
  const QSize items(WidthForItems() - frame.width(), RowCount() * TallestItem());
  return (items + frame).expandedTo(QGroupBox::minimumSizeHint());
}

// Items share the height below the caption equally, as the classic radio group lays them out. Each
// column but the last is as wide as its widest item; the last takes the rest.
void RadioGroup::PlaceItems() {
  const QList<QAbstractButton*> items = buttons_.buttons();
  if (items.isEmpty()) return;
  const QRect area = ItemsArea();
  const int count = static_cast<int>(items.size());
  const int rows = RowCount();
  const int slot = area.height() / rows;
  int left = area.left();
  for (int first = 0; first < count; first += rows) {
    const int end = std::min(first + rows, count);
    const int width = end < count ? WidestItem(first, end) : area.right() + 1 - left;
    for (int i = first; i < end; ++i)
      items[i]->setGeometry(left, area.top() + (i - first) * slot, width, slot);
    left += width;
  }
}

QRect RadioGroup::ItemsArea() const { return contentsRect().adjusted(4, 2, 0, -2); }

int RadioGroup::RowCount() const {
  return (static_cast<int>(buttons_.buttons().size()) + columns_ - 1) / columns_;
}

// The widest size hint of the items from `first` up to `end`.
int RadioGroup::WidestItem(int first, int end) const {
  int widest = 0;
  for (int i = first; i < end; ++i) widest = std::max(widest, buttons_.buttons()[i]->sizeHint().width());
  return widest;
}

int RadioGroup::TallestItem() const {
  int tallest = 0;
  for (const QAbstractButton* item : buttons_.buttons()) tallest = std::max(tallest, item->sizeHint().height());
  return tallest;
}

void Picture::SetImage(QImage image) {
  image_ = std::move(image);
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

QImage MakeImage(int width, int height) {
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  constexpr int kDotsPerMeterAt96Dpi = 3780;
  image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
  image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
  image.fill(Qt::white);
  return image;
}

QByteArray EncodedPng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

void CopyToClipboard(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

void AttachPopupMenu(QWidget* owner, QMenu* menu) {
  owner->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(owner, &QWidget::customContextMenuRequested, menu,
                   [owner, menu](const QPoint& position) { menu->popup(owner->mapToGlobal(position)); });
}

void ShowWindow(QWidget* window) {
  if (!window->isVisible()) window->show();
}

QFont PixelFont(const QString& face, int pixel_height) {
  QFont font(face);
  font.setPixelSize(pixel_height);
  return font;
}

namespace {

// Boxes the pupil types in may hold any character (a rare kanji, a file name in another script):
// their font takes missing characters from other fonts, unlike the window font.
QFont WithFallbackFonts(QFont font) {
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

template <class Control>
Control* Placed(Control* control, QRect geometry) {
  control->setGeometry(geometry);
  return control;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& caption, int font_pixels) {
  auto* label = new QLabel(caption, parent);
  if (font_pixels > 0) label->setFont(PixelFont(parent->font().family(), font_pixels));
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& text) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFont(WithFallbackFonts(edit->font()));
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption) { return new QCheckBox(caption, parent); }

QPlainTextEdit* MakeMemo(QWidget* parent, int font_pixels) {
  auto* memo = new QPlainTextEdit(parent);
  QFont font = parent->font();
  if (font_pixels > 0) font.setPixelSize(font_pixels);
  memo->setFont(WithFallbackFonts(font));
  return memo;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, QRect geometry, int font_pixels) {
  QLabel* label = Placed(MakeLabel(parent, caption, font_pixels), geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->adjustSize();  // a label sizes itself to its caption, keeping its designed corner
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& text, QRect geometry) {
  return Placed(MakeEdit(parent, text), geometry);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect geometry) {
  return Placed(MakeButton(parent, caption), geometry);
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, QRect geometry) {
  return Placed(MakeCheckBox(parent, caption), geometry);
}

QPlainTextEdit* MakeMemo(QWidget* parent, QRect geometry, int font_pixels) {
  return Placed(MakeMemo(parent, font_pixels), geometry);
}

// The box is disabled (not typed in, not focused), but its text stays black on white, as legible as
// an active box's, not the grey of a disabled one.
void ShowTextOnly(QWidget* box) {
  box->setEnabled(false);
  QPalette palette = box->palette();
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  box->setPalette(palette);
}

void HideScrollBars(QAbstractScrollArea* area) {
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void AppendLine(QPlainTextEdit* memo, const QString& line) { memo->appendPlainText(line); }

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

void SetText(QLineEdit* edit, const std::string& text) { SetText(edit, QString::fromStdString(text)); }

void SetText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);  // show the start of a long text, such as a file's full path
}

void ShowText(QLineEdit* edit, const std::string& text) {
  if (TextOf(edit) != text) SetText(edit, text);
}

}  // namespace varnoka
