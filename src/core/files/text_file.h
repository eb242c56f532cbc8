#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/load_progress.h"

namespace varnoka {

// A file beyond what can be read at all: past kMaxFileBytes, or past the memory of the device.
inline constexpr char kFileTooLargeMessage[] = "ファイルが大きすぎて読み込めません";

// The most bytes a data file may have: 4 GiB, more than any file of 100 million values needs; with
// 32-bit memory addresses (WebAssembly), 2 GiB less one byte, so that a file's size and its doubling
// while it is read stay within std::size_t.
inline constexpr std::uint64_t kMaxFileBytes =
    std::min<std::uint64_t>(std::uint64_t{1} << 32, std::numeric_limits<std::size_t>::max() / 2);

// The bytes of a regular file, read whole into memory (not mapped: a file cut short while it is read
// must end in a message, not in a crash). Raises InOutError with a Japanese message when the file
// cannot be opened ("ファイルが見つかりません" for a missing file),
// "通常のファイルではないので読み込めません" for what is not a regular file (a named pipe, a device), which
// is never waited for or read, "ファイルが大きすぎて読み込めません" beyond kMaxFileBytes, and
// "ファイルの読み込みに失敗しました" when reading fails. With a progress, the read is its stage over the
// file's size, advanced every few MB, and stops with LoadCancelled once the progress is cancelled.
std::string ReadRegularFile(const std::string& path, LoadProgress* progress = nullptr);

// Whether every byte is ASCII, the same in Shift-JIS and UTF-8.
bool IsAscii(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF). Text in Shift-JIS with any character beyond ASCII practically never is.
bool IsUtf8(std::string_view text);

// Length of the UTF-8 sequence a lead byte starts; 1 for a byte that cannot start one.
std::size_t Utf8SequenceLength(char lead);

// The Shift-JIS conversions below are served by the platform's converter: iconv in the native build
// (shift_jis_iconv.cpp), the browser's TextDecoder in the WebAssembly build
// (shift_jis_text_decoder.cpp). Both are safe to call from several threads at once.

// Shift-JIS (code page 932) bytes as UTF-8; nothing when a byte sequence is not Shift-JIS. ASCII
// text is returned unchanged without conversion cost.
std::optional<std::string> ShiftJisToUtf8(std::string_view bytes);

// UTF-8 to Shift-JIS bytes; a character the code page cannot hold becomes "?".
std::string Utf8ToShiftJis(std::string_view text);

}  // namespace varnoka
