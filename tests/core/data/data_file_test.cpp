#include "core/data/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <functional>
#include <mutex>
#include <tuple>

#include "core/data/data_survey.h"
#include "core/data/load_messages.h"
#include "core/text/errors.h"
#include "core/files/text_file.h"
#include "support/data_file_cases.h"
#include "support/temporary_folder.h"

namespace varnoka {
namespace {

// Bytes as a file holds them: UTF-16 with its byte-order mark.
std::string Utf16Bytes(std::u16string_view text, std::endian byte_order) {
  std::string bytes = byte_order == std::endian::little ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += byte_order == std::endian::little ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

// A chooser that takes the column of the given index and keeps what it was offered.
struct RecordingChooser {
  explicit RecordingChooser(std::size_t index) : pick(index) {}

  std::size_t pick;
  std::vector<ColumnPreview> offered;

  ColumnChooser Chooser() {
    return [this](const std::vector<ColumnPreview>& columns) {
      offered = columns;
      return std::optional(pick);
    };
  }
};

std::vector<std::string> NamesOf(const std::vector<ColumnPreview>& columns) {
  std::vector<std::string> names;
  for (const ColumnPreview& column : columns) names.push_back(column.name);
  return names;
}

DataFileContents Read(std::string_view bytes, const ColumnChooser& choose_column = {}) {
  return ReadDataBytes(bytes, choose_column).value();
}

// The message of the InputError that reading the bytes raises.
std::string ErrorOf(std::string_view bytes, std::size_t capacity = kMaxDataValues) {
  try {
    ReadDataBytes(bytes, {}, capacity);
  } catch (const InputError& error) {
    return error.what();
  }
  return "no error";
}

// The line that the BadLineError of reading the bytes names; 0 when they raise no such error.
std::size_t BadLineOf(std::string_view bytes) {
  try {
    ReadDataBytes(bytes, {});
  } catch (const BadLineError& error) {
    return error.Line();
  } catch (const InputError&) {
  }
  return 0;
}

class DataFileTest : public testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    const std::string path = directory_.FilePath("values.dat");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::vector<double> ValuesOf(const std::string& bytes) {
    return ReadDataFile(Write(bytes), {}).value().data.values;
  }

  TemporaryFolder directory_;
};

// Follows a load as a window would, keeping each share of it that it was told of, and cancels it once
// the share reaches `cancel_at`.
class WatchedProgress : public LoadProgress {
 public:
  explicit WatchedProgress(double cancel_at = 2) : LoadProgress(2), cancel_at_(cancel_at) {}

  std::vector<double> Shares() const {
    const std::lock_guard lock(mutex_);
    return shares_;
  }
  // How many distinct shares strictly between `from` and `to` were told.
  std::size_t SharesBetween(double from, double to) const {
    std::vector<double> inside;
    for (const double share : Shares())
      if (share > from && share < to) inside.push_back(share);
    std::sort(inside.begin(), inside.end());
    return static_cast<std::size_t>(std::unique(inside.begin(), inside.end()) - inside.begin());
  }

 protected:
  void Advanced() override {
    const double share = Fraction();
    {
      const std::lock_guard lock(mutex_);
      shares_.push_back(share);
    }
    if (share >= cancel_at_) Cancel();
  }

