#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace varnoka {

// Creates or replaces the file at `path` with `bytes`. The bytes go to a temporary file in the same
// folder that replaces the target only once everything was written, so a failed save never leaves a
// half-written file behind and the previous file stays whole. Raises InOutError: "ファイル "<path>" を
// 作成できません。<reason>" (the reason in Japanese) when the file cannot be created; when writing
// fails, the reason alone for a full disk ("ディスクに十分な空き領域がありません"), a size limit
// ("ファイルが大きすぎます") or a read-only place, "ストリームへの書き込みエラー" for any other.
void WriteFileReplacing(const QString& path, std::string_view bytes);
inline void WriteFileReplacing(const QString& path, const QByteArray& bytes) {
  WriteFileReplacing(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Writes every file as WriteFileReplacing does, all or none: each is written whole beside its target
// first, and only then do they replace their targets, so that a failure leaves every target as it was.
void WriteFilesReplacing(const std::vector<std::pair<QString, QByteArray>>& files);

// Makes a write past the file-size limit fail (EFBIG), as a full disk does, so that the save reports
// it; by default the system ends the process with SIGXFSZ and the pupil's unsaved text is lost.
void IgnoreFileSizeSignal();

}  // namespace varnoka
