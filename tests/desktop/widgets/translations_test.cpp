#include "desktop/widgets/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace varnoka {
namespace {

QString CancelButtonText() {
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  return buttons.button(QDialogButtonBox::Cancel)->text();
}

// Without a catalogue nothing is installed and the dialogs keep Qt's English texts.
TEST(TranslationsTest, MissingCatalogueLeavesQtInEnglish) {
  const QTemporaryDir empty_folder;
  EXPECT_FALSE(InstallQtTranslations(empty_folder.path()));
  EXPECT_EQ(CancelButtonText(), QStringLiteral("Cancel"));
}

// The program's own texts are Japanese in every locale; the test runs in C.UTF-8.
TEST(TranslationsTest, StandardButtonsAndDialogsSpeakJapanese) {
  const QString catalogue =
      QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
  if (!QFile::exists(catalogue)) GTEST_SKIP() << "qt6-translations-l10n is not installed";
  ASSERT_TRUE(InstallQtTranslations());
  EXPECT_EQ(CancelButtonText(), QStringLiteral("キャンセル"));
  const struct {
    const char* context;
    const char* english;
    QString japanese;
  } texts[] = {
      {"QFileDialog", "Open", QStringLiteral("開く")},
      {"QFileDialog", "Save As", QStringLiteral("名前を付けて保存")},
      {"QFileDialog", "Files of type:", QStringLiteral("ファイルの種類:")},
      {"QPrintDialog", "&Print", QStringLiteral("印刷(&P)")},
  };
  for (const auto& text : texts)
    EXPECT_EQ(QCoreApplication::translate(text.context, text.english), text.japanese) << text.english;
}

}  // namespace
}  // namespace varnoka
