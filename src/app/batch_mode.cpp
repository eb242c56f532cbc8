#include "app/batch_mode.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/batch_graph.h"
#include "data/data_file.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "stats/class_arithmetic.h"
#include "stats/frequency_table.h"
#include "stats/lesson.h"

namespace varnoka {
namespace {

constexpr char kUsage[] =
    "使い方: varnoka [--summary] [--table [--class-min A] [--class-width W] [--class-mark] "
    "[--relative[=FORM]] [--cumulative] [--cumulative-relative]] [--compare FILE2] [--export-png OUT] "
    "[--export-svg OUT] [--export-pdf OUT] [--graph KIND] [--markers] [--with-boxplot] [--tick-step N] "
    "[--x-unit TEXT] [--y-unit TEXT] [--size WxH] [--scale S] [--column N] FILE | --help";

constexpr char kHelp[] =
    "Varnoka: 1つの変数のデータを調べる学習用ソフト。オプションなしで起動するとウィンドウが開きます。\n"
    "\n"
    "--summary FILE       代表値を「データ数」「最小値」「最大値」「平均値」「中央値」「最頻値…」「範囲」\n"
    "                     「第1四分位数」「第3四分位数」「四分位範囲」の順に、1行に1つ「名前<TAB>値」で\n"
    "                     表示します。--table と一緒なら、表から求めた「平均値(度数分布表)」\n"
    "                     「最頻値(度数分布表)」が続きます。\n"
    "--table FILE         度数分布表を表の行ごとに表示します（見出し、各階級、合計。列の区切りは TAB）。\n"
    "                     --summary --table FILE "
    "は両方を空行で区切って表示します（ファイルは1回だけ読みます）。\n"
    "  --class-min A      最初の階級の最小値（省略するとデータの最小値）\n"
    "  --class-width W    階級の幅（省略すると 5）\n"
    "  --class-mark       階級値の列を付けます\n"
    "  --relative[=FORM]  相対度数の列を付けます。FORM は "
    "percent（百分率、省略時）、decimal2（小数第2位まで）、\n"
    "                     decimal3（小数第3位まで）\n"
    "  --cumulative       累積度数の列を付けます\n"
    "  --cumulative-relative  累積相対度数の列を付けます（相対度数と同じ FORM）\n"
    "  --compare FILE2    FILE2 のデータを同じ階級で数え、度数と相対度数の列をそれぞれのすぐ右に\n"
    "                     付けます（見出しにファイル名が入ります）。--column は両方のファイルに使います。\n"
    "--column N           数の列がいくつもあるファイル（CSV など）で、N 番目の数の列を使います。\n"
    "                     N は数の列だけを左から 1, 2, … と数えた番号で、省略して数の列が複数あると\n"
    "                     その一覧を表示して終わります。数の列が1つなら使いません。\n"
    "--export-png OUT     グラフを PNG 画像にしてファイル OUT に保存します。--class-min と --class-width は\n"
    "                     表と同じです。ウィンドウの「画像として保存…」と同じ絵になります。\n"
    "--export-svg OUT     グラフを SVG 画像（拡大しても粗くならない形式）にして保存します\n"
    "--export-pdf OUT     グラフを 1 ページの PDF にして保存します\n"
    "                     3 つは一緒に指定でき、--summary や --table とも一緒に使えます。\n"
    "  --graph KIND       グラフの種類。KIND は histogram（ヒストグラム、省略時）、polygon（度数多角形）、\n"
    "                     relative-polygon（相対度数多角形）、boxplot（箱ひげ図）、\n"
    "                     dotplot（ドットプロット）。\n"
    "                     相対度数多角形の目盛りは --relative の FORM（省略すると百分率）です\n"
    "  --markers          平均値と中央値の線を入れます（「代表値付き」）\n"
    "  --with-boxplot     ヒストグラムや度数多角形の下に箱ひげ図をかきます（「箱ひげ図も表示」）\n"
    "  --compare FILE2    FILE2 のデータと比べるグラフにします。度数多角形と相対度数多角形は 2 本の折れ線、\n"
    "                     箱ひげ図は 2 つの箱、ドットプロットは 2 段になります（ウィンドウの比較と同じ）\n"
    "  --tick-step N      Y軸の刻み幅（1 以上の整数、省略すると 5）\n"
    "  --x-unit TEXT      X軸の単位（省略すると付けません）\n"
    "  --y-unit TEXT      Ｙ軸の単位（省略すると付けません）\n"
    "  --size WxH         グラフの大きさ（ピクセル、省略すると画面のグラフと同じ 289x225）\n"
    "  --scale S          PNG を何倍の細かさで描くか（省略すると 2。SVG と PDF には関係しません）\n"
    "--help               この説明を表示します\n"
    "\n"
    "数はウィンドウと同じ書き方で表示します。警告は標準エラー出力に書き、終了コードは 0 です。\n"
    "処理できないとき（ファイルがない、数でない行がある、階級の幅が 0、階級が多すぎる、\n"
    "画像を保存できないなど）はウィンドウと同じメッセージを標準エラー出力に書き、終了コード 1 "
    "で終わります。\n"
    "オプションの誤りは終了コード 2 です。\n";

constexpr char kDefaultClassWidth[] = "5";

struct BatchOptions {
  QCommandLineOption summary{"summary"};
  QCommandLineOption table{"table"};
  QCommandLineOption class_min{"class-min", {}, "A"};
  QCommandLineOption class_width{"class-width", {}, "W", kDefaultClassWidth};
  QCommandLineOption class_mark{"class-mark"};
  QCommandLineOption relative{"relative", {}, "FORM"};
  QCommandLineOption cumulative{"cumulative"};
  QCommandLineOption cumulative_relative{"cumulative-relative"};
  QCommandLineOption column{"column", {}, "N"};
  QCommandLineOption compare{"compare", {}, "FILE2"};
  QCommandLineOption help{"help"};
};

// The --column choice among the numeric columns, counted from 1; without it (0) a file of several
// numeric columns stops with the reader's message naming them.
ColumnChooser ChooseColumnOption(std::size_t number) {
  if (number == 0) return {};
  return [number](const std::vector<ColumnPreview>& columns) {
    if (number > columns.size())
      throw InputError("--column " + std::to_string(number) + " の列はありません（数の列は " +
                       std::to_string(columns.size()) + " つです）");
    return std::optional(number - 1);
  };
}

Lesson ReadLesson(const QString& path, std::size_t column) {
  const std::string file = QFile::encodeName(path).toStdString();
  return Lesson(
      std::make_shared<const LoadedData>(ReadDataFile(file, ChooseColumnOption(column)).value().data));
}

// The --column number, counted from 1; 0 without the option, nothing when it is not a whole
// number from 1.
std::optional<std::size_t> ColumnNumber(const QCommandLineParser& parser, const BatchOptions& options) {
  if (!parser.isSet(options.column)) return 0;
  bool valid = false;
  const uint number = parser.value(options.column).toUInt(&valid);
  if (!valid || number == 0) return std::nullopt;
  return number;
}

// The table's columns from the options; nothing for a --relative form it does not know.
std::optional<TableColumns> ColumnsOption(const QCommandLineParser& parser, const BatchOptions& options) {
  TableColumns columns{.class_mark = parser.isSet(options.class_mark),
                       .relative = parser.isSet(options.relative),
                       .cumulative = parser.isSet(options.cumulative),
                       .cumulative_relative = parser.isSet(options.cumulative_relative)};
  const QString form = parser.isSet(options.relative) ? parser.value(options.relative) : "percent";
  const std::pair<QString, RelativeForm> forms[] = {{"percent", RelativeForm::kPercent},
                                                    {"decimal2", RelativeForm::kDecimal2},
                                                    {"decimal3", RelativeForm::kDecimal3}};
  for (const auto& [name, relative_form] : forms)
    if (form == name) return columns.relative_form = relative_form, columns;
  return std::nullopt;
}

// A bare "--relative" asks for the percent form, so that the option's value may be left out.
QStringList CommandLine(const std::vector<std::string>& arguments) {
  QStringList command_line{"varnoka"};
  for (const std::string& argument : arguments)
    command_line << (argument == "--relative" ? QStringLiteral("--relative=percent")
                                              : QString::fromLocal8Bit(argument));
  return command_line;
}

// The rows of the values grid: the lesson's, then those read from the table when there is one.
void PrintSummary(const Lesson& lesson, const std::optional<FrequencyTable>& table, std::ostream& out) {
  out << "データ数\t" << lesson.Count() << '\n';
  for (const LabelledValue& row : lesson.RepresentativeValueRows())
    out << row.label << '\t' << row.text << '\n';
  if (!table) return;
  for (const LabelledValue& row : table->grouped_values) out << row.label << '\t' << row.text << '\n';
}

// The class boxes as the window has them right after a load: the first bound is the minimum the
// load puts in its box, the width the box's first text, N every value.
TypedClasses ClassesTyped(const Lesson& lesson, const QCommandLineParser& parser,
                          const BatchOptions& options) {
  const std::span<const double> sorted = lesson.Sorted();
  return {parser.isSet(options.class_min) ? parser.value(options.class_min).toStdString()
                                          : FormatGeneral(sorted.front()),
          parser.value(options.class_width).toStdString(), std::to_string(sorted.size())};
}

// The set of --compare, read as the first file is, with both files' names for the headers.
std::optional<ComparedSet> ComparedSetOption(const Lesson& compared, const QString& first_path,
                                             const QString& path) {
  if (compared.Empty()) return std::nullopt;
  return ComparedSet{.first_name = QFileInfo(first_path).fileName().toStdString(),
                     .name = QFileInfo(path).fileName().toStdString(),
                     .sorted = compared.Sorted()};
}

FrequencyTable MakeTable(const Lesson& lesson, const TypedClasses& typed, const TableColumns& columns,
                         const std::optional<ComparedSet>& compared) {
  const std::span<const double> sorted = lesson.Sorted();
  const ClassInputs classes = ReadClassInputs(typed);
  TableRequest request;
  request.first_bound = classes.first_bound;
  request.width = classes.width;
  request.data_count = classes.data_count;
  request.maximum = sorted.back();
  request.columns = columns;
  return MakeFrequencyTable(request, sorted, compared);
}

void PrintTable(const FrequencyTable& table, std::ostream& out) {
  for (const std::vector<std::string>& row : table.rows) {
    for (std::size_t col = 0; col < row.size(); ++col) out << (col > 0 ? "\t" : "") << row[col];
    out << '\n';
  }
}

int UsageError(const QString& problem, std::ostream& err) {
  err << "varnoka: " << problem.toStdString() << '\n' << kUsage << '\n';
  return 2;
}

}  // namespace

bool WantsBatchMode(const std::vector<std::string>& arguments) {
  return !arguments.empty() && arguments.front().starts_with("--");
}

int RunBatchMode(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const BatchOptions options;
  const GraphOptions graph_options;
  QCommandLineParser parser;
  parser.addOptions({options.summary, options.table, options.class_min, options.class_width,
                     options.class_mark, options.relative, options.cumulative, options.cumulative_relative,
                     options.column, options.compare, options.help});
  parser.addOptions(graph_options.All());
  if (!parser.parse(CommandLine(arguments))) {
    const QStringList unknown = parser.unknownOptionNames();
    return UsageError(unknown.isEmpty() ? parser.errorText() : "不明なオプション「" + unknown.front() + "」",
                      err);
  }
  if (parser.isSet(options.help)) {
    out << kHelp;
    return 0;
  }
  const std::variant<GraphExport, QString> graphs = ReadGraphExport(parser, graph_options);
  if (const QString* problem = std::get_if<QString>(&graphs)) return UsageError(*problem, err);
  const GraphExport& pictures = std::get<GraphExport>(graphs);
  if (!parser.isSet(options.summary) && !parser.isSet(options.table) && pictures.files.empty())
    return UsageError(
        "--summary、--table、--export-png、--export-svg、--export-pdf のどれかを指定してください", err);
  const QStringList files = parser.positionalArguments();
  if (files.isEmpty()) return UsageError("データファイルを指定してください", err);
  if (files.size() > 1) return UsageError("余分な引数 " + files.mid(1).join(' '), err);
  const std::optional<std::size_t> column = ColumnNumber(parser, options);
  if (!column) return UsageError("--column には 1 以上の整数を指定してください", err);
  if (parser.isSet(options.compare) && !parser.isSet(options.table) && pictures.files.empty())
    return UsageError(
        "--compare は --table か --export-png、--export-svg、--export-pdf と一緒に指定してください", err);
  const std::optional<TableColumns> columns = ColumnsOption(parser, options);
  if (!columns)
    return UsageError("--relative には percent、decimal2、decimal3 のどれかを指定してください", err);
  try {
    const Lesson lesson = ReadLesson(files.front(), *column);
    const TypedClasses classes = ClassesTyped(lesson, parser, options);
    const QString compare_path = parser.value(options.compare);
    const Lesson compared = parser.isSet(options.compare) ? ReadLesson(compare_path, *column) : Lesson();
    const std::optional<ComparedSet> compared_set = ComparedSetOption(compared, files.front(), compare_path);
    std::optional<FrequencyTable> table;
    if (parser.isSet(options.table) || !pictures.files.empty())
      table = MakeTable(lesson, classes, *columns, compared_set);
    if (parser.isSet(options.summary))
      PrintSummary(lesson, parser.isSet(options.table) ? table : std::nullopt, out);
    if (parser.isSet(options.summary) && parser.isSet(options.table)) out << '\n';
    if (parser.isSet(options.table)) PrintTable(*table, out);
    if (table && table->range_warning) err << *table->range_warning << '\n';
    if (!pictures.files.empty())
      ExportGraphs(pictures, lesson, classes, *table, columns->relative_form, compared_set, compared);
    return 0;
  } catch (const PlatformError& error) {
    err << error.what() << '\n';
  } catch (const TableWarning& warning) {
    err << warning.what() << '\n';
  } catch (const std::bad_alloc&) {
    err << "メモリが不足しています" << '\n';
  }
  return 1;
}

}  // namespace varnoka
