#include "desktop/widgets/text_file_writer.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>

#include "core/text/errors.h"

namespace varnoka {
namespace {

constexpr char kWriteError[] = "ストリームへの書き込みエラー";

// The system's reason in Japanese for a failure of writing; nothing for an unusual one.
std::optional<QString> WriteFailureReason(int error) {
  switch (error) {
    case EROFS:
      return QStringLiteral("読み取り専用の場所には保存できません");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("ディスクに十分な空き領域がありません");
    case EFBIG:
      return QStringLiteral("ファイルが大きすぎます");
    default:
      return std::nullopt;
  }
}

// The system's reason in Japanese for the usual failures; the system's own text otherwise.
QString CreateFailureReason(int error, const QSaveFile& file) {
  if (const std::optional<QString> reason = WriteFailureReason(error)) return *reason;
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("指定されたパスが見つかりません");
    case EACCES:
    case EPERM:
      return QStringLiteral("アクセスが拒否されました");
    case EISDIR:
      return QStringLiteral("同じ名前のフォルダーがあります");
    case ENAMETOOLONG:
      return QStringLiteral("ファイル名が長すぎます");
    case ELOOP:
      return QStringLiteral("シンボリックリンクが循環しています");
    default:
      return file.errorString();
  }
}

[[noreturn]] void RaiseCreateFailure(const QString& path, int error, const QSaveFile& file) {
  const QString message =
      QStringLiteral("ファイル \"%1\" を作成できません。%2").arg(path, CreateFailureReason(error, file));
  throw InOutError(message.toStdString());
}

// A write that failed: a full disk or a size limit says so, anything else the stream's error.
[[noreturn]] void RaiseWriteFailure(int error) {
  const std::optional<QString> reason = WriteFailureReason(error);
  throw InOutError(reason ? reason->toStdString() : kWriteError);
}

// The bytes written whole into a temporary file next to `path`, which replaces the target only at
// Commit; the temporary file goes when the QSaveFile is destroyed uncommitted.
std::unique_ptr<QSaveFile> WrittenAside(const QString& path, std::string_view bytes) {
  auto file = std::make_unique<QSaveFile>(path);
  // A read-only file is refused with the reason writing into it would give.
  const QFileInfo target(path);
  // Qt refuses a folder without setting errno.
  if (target.isDir()) RaiseCreateFailure(path, EISDIR, *file);
  if (target.exists() && !target.isWritable()) RaiseCreateFailure(path, EACCES, *file);
  errno = 0;
  if (!file->open(QIODevice::WriteOnly)) RaiseCreateFailure(path, errno, *file);
  // A short count is how a full disk or a size limit shows.
  const auto size = static_cast<qint64>(bytes.size());
  errno = 0;
  if (file->write(bytes.data(), size) != size || !file->flush()) RaiseWriteFailure(errno);
  return file;
}

void Commit(QSaveFile& file, const QString& path) {
  errno = 0;
  if (!file.commit()) {
    if (file.error() == QFileDevice::RenameError) RaiseCreateFailure(path, errno, file);
    RaiseWriteFailure(errno);
  }
}

}  // namespace

void WriteFileReplacing(const QString& path, std::string_view bytes) {
  Commit(*WrittenAside(path, bytes), path);
}

void WriteFilesReplacing(const std::vector<std::pair<QString, QByteArray>>& files) {
  std::vector<std::unique_ptr<QSaveFile>> written;
  for (const auto& [path, bytes] : files)
    written.push_back(
        WrittenAside(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
  for (std::size_t i = 0; i < files.size(); ++i) Commit(*written[i], files[i].first);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace varnoka
