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
  EXPECT_EQ(ReadDataValues(path, 4), (std::vector<double>{1, 2.5, -3, 4}));
  EXPECT_EQ(ReadDataValues(path, 2), (std::vector<double>{1, 2.5}));
  EXPECT_EQ(ReadDataValues(path, 10), (std::vector<double>{1, 2.5, -3, 4}));
  EXPECT_TRUE(ReadDataValues(path, 0).empty());
  EXPECT_TRUE(ReadDataValues(path, -5).empty());
}

TEST_F(DataFileTest, KeepsEachLineTextOnceItIsANumber) {
  std::vector<std::string> texts;
  EXPECT_THROW(
      ReadDataValues(Write("170.50\n 3\nx\n"), 10, [&](std::string&& text) { texts.push_back(text); }),
      ConversionError);
  EXPECT_EQ(texts, (std::vector<std::string>{"170.50", " 3"}));
}

TEST_F(DataFileTest, Failures) {
  EXPECT_THROW(ReadDataValues(Write("1\nx\n"), 5), ConversionError);
  EXPECT_THROW(ReadDataValues(Write(""), 5), ConversionError);
  EXPECT_THROW(ReadDataValues(Write("\n1\n"), 5), ConversionError);
  EXPECT_THROW(ReadDataValues(directory_.filePath("missing.dat").toStdString(), 5), InOutError);
}

}  // namespace
}  // namespace varnoka
