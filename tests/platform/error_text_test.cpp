#include "platform/error_text.h"

#include <gtest/gtest.h>

namespace varnoka {
namespace {

// The error box ends a message with "." unless it already ends with one or with a Japanese
// sentence end.
TEST(StandardErrorTextTest, EndsAMessageOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"ファイルが見つかりません", "ファイルが見つかりません."},
      {"「階級の幅」には 0 より大きい数を入力してください。",
       "「階級の幅」には 0 より大きい数を入力してください。"},
      {"このまま保存しますか？", "このまま保存しますか？"},
      {"Disk full", "Disk full."},
      {"Done.", "Done."},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(StandardErrorText(message), shown) << message;
}

}  // namespace
}  // namespace varnoka
