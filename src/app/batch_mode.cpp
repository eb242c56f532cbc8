/*
 * Runs the program from the command line without its window: reads one data file, or two to
 * compare, and writes representative values, a frequency table and graph pictures. RunBatchMode
 * parses the arguments, ReadCommand turns them into a checked BatchCommand, and RunBatchCommand
 * reads the sets, settles the classes as text, builds the table and hands out the results. Results
 * go to the out stream, warnings and problems to err. The returned number is the exit code: 0 for
 * done, 1 for data, classes, pictures or memory that failed, 2 for a wrong command line.
 */
#include "app/batch_mode.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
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
#include "stats/class_proposal.h"
#include "stats/compared_values.h"
#include "stats/frequency_table.h"
#include "stats/lesson.h"

namespace varnoka {
namespace {

// Printed by UsageError under the problem. This text and kHelp are written by hand, so an option
// added to BatchOptions or GraphOptions appears in neither until it is typed in.
constexpr char kUsage[] =
    "使い方: varnoka [--summary] [--table [--class-min A] [--class-width W] [--class-mark] "
    "[--relative[=FORM]] [--cumulative] [--cumulative-relative]] [--compare FILE2] [--name NAME] "
    "[--compare-name NAME] [--export-png OUT] "
    "[--export-svg OUT] [--export-pdf OUT] [--graph KIND] [--markers] [--with-boxplot] [--tick-step N] "
    "[--x-unit TEXT] [--y-unit TEXT] [--size WxH] [--scale S] [--column N|NAME] FILE | --help";

// The defaults named here repeat values set elsewhere, such as the tick step of 5 in GraphOptions
// and the percent form in ColumnsOption; change them together.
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
    "                     階級が使えず表を作れないときも、代表値は表示します。\n"
    "  --class-min A      "
    "最初の階級の最小値（省略すると、データの最小値以下で階級の幅の倍数のうち最大の数）\n"
    "  --class-width W    階級の幅（省略すると、データに合わせて 1、2、5 × 10 の累乗から選んだ幅。\n"
    "                     ウィンドウで読み込んだときと同じ階級になります）\n"
    "  --class-mark       階級値の列を付けます\n"
    "  --relative[=FORM]  相対度数の列を付けます。FORM は "
    "percent（百分率、省略時）、decimal2（小数第2位まで）、\n"
    "                     decimal3（小数第3位まで）\n"
    "  --cumulative       累積度数の列を付けます\n"
    "  --cumulative-relative  累積相対度数の列を付けます（相対度数と同じ FORM）\n"
    "  --compare FILE2    FILE2 のデータを同じ階級で数え、それぞれの列のすぐ右に FILE2 の列を\n"
    "                     付けます（見出しにデータの名前が入ります）。--column は両方のファイルに使います。\n"
    "                     --summary と一緒なら代表値を2つのデータで横に並べます。\n"
    "  --name NAME        最初のデータの名前（省略するとファイル名から拡張子を除いたもの）\n"
    "  --compare-name NAME  比べるデータの名前（例: --name 1組 --compare-name 2組）\n"
    "--column N|NAME      数の列がいくつもあるファイル（CSV など）で使う列。N は数の列だけを左から\n"
    "                     1, 2, … と数えた番号、NAME は列の見出し（身長 など）です。省略して数の列が\n"
    "                     複数あるとその一覧を表示して終わります。数の列が1つなら使いません。\n"
    "                     列の中の数でないセル（欠席 "
    "など）と合計の行は除き、そのことを標準エラー出力に書きます。\n"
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
    "  --x-unit TEXT      X軸の単位（省略すると、列の見出しの ( ) の中の単位。なければ付けません）\n"
    "  --y-unit TEXT      Ｙ軸の単位（省略すると付けません）\n"
    "  --size WxH         グラフの大きさ（ピクセル、省略すると画面のグラフと同じ 289x225）\n"
    "  --scale S          PNG を何倍の細かさで描くか（0.5 から 8 まで、省略すると 2。SVG と PDF には\n"
    "                     関係しません）。いくつもの画像を保存するときは、全部保存できたときだけ保存します\n"
    "--help               この説明を表示します\n"
    "\n"
    "オプションはファイル名の前にも後ろにも書けます。\n"
    "数はウィンドウと同じ書き方で表示します。警告は標準エラー出力に書き、終了コードは 0 です。\n"
    "処理できないとき（ファイルがない、数でない行がある、階級の幅が 0、階級が多すぎる、\n"
    "画像を保存できないなど）はウィンドウと同じメッセージを標準エラー出力に書き、終了コード 1 "
    "で終わります。\n"
    "オプションの誤りは終了コード 2 です。\n";

// An option with a value name, such as "A", takes a value; one without is a plain switch. The
// descriptions stay empty because the help text is kHelp, not one the parser puts together.
struct BatchOptions {
  QCommandLineOption summary{"summary"};
  QCommandLineOption table{"table"};
  QCommandLineOption class_min{"class-min", {}, "A"};
  QCommandLineOption class_width{"class-width", {}, "W"};
  QCommandLineOption class_mark{"class-mark"};
  QCommandLineOption relative{"relative", {}, "FORM"};
  QCommandLineOption cumulative{"cumulative"};
  QCommandLineOption cumulative_relative{"cumulative-relative"};
  QCommandLineOption column{"column", {}, "N"};
  QCommandLineOption compare{"compare", {}, "FILE2"};
  QCommandLineOption name{"name", {}, "NAME"};
  QCommandLineOption compare_name{"compare-name", {}, "NAME"};
  QCommandLineOption help{"help"};

