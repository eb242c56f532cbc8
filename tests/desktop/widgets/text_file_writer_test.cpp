#include "desktop/widgets/text_file_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "core/text/errors.h"

namespace varnoka {
namespace {

std::string WriteError(const QString& path, const std::string& bytes) {
  try {
    WriteFileReplacing(path, bytes);
  } catch (const InOutError& error) {
    return error.what();
  }
  return "written";
}

class TextFileWriterTest : public testing::Test {
 protected:
  QString PathOf(const char* name) const { return directory_.filePath(QString::fromUtf8(name)); }

  QTemporaryDir directory_;
};

// A folder of the path is a link to a link to itself.
TEST_F(TextFileWriterTest, NamesASymbolicLinkLoop) {
  std::filesystem::create_symlink(PathOf("b").toStdString(), PathOf("a").toStdString());
  std::filesystem::create_symlink(PathOf("a").toStdString(), PathOf("b").toStdString());
  const QString path = PathOf("a/values.dat");
  EXPECT_EQ(WriteError(path, "1\r\n"),
            "ファイル \"" + path.toStdString() + "\" を作成できません。シンボリックリンクが循環しています");
}

// The size limit is lowered in a child process, so that this one keeps its own.
TEST_F(TextFileWriterTest, NamesAFileSizeLimit) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    IgnoreFileSizeSignal();
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(WriteError(PathOf("large.dat"), std::string(100'000, '1')) == "ファイルが大きすぎます" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(std::filesystem::exists(PathOf("large.dat").toStdString()));
}

}  // namespace
}  // namespace varnoka