 private:
  const double cancel_at_;
  mutable std::mutex mutex_;
  std::vector<double> shares_;
};

// 24 MB of values, one a line or in the second column of a CSV (surveyed first): large enough that the
// file's bytes and its values are each followed in several steps.
class LoadProgressTest : public DataFileTest {
 protected:
  static constexpr std::size_t kValues = 3'000'000;
  static std::string Lines(bool csv) {
    std::string bytes = csv ? "番号,身長\n" : "";
    for (std::size_t i = 0; i < kValues; ++i) bytes += csv ? "1,152.25\n" : "152.25\n";
    return bytes.substr(0, 24 << 20);
  }
};

TEST_F(LoadProgressTest, ALoadIsFollowedToItsEnd) {
  for (const bool csv : {false, true}) {
    SCOPED_TRACE(csv ? "CSV" : "lines");
    RecordingChooser second(1);
    WatchedProgress progress;
    const std::optional<DataFileContents> contents =
        ReadDataFile(Write(Lines(csv)), second.Chooser(), kMaxDataValues, &progress);
    ASSERT_TRUE(contents);
    EXPECT_GT(contents->data.values.size(), kValues / 2);
    EXPECT_GE(progress.SharesBetween(0, 0.5), 3u) << "the bytes read";
    EXPECT_GE(progress.SharesBetween(0.5, 1), 3u) << "the values read";
    EXPECT_EQ(progress.Shares().back(), 1.0);
    EXPECT_FALSE(progress.Cancelled());
  }
}

// 「中止」 stops the load wherever it is: while the bytes are read, while the values are, while a CSV is
// surveyed.
TEST_F(LoadProgressTest, ACancelledLoadStopsWhereverItIs) {
  const struct {
    bool csv;
    double cancel_at;
  } cases[] = {{false, 0.25}, {false, 0.75}, {true, 0.6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cancel_at);
    const std::string path = Write(Lines(c.csv));
    RecordingChooser second(1);
    WatchedProgress progress(c.cancel_at);
    EXPECT_THROW(ReadDataFile(path, second.Chooser(), kMaxDataValues, &progress), LoadCancelled);
    EXPECT_LT(progress.Shares().back(), c.cancel_at + 0.25);
  }
}

TEST_F(DataFileTest, ReadsTheFilesPupilsHave) {
  for (const DataFileCase& file : DataFileCases()) {
    SCOPED_TRACE(file.hazard);
    EXPECT_EQ(ValuesOf(file.bytes), file.values);
  }
}

// Lines show as the file has them; only those the general format would write otherwise are kept.
// Full-width lines show in their half-width form.
TEST(DataBytesTest, KeepsTheTextsOfLinesThatDifferFromTheGeneralFormat) {
  const LoadedData data =
      Read("170.5\n170.50\n 3\n9.0\n-0.25\n+4\n1e3\n0.00001\n１５２．３\n\u3000９．０\n").data;
  const std::vector<std::string> texts = {"170.5", "170.50", " 3",      "9.0",   "-0.25",
                                          "+4",    "1e3",    "0.00001", "152.3", "9.0"};
  ASSERT_EQ(data.values.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(data.Text(i), texts[i]);
  EXPECT_EQ(data.KeptTextCount(), 7u);
}

// The parts of read data give it back whole (every value and every text as the file has them); parts
// that do not fit together are refused rather than read out of their bounds.
TEST(LoadedDataTest, PartsGiveTheDataBackAndMustFitTogether) {
  const LoadedData data = Read("9.0\n1\n 3\n170.50\n2\n").data;
  const auto parts = [&] {
    return std::tuple(data.values, std::vector(data.KeptIndices().begin(), data.KeptIndices().end()),
                      std::vector(data.KeptEnds().begin(), data.KeptEnds().end()),
                      std::string(data.KeptChars()));
  };
  auto [values, indices, ends, chars] = parts();
  const LoadedData copy = LoadedData::FromParts(values, indices, ends, chars);
  ASSERT_EQ(copy.values, data.values);
  for (std::size_t i = 0; i < data.values.size(); ++i) EXPECT_EQ(copy.Text(i), data.Text(i));

  const struct {
    const char* what;
    std::function<void(std::vector<double>&, std::vector<std::uint32_t>&, std::vector<std::uint32_t>&,
                       std::string&)>
        spoil;
  } cases[] = {
      {"an index past the values", [](auto& v, auto&, auto&, auto&) { v.resize(3); }},
      {"indices not ascending", [](auto&, auto& i, auto&, auto&) { std::swap(i[0], i[1]); }},
      {"an end past the characters", [](auto&, auto&, auto&, auto& c) { c.pop_back(); }},
      {"ends falling", [](auto&, auto&, auto& e, auto&) { std::swap(e[0], e[1]); }},
      {"an index without its end", [](auto&, auto&, auto& e, auto&) { e.pop_back(); }},
  };
  for (const auto& c : cases) {
    auto [v, i, e, t] = parts();
    c.spoil(v, i, e, t);
    EXPECT_THROW(LoadedData::FromParts(v, i, e, t), InOutError) << c.what;
  }
}

// Cells and rows that are not data are left out and named; what is read says where it came from.
TEST(DataBytesTest, LeavesOutWhatIsNotDataAndSaysSo) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<double> values;
    std::string column_name;
    std::string unit;
    std::vector<std::string> warnings;
  } cases[] = {
      {"plain lines", "5\n6\n", {5, 6}, "", "", {}},
      {"tiny number", "1e-400\n5\n", {0, 5}, "", "", {}},
      {"unit of a header line", "身長(cm)\n150\n", {150}, "", "cm", {}},
      {"full-width parentheses", "記録（秒）\n8.5\n", {8.5}, "", "秒", {}},
      {"no unit", "記録 (50m)走\n8.5\n", {8.5}, "", "", {}},
      {"header naming a number", "50m走(秒)\n8.5\n", {8.5}, "", "秒", {}},
      {"headers naming numbers", "1組,2組\n5,6\n7,x\n", {5, 7}, "1組", "", {}},
      {"a class named by its grade and number", "3-1\n5\n", {5}, "", "", {}},
      {"mistyped first cell of a column",
       "15O\tA\n152\tB\n148\tC\n",
       {152, 148},
       "1列目",
       "",
       {"「1列目」の 1 個のセルは数ではないので除きました（1 行目「15O」）"}},
      {"missing cells",
       "名前,身長(cm)\nA,150\nB,欠席\nC,\nD,－\nE,148\nF,152\n",
       {150, 148, 152},
       "身長(cm)",
       "cm",
       {"「身長(cm)」の 2 個のセルは数ではないので除きました（3 行目「欠席」、5 行目「－」）"}},
      {"total row after plain lines",
       "5\n6\n7\n合計,480\n",
       {5, 6, 7},
       "",
       "",
       {"4 行目「合計」の行は集計なので除きました"}},
      {"total rows of a table",
       "名前\t点\nA\t5\nB\t6\n合　計\t11\n\"平均\"\t5.5\n",
       {5, 6},
       "点",
       "",
       {"集計の 2 行を除きました（4 行目「合　計」、5 行目「平均」）"}},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.what);
    const DataFileContents contents = Read(file.bytes);
    EXPECT_EQ(contents.data.values, file.values);
    EXPECT_EQ(contents.column_name, file.column_name);
    EXPECT_EQ(contents.unit, file.unit);
    EXPECT_EQ(contents.warnings, file.warnings);
  }
}

