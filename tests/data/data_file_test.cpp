/*
 * Writes small and large data files into a temporary folder and checks what ReadDataFile makes of
 * them: the values, the texts kept beside them, the column chosen, or the message of the
 * exception. The fixture's helpers turn bytes into a file and then into values or an error text,
 * so most tests are tables of bytes and expected results. The last test hands typed text straight
 * to FindNotANumberLines and needs no file.
 */
#include "data/data_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "platform/errors.h"
#include "support/data_file_cases.h"

namespace varnoka {
namespace {

class DataFileTest : public testing::Test {
 protected:
  // Binary mode keeps "\r\n" and lone "\r" as given. The temporary stream closes at the end of its
  // statement, so the bytes are on disk before the path is returned. The name is fixed: a second
  // call replaces the first file.
  std::string Write(const std::string& bytes) {
    const std::string path = directory_.filePath("values.dat").toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The values of a file read without a column chooser.
  std::vector<double> ValuesOf(const std::string& bytes) {
    return ReadDataFile(Write(bytes), {}).value().values;
  }

  // The message of the InputError that reading the file raises.
  std::string ErrorOf(const std::string& bytes, const ColumnChooser& choose_column = {}) {
    // Only InputError becomes text; another exception, such as InOutError for a missing file,
    // passes through and fails the test.
    try {
      ReadDataFile(Write(bytes), choose_column);
    } catch (const InputError& error) {
      return error.what();
    }
    return "no error";
  }

  QTemporaryDir directory_;
};

TEST_F(DataFileTest, ReadsTheFilesPupilsHave) {
  for (const DataFileCase& file : DataFileCases()) {
    SCOPED_TRACE(file.hazard);
    EXPECT_EQ(ValuesOf(file.bytes), file.values);
  }
}

TEST_F(DataFileTest, StopsAtTheCapacity) {
  const std::string path = Write("1\r\n2.5\n\n-3\n4\nx\n");
  EXPECT_EQ(ReadDataFile(path, {}, 4)->values, (std::vector<double>{1, 2.5, -3, 4}));
  EXPECT_EQ(ReadDataFile(path, {}, 2)->values, (std::vector<double>{1, 2.5}));
  EXPECT_TRUE(ReadDataFile(path, {}, 0)->values.empty());
}

// Lines show as the file has them; only those the general format would write otherwise are kept.
// Full-width lines show in their half-width form.
TEST_F(DataFileTest, KeepsTheTextsOfLinesThatDifferFromTheGeneralFormat) {
  const LoadedData data =
      *ReadDataFile(Write("170.5\n170.50\n 3\n9.0\n-0.25\n+4\n1e3\n0.00001\n１５２．３\n\u3000９．０\n"), {});
  const std::vector<std::string> texts = {"170.5", "170.50", " 3",      "9.0",   "-0.25",
                                          "+4",    "1e3",    "0.00001", "152.3", "9.0"};
  ASSERT_EQ(data.values.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(data.Text(i), texts[i]);
  // Three of the ten lines, 170.5, -0.25 and 152.3, are already in the general format, which
  // leaves seven texts to keep.
  EXPECT_EQ(data.KeptTextCount(), 7u);
}

TEST_F(DataFileTest, SeveralNumericColumnsAreChosenByName) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;
  } cases[] = {
      {"header texts", "身長,体重,名前\n150.5,40,太郎\n148,,花子\n", {"身長", "体重"}},
      {"positions without a header", "1\tx\t10\n2\ty\t20\n", {"1列目", "3列目"}},
      {"blank header cell", "\"身長\";\n1;10\n2;20\n", {"身長", "2列目"}},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.what);
    std::vector<std::string> offered;
    // The index counts the offered numeric columns, not the file's: in the first two cases 1 means
    // 体重 and the third column. The empty 体重 cell for 花子 does not make that column non-numeric.
    const auto second = [&](const std::vector<std::string>& names) {
      offered = names;
      return std::optional<std::size_t>(1);
    };
    const std::optional<LoadedData> data = ReadDataFile(Write(file.bytes), second);
    EXPECT_EQ(offered, file.names);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->values.front(), file.names[1] == "体重" ? 40 : 10);
  }
  // An empty choice gives an empty result without an exception, while having no chooser at all
  // raises an InputError that names the columns.
  const auto cancel = [](const std::vector<std::string>&) { return std::optional<std::size_t>(); };
  EXPECT_FALSE(ReadDataFile(Write("1,2\n3,4\n"), cancel));
  EXPECT_EQ(ErrorOf("身長,体重\n1,2\n"),
            "数の列が 2 つあります（1「身長」、2「体重」）。使う列を選んでください");
}

