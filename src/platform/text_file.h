#pragma once

#include <cstdio>
#include <memory>
#include <optional>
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

// The bytes of a regular file, mapped read-only: the system pages them in as they are read and can
// drop them again, so a large file costs no copy of itself.
class MappedFile {
 public:
  // Maps the file; raises InOutError with a Japanese message when it cannot be opened (as
  // TextFileReader's) and "通常のファイルではないので読み込めません" for what is not a regular file (a
  // named pipe, a device), which is never waited for or read.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return {address_, address_ ? size_ : 0}; }

 private:
  const char* address_ = nullptr;
  std::size_t size_ = 0;
};

// Whether every byte is ASCII, the same in Shift-JIS and UTF-8.
bool IsAscii(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF). Text in Shift-JIS with any character beyond ASCII practically never is.
bool IsUtf8(std::string_view text);

// Length of the UTF-8 sequence a lead byte starts; 1 for a byte that cannot start one.
std::size_t Utf8SequenceLength(char lead);

// The Shift-JIS conversions below are served by the platform's converter: iconv in the native build
// (shift_jis_iconv.cpp), the browser's TextDecoder in the web build. Both are safe to call from
// several threads at once.

// Shift-JIS (code page 932) bytes as UTF-8; nothing when a byte sequence is not Shift-JIS. ASCII
// text is returned unchanged without conversion cost.
std::optional<std::string> ShiftJisToUtf8(std::string_view bytes);

// UTF-8 to Shift-JIS bytes; a character the code page cannot hold becomes "?".
std::string Utf8ToShiftJis(std::string_view text);

}  // namespace varnoka