TEST(DataBytesTest, NamesTheFirstFiveMissingCellsAndCountsTheRest) {
  std::string bytes = "番号,記録\n";
  for (int i = 1; i <= 15; ++i)
    bytes += std::to_string(i) + "," + (i % 2 == 0 ? "欠" + std::to_string(i) : "9") + "\n";
  RecordingChooser second(1);
  const DataFileContents contents = Read(bytes, second.Chooser());
  EXPECT_EQ(contents.data.values.size(), 8u);
  EXPECT_EQ(contents.warnings,
            std::vector<std::string>{
                "「記録」の 7 個のセルは数ではないので除きました（3 行目「欠2」、5 行目「欠4」、"
                "7 行目「欠6」、9 行目「欠8」、11 行目「欠10」、ほか 2 個）"});
}

// A class list as a spreadsheet saves it: Shift-JIS, one pupil absent on the day of measuring.
TEST(DataBytesTest, ReadsTheChosenColumnOfAClassList) {
  std::string text = "出席番号,名前,身長,体重\r\n";
  for (int pupil = 1; pupil <= 30; ++pupil) {
    const std::string height = pupil == 5 ? "欠席" : std::to_string(140 + pupil);
    text += std::to_string(pupil) + ",生徒" + std::to_string(pupil) + "," + height + "," +
            std::to_string(30 + pupil) + "\r\n";
  }
  const std::string bytes = Utf8ToShiftJis(text);
  ASSERT_FALSE(IsUtf8(bytes));
  RecordingChooser heights(1);
  const DataFileContents contents = Read(bytes, heights.Chooser());

  EXPECT_EQ(NamesOf(heights.offered), (std::vector<std::string>{"出席番号", "身長", "体重"}));
  ASSERT_EQ(heights.offered.size(), 3u);
  EXPECT_TRUE(heights.offered[0].running_numbers);
  EXPECT_FALSE(heights.offered[1].running_numbers);
  EXPECT_EQ(heights.offered[1].first_values, (std::vector<std::string>{"141", "142", "143"}));
  EXPECT_EQ(contents.data.values.size(), 29u);
  EXPECT_EQ(contents.data.values[4], 146);
  EXPECT_EQ(contents.column_name, "身長");
  EXPECT_EQ(contents.warnings,
            std::vector<std::string>{"「身長」の 1 個のセルは数ではないので除きました（6 行目「欠席」）"});
  EXPECT_EQ(ErrorOf(bytes),
            "数の列が 3 個あります（1「出席番号」、2「身長」、3「体重」）。使う列を選んでください");
}

