#include "app/lesson_steps.h"

namespace varnoka {

const std::array<LessonStep, 6>& LessonSteps() {
  static const std::array<LessonStep, 6> steps{{
      {QStringLiteral("問題を書いてみよう"),
       QStringLiteral("問題を解いてみよう"),
       {QStringLiteral("統計資料を使って解決したい問題を書いてみましょう")}},
      {QStringLiteral("データを読み込もう"),
       QStringLiteral("データを読み込もう"),
       {QStringLiteral("データ読み込みボタンを押して，ファイルからデータを読み込みましょう。"),
        QStringLiteral("データファイルがない場合には，上のファイルメニューからデータの作成を選び，ファイルを"
                       "作成します")}},
      {QStringLiteral("度数分布表を作成しよう"),
       QStringLiteral("度数分布表を作成しよう"),
       {QStringLiteral("最初は，最初の階級の最小値はデータの最小値となっている"),
        QStringLiteral("最初の階級の最小値と階級の幅を入力して，度数分布表ボタンを押してください。"),
        QStringLiteral("相対度数付きにチェックを入れると相対度数も表示されます")}},
      {QStringLiteral("ヒストグラムを作成しよう"),
       QStringLiteral("ヒストグラムを作成しよう"),
       {QStringLiteral("ヒストグラムボタンを押すと，現在の度数分布表の設定でヒストグラムが表示されます。"),
        QStringLiteral("下へコピーボタンを押すと，ヒストグラムを下にコピーできます。")}},
      {QStringLiteral("代表値を計算してみよう"),
       QStringLiteral("代表値を計算してみよう"),
       {QStringLiteral("代表値ボタンを押すと，最小値や最大値，平均値，中央値などの値が示されます。")}},
      {QStringLiteral("終了"),
       QStringLiteral("終了しましょう"),
       {QStringLiteral("上のファイルメニューから終了を選び，ファイルを作成します")}},
  }};
  return steps;
}

}  // namespace varnoka
