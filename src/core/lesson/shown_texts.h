#pragma once

#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/graph/graph_renderers.h"
#include "core/stats/frequency_table.h"

namespace varnoka {

// Texts and names every front end shows as they are, written once here.
inline constexpr char kNoTableMessage[] = "まず度数分布表を作成してください";
inline constexpr char kNoGraphMessage[] = "まずグラフを作成してください";
inline constexpr char kTableCopiedNotice[] = "度数分布表をコピーしました";
inline constexpr char kClipboardRefusedMessage[] =
    "クリップボードにコピーできませんでした。ブラウザがクリップボードの使用を許していません。";
inline constexpr char kTablePictureFileName[] = "度数分布表.png";
// The name of data pasted rather than read from a file.
inline constexpr char kPastedDataName[] = "貼り付けたデータ";

// The line under a lesson link's QR code.
inline constexpr char kReadQrCodeLine[] = "タブレットのカメラで読み取ってください";
// The switch that prints the link's QR code on the worksheet, and the notice of a copied link.
inline constexpr char kWorksheetQrSwitch[] = "ワークシートにQRコードを付ける";
inline constexpr char kLinkCopiedNotice[] = "リンクをコピーしました";

// Why a lesson does not become a link, or a link does not open (lesson_link.h).
inline constexpr char kDamagedLinkMessage[] = "リンクが壊れています。もう一度受け取ってください。";
inline constexpr char kLinkFromNewerVersionMessage[] =
    "このリンクは新しい版の Varnoka で作られました。新しい版の Varnoka で開いてください。";
inline constexpr char kNotALessonLinkMessage[] = "Varnoka の授業のリンクではありません。";
inline constexpr char kNotALinkBaseMessage[] =
    "配布先のアドレスは http:// か https:// で始め、空白と # を入れずに入力してください";
inline constexpr char kLessonTooLargeForLinkMessage[] =
    "この授業はリンクにするには大きすぎます。「授業の保存」でファイルにして渡してください。";

// What a lesson link carries as the choice shows it, in LinkContent's order: "データだけ", "表とグラフまで".
std::vector<std::string> LinkContentNames();
// The relative forms as a choice shows them: "百分率(%)", "小数第2位まで", "小数第3位まで".
std::vector<std::string> RelativeFormNames();
// A graph's picture file: "ヒストグラム.png" for ("png"); a lesson file for a set: "1組.varnoka".
std::string GraphFileName(GraphKind kind, const std::string& extension);
std::string LessonFileName(const std::string& set_name);
// A kept graph's caption: its kind and the class width it was built with, "ヒストグラム　階級の幅 5".
std::string KeptGraphCaption(GraphKind kind, const std::string& width);
// Today's date as a worksheet's title line shows it: "2026年12月18日".
std::string TodayInJapanese();

// The column choice of a file of several data columns: each column as "身長: 152.3, 148.1, 160.2 …", and
// the first that is not a run of numbers 1, 2, 3 … (出席番号), which is offered first.
struct ColumnChoiceItems {
  std::vector<std::string> items;
  std::size_t offered = 0;
};
ColumnChoiceItems ColumnChoiceOf(const std::vector<ColumnPreview>& columns);

}  // namespace varnoka