TEST(DataBytesTest, OffersTheDataColumnsByName) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;
    std::vector<bool> running;
  } cases[] = {
      {"header texts", "身長,体重,名前\n150.5,40,太郎\n148,,花子\n", {"身長", "体重"}, {false, false}},
      {"positions without a header", "1\tx\t10\n2\ty\t11\n4\tz\t12\n", {"1列目", "3列目"}, {false, true}},
      {"blank header cell", "\"身長\";\n1;10\n2;20\n", {"身長", "2列目"}, {true, false}},
      {"running numbers past a gap", "番号,点\n1,5\n,6\n3,7\n4,7\n", {"番号", "点"}, {false, false}},
      {"running numbers with a missing cell",
       "番号,点\n1,5\n2,6\n欠,7\n3,7\n",
       {"番号", "点"},
       {true, false}},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.what);
    RecordingChooser second(1);
    Read(file.bytes, second.Chooser());
    EXPECT_EQ(NamesOf(second.offered), file.names);
    std::vector<bool> running;
    for (const ColumnPreview& column : second.offered) running.push_back(column.running_numbers);
    EXPECT_EQ(running, file.running);
  }
  const auto cancel = [](const std::vector<ColumnPreview>&) { return std::optional<std::size_t>(); };
  EXPECT_FALSE(ReadDataBytes("1,2\n3,4\n", cancel));
}

TEST(DataBytesTest, ListsAtMostTenColumnsWhenNoneIsChosen) {
  std::string header;
  std::string row;
  for (int c = 1; c <= 200; ++c) {
    header += (c > 1 ? "," : "") + std::string("c") + std::to_string(c);
    row += (c > 1 ? "," : "") + std::to_string(c);
  }
  EXPECT_EQ(ErrorOf(header + "\n" + row + "\n"),
            "数の列が 200 "
            "個あります（1「c1」、2「c2」、3「c3」、4「c4」、5「c5」、6「c6」、7「c7」、8「c8」、9「c9」、"
            "10「c10」、ほか 190 個）。使う列を選んでください");
}

TEST(DataBytesTest, ReadsUtf16FromSpreadsheets) {
  const std::u16string text = u"名前\t身長\r\n太郎\t１５０\r\n花子\t148.5\r\n";
  for (const std::endian order : {std::endian::little, std::endian::big}) {
    const DataFileContents contents = Read(Utf16Bytes(text, order));
    EXPECT_EQ(contents.data.values, (std::vector<double>{150, 148.5}));
    EXPECT_EQ(contents.column_name, "身長");
  }
}

