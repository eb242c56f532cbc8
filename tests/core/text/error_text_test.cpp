#include "core/text/error_text.h"

#include <gtest/gtest.h>

namespace varnoka {
namespace {

// The error box ends a Japanese message with "。" and an ASCII one with ".", once.
TEST(StandardErrorTextTest, EndsAMessageOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"ファイルが見つかりません", "ファイルが見つかりません。"},
      {"ファイル \"a.dat\" を作成できません。アクセスが拒否されました",
       "ファイル \"a.dat\" を作成できません。アクセスが拒否されました。"},
      {"「階級の幅」は数ではありません（「x」）", "「階級の幅」は数ではありません（「x」）。"},
      {"「階級の幅」には 0 より大きい数を入力してください。",
       "「階級の幅」には 0 より大きい数を入力してください。"},
      {"このまま保存しますか？", "このまま保存しますか？"},
      {"Disk full", "Disk full."},
      {"Done.", "Done."},
      {"No such file: a.dat", "No such file: a.dat."},
      {"(3)", "(3)"},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(StandardErrorText(message), shown) << message;
}

}  // namespace
}  // namespace varnoka
