// The Shift-JIS conversions of text_file.h, served by iconv in the native build.

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "core/text/errors.h"
#include "core/files/text_file.h"

namespace varnoka {
namespace {

// One iconv conversion direction, opened on first use in each thread and closed when it ends: the
// two threads that read a large file decode at once.
class Converter {
 public:
  Converter(const char* to_code, const char* from_code) : handle_(iconv_open(to_code, from_code)) {
    if (handle_ == kInvalidHandle) throw PlatformError("文字コードを変換できません");
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `input`; nothing when a sequence fails to convert.
  std::optional<std::string> Convert(std::string_view input) {
    return Convert(input, [](std::string&, const char*&, std::size_t&) { return false; });
  }

  // Converts `input`; each input sequence that fails to convert is skipped (`skip_length` gives its
  // byte count) and replaced by `replacement`.
  template <typename SkipLength>
  std::string Convert(std::string_view input, std::string_view replacement, SkipLength skip_length) {
    return *Convert(input, [&](std::string& output, const char*& in, std::size_t& in_left) {
      output += replacement;
      const std::size_t skipped = std::min(skip_length(*in), in_left);
      in += skipped;
      in_left -= skipped;
      return true;
    });
  }

 private:
  // `recover(output, in, in_left)` handles an input sequence that fails to convert: it moves past it
  // and answers true, or answers false to give up.
  template <typename Recover>
  std::optional<std::string> Convert(std::string_view input, Recover recover) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::string output(input.size() * 2 + 4, '\0');
    const char* in = input.data();
    std::size_t in_left = input.size();
    std::size_t out_used = 0;
    while (in_left > 0) {
      char* out = output.data() + out_used;
      std::size_t out_left = output.size() - out_used;
      const std::size_t result = iconv(handle_, const_cast<char**>(&in), &in_left, &out, &out_left);
      out_used = output.size() - out_left;
      if (result != kFailure) break;
      if (errno == E2BIG) {
        output.resize(output.size() * 2);
        continue;
      }
      output.resize(out_used);
      if (!recover(output, in, in_left)) return std::nullopt;
      out_used = output.size();
      output.resize(out_used + in_left * 2 + 4);
    }
    output.resize(out_used);
    return output;
  }

  static inline const iconv_t kInvalidHandle = reinterpret_cast<iconv_t>(-1);
  static constexpr std::size_t kFailure = static_cast<std::size_t>(-1);
  iconv_t handle_;
};

}  // namespace

std::optional<std::string> ShiftJisToUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  thread_local Converter decoder("UTF-8", "CP932");
  return decoder.Convert(bytes);
}

std::string Utf8ToShiftJis(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  thread_local Converter encoder("CP932", "UTF-8");
  return encoder.Convert(text, "?", Utf8SequenceLength);
}

}  // namespace varnoka
