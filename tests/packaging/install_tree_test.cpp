/*
 * Installs the build once into a temporary folder and checks what a desktop would find there: the
 * program, its menu entry, icons and MIME type. SetUpTestSuite runs the install and keeps its exit
 * code and output, and SetUp stops each test when that install failed. The tests then read the
 * installed files through small parsers for desktop entries and XML. Where the desktop's own tools
 * are present they are run as well; without them those checks are skipped and the test can still
 * pass.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "support/file_bytes.h"

namespace varnoka {
namespace {

// Runs a program to its end; returns its exit code, or -1 when it cannot start, with its output.
int RunProgram(const QString& program, const QStringList& arguments, QString* output = nullptr) {
  // Error output is merged in, so a failure message shows it too. A crash or a run longer than two
  // minutes also gives -1, and in the latter case `output` is left as it was.
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(120'000)) return -1;
  if (output) *output = QString::fromUtf8(process.readAll());
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The keys of a desktop entry's main group.
QMap<QString, QString> DesktopEntryKeys(const QString& path) {
  QMap<QString, QString> keys;
  for (const QByteArray& line : ReadBytes(path).split('\n')) {
    // Splitting at the first "=" keeps any later one in the value; lines without a key before it,
    // such as group headers and blanks, are dropped.
    const qsizetype equals = line.indexOf('=');
    if (equals > 0)
      keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
  }
  return keys;
}

// Reads a whole XML file; returns the attributes of every element named `element`, or fails the test
// when the file is not well-formed.
QList<QXmlStreamAttributes> ElementsIn(const QString& path, const QString& element, QString* root = nullptr) {
  QXmlStreamReader xml(ReadBytes(path));
  QList<QXmlStreamAttributes> found;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // The first start element is the document's root. `root` is filled only while empty, so the
    // caller must pass in an empty string.
    if (root && root->isEmpty()) *root = xml.name().toString();
    if (xml.name() == element) found << xml.attributes();
  }
  // A parse error also makes atEnd() true and ends the loop, so only this check tells a broken
  // file from a finished one.
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return found;
}

// One installation into a temporary prefix, shared by the tests.
class InstallTreeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new QTemporaryDir;
    QString output;
    // `--prefix` replaces the configured destination, so nothing is written outside the temporary
    // folder's tree by default.
    install_exit_code_ = RunProgram(QStringLiteral(CMAKE_COMMAND_PATH),
                                    {"--install", VARNOKA_BUILD_DIR, "--prefix", prefix_->path()}, &output);
    install_output_ = output.toStdString();
  }
  // Deleting the QTemporaryDir also removes the installed tree from disk.
  static void TearDownTestSuite() { delete prefix_; }

  // A fatal failure in SetUp keeps the test body from running, so a failed install is reported
  // with its output instead of as missing files.
  void SetUp() override { ASSERT_EQ(install_exit_code_, 0) << install_output_; }

  static QString Installed(const QString& path) { return QDir(prefix_->path()).filePath(path); }

  static inline QTemporaryDir* prefix_ = nullptr;
  static inline int install_exit_code_ = -1;
  static inline std::string install_output_;
};

TEST_F(InstallTreeTest, ProgramAndItsMenuEntryOpeningDataFiles) {
  EXPECT_TRUE(QFileInfo(Installed("bin/varnoka")).isExecutable());
  const QString desktop_file = Installed("share/applications/varnoka.desktop");
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  if (!validator.isEmpty()) {
    QString complaints;
    EXPECT_EQ(RunProgram(validator, {desktop_file}, &complaints), 0) << complaints.toStdString();
    // Exit code 0 is not enough: a remark printed by a successful run fails the test too.
    EXPECT_EQ(complaints, QString());
  }
  const QMap<QString, QString> keys = DesktopEntryKeys(desktop_file);
  // %f stands for a single file, so the desktop starts the program with one path.
  EXPECT_EQ(keys.value("Exec"), "varnoka %f");
  EXPECT_EQ(keys.value("Icon"), "varnoka");
  EXPECT_EQ(keys.value("Categories"), "Education;Math;");
  EXPECT_EQ(keys.value("MimeType"), "application/x-varnoka-data;text/csv;");
  EXPECT_FALSE(keys.value("Name[ja]").isEmpty());
  EXPECT_FALSE(keys.value("Comment[ja]").isEmpty());
}

TEST_F(InstallTreeTest, IconsAtEachSizeAndScalable) {
  for (const int pixels : {48, 64, 128, 256}) {
    SCOPED_TRACE(pixels);
    const QImage icon(Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/varnoka.png").arg(pixels)));
    // An image that cannot be loaded has size 0 × 0, so a missing icon fails here as well.
    EXPECT_EQ(icon.size(), QSize(pixels, pixels));
  }
  QString root;
  EXPECT_FALSE(
      ElementsIn(Installed("share/icons/hicolor/scalable/apps/varnoka.svg"), "rect", &root).isEmpty());
  EXPECT_EQ(root, "svg");
}

TEST_F(InstallTreeTest, DataFilesHaveTheirOwnMimeType) {
  const QString xml = Installed("share/mime/packages/varnoka.xml");
  const QList<QXmlStreamAttributes> types = ElementsIn(xml, "mime-type");
  // Fatal, because the next line reads the first element.
  ASSERT_EQ(types.size(), 1);
  EXPECT_EQ(types[0].value("type"), QStringLiteral("application/x-varnoka-data"));
  const QList<QXmlStreamAttributes> globs = ElementsIn(xml, "glob");
  ASSERT_EQ(globs.size(), 1);
  EXPECT_EQ(globs[0].value("pattern"), QStringLiteral("*.dat"));

  // The desktop's own reader of the file, when installed, checks it against the schema.
  const QString updater = QStandardPaths::findExecutable("update-mime-database");
  if (updater.isEmpty()) return;
  QString complaints;
  // The updater writes its results into the installed folder, which is why globs2 can be read
  // below.
  EXPECT_EQ(RunProgram(updater, {Installed("share/mime")}, &complaints), 0) << complaints.toStdString();
  // Lines there read weight:type:pattern; starting the match at the colon leaves the weight open.
  EXPECT_TRUE(ReadBytes(Installed("share/mime/globs2")).contains(":application/x-varnoka-data:*.dat"));
}

}  // namespace
}  // namespace varnoka