TEST_F(DataFileTest, FilesThatDoNotLoadSayWhy) {
  const std::string long_line(100, 'x');
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"empty file", "", "データが入っていません"},
      {"blank lines only", "\r\n \r\n\u3000\r\n", "データが入っていません"},
      {"header only", "身長(cm)\n", "データが入っていません"},
      {"no number at all", "abc\ndef\n", "データが入っていません"},
      {"not a number", "1\n2\nabc\n4\n", "3 行目の「abc」は数ではありません。"},
      {"every line counted", "身長\r\n\r\n1\r2\rx\n", "5 行目の「x」は数ではありません。"},
      {"Shift-JIS line", "1\r\n\x82\x50\x82\x60\r\n", "2 行目の「１Ａ」は数ではありません。"},
      {"out of range", "1\n1e400\n", "2 行目の「1e400」は数ではありません。"},
      {"long line", "1\n" + long_line + "\n",
       "2 行目の「" + long_line.substr(0, 64) + "…」は数ではありません。"},
      {"no numeric column", "a,b\n1,x\ny,3\n", "3 行目の「y」は数ではありません。"},
  };
  for (const auto& file : cases) EXPECT_EQ(ErrorOf(file.bytes), file.message) << file.what;
  EXPECT_THROW(ReadDataFile(directory_.filePath("missing.dat").toStdString(), {}), InOutError);
}

// Files of a megabyte and more are read in two halves on two threads; where the data ends, and
// which line is reported, must not depend on where the halves meet.
TEST_F(DataFileTest, LargeFilesReadAsOneWhateverTheHalves) {
  constexpr std::size_t kLines = 400'000;  // 2.4 MB of "12.5\r\n"
  // Line `at`, counted from 0, is replaced; kLines matches no line and leaves the file whole.
  // Every tenth line is "3.0", whose text is kept because the general format writes 3.
  const auto file_with = [&](std::size_t at, const std::string& line) {
    std::string bytes;
    for (std::size_t i = 0; i < kLines; ++i)
      bytes += i == at ? line + "\r\n" : (i % 10 == 0 ? "3.0\r\n" : "12.5\r\n");
    return bytes;
  };
  const LoadedData all = *ReadDataFile(Write(file_with(kLines, "")), {});
  ASSERT_EQ(all.values.size(), kLines);
  EXPECT_EQ(all.Text(kLines - 10), "3.0");
  EXPECT_EQ(all.Text(kLines - 1), "12.5");
  EXPECT_EQ(all.KeptTextCount(), kLines / 10);

  for (const std::size_t at : {std::size_t{10}, kLines - 10}) {
    SCOPED_TRACE(at);
    EXPECT_EQ(ValuesOf(file_with(at, "")).size(), kLines - 1);
    EXPECT_EQ(ErrorOf(file_with(at, "abc")), std::to_string(at + 1) + " 行目の「abc」は数ではありません。");
    EXPECT_EQ(ReadDataFile(Write(file_with(at, "abc")), {}, at)->values.size(), at);  // the count ends first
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
      {"1\t2\n3\tx\ny\t4", {3}},  // of the first column, when columns have as many numbers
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
}

}  // namespace
}  // namespace varnoka
