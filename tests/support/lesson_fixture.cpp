#include "support/lesson_fixture.h"

#include <QFile>

#include "desktop/widgets/command.h"
#include "desktop/widgets/window.h"

namespace varnoka {

// The main window is shown, as the pupil has it: its layouts then place and size every control.
LessonFixture::LessonFixture() {
  InstallProgramFonts();
  window().show();
  SettleLayouts();
}

QString LessonFixture::WriteFile(const QString& name, const std::string& bytes) {
  const QString path = folder_.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return path;
}

void LessonFixture::Load(const QString& path) {
  dialogs_.AnswerOpen(path);
  Click(&MainWindow::LoadDataFile);
}

void LessonFixture::LoadData(const std::string& bytes) { Load(WriteFile(QStringLiteral("data.dat"), bytes)); }

// The window's layouts settle, as they do before the pupil's next click.
void LessonFixture::Click(void (MainWindow::*handler)()) {
  RunCommand(&window(), [this, handler] { (window().*handler)(); });
  SettleLayouts();
}

std::vector<QString> LessonFixture::MessageTexts() const {
  std::vector<QString> texts;
  for (const Message& message : dialogs_.messages()) texts.push_back(message.text);
  return texts;
}

}  // namespace varnoka
