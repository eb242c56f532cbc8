/*
 * Reads data files either through a buffered stream, by line or as a whole, or as a read-only
 * memory mapping, and tests raw bytes for ASCII and UTF-8. Failures to open, read or map surface
 * as InOutError, with the open errors worded by one shared function. The byte tests hold no state
 * and work on any view, including the one a mapping hands out.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/errors.h"

namespace varnoka {
namespace {

constexpr std::size_t kReadBufferSize = 64 * 1024;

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

// fopen succeeds on a folder under Linux; reading it would only fail later.
bool IsFolder(std::FILE* file) {
  // A failed fstat counts as "not a folder", so that the later read reports the error.
  struct stat status {};
  return fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
}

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

TextFileReader::TextFileReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")), path_(path) {
  if (!file_) throw InOutError(OpenFailureMessage(errno));
  if (IsFolder(file_.get())) throw InOutError(kFolder);
  // The buffer must be set before the first read from the stream.
  std::setvbuf(file_.get(), nullptr, _IOFBF, kReadBufferSize);
}

bool TextFileReader::ReadLine(std::string& line) {
  line.clear();
  std::FILE* const file = file_.get();
  // An int, not a char, so that the byte 0xFF stays distinct from EOF.
  int c = 0;
  while ((c = getc_unlocked(file)) != EOF && c != '\n') line += static_cast<char>(c);
  if (std::ferror(file)) throw InOutError(kReadFailure);
  if (c == '\n') {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  // A last line without a line feed still counts: "a\r\nb" gives "a", then "b", then false. A file
  // ending in a line feed yields no extra empty line.
  return !line.empty();
}

std::string TextFileReader::ReadAll() {
  std::FILE* const file = file_.get();
  std::string bytes;
  struct stat status {};
  // The size only saves reallocations; the loop below reads to the end whatever fstat said.
  if (fstat(fileno(file), &status) == 0 && status.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  char block[kReadBufferSize];
  std::size_t read = 0;
  while ((read = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, read);
  if (std::ferror(file)) throw InOutError(kReadFailure);
  return bytes;
}

MappedFile::MappedFile(const std::string& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) throw InOutError(OpenFailureMessage(errno));
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) throw InOutError(kReadFailure);
  if (S_ISDIR(status.st_mode)) throw InOutError(kFolder);
  if (!S_ISREG(status.st_mode)) throw InOutError("通常のファイルではないので読み込めません");
  size_ = static_cast<std::size_t>(status.st_size);
  // mmap rejects a length of zero, so an empty file keeps a null address and Bytes() returns an
  // empty view.
  if (size_ == 0) return;
  // The mapping outlives the descriptor, which closes at the end of this constructor.
  void* const address = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.Get(), 0);
  if (address == MAP_FAILED) throw InOutError(kReadFailure);
  address_ = static_cast<const char*>(address);
}

MappedFile::~MappedFile() {
  if (address_) munmap(const_cast<char*>(address_), size_);
}

// 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass U+10FFFF, so these
// give 1, as do the continuation bytes 0x80 to 0xBF.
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
    // memcpy reads the word at any alignment. Byte order does not matter, since only the top bit
    // of each byte is tested.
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
    // Length 1 for a byte beyond ASCII means that it cannot start a sequence.
    if (length == 1 && lead >= 0x80) return false;
    if (i + length > text.size()) return false;
    // For an ASCII byte the index stays at i, so nothing past the end is read.
    const auto second = static_cast<unsigned char>(text[i + (length > 1)]);
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    const bool second_in_range = length == 1 || (lead == 0xE0   ? second >= 0xA0
                                                 : lead == 0xED ? second <= 0x9F
                                                 : lead == 0xF0 ? second >= 0x90
                                                 : lead == 0xF4 ? second <= 0x8F
                                                                : true);
    if (!second_in_range) return false;
    // Every following byte must have the form 10xxxxxx: E3 81 82 passes as one character, while E3
    // 81 41 fails at its third byte.
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace varnoka