TEST(DataBytesTest, FilesThatDoNotLoadSayWhy) {
  const std::string long_line(100, 'x');
  const std::string digits(10'000'000, '9');
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
    std::size_t bad_line;  // the line a BadLineError names for the pupil to mend; 0 for another error
  } cases[] = {
      {"empty file", "", "データが入っていません", 0},
      {"blank lines only", "\r\n \r\n\u3000\r\n", "データが入っていません", 0},
      {"header only", "身長(cm)\n", "データが入っていません", 0},
      {"no number at all", "abc\ndef\n", "データが入っていません", 0},
      {"only totals", "合計\n", "データが入っていません", 0},
      {"not a number", "1\n2\nabc\n4\n", "3 行目の「abc」は数ではありません。", 3},
      {"two lines not numbers", "1\nabc\n2\n合計\nx\n",
       "次の 2 行は数ではありません: 2 行目「abc」、5 行目「x」。", 2},
      {"seven lines not numbers", "1\na\nb\nc\nd\ne\nf\ng\n",
       "数ではない行が 7 行あります: 2 行目「a」、3 行目「b」、4 行目「c」、5 行目「d」、6 行目「e」、ほか 2 "
       "行。",
       2},
      {"mistyped first line", "15O\n152\n160\n", "1 行目の「15O」は数ではありません。", 1},
      {"full-width mistyped first line", "１５Ｏ\n152\n", "1 行目の「１５Ｏ」は数ではありません。", 1},
      {"one line without its line ends", "152.3148.115O160.2",
       "1 行目の「152.3148.115O160.2」は数ではありません。", 1},
      {"too large and not a number", "1\n1e400\nJ\n",
       "次の 2 行は読み込めません（数ではないか、大きすぎる数です）: 2 行目「1e400」、3 行目「J」。", 2},
      {"every line counted", "身長\r\n\r\n1\r2\rx\n", "5 行目の「x」は数ではありません。", 5},
      {"Shift-JIS line", "1\r\n\x82\x50\x82\x60\r\n", "2 行目の「１Ａ」は数ではありません。", 2},
      {"too large", "1\n1e400\n", "2 行目の「1e400」は大きすぎて扱えません。", 2},
      {"too large first line", "1e400\n5\n6\n", "1 行目の「1e400」は大きすぎて扱えません。", 1},
      {"too large in a column", "名前,点\nA,5\nB,-1e999\n", "3 行目の「-1e999」は大きすぎて扱えません。", 3},
      {"a line of ten million digits", digits,
       "1 行目の「" + digits.substr(0, 64) + "…」は大きすぎて扱えません。", 1},
      {"long line", "1\n" + long_line + "\n",
       "2 行目の「" + long_line.substr(0, 64) + "…」は数ではありません。", 2},
      {"no data column", "a,b\n1,x\ny,3\n", "3 行目の「y」は数ではありません。", 3},
      {"not Shift-JIS", "1\r\n2\r\n3\x82\r\n", "3 行目に読めない文字があります", 0},
      {"a spreadsheet's own file", std::string("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0", 14) + "1\n2\n",
       "テキストファイルではないので読み込めません", 0},
      {"NUL bytes only", std::string(1000, '\0'), "テキストファイルではないので読み込めません", 0},
      {"undefined Shift-JIS byte in a header", "\xFF\xFF\r\n2\r\n", "1 行目に読めない文字があります", 0},
      {"UTF-16 lone surrogate", Utf16Bytes(u"1\r\n2\r\n\xD800\r\n", std::endian::little),
       "3 行目に読めない文字があります", 0},
      {"UTF-16 odd byte count", Utf16Bytes(u"1\n2\n3", std::endian::big) + "\x01",
       "3 行目に読めない文字があります", 0},
  };
  for (const auto& file : cases) {
    EXPECT_EQ(ErrorOf(file.bytes), file.message) << file.what;
    EXPECT_EQ(BadLineOf(file.bytes), file.bad_line) << file.what;
  }
}

// Where the comma is the decimal separator, "1.5" is no number but still no header: its line stops the
// load instead of vanishing.
TEST(DataBytesTest, AFirstLineOfDigitsIsNoHeaderWhateverTheSeparator) {
  for (const char* separator : {".", ","}) {
    CellReader reader(separator, TextEncoding::kAscii);
    EXPECT_TRUE(FindHeader("1.5\n2\n3\n", CellSplitter::WholeLines(), reader).cells.empty()) << separator;
    EXPECT_EQ(FindHeader("身長(cm)\n2\n", CellSplitter::WholeLines(), reader).line_number, 1u) << separator;
  }
}

// Past the limit a file is refused, never cut short.
TEST(DataBytesTest, RefusesMoreValuesThanTheLimit) {
  EXPECT_EQ(ErrorOf("1\r\n2.5\n\n-3\n4\n", 4), "no error");
  EXPECT_EQ(ErrorOf("1\r\n2.5\n\n-3\n4\n5\n", 4), "データが多すぎます。読み込めるのは 4 個までです。");
  EXPECT_EQ(ErrorOf("名前,点\na,1\nb,2\nc,3\n", 2), "データが多すぎます。読み込めるのは 2 個までです。");
  EXPECT_EQ(TooManyValuesMessage(kMaxDataValues), "データが多すぎます。読み込めるのは 1 億個までです。");
}

// The browser refuses a file from its size before reading it, stating the largest that loads there.
TEST(DataBytesTest, AFileTooLargeForTheDeviceStatesWhatLoads) {
  EXPECT_EQ(FileTooLargeForDeviceMessage(119),
            "ファイルが大きすぎて読み込めません。この端末で読み込めるのは 119 MB までのファイルです。");
}

