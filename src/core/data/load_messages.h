#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/data_file.h"

namespace varnoka {

// The messages and warnings of a data load, in Japanese. Each takes the first few lines it names
// (at least as many as it lists) and how many there are in all.

// "3 行目の「abc」は数ではありません。" for one line; for several, the first five and their count.
std::string NotANumberMessage(const std::vector<NotANumberLine>& first, std::size_t count);

// "次の 2 行は読み込めません（数ではないか、大きすぎる数です）: 2 行目「1e400」、3 行目「J」。", for
// lines of both kinds; for more than five, the first five and their count.
std::string UnloadableLinesMessage(const std::vector<NotANumberLine>& first, std::size_t count);

// "1 行目の「1e400」は大きすぎて扱えません。"
std::string TooLargeMessage(const NotANumberLine& line);

// "3 行目に読めない文字があります"
std::string UnreadableMessage(std::size_t line_number);

// "ファイルが大きすぎて読み込めません。この端末で読み込めるのは 119 MB までのファイルです。": a file that a
// device's memory cannot load, refused from its size before it is read.
std::string FileTooLargeForDeviceMessage(std::size_t megabytes);

// What a front end says when the pupil stopped a load (「中止」).
inline constexpr char kCancelledLoadNotice[] = "読み込みを中止しました。前のデータのままです。";

// "データが多すぎます。読み込めるのは 1 億個までです。"
std::string TooManyValuesMessage(std::size_t limit);

// "数の列が 3 個あります（1「出席番号」、2「身長」、3「体重」）。使う列を選んでください", at most ten named.
std::string SeveralColumnsMessage(const std::vector<ColumnPreview>& columns);

// "「身長」の 2 個のセルは数ではないので除きました（5 行目「欠席」、12 行目「－」）"
std::string LeftOutCellsWarning(std::string_view column_name, const std::vector<NotANumberLine>& first,
                                std::size_t count);

// "7 行目「合計」の行は集計なので除きました" for one row; for several, the first five and their count.
std::string TotalRowsWarning(const std::vector<NotANumberLine>& first, std::size_t count);

}  // namespace varnoka
