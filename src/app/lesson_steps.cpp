/*
 * Holds the wording of the lesson as one constant table of six steps, each with a menu item, a
 * title and explanation lines. Callers share the table by reference. The captions quoted in the
 * lines are plain copies, so a caption changed in the main window must be changed here too.
 */
#include "app/lesson_steps.h"

namespace varnoka {

// The lines name the main window's buttons, boxes and menus by their captions, in 「」.
const std::array<LessonStep, 6>& LessonSteps() {
  // Built on the first call and kept until the program ends, so the reference stays valid. An
  // entry left out would still compile and leave an empty last step.
  static const std::array<LessonStep, 6> steps{{
      {QStringLiteral("問題を書いてみよう"),
       QStringLiteral("問題を解いてみよう"),
       {QStringLiteral("統計資料を使って解決したい問題を，「問題」の欄に書いてみましょう。")}},
      {QStringLiteral("データを読み込もう"),
       QStringLiteral("データを読み込もう"),
       {QStringLiteral("「保存データの読み込み」ボタンを押して，ファイルからデータを読み込みましょう。"),
        QStringLiteral("データファイルがない場合には，上の「ファイル」メニューから「データの作成」を選び，"
                       "ファイルを作成します。")}},
      {QStringLiteral("度数分布表を作成しよう"),
       QStringLiteral("度数分布表を作成しよう"),
       {QStringLiteral(
            "読み込んだときは，「最初の階級の最小値」と「階級の幅」に，データに合わせた値が入っています。"),
        QStringLiteral("「最初の階級の最小値」と「階級の幅」を入力して，「度数分布表の作成」ボタンを押して"
                       "ください。"),
        QStringLiteral("「相対度数付き」にチェックを入れると相対度数も表示されます。")}},
      {QStringLiteral("ヒストグラムを作成しよう"),
       QStringLiteral("ヒストグラムを作成しよう"),
       {QStringLiteral("「グラフの作成」ボタンを押すと，今の度数分布表の設定でヒストグラムが表示されます。"),
        QStringLiteral("「グラフのコピー」ボタンを押すと，グラフが別の窓にコピーされ，見比べられます。"),
        QStringLiteral(
            "目盛りの間隔や軸の単位は，上の「ヒストグラム」メニューの「オプション」で決めます。")}},
      {QStringLiteral("代表値を計算してみよう"),
       QStringLiteral("代表値を計算してみよう"),
       {QStringLiteral(
           "「代表値の計算」ボタンを押すと，最小値や最大値，平均値，中央値などの値が示されます。")}},
      {QStringLiteral("終了"),
       QStringLiteral("終了しましょう"),
       {QStringLiteral("表とグラフは，上の「印刷」メニューの「ヒストグラム」で印刷できます。"),
        QStringLiteral("上の「ファイル」メニューから「終了」を選ぶと，プログラムが終わります。")}},
  }};
  return steps;
}

}  // namespace varnoka