TEST_F(DataFileTest, RefusesWhatIsNotARegularFile) {
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"/dev/zero", "通常のファイルではないので読み込めません"},
      {directory_.Path().string(), "フォルダーはデータファイルとして開けません"},
      {directory_.FilePath("missing.dat"), "ファイルが見つかりません"},
  };
  for (const auto& c : cases) {
    try {
      ReadDataFile(c.path, {});
      ADD_FAILURE() << c.path << " was read";
    } catch (const InOutError& error) {
      EXPECT_EQ(error.what(), c.message) << c.path;
    }
  }
}

TEST_F(DataFileTest, RefusesANamedPipe) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "Node's file system makes a named pipe a regular file";
#endif
  const std::string pipe = directory_.FilePath("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  try {
    ReadDataFile(pipe, {});
    ADD_FAILURE() << "the pipe was read";
  } catch (const InOutError& error) {
    EXPECT_STREQ(error.what(), "通常のファイルではないので読み込めません");
  }
}

// Files of a megabyte and more are read in two halves, side by side; where the data ends, and
// which line is reported, must not depend on where the halves meet.
TEST_F(DataFileTest, LargeFilesReadAsOneWhateverTheHalves) {
  constexpr std::size_t kLines = 400'000;  // 2.4 MB of "12.5\r\n"
  const auto file_with = [&](std::size_t at, const std::string& line) {
    std::string bytes;
    for (std::size_t i = 0; i < kLines; ++i)
      bytes += i == at ? line + "\r\n" : (i % 10 == 0 ? "3.0\r\n" : "12.5\r\n");
    return bytes;
  };
  const std::string path = Write(file_with(kLines, ""));
  const LoadedData all = ReadDataFile(path, {})->data;
  ASSERT_EQ(all.values.size(), kLines);
  EXPECT_EQ(all.Text(kLines - 10), "3.0");
  EXPECT_EQ(all.Text(kLines - 1), "12.5");
  EXPECT_EQ(all.KeptTextCount(), kLines / 10);
  EXPECT_THROW(ReadDataFile(path, {}, kLines - 1), InputError);

  for (const std::size_t at : {std::size_t{10}, kLines - 10}) {
    SCOPED_TRACE(at);
    EXPECT_EQ(ValuesOf(file_with(at, "")).size(), kLines - 1);
    EXPECT_EQ(ErrorOf(file_with(at, "abc")), std::to_string(at + 1) + " 行目の「abc」は数ではありません。");
    const DataFileContents total = Read(file_with(at, "平均,12.5"));
    EXPECT_EQ(total.data.values.size(), kLines - 1);
    EXPECT_EQ(total.data.Text(kLines - 2), "12.5");
    EXPECT_EQ(total.warnings,
              std::vector<std::string>{std::to_string(at + 1) + " 行目「平均」の行は集計なので除きました"});
  }
}

