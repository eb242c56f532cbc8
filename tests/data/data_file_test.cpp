#include "data/data_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "platform/errors.h"

namespace varnoka {
namespace {

class DataFileTest : public testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    const std::string path = directory_.filePath("values.dat").toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  QTemporaryDir directory_;
};

TEST_F(DataFileTest, ReadsDataLinesUpToTheCapacityAndTheFirstEmptyLine) {
  const std::string path = Write("1\r\n2.5\n-3\n4\n\n9\n");
  EXPECT_EQ(ReadDataFile(path, 4).values, (std::vector<double>{1, 2.5, -3, 4}));
  EXPECT_EQ(ReadDataFile(path, 2).values, (std::vector<double>{1, 2.5}));
  EXPECT_EQ(ReadDataFile(path).values, (std::vector<double>{1, 2.5, -3, 4}));
  EXPECT_TRUE(ReadDataFile(path, 0).values.empty());
  EXPECT_EQ(ReadDataFile(Write("7")).values, std::vector<double>{7});
  EXPECT_EQ(ReadDataFile(Write("7\r\n8\r\n")).values, (std::vector<double>{7, 8}));
}

// Lines show as the file has them; only those the general format would write otherwise are kept.
TEST_F(DataFileTest, KeepsTheTextsOfLinesThatDifferFromTheGeneralFormat) {
  const LoadedData data = ReadDataFile(Write("170.5\n170.50\n 3\n9.0\n-0.25\n+4\n1e3\n0.00001\n"));
  const std::vector<std::string> texts = {"170.5", "170.50", " 3", "9.0", "-0.25", "+4", "1e3", "0.00001"};
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(data.Text(i), texts[i]);
  EXPECT_EQ(data.KeptTextCount(), 6u);
}

TEST_F(DataFileTest, ALineThatIsNotANumberKeepsTheLinesBeforeIt) {
  try {
    ReadDataFile(Write("170.50\n 3\nx\n"));
    ADD_FAILURE() << "no error";
  } catch (const DataLineError& error) {
    EXPECT_STREQ(error.what(), "'x' は浮動小数点数ではありません");
    EXPECT_EQ(error.LinesBefore().values, (std::vector<double>{170.5, 3}));
    EXPECT_EQ(error.LinesBefore().Text(0), "170.50");
  }
}

// Files of a megabyte and more are read in two halves on two threads; where the data ends, and
// which line is reported, must not depend on where the halves meet.
TEST_F(DataFileTest, LargeFilesReadAsOneWhateverTheHalves) {
  constexpr std::size_t kLines = 400'000;  // 2.4 MB of "12.5\r\n"
  const auto file_with = [&](std::size_t at, const std::string& line) {
    std::string bytes;
    for (std::size_t i = 0; i < kLines; ++i)
      bytes += i == at ? line + "\r\n" : (i % 10 == 0 ? "3.0\r\n" : "12.5\r\n");
    return Write(bytes);
  };
  const LoadedData all = ReadDataFile(file_with(kLines, ""));
  ASSERT_EQ(all.values.size(), kLines);
  EXPECT_EQ(all.Text(kLines - 10), "3.0");
  EXPECT_EQ(all.Text(kLines - 1), "12.5");
  EXPECT_EQ(all.KeptTextCount(), kLines / 10);

  for (const std::size_t at : {std::size_t{10}, kLines - 10}) {
    SCOPED_TRACE(at);
    EXPECT_EQ(ReadDataFile(file_with(at, "")).values.size(), at);
    try {
      ReadDataFile(file_with(at, "abc"));
      ADD_FAILURE() << "no error";
    } catch (const DataLineError& error) {
      EXPECT_EQ(error.LinesBefore().values.size(), at);
    }
    EXPECT_EQ(ReadDataFile(file_with(at, "abc"), at).values.size(), at);  // the count ends first
  }
  // An empty line in the first half ends the data; the second half's faults do not count.
  std::string stops_early = "1\n\n";
  for (std::size_t i = 0; i < kLines; ++i) stops_early += "xxxx\n";
  EXPECT_EQ(ReadDataFile(Write(stops_early)).values, std::vector<double>{1});
}

TEST_F(DataFileTest, Failures) {
  EXPECT_THROW(ReadDataFile(Write("")), ConversionError);
  EXPECT_THROW(ReadDataFile(Write("\n1\n")), ConversionError);
  EXPECT_THROW(ReadDataFile(directory_.filePath("missing.dat").toStdString()), InOutError);
}

}  // namespace
}  // namespace varnoka
