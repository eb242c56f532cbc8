#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace varnoka {

// Reads a text file line by line: a line ends at LF or CR LF and is returned without its end.
// Lines are the file's own bytes, in the system's 8-bit code page (Shift-JIS).
class TextFileReader {
 public:
  // Opens the file; raises InOutError with a Japanese message ("ファイルが見つかりません" for a
  // missing file) when it cannot be opened for reading.
  explicit TextFileReader(const std::string& path);

  // Reads the next line into `line`; returns false at the end of the file. A read error raises
  // InOutError.
  bool ReadLine(std::string& line);

  // The rest of the file's bytes at once. A read error raises InOutError.
  std::string ReadAll();

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string path_;
};

// Whether every byte is ASCII, the same in Shift-JIS and UTF-8.
bool IsAscii(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF). Text in Shift-JIS with any character beyond ASCII practically never is.
bool IsUtf8(std::string_view text);

// Shift-JIS (code page 932) bytes to UTF-8 for display; bytes that do not decode become U+FFFD.
// ASCII text is returned unchanged without conversion cost.
std::string ShiftJisToUtf8(std::string_view bytes);

// UTF-8 to Shift-JIS bytes; a character the code page cannot hold becomes "?".
std::string Utf8ToShiftJis(std::string_view text);

}  // namespace varnoka
