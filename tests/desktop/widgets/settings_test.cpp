/*
 * Follows one remembered file from no choice yet, through choosing it, to the loss of the file and
 * then of its folder, checking where the dialogs start.
 */
#include "desktop/widgets/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace varnoka {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Settings outlast a test, so a file remembered earlier would break the first check below.
  SettingsTest() { ProgramSettings().clear(); }
  ~SettingsTest() override { ProgramSettings().clear(); }

  QTemporaryDir folder_;
};

TEST_F(SettingsTest, DialogsStartWhereTheLastChosenFileIs) {
  EXPECT_TRUE(LastChosenFile().isEmpty());
  const QString first_folder = FolderToStartIn();
  EXPECT_TRUE(QDir(first_folder).exists());
  EXPECT_EQ(PlaceToOpenFrom(), first_folder);

  const QString file = folder_.filePath("heights.dat");
  QFile(file).open(QIODevice::WriteOnly);
  RememberChosenFile(file);
  EXPECT_EQ(LastChosenFile(), file);
  EXPECT_EQ(FolderToStartIn(), folder_.path());
  EXPECT_EQ(PlaceToOpenFrom(), file);
  // A bare name is put in the remembered folder; a full path and an empty name come back
  // unchanged.
  EXPECT_EQ(PlaceToSaveTo("scores.dat"), folder_.filePath("scores.dat"));
  EXPECT_EQ(PlaceToSaveTo("/tmp/other.dat"), "/tmp/other.dat");
  EXPECT_EQ(PlaceToSaveTo(""), "");

  QFile::remove(file);  // the file is gone: its folder stays the start
  EXPECT_EQ(PlaceToOpenFrom(), folder_.path());
  folder_.remove();  // the folder is gone too: back to the first start
  EXPECT_EQ(FolderToStartIn(), first_folder);
}

}  // namespace
}  // namespace varnoka
