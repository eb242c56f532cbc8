#include "platform/text_file.h"

#include <iconv.h>
#include <sys/stat.h>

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

// fopen succeeds on a folder under Linux; reading it would only fail later.
bool IsFolder(std::FILE* file) {
  struct stat status {};
  return fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
}

// One iconv conversion direction, opened on first use and closed at exit.
class Converter {
 public:
  Converter(const char* to_code, const char* from_code) : handle_(iconv_open(to_code, from_code)) {
    if (handle_ == kInvalidHandle) throw PlatformError("文字コードを変換できません");
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `input`; each input sequence that fails to convert is skipped (`skip_length` gives its
  // byte count) and replaced by `replacement`.
  template <typename SkipLength>
  std::string Convert(std::string_view input, std::string_view replacement, SkipLength skip_length) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::string output(input.size() * 2 + replacement.size(), '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t in_left = input.size();
    std::size_t out_used = 0;
    while (in_left > 0) {
      char* out = output.data() + out_used;
      std::size_t out_left = output.size() - out_used;
      const std::size_t result = iconv(handle_, &in, &in_left, &out, &out_left);
      out_used = output.size() - out_left;
      if (result != kFailure) break;
      if (errno == E2BIG || out_left < replacement.size()) {
        output.resize(output.size() * 2);
        continue;
      }
      output.replace(out_used, replacement.size(), replacement);
      out_used += replacement.size();
      const std::size_t skipped = std::min(skip_length(*in), in_left);
      in += skipped;
      in_left -= skipped;
    }
    output.resize(out_used);
    return output;
  }

 private:
  static inline const iconv_t kInvalidHandle = reinterpret_cast<iconv_t>(-1);
  static constexpr std::size_t kFailure = static_cast<std::size_t>(-1);
  iconv_t handle_;
};

// Length of the UTF-8 sequence a lead byte starts; 1 for a byte that cannot start one.
std::size_t Utf8SequenceLength(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xF0 && byte <= 0xF4) return 4;
  if (byte >= 0xE0) return byte <= 0xEF ? 3 : 1;
  if (byte >= 0xC2) return 2;
  return 1;
}

}  // namespace

TextFileReader::TextFileReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")), path_(path) {
  if (!file_) throw InOutError(OpenFailureMessage(errno));
  if (IsFolder(file_.get())) throw InOutError("フォルダーはデータファイルとして開けません");
  std::setvbuf(file_.get(), nullptr, _IOFBF, kReadBufferSize);
}

bool TextFileReader::ReadLine(std::string& line) {
  line.clear();
  std::FILE* const file = file_.get();
  int c = 0;
  while ((c = getc_unlocked(file)) != EOF && c != '\n') line += static_cast<char>(c);
  if (std::ferror(file)) throw InOutError("ファイルの読み込みに失敗しました");
  if (c == '\n') {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  return !line.empty();
}

std::string TextFileReader::ReadAll() {
  std::FILE* const file = file_.get();
  std::string bytes;
  struct stat status {};
  if (fstat(fileno(file), &status) == 0 && status.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  char block[kReadBufferSize];
  std::size_t read = 0;
  while ((read = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, read);
  if (std::ferror(file)) throw InOutError("ファイルの読み込みに失敗しました");
  return bytes;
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

std::string ShiftJisToUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  static Converter decoder("UTF-8", "CP932");
  return decoder.Convert(bytes, "\uFFFD", [](char) -> std::size_t { return 1; });
}

std::string Utf8ToShiftJis(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  static Converter encoder("CP932", "UTF-8");
  return encoder.Convert(text, "?", Utf8SequenceLength);
}

}  // namespace varnoka
