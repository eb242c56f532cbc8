/*
 * Builds the guide's six steps for each screen by filling one shared list with that screen's own
 * lines. StepsWith copies a ScreenLines record into the second, fourth and last steps; LessonSteps
 * keeps one finished list per screen and hands out references to it.
 */
#include "core/lesson/lesson_steps.h"

namespace varnoka {
namespace {

// The lines that name commands only one screen has.
struct ScreenLines {
  std::string without_a_file;
  std::string compare_graphs;
  std::string graph_options;
  std::vector<std::string> finish;
};

const ScreenLines kDesktopLines{
    .without_a_file =
        "データファイルがない場合には，上の「ファイル」メニューから「データの作成」を選び，"
        "ファイルを作成します。",
    .compare_graphs = "「グラフのコピー」ボタンを押すと，グラフが別の窓にコピーされ，見比べられます。",
    .graph_options = "目盛りの間隔や軸の単位は，上の「ヒストグラム」メニューの「オプション」で決めます。",
    .finish = {"表とグラフは，上の「印刷」メニューの「ヒストグラム」で印刷できます。",
               "上の「ファイル」メニューから「終了」を選ぶと，プログラムが終わります。"}};

const ScreenLines kBrowserLines{
    .without_a_file = "表計算ソフトの列をコピーして，「データの貼り付け」の欄に貼り付けることもできます。",
    .compare_graphs =
        "「グラフを残す」ボタンを押すと，グラフが下に残り，階級の幅を変えたグラフと"
        "見比べられます。",
    .graph_options =
        "目盛りの間隔や軸の単位は，グラフの上の「Y軸の刻み幅」「X軸の単位」「Ｙ軸の単位」で"
        "決めます。",
    .finish = {"表とグラフは，「印刷」ボタンで問題と代表値といっしょに1枚に印刷できます。",
               "終わるときは，このページを閉じます。"}};

// The lines name the buttons, boxes and menus by their captions, in 「」.
std::array<LessonStep, 6> StepsWith(const ScreenLines& screen) {
  // Each entry is the menu item, the title and the lines; item and title differ only in the last
  // one. The order is that of the menu, so a step moved here must move there too.
  return {{
      {"問題を書いてみよう",
       "問題を書いてみよう",
       {"統計資料を使って解決したい問題を，「問題」の欄に書いてみましょう。"}},
      {"データを読み込もう",
       "データを読み込もう",
       {"「保存データの読み込み」ボタンを押して，ファイルからデータを読み込みましょう。",
        screen.without_a_file}},
      {"度数分布表を作成しよう",
       "度数分布表を作成しよう",
       {"読み込んだときは，「最初の階級の最小値」と「階級の幅」に，データに合わせた値が入っています。",
        "「最初の階級の最小値」と「階級の幅」を入力して，「度数分布表の作成」ボタンを押してください。",
        "「相対度数付き」にチェックを入れると相対度数も表示されます。"}},
      {"ヒストグラムを作成しよう",
       "ヒストグラムを作成しよう",
       {"「グラフの作成」ボタンを押すと，今の度数分布表の設定でヒストグラムが表示されます。",
        screen.compare_graphs, screen.graph_options}},
      {"代表値を計算してみよう",
       "代表値を計算してみよう",
       {"「代表値の計算」ボタンを押すと，最小値や最大値，平均値，中央値などの値が示されます。"}},
      {"終了", "終了しましょう", screen.finish},
  }};
}

}  // namespace

// Both lists are built at the first call, whichever screen is asked for, and live until the
// program ends, so the reference may be kept. They copy this file's string constants, which are
// themselves set up at program start, so no static initializer of another file may call this.
const std::array<LessonStep, 6>& LessonSteps(LessonScreen screen) {
  static const std::array<LessonStep, 6> desktop = StepsWith(kDesktopLines);
  static const std::array<LessonStep, 6> browser = StepsWith(kBrowserLines);
  return screen == LessonScreen::kDesktop ? desktop : browser;
}

}  // namespace varnoka