// A file opened for mending shows its text with LF line ends and is saved back in its own encoding,
// with the line end of its first line.
TEST(DataFileTextTest, DecodesEachEncodingAndWritesItBack) {
  const struct {
    const char* what;
    std::string bytes;
    std::string text;
    FileEncoding encoding;
    std::string saved;  // what saving the text unchanged writes; the bytes themselves when empty
  } cases[] = {
      {"Shift-JIS", "\x90\x67\x92\xB7\r\n1\r\nabc", "身長\n1\nabc", FileEncoding::kShiftJis, ""},
      {"Shift-JIS with LF", "\x90\x67\x92\xB7\n1\n", "身長\n1\n", FileEncoding::kShiftJis, ""},
      {"LF", "1\n2\n", "1\n2\n", FileEncoding::kUtf8, ""},
      {"a lone CR", "1\r2\r", "1\n2\n", FileEncoding::kUtf8, ""},
      {"one line keeps no line end", "15", "15", FileEncoding::kUtf8, ""},
      {"UTF-16 with LF", Utf16Bytes(u"1\n2", std::endian::little), "1\n2", FileEncoding::kUtf16LittleEndian,
       ""},
      {"ASCII reads as UTF-8", "1\r\n2\r\n", "1\n2\n", FileEncoding::kUtf8, ""},
      {"UTF-8", "身長\r\n１５０\r\n", "身長\n１５０\n", FileEncoding::kUtf8, ""},
      {"UTF-8 with its mark", "\xEF\xBB\xBF身長\r\n1", "身長\n1", FileEncoding::kUtf8WithMark, ""},
      {"UTF-16 little-endian", Utf16Bytes(u"身長\r\n😀1\r\n", std::endian::little), "身長\n😀1\n",
       FileEncoding::kUtf16LittleEndian, ""},
      {"UTF-16 big-endian", Utf16Bytes(u"1\r\n2", std::endian::big), "1\n2", FileEncoding::kUtf16BigEndian,
       ""},
      {"mixed: the first line's end", "1\n2\r3\r\n\r\n", "1\n2\n3\n\n", FileEncoding::kUtf8, "1\n2\n3\n\n"},
      {"end-of-file mark kept", "1\r\n\x1A", "1\n\x1A", FileEncoding::kUtf8, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DataFileText file = DecodeDataFile(c.bytes);
    EXPECT_EQ(file.text, c.text);
    EXPECT_EQ(file.encoding, c.encoding);
    EXPECT_EQ(DataFileBytes(file.text, file.encoding, file.line_end), c.saved.empty() ? c.bytes : c.saved);
  }
  EXPECT_EQ(DecodeDataFile("15").line_end, LineEnd::kCrLf);  // a new line typed into it ends in CR LF
}

// The editor and a load decode alike and name the same line: a UTF-8 file with one stray byte is named
// where the byte is, not at an earlier line of UTF-8 that is no Shift-JIS.
TEST(DataFileTextTest, BytesThatDoNotDecodeNameTheirLineAsALoadDoes) {
  const std::pair<std::string, std::string> cases[] = {
      {"1\r\n2\r\n3\x82\r\n4", "3 行目に読めない文字があります"},
      {"\xFF\xFF\r\n2\r\n", "1 行目に読めない文字があります"},
      {Utf16Bytes(u"1\r\n\xD800\r\n", std::endian::little), "2 行目に読めない文字があります"},
      {"\xEF\xBB\xBF身長\n152\n15\xFF\n", "3 行目に読めない文字があります"},
      {"体重\n50\n\n5\x80\n", "4 行目に読めない文字があります"},
  };
  for (const auto& [bytes, message] : cases) {
    try {
      DecodeDataFile(bytes);
      ADD_FAILURE() << "decoded: " << message;
    } catch (const InputError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
    EXPECT_EQ(ErrorOf(bytes), message);
  }
}

TEST(NotANumberLinesTest, ListsTheLinesThatKeepTypedDataFromLoading) {
  const struct {
    const char* typed;
    std::vector<std::size_t> numbers;
  } cases[] = {
      {"", {}},
      {"身長\n\n1\n2\n", {}},
      {"1\nabc\n\n-\n3", {2, 4}},
      {"abc\ndef", {}},  // no number at all
      {"名前\t身長\n太郎\t150\n花子\t148", {}},
      {"1\t2\n3\tx\ny\t4", {}},       // both columns are data columns: x and y are missing values
      {"1\tx\ny\t2", {2}},            // no data column: the first with the most numbers is at fault
      {"1\n1e400\n合計\nx", {2, 4}},  // a number too large keeps the data from loading; a total does not
      {"15O\n152\n148", {1}},         // a first line with a digit is a mistyped value, not a header
      {"１５Ｏ\n152", {1}},
      {"152.3148.115O160.2", {1}},  // values typed without Enter
      {"身長\n15O", {2}},           // no value loads
  };
  for (const auto& c : cases) {
    const NotANumberLines lines = FindNotANumberLines(c.typed);
    std::vector<std::size_t> numbers;
    for (const NotANumberLine& line : lines.first) numbers.push_back(line.number);
    EXPECT_EQ(numbers, c.numbers) << c.typed;
    EXPECT_EQ(lines.count, c.numbers.size()) << c.typed;
  }
  std::string many_lines = "1\n";
  for (int i = 0; i < 25; ++i) many_lines += "x\n";
  const NotANumberLines many = FindNotANumberLines(many_lines);
  EXPECT_EQ(many.count, 25u);
  ASSERT_EQ(many.first.size(), 10u);
  EXPECT_EQ(many.first.back().number, 11u);
  EXPECT_EQ(many.first.back().text, "x");
  // A line of a binary file is kept as far as a message quotes it, not copied whole.
  const NotANumberLines binary = FindNotANumberLines("1\n" + std::string(1'000'000, '\x01') + "\n2");
  ASSERT_EQ(binary.first.size(), 1u);
  EXPECT_EQ(binary.first.front().text.size(), 65u);
}

}  // namespace
}  // namespace varnoka
