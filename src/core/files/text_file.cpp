#include "core/files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "core/text/errors.h"

namespace varnoka {
namespace {

constexpr std::size_t kReadBufferSize = 64 * 1024;
// The most bytes one read asks for, so that a progress advances and a cancel is heard every few MB.
constexpr std::size_t kReadChunk = std::size_t{4} << 20;

std::string OpenFailureMessage(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "ファイルが見つかりません";
    case EACCES:
    case EPERM:
      return "ファイルにアクセスできません";
    default:
      return "ファイルを開けません";
  }
}

constexpr char kReadFailure[] = "ファイルの読み込みに失敗しました";
constexpr char kFolder[] = "フォルダーはデータファイルとして開けません";

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

std::string ReadRegularFile(const std::string& path, LoadProgress* progress) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) throw InOutError(OpenFailureMessage(errno));
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) throw InOutError(kReadFailure);
  if (S_ISDIR(status.st_mode)) throw InOutError(kFolder);
  if (!S_ISREG(status.st_mode)) throw InOutError("通常のファイルではないので読み込めません");
  if (static_cast<std::uint64_t>(status.st_size) > kMaxFileBytes) throw InOutError(kFileTooLargeMessage);
  // The size is a first guess only: a file of the system's (under /proc) says 0, and a file may grow.
  if (progress) progress->BeginStage(static_cast<std::uint64_t>(status.st_size));
  std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (bytes.size() > kMaxFileBytes) throw InOutError(kFileTooLargeMessage);
      bytes.resize(std::max<std::size_t>(bytes.size() * 2, kReadBufferSize));
    }
    const ssize_t read_now = read(file.Get(), bytes.data() + used, std::min(bytes.size() - used, kReadChunk));
    if (read_now < 0 && errno == EINTR) continue;
    if (read_now < 0) throw InOutError(kReadFailure);
    if (read_now == 0) break;
    used += static_cast<std::size_t>(read_now);
    if (progress) progress->Advance(static_cast<std::uint64_t>(read_now));
  }
  bytes.resize(used);
  if (progress) progress->FinishStage();
  return bytes;
}

std::size_t Utf8SequenceLength(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xF0 && byte <= 0xF4) return 4;
  if (byte >= 0xE0) return byte <= 0xEF ? 3 : 1;
  if (byte >= 0xC2) return 2;
  return 1;
}

bool IsAscii(std::string_view text) {
  // Eight bytes at a time: a whole data file is checked before its lines are read.
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + sizeof high <= text.size(); i += sizeof high) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, sizeof word);
    high |= word;
  }
  for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
  return (high & kHighBits) == 0;
}

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : Utf8SequenceLength(text[i]);
    if (length == 1 && lead >= 0x80) return false;
    if (i + length > text.size()) return false;
    const auto second = static_cast<unsigned char>(text[i + (length > 1)]);
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    const bool second_in_range = length == 1 || (lead == 0xE0   ? second >= 0xA0
                                                 : lead == 0xED ? second <= 0x9F
                                                 : lead == 0xF0 ? second >= 0x90
                                                 : lead == 0xF4 ? second <= 0x8F
                                                                : true);
    if (!second_in_range) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace varnoka
