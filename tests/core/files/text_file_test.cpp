#include "core/files/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/text/errors.h"
#include "core/text/utf16.h"
#include "support/temporary_folder.h"

namespace varnoka {
namespace {

using namespace std::string_literals;

class ReadRegularFileTest : public testing::Test {
 protected:
  std::string WriteFile(const std::string& bytes) {
    const std::string path = folder_.FilePath("data.txt");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // A file of `size` bytes that takes no room on the disk: its last byte written, nothing before it
  // (Emscripten's truncate loses sizes past 2 GiB).
  std::string SparseFile(std::uint64_t size) {
    const std::string path = folder_.FilePath("sparse.txt");
    std::ofstream file(path, std::ios::binary);
    file.seekp(static_cast<std::streamoff>(size - 1));
    file.put('\n');
    return path;
  }

  static std::string ErrorMessage(const std::string& path) {
    try {
      ReadRegularFile(path);
    } catch (const InOutError& error) {
      return error.what();
    }
    return "read";
  }

  TemporaryFolder folder_;
};

TEST_F(ReadRegularFileTest, ReadsTheBytesOfAFile) {
  for (const std::string& bytes : {""s, "1\r\n2"s, "a\0b"s, std::string(200'000, '7')})
    EXPECT_EQ(ReadRegularFile(WriteFile(bytes)), bytes);
}

// A named pipe would block an ordinary open until a writer comes; a device never ends.
TEST_F(ReadRegularFileTest, ExplainsWhyAFileCannotBeRead) {
  std::vector<std::pair<std::string, std::string>> cases = {
      {"/dev/zero", "通常のファイルではないので読み込めません"},
      {folder_.Path().string(), "フォルダーはデータファイルとして開けません"},
      {folder_.FilePath("missing.txt"), "ファイルが見つかりません"},
      {WriteFile("1\n") + "/inside", "ファイルが見つかりません"},
      // Reading this process's memory at address 0 fails with an I/O error.
      {"/proc/self/mem", "ファイルの読み込みに失敗しました"},
      {SparseFile(kMaxFileBytes + 1), "ファイルが大きすぎて読み込めません"},
  };
  // Permissions do not stop the superuser.
  if (geteuid() != 0) {
    const std::string locked = WriteFile("1\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    cases.push_back({locked, "ファイルにアクセスできません"});
  }
  for (const auto& [path, message] : cases) EXPECT_EQ(ErrorMessage(path), message) << path;
}

TEST_F(ReadRegularFileTest, ExplainsWhyAPipeOrAnOverlongNameCannotBeRead) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP()
      << "Node's file system makes a named pipe a regular file and finds no file of an overlong name";
#endif
  const std::string pipe = folder_.FilePath("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ErrorMessage(pipe), "通常のファイルではないので読み込めません");
  EXPECT_EQ(ErrorMessage(folder_.FilePath(std::string(300, 'n'))), "ファイルを開けません");
}

TEST(Utf16Test, DecodesBothByteOrdersAndFindsTheFaultyLine) {
  const struct {
    std::string little_endian;
    std::string utf8;
    std::size_t unreadable_line;
  } cases[] = {
      {""s, "", 0},
      {"1\0\r\0\n\0"s, "1\r\n", 0},
      {"\xab\x8e\x77\x95"s, "身長", 0},
      {"\x3d\xd8\x00\xde"s, "😀", 0},        // a surrogate pair
      {"1\0\r\0\n\0\x00\xd8\n\0"s, "", 2},  // a lone high surrogate
      {"1\0\r\0\r\0\x00\xdc"s, "", 3},      // a lone low surrogate after lone CRs
      {"1\0\n\0\x3d\xd8"s, "", 2},          // a high surrogate at the end
      {"1\0\n\0\n\0"
       "2"s,
       "", 3},  // an odd byte count
  };
  for (const auto& c : cases) {
    std::string big_endian = c.little_endian;
    for (std::size_t i = 0; i + 1 < big_endian.size(); i += 2) std::swap(big_endian[i], big_endian[i + 1]);
    for (const auto& [bytes, order] :
         {std::pair{c.little_endian, std::endian::little}, std::pair{big_endian, std::endian::big}}) {
      const Utf16Decoding decoded = DecodeUtf16(bytes, order);
      EXPECT_EQ(decoded.utf8, c.utf8) << testing::PrintToString(bytes);
      EXPECT_EQ(decoded.unreadable_line, c.unreadable_line) << testing::PrintToString(bytes);
    }
  }
}

// Shift-JIS bytes and their UTF-8 text, equal in both directions.
struct Encoding {
  std::string shift_jis;
  std::string utf8;
};

const Encoding kEncodings[] = {
    {"", ""},
    {"abc 1.5\t-2", "abc 1.5\t-2"},
    {"\x82\xa0", "あ"},
    {"\x93\xfa\x96\x7b\x8c\xea: 12", "日本語: 12"},
    {"\xb1\xb2", "ｱｲ"},
    // Characters of code page 932 that plain Shift-JIS maps otherwise or lacks.
    {"\x81\x60\x87\x40\x81\x7c", "～①－"},
    // Characters it holds twice are written with one code: IBM's, before NEC's selection of them.
    {"\xfa\x5c\x81\xe6\x87\x54", "纊∵Ⅰ"},
    // Control bytes are characters of their own, whatever surrounds them.
    {"\x1a\x82\xa0\x1c\x7f", "\x1aあ\x1c\x7f"},
};

// A data file is read as UTF-8 only when all of it is well-formed UTF-8.
TEST(EncodingTest, TellsAsciiAndWellFormedUtf8) {
  const struct {
    std::string bytes;
    bool ascii;
    bool utf8;
  } cases[] = {
      {"", true, true},
      {"12.5\r\n-3\r\n with eight-byte words and a tail", true, true},
      {"身長\n１５２．３\n😀", false, true},
      {"\x90\x67\x92\xb7\r\n\x82\x50", false, false},  // Shift-JIS
      {"ascii words then one Latin-1 byte \xe9", false, false},
      {"\xe3\x81", false, false},          // cut short
      {"\xc0\xaf", false, false},          // overlong "/"
      {"\xed\xa0\x80", false, false},      // surrogate
      {"\xf4\x90\x80\x80", false, false},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsAscii(c.bytes), c.ascii) << testing::PrintToString(c.bytes);
    EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << testing::PrintToString(c.bytes);
  }
}

TEST(ShiftJisTest, ConvertsBothWays) {
  for (const Encoding& e : kEncodings) {
    EXPECT_EQ(ShiftJisToUtf8(e.shift_jis).value(), e.utf8);
    EXPECT_EQ(Utf8ToShiftJis(e.utf8), e.shift_jis);
  }
}

TEST(ShiftJisTest, ConvertsLongTexts) {
  std::string shift_jis;
  std::string utf8;
  for (int i = 0; i < 100'000; ++i) {
    shift_jis += "\xb1";
    utf8 += "ｱ";
  }
  EXPECT_EQ(ShiftJisToUtf8(shift_jis).value(), utf8);
  EXPECT_EQ(Utf8ToShiftJis(utf8), shift_jis);
}

// A byte that is not Shift-JIS is reported, never shown as "�".
TEST(ShiftJisTest, RefusesUndecodableBytes) {
  for (const std::string bytes :
       {"\x82", "a\x82", "\x82\xa0\xa0\x82\xa0", "\x80\xff", "\x82\r\n1", "\x82\xa0\x80", "\xfd\x82\xa0"})
    EXPECT_EQ(ShiftJisToUtf8(bytes), std::nullopt) << testing::PrintToString(bytes);
}

TEST(ShiftJisTest, ReplacesUnencodableCharacters) {
  const Encoding cases[] = {
      {"a?b", "a€b"},
      {"?", "😀"},
      {"\x82\xa0?\x82\xa0", "あ한あ"},
      {"?1",
       "\xff"
       "1"},
      {"\x82\xa0?", "あ\xe3\x81"},
  };
  for (const Encoding& c : cases) EXPECT_EQ(Utf8ToShiftJis(c.utf8), c.shift_jis) << c.utf8;
}

// Characters the code page lacks but has a look-alike of, as Japanese Windows writes them.
TEST(ShiftJisTest, WritesLookAlikes) { EXPECT_EQ(Utf8ToShiftJis("〜¥−"), "\x81\x60\x5c\x81\x7c"); }

}  // namespace
}  // namespace varnoka