  // The parser knows only what is listed here: a member left out would be refused as an unknown
  // option when typed.
  QList<QCommandLineOption> All() const {
    return {summary, table,   class_min, class_width,  class_mark, relative, cumulative, cumulative_relative,
            column,  compare, name,      compare_name, help};
  }
};

// What the command line asks for, read and checked before any file is.
struct BatchCommand {
  QString file;
  // Empty means no comparison, which is what Comparing() tests.
  QString compare_file;
  bool summary = false;
  bool table = false;
  QString column;  // empty without --column
  QString name;
  QString compare_name;
  // No value means that the option was not given and the proposed classes apply. A given but empty
  // text is still a value and goes on to the table's own reading of the classes.
  std::optional<QString> class_min;
  std::optional<QString> class_width;
  TableColumns columns;
  GraphExport pictures;
  // Tells an --x-unit given as empty text, which keeps the axis without a unit, from none given,
  // where the unit in the column's header is used.
  bool x_unit_given = false;

  bool Comparing() const { return !compare_file.isEmpty(); }
  // Pictures are drawn from the table's classes and frequencies, so they need the table even when
  // it is not printed.
  bool NeedsTable() const { return table || !pictures.files.empty(); }
};

// One data set of the command: its values, its name and the unit its column's header gives.
struct NamedSet {
  Lesson lesson;
  std::string name;
  std::string unit;
};

bool IsWholeNumberText(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The --column choice: a header's text, or a number counted from 1 among the data columns. Without
// it (empty) a file of several data columns stops with the reader's message naming them.
ColumnChooser ChooseColumnOption(const QString& choice) {
  if (choice.isEmpty()) return {};
  // The choice is captured by value, since the chooser is called after this function has returned.
  // It gives an index or throws; it never answers with nothing.
  return [choice](const std::vector<ColumnPreview>& columns) -> std::optional<std::size_t> {
    const auto named = std::find_if(columns.begin(), columns.end(), [&choice](const ColumnPreview& column) {
      return column.name == choice.toStdString();
    });
    // A header equal to the text wins over counting: "2" picks a column headed 2 wherever it
    // stands, and only otherwise the second data column, index 1.
    if (named != columns.end()) return static_cast<std::size_t>(named - columns.begin());
    if (!IsWholeNumberText(choice))
      throw InputError("「" + choice.toStdString() + "」という見出しの数の列はありません");
    const std::size_t number = choice.toULongLong();
    if (number > columns.size())
      throw InputError("--column " + choice.toStdString() + " の列はありません（数の列は " +
                       std::to_string(columns.size()) + " 個です）");
    return number - 1;
  };
}

// The set of a file; its warnings (cells left out) go to `err`, headed with the set's name in a
// comparison.
NamedSet ReadSet(const QString& path, const QString& column, const QString& name, bool named_warnings,
                 std::ostream& err) {
  DataFileContents contents =
      ReadDataFile(QFile::encodeName(path).toStdString(), ChooseColumnOption(column)).value();
  // Only the data and the unit are moved out of contents; the warnings are still needed below.
  // Without a name the file name loses just its last extension, so heights.v2.csv becomes
  // heights.v2.
  NamedSet set{Lesson(std::make_shared<const LoadedData>(std::move(contents.data))),
               name.isEmpty() ? QFileInfo(path).completeBaseName().toStdString() : name.toStdString(),
               std::move(contents.unit)};
  for (const std::string& warning : contents.warnings)
    err << (named_warnings ? set.name + ": " : "") << warning << '\n';
  return set;
}

// The table's columns from the options; nothing for a --relative form it does not know.
std::optional<TableColumns> ColumnsOption(const QCommandLineParser& parser, const BatchOptions& options) {
  TableColumns columns{.class_mark = parser.isSet(options.class_mark),
                       .relative = parser.isSet(options.relative),
                       .cumulative = parser.isSet(options.cumulative),
                       .cumulative_relative = parser.isSet(options.cumulative_relative)};
  // Percent also holds when --relative is absent, because the form serves the cumulative relative
  // column and the relative polygon as well.
  const QString form = parser.isSet(options.relative) ? parser.value(options.relative) : "percent";
  const std::pair<QString, RelativeForm> forms[] = {{"percent", RelativeForm::kPercent},
                                                    {"decimal2", RelativeForm::kDecimal2},
                                                    {"decimal3", RelativeForm::kDecimal3}};
  // The comma expression stores the form in columns and then returns columns; a text that matches
  // no entry falls through to the empty result.
  for (const auto& [name, relative_form] : forms)
    if (form == name) return columns.relative_form = relative_form, columns;
  return std::nullopt;
}

// A bare "--relative" asks for the percent form, so that the option's value may be left out.
QStringList CommandLine(const std::vector<std::string>& arguments) {
  // The parser takes the first entry for the program's name and skips it, so one has to stand
  // before the real arguments.
  QStringList command_line{"varnoka"};
  // Only the exact argument "--relative" is completed. A form must therefore be joined with "=":
  // in "--relative decimal2" the form becomes percent and decimal2 is left as a file name.
  for (const std::string& argument : arguments)
    command_line << (argument == "--relative" ? QStringLiteral("--relative=percent")
                                              : QString::fromLocal8Bit(argument));
  return command_line;
}

// Keeps an option that was not given apart from one given with an empty text, which value() alone
// would not.
std::optional<QString> ValueIfSet(const QCommandLineParser& parser, const QCommandLineOption& option) {
  if (!parser.isSet(option)) return std::nullopt;
  return parser.value(option);
}

// The command, or the problem with the command line for the usage error.
std::variant<BatchCommand, QString> ReadCommand(const QCommandLineParser& parser, const BatchOptions& options,
                                                const GraphOptions& graph_options) {
  // The graph options are read first, so a problem with one of them is reported ahead of a missing
  // file or a wrong --column.
  std::variant<GraphExport, QString> graphs = ReadGraphExport(parser, graph_options);
  if (QString* problem = std::get_if<QString>(&graphs)) return *problem;
  BatchCommand command;
  command.compare_file = parser.value(options.compare);
  command.summary = parser.isSet(options.summary);
  command.table = parser.isSet(options.table);
  command.column = parser.value(options.column);
  command.name = parser.value(options.name);
  command.compare_name = parser.value(options.compare_name);
  command.class_min = ValueIfSet(parser, options.class_min);
  command.class_width = ValueIfSet(parser, options.class_width);
  command.pictures = std::move(std::get<GraphExport>(graphs));
  command.x_unit_given = parser.isSet(graph_options.x_unit);
  // Has to come after table and pictures are filled in, because NeedsTable() looks at both.
  if (!command.summary && !command.NeedsTable())
    return QStringLiteral(
        "--summary、--table、--export-png、--export-svg、--export-pdf のどれかを指定してください");
  const QStringList files = parser.positionalArguments();
  if (files.isEmpty()) return QStringLiteral("データファイルを指定してください");
  if (files.size() > 1) return "余分な引数 " + files.mid(1).join(' ');
  command.file = files.front();
  bool is_number = false;
  // Any text that reads as a number must be a whole number from 1 up: "0", "-2" and "1.5" are
  // refused here, as is one too large for toULongLong, which then gives 0. Other text, such as 身長,
  // passes as a header and is looked up when the file is read.
  command.column.toDouble(&is_number);
  if (parser.isSet(options.column) &&
      (command.column.isEmpty() ||
       (is_number && (!IsWholeNumberText(command.column) || command.column.toULongLong() == 0))))
    return QStringLiteral("--column には 1 以上の整数か列の見出しを指定してください");
  const std::optional<TableColumns> columns = ColumnsOption(parser, options);
  if (!columns)
    return QStringLiteral("--relative には percent、decimal2、decimal3 のどれかを指定してください");
  command.columns = *columns;
  return command;
}

// The first bound for a --class-width without --class-min: the largest multiple of the width at or
// below the minimum; a width the table will refuse keeps the proposed bound.
std::string FirstBoundFor(const std::string& width, const Lesson& lesson, const ProposedClasses& proposed) {
  // The width is still text as typed, so it is parsed here just to find the bound. With a minimum
  // of 137 a width of 10 gives 130 and a width of 5 gives 135. Text that is no number, zero or a
  // negative width has no usable multiples; the table's own reading then deals with the width.
  const std::optional<double> value = ParseFloat(HalfWidthNumberText(width), LocaleDecimalSeparator());
  return value && *value > 0 ? FirstBoundForWidth(lesson.Sorted(), *value) : proposed.first_bound;
}

// The class boxes as the window has them right after a load: the classes it proposes for the data,
// with what the options give in their place.
TypedClasses ClassesTyped(const BatchCommand& command, const Lesson& lesson) {
  // The proposal is always made, as it fills whichever of the two options is missing.
  const ProposedClasses proposed = ProposeClasses(lesson.Sorted());
  const std::string width = command.class_width ? command.class_width->toStdString() : proposed.width;
  // Three cases: a given --class-min is taken as it is; a --class-width alone gets a bound that
  // fits that width, since the proposed bound belongs to the proposed width; with neither, both
  // proposals are used together.
  const std::string first_bound = command.class_min     ? command.class_min->toStdString()
                                  : command.class_width ? FirstBoundFor(width, lesson, proposed)
                                                        : proposed.first_bound;
  return {first_bound, width, std::to_string(lesson.Count())};
}

// Carries both names, because the table's headings tell the two sets apart by them. Without a
// second set the result is empty and the table is made for the first set alone.
std::optional<ComparedSet> ComparedSetOf(const NamedSet& first, const std::optional<NamedSet>& compared) {
  if (!compared) return std::nullopt;
  return ComparedSet{.first_name = first.name, .name = compared->name, .sorted = compared->lesson.Sorted()};
}

// Turns the typed texts into numbers with ReadClassInputs and asks for the table. Texts that
// cannot be used raise an exception, which RunBatchCommand holds back until the values are
// printed.
FrequencyTable MakeTable(const Lesson& lesson, const TypedClasses& typed, const TableColumns& columns,
                         const std::optional<ComparedSet>& compared) {
  const std::span<const double> sorted = lesson.Sorted();
  const ClassInputs classes = ReadClassInputs(typed);
  TableRequest request;
  request.first_bound = classes.first_bound;
  request.width = classes.width;
  request.data_count = classes.data_count;
  // The values are sorted, so the last is the largest; the set must hold at least one. In a
  // comparison this is still the first set's maximum, not that of both.
  request.maximum = sorted.back();
  request.columns = columns;
  return MakeFrequencyTable(request, sorted, compared);
}

void Append(std::vector<LabelledValue>& rows, const std::vector<LabelledValue>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

// Tabs stand between cells only, so a row has no tab at its start or end. Cells are written as
// they are, without quoting.
void PrintRows(const std::vector<std::vector<std::string>>& rows, std::ostream& out) {
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t col = 0; col < row.size(); ++col) out << (col > 0 ? "\t" : "") << row[col];
    out << '\n';
  }
}

// The rows of the values grid: the count, the lesson's values, then those read from the table when
// there is one; in a comparison both sets side by side under a row of their names.
void PrintSummary(const NamedSet& first, const std::optional<NamedSet>& compared,
                  const std::optional<FrequencyTable>& table, std::ostream& out) {
  // The count is not among the rows taken from RepresentativeValueRows, so it is put in front
  // here.
  std::vector<LabelledValue> rows{{"データ数", std::to_string(first.lesson.Count())}};
  Append(rows, first.lesson.RepresentativeValueRows());
  if (table) Append(rows, table->grouped_values);
  if (!compared) {
    for (const LabelledValue& row : rows) out << row.label << '\t' << row.text << '\n';
    return;
  }
  // Built in the same order as the first list, count, values, then table values, so that the rows
  // of both sets correspond.
  std::vector<LabelledValue> compared_rows{{"データ数", std::to_string(compared->lesson.Count())}};
  Append(compared_rows, compared->lesson.RepresentativeValueRows());
  if (table) Append(compared_rows, table->compared_grouped_values);
  PrintRows(ValuesSideBySide(first.name, rows, compared->name, compared_rows), out);
}

// Writes to err alone, leaving standard output empty for a program that reads it, and returns the
// exit code for its caller to pass on.
int UsageError(const QString& problem, std::ostream& err) {
  err << "varnoka: " << problem.toStdString() << '\n' << kUsage << '\n';
  return 2;
}

// Runs a command whose line was understood: what a file or the classes refuse raises PlatformError or
// TableWarning. The values are printed before the table is built, so that a refused table still
// leaves them.
int RunBatchCommand(BatchCommand& command, std::ostream& out, std::ostream& err) {
  // Both files are read before anything is printed, so a second file that cannot be read leaves no
  // half output. The first set's warnings carry its name only in a comparison.
  const NamedSet first = ReadSet(command.file, command.column, command.name, command.Comparing(), err);
  std::optional<NamedSet> compared;
  if (command.Comparing())
    compared = ReadSet(command.compare_file, command.column, command.compare_name, true, err);
  // The classes come from the first set alone; the second is counted in the same ones, so that the
  // columns can be compared.
  const TypedClasses classes = ClassesTyped(command, first.lesson);
  const std::optional<ComparedSet> compared_set = ComparedSetOf(first, compared);
  std::optional<FrequencyTable> table;
  std::optional<std::string> refusal;
  try {
    // The table comes before the summary is printed because the summary may show values read from
    // it. A refusal is kept as text for now, so the representative values still come out first.
    if (command.NeedsTable()) table = MakeTable(first.lesson, classes, command.columns, compared_set);
  } catch (const PlatformError& error) {
    // Only these two exceptions are held back; any other, such as bad_alloc, leaves the function
    // before the values are printed.
    refusal = error.what();
  } catch (const TableWarning& warning) {
    refusal = warning.what();
  }
  // A table built only for the pictures is withheld here, so its grouped values appear only when
  // --table was asked for too.
  if (command.summary) PrintSummary(first, compared, command.table ? table : std::nullopt, out);
  // From here on the table exists whenever NeedsTable() holds, which the uses of *table below rely
  // on.
  if (refusal) {
    err << *refusal << '\n';
    return 1;
  }
  if (command.summary && command.table) out << '\n';
  if (command.table) PrintRows(table->rows, out);
  // Also reported when the table serves only the pictures. It is a warning, so the exit code stays
  // 0.
  if (table && table->range_warning) err << *table->range_warning << '\n';
  if (!command.pictures.files.empty()) {
    // This is the one change made to the command, and the reason it is not passed as const.
    if (!command.x_unit_given) command.pictures.x_unit = first.unit;
    // Pictures come last: if writing them fails, the values and the table are already printed and
    // the exit code is 1. Without a comparison an empty Lesson fills the last place, beside an
    // empty compared_set.
    ExportGraphs(command.pictures, first.lesson, classes, *table, command.columns.relative_form, compared_set,
                 compared ? compared->lesson : Lesson());
  }
  return 0;
}

}  // namespace

// True as soon as one argument starts with "--" and is not one of the window options below. A file
// name alone, or an option with a single dash, does not start batch mode.
bool WantsBatchMode(const std::vector<std::string>& arguments) {
  // Qt's own options that a person may give the window in their "--" form.
  constexpr std::string_view kWindowOptions[] = {"platform", "platformtheme", "style",   "stylesheet",
                                                 "reverse",  "geometry",      "display", "qwindowgeometry"};
  return std::any_of(arguments.begin(), arguments.end(), [&kWindowOptions](const std::string& argument) {
    if (!argument.starts_with("--")) return false;
    // Cuts out the name between "--" and "=": "--platform=offscreen" gives platform. Without "="
    // find returns npos, and the length, still huge after taking off 2, is cut by substr to the
    // rest of the text.
    const std::string_view name = std::string_view(argument).substr(2, argument.find('=') - 2);
    return std::find(std::begin(kWindowOptions), std::end(kWindowOptions), name) == std::end(kWindowOptions);
  });
}

int RunBatchMode(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const BatchOptions options;
  const GraphOptions graph_options;
  QCommandLineParser parser;
  parser.addOptions(options.All());
  parser.addOptions(graph_options.All());
  // parse() only reports a problem, where process() would print its own message and end the
  // program; here the message and exit code stay with UsageError.
  if (!parser.parse(CommandLine(arguments))) {
    // No unknown name means another kind of mistake, such as an option without its value, for
    // which the parser's own text is used.
    const QStringList unknown = parser.unknownOptionNames();
    return UsageError(unknown.isEmpty() ? parser.errorText() : "不明なオプション「" + unknown.front() + "」",
                      err);
  }
  // Checked before ReadCommand, so that --help works without a data file; the line must still
  // parse.
  if (parser.isSet(options.help)) {
    out << kHelp;
    return 0;
  }
  std::variant<BatchCommand, QString> command = ReadCommand(parser, options, graph_options);
  if (const QString* problem = std::get_if<QString>(&command)) return UsageError(*problem, err);
  try {
    return RunBatchCommand(std::get<BatchCommand>(command), out, err);
  } catch (const PlatformError& error) {
    // Reached by a file that cannot be read or a picture that cannot be written; a refused table
    // has already been reported inside RunBatchCommand.
    err << error.what() << '\n';
  } catch (const TableWarning& warning) {
    err << warning.what() << '\n';
  } catch (const std::bad_alloc&) {
    err << "メモリが不足しています" << '\n';
  }
  // Shared end of the three handlers above: the command line was understood but could not be
  // carried out.
  return 1;
}

}  // namespace varnoka
