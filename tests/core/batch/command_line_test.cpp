/*
 * Checks CommandLine::Parse, which yields either a CommandLine or a text naming the problem. The
 * known options cover the three ways to treat a value: none, required and optional.
 */
#include "core/batch/command_line.h"

#include <gtest/gtest.h>

namespace varnoka {
namespace {

const std::vector<KnownOption> kKnownOptions = {
    {"table"}, {"class-min", OptionValue::kRequired}, {"relative", OptionValue::kOptional}};

TEST(CommandLineTest, OptionsAndFilesInAnyOrder) {
  // Here -5 is the value of --class-min despite its dash, until --class-min=130 replaces it. A
  // lone - counts as a file, and after -- so does --table.
  const auto parsed = CommandLine::Parse(
      {"a.dat", "--class-min", "-5", "--table", "--relative", "--class-min=130", "-", "--", "--table"},
      kKnownOptions);
  // The streamed std::get runs only on failure, when the variant does hold the string.
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
  const CommandLine& line = std::get<CommandLine>(parsed);
  EXPECT_TRUE(line.IsSet("table"));
  EXPECT_EQ(line.Value("class-min"), "130") << "the last value given counts";
  EXPECT_TRUE(line.IsSet("relative"));
  EXPECT_EQ(line.Value("relative"), "");
  EXPECT_EQ(line.ValueIfSet("missing"), std::nullopt);
  EXPECT_EQ(line.Positional(), (std::vector<std::string>{"a.dat", "-", "--table"}));
}

TEST(CommandLineTest, ProblemsAreNamedInJapanese) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "不明なオプション「--bogus」"},
      {{"--bogus=1"}, "不明なオプション「--bogus」"},
      {{"-table"}, "不明なオプション「-table」"},
      {{"a.dat", "--class-min"}, "--class-min の後に値がありません"},
      {{"--table=yes"}, "--table には値を付けられません"},
  };
  for (const auto& [arguments, problem] : cases) {
    const auto parsed = CommandLine::Parse(arguments, kKnownOptions);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << arguments.front();
    EXPECT_EQ(std::get<std::string>(parsed), problem);
  }
  // An optional value counts only when joined with =, so decimal3 stays a positional argument.
  const auto optional = CommandLine::Parse({"--relative=decimal2", "decimal3"}, kKnownOptions);
  EXPECT_EQ(std::get<CommandLine>(optional).Value("relative"), "decimal2");
  EXPECT_EQ(std::get<CommandLine>(optional).Positional(), std::vector<std::string>{"decimal3"});
}

}  // namespace
}  // namespace varnoka
