#include "core/batch/batch_mode.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/lesson/lesson.h"
#include "core/lesson/lesson_file.h"
#include "core/lesson/lesson_link.h"
#include "core/lesson/shown_texts.h"
#include "core/lesson/lesson_session.h"
#include "core/lesson/worksheet_content.h"
#include "core/data/data_file.h"
#include "core/text/errors.h"
#include "core/text/number_text.h"
#include "core/print/print_layout.h"
#include "core/stats/class_proposal.h"
#include "core/stats/compared_values.h"

namespace varnoka {
namespace {

constexpr char kUsage[] =
    "使い方: varnoka [--summary] [--table [--class-min A] [--class-width W] [--class-mark] "
    "[--relative[=FORM]] [--cumulative] [--cumulative-relative]] [--compare FILE2] [--name NAME] "
    "[--compare-name NAME] [--export-png OUT] "
    "[--export-svg OUT] [--export-pdf OUT] [--export-worksheet OUT [--problem TEXT]] [--graph KIND] "
    "[--markers] [--with-boxplot] [--tick-step N] "
    "[--x-unit TEXT] [--y-unit TEXT] [--size WxH] [--scale S] [--share-link[=CONTENT]] [--export-qr OUT] "
    "[--worksheet-qr[=CONTENT]] [--base URL] "
    "[--column N|NAME] FILE | --help";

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
    "--export-worksheet OUT  ウィンドウの「印刷」>「ヒストグラム」と同じ 1 枚（A4 縦）を PDF "
    "にして保存します。\n"
    "                     ファイル名と日付、問題、度数分布表、代表値、グラフが入ります。表の列は --table、\n"
    "                     グラフは --export-pdf と同じオプションで選びます（--size と --scale "
    "は使いません）\n"
    "  --worksheet-qr[=CONTENT]  ワークシートの右上に授業のリンクの QR コードを付けます（ウィンドウの\n"
    "                     「印刷」>「ワークシートにQRコードを付ける」）。CONTENT と --base は --share-link と同じです\n"
    "  --problem TEXT     ワークシートの「問題」の欄に書く文（省略すると問題の欄は付けません）。\n"
    "                     --share-link ではリンクに入れる問題です\n"
    "                     4 つは一緒に指定でき、--summary や --table とも一緒に使えます。\n"
    "  --graph KIND       グラフの種類。KIND は histogram（ヒストグラム、省略時）、polygon（度数多角形）、\n"
    "                     relative-polygon（相対度数多角形）、boxplot（箱ひげ図）、\n"
    "                     dotplot（ドットプロット）。\n"
    "                     相対度数多角形の目盛りは --relative の FORM（省略すると百分率）です\n"
    "  --markers          平均値と中央値の線を入れます（「代表値付き」）\n"
    "  --with-boxplot     ヒストグラムや度数多角形の下に箱ひげ図をかきます（「箱ひげ図も表示」）\n"
    "  --compare FILE2    FILE2 のデータと比べるグラフにします。度数多角形と相対度数多角形は 2 本の折れ線、\n"
    "                     箱ひげ図は 2 つの箱、ドットプロットは 2 段になります（ウィンドウの比較と同じ）\n"
    "  --tick-step N      Y軸の刻み幅（1 から 20 までの整数、省略すると 5）\n"
    "  --x-unit TEXT      X軸の単位（省略すると、列の見出しの ( ) の中の単位。なければ付けません）\n"
    "  --y-unit TEXT      Ｙ軸の単位（省略すると付けません）\n"
    "  --size WxH         グラフの大きさ（ピクセル、省略すると画面のグラフと同じ 289x225）\n"
    "  --scale S          PNG を何倍の細かさで描くか（0.5 から 8 まで、省略すると 2。SVG と PDF には\n"
    "                     関係しません）。いくつもの画像を保存するときは、全部保存できたときだけ保存します\n"
    "--share-link[=CONTENT] FILE  授業をリンクにして表示します。データはリンクの # より後ろに入り、\n"
    "                     サーバーには送られません。QR コードにして配れます。CONTENT は data\n"
    "                     （「データだけ」、省略時: データ、名前、問題、階級、単位）か table-graph\n"
    "                     （「表とグラフまで」: 表の列、グラフの種類とオプションも入れ、表とグラフを\n"
    "                     作ったところから始まります）。QR コードに入らないほど大きい授業はリンクにせず、\n"
    "                     そのことを標準エラー出力に書いて終了コード 1 で終わります\n"
    "--export-qr OUT      リンクを QR コードにして OUT に保存します（.png か .svg。--share-link が\n"
    "                     なければ CONTENT は data で、リンクは表示しません）\n"
    "  --base URL         リンクの # より前（省略すると http://localhost:8080/、このパソコンで\n"
    "                     bash scripts/setup web が開くブラウザ版）。学校のサーバーに置いたブラウザ版の\n"
    "                     URL（https://school.example.jp/varnoka/ など）を指定します\n"
    "--help               この説明を表示します\n"
    "\n"
    "FILE は授業ファイル（.varnoka、ウィンドウの「授業の保存」で保存したもの）でもかまいません。そのときは\n"
    "授業ファイルのデータと比べるデータ、階級（最初の階級の最小値、階級の幅、データ数）、表の列、\n"
    "グラフの種類とオプション（代表値付き、箱ひげ図も表示、刻み幅、単位）、データの名前を使います。\n"
    "コマンドラインで指定したものは、授業ファイルのものより優先します。--compare FILE2 も授業ファイルで\n"
    "よく、そのときはその最初のデータと比べます。\n"
    "\n"
    "オプションはファイル名の前にも後ろにも書けます。\n"
    "数はウィンドウと同じ書き方で表示します。警告は標準エラー出力に書き、終了コードは 0 です。\n"
    "処理できないとき（ファイルがない、数でない行がある、階級の幅が 0、階級が多すぎる、\n"
    "画像を保存できないなど）はウィンドウと同じメッセージを標準エラー出力に書き、終了コード 1 "
    "で終わります。\n"
    "オプションの誤りは終了コード 2 です。\n";

// The --column choice: a header's text, or a number counted from 1 among the data columns. Without
// it (empty) a file of several data columns stops with the reader's message naming them.
ColumnChooser ChooseColumnOption(const std::string& choice) {
  if (choice.empty()) return {};
  return [choice](const std::vector<ColumnPreview>& columns) -> std::optional<std::size_t> {
    const auto named = std::find_if(columns.begin(), columns.end(),
                                    [&choice](const ColumnPreview& column) { return column.name == choice; });
    if (named != columns.end()) return static_cast<std::size_t>(named - columns.begin());
    if (!IsWholeNumberText(choice)) throw InputError("「" + choice + "」という見出しの数の列はありません");
    const std::size_t number = choice.size() > 9 ? columns.size() + 1 : std::stoul(choice);
    if (number > columns.size())
      throw InputError("--column " + choice + " の列はありません（数の列は " +
                       std::to_string(columns.size()) + " 個です）");
    return number - 1;
  };
}

// The first bound for a --class-width without --class-min: the largest multiple of the width at or
// below the minimum; a width the table will refuse keeps the bound proposed for the data.
std::string FirstBoundFor(const std::string& width, const DataValues& values) {
  const std::optional<double> value = ParseFloat(HalfWidthNumberText(width), LocaleDecimalSeparator());
  return value && *value > 0 ? FirstBoundForWidth(values.Sorted(), *value)
                             : ProposeClasses(values.Sorted()).first_bound;
}

void PrintRows(const std::vector<std::vector<std::string>>& rows, std::ostream& out) {
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t col = 0; col < row.size(); ++col) out << (col > 0 ? "\t" : "") << row[col];
    out << '\n';
  }
}

// The rows of the values grid headed by the count: with the table's values for --table.
std::vector<LabelledValue> SummaryRows(const DataValues& values, const std::vector<LabelledValue>& session_rows,
                                       bool with_table) {
  std::vector<LabelledValue> rows{{"データ数", std::to_string(values.Count())}};
  const std::vector<LabelledValue>& shown = with_table ? session_rows : values.RepresentativeValueRows();
  rows.insert(rows.end(), shown.begin(), shown.end());
  return rows;
}

// The values grid's rows; in a comparison both sets side by side under a row of their names.
void PrintSummary(const LessonSession& session, bool with_table, std::ostream& out) {
  const std::vector<LabelledValue> rows = SummaryRows(session.First().values, session.ValueRows(), with_table);
  const std::optional<DataSet>& compared = session.Compared();
  if (!compared) {
    for (const LabelledValue& row : rows) out << row.label << '\t' << row.text << '\n';
    return;
  }
  PrintRows(ValuesSideBySide(session.First().name, rows, compared->name,
                             SummaryRows(compared->values, session.ComparedValueRows(), with_table)),
            out);
}

int UsageError(const std::string& problem, std::ostream& err) {
  err << "varnoka: " << problem << '\n' << kUsage << '\n';
  return 2;
}

// The first set: a data file loaded, or a lesson file opened with its comparison, classes and choices
// (its table and graph are left for the command to build). Answers the warnings of its load.
std::vector<std::string> OpenFirstFile(const BatchCommand& command, Lesson& lesson) {
  if (!IsLessonFilePath(command.file)) {
    DataFileContents contents = ReadDataFile(command.file, ChooseColumnOption(command.column)).value();
    return lesson.Load(std::move(contents), command.file).warnings;
  }
  LessonFile file = ReadLessonFileAt(command.file);
  file.table_shown = file.graph_shown = false;
  std::vector<std::string> warnings = file.first.contents.warnings;
  const LessonAnswer opened = lesson.Open(std::move(file));
  warnings.insert(warnings.end(), opened.warnings.begin(), opened.warnings.end());
  return warnings;
}

// The set compared: a data file, or the first set of a lesson file under its saved name. Answers the
// warnings of its load.
std::vector<std::string> LoadComparedFile(const BatchCommand& command, Lesson& lesson) {
  if (!IsLessonFilePath(command.compare_file))
    return lesson
        .LoadComparison(ReadDataFile(command.compare_file, ChooseColumnOption(command.column)).value(),
                        command.compare_file)
        .warnings;
  LessonFileSet set = ReadLessonFileAt(command.compare_file).first;
  std::vector<std::string> warnings = set.contents.warnings;
  lesson.LoadComparison(std::move(set.contents), set.source);
  lesson.RenameSets(lesson.Session().First().name, set.name);
  return warnings;
}

// The warnings of a set's load on `err`, headed with the set's name in a comparison.
void WarnOfSet(const std::vector<std::string>& warnings, const std::string& name, bool comparing,
               std::ostream& err) {
  for (const std::string& warning : warnings) err << (comparing ? name + ": " : "") << warning << '\n';
}

// The options given on the command line, in place of what the file or its load chose: the classes (a
// --class-width alone takes the first bound that suits it), the columns, the graph and the names.
LessonInputs InputsWithOptions(const BatchCommand& command, const Lesson& lesson) {
  LessonInputs inputs = lesson.Inputs();
  TypedClasses& classes = inputs.classes;
  if (command.class_width) {
    classes.width = *command.class_width;
    classes.first_bound = command.class_min.value_or(FirstBoundFor(classes.width, lesson.Session().First().values));
  } else if (command.class_min) {
    classes.first_bound = *command.class_min;
  }
  TableColumns& columns = inputs.columns;
  columns.class_mark = columns.class_mark || command.columns.class_mark;
  columns.relative = columns.relative || command.columns.relative;
  columns.cumulative = columns.cumulative || command.columns.cumulative;
  columns.cumulative_relative = columns.cumulative_relative || command.columns.cumulative_relative;
  if (command.Given("relative")) columns.relative_form = command.columns.relative_form;
  const GraphExport& pictures = command.pictures;
  if (command.Given("graph")) inputs.graph_kind = pictures.kind;
  inputs.show_markers = inputs.show_markers || pictures.markers;
  inputs.show_boxplot = inputs.show_boxplot || pictures.with_boxplot;
  if (command.Given("tick-step")) inputs.tick_step = pictures.tick_step;
  if (command.Given("x-unit")) inputs.x_unit = *pictures.x_unit;
  if (command.Given("y-unit")) inputs.y_unit = pictures.y_unit;
  return inputs;
}

// The lesson of the command: its file (and compared file) with the options in place of their choices.
void OpenCommandLesson(const BatchCommand& command, Lesson& lesson, std::ostream& err) {
  const std::vector<std::string> first_warnings = OpenFirstFile(command, lesson);
  const std::vector<std::string> compared_warnings =
      command.Comparing() ? LoadComparedFile(command, lesson) : std::vector<std::string>();
  const LessonSession& session = lesson.Session();
  const std::optional<DataSet>& compared = session.Compared();
  lesson.RenameSets(command.Given("name") ? command.name : session.First().name,
                    command.Given("compare-name") ? command.compare_name : compared ? compared->name : "");
  WarnOfSet(first_warnings, session.First().name, compared.has_value(), err);
  if (compared) WarnOfSet(compared_warnings, compared->name, true, err);
  lesson.ChangeInputs(InputsWithOptions(command, lesson));
  if (command.Given("problem")) lesson.TypeProblem(command.problem);
}

// The graph of the table and the worksheet page when one is asked for (with the link's code when asked
// for), written by the writers.
void WritePictures(const BatchCommand& command, Lesson& lesson, const PictureWriters& writers) {
  lesson.DrawGraph();
  const LessonSession& session = lesson.Session();
  const GraphExport& pictures = command.pictures;
  if (pictures.worksheet_file.empty()) return writers.graph(pictures, *session.Graph(), nullptr);
  const RowsTable table(session.Table()->rows);
  Worksheet worksheet = SessionWorksheet(session, table, command.problem, TodayInJapanese());
  if (command.worksheet_qr)
    worksheet.code = LessonLinkCode(lesson, *command.worksheet_qr, command.link_base, writers.encode_qr);
  writers.graph(pictures, *session.Graph(), &worksheet);
}

// The lesson's link with the command's 問題, its table and graph built when the link carries them: printed,
// and written as a QR code, as the command asks.
void ShareLink(const BatchCommand& command, Lesson& lesson, const QrPictureWriter& write_qr, std::ostream& out) {
  if (command.LinkContents() == LinkContent::kTableAndGraph) lesson.DrawGraph();
  const std::string link = LessonLink(lesson, command.LinkContents(), command.link_base);
  if (command.qr_file) write_qr(command.qr_file->first, command.qr_file->second, link);
  if (command.share_link) out << link << '\n';
}

// Runs a command whose line was understood: what a file or the classes refuse raises PlatformError.
// The values are printed before the table is checked, so that a refused table still leaves them. The
// table is built as the window builds it; its graph, for pictures, with the picture options.
int RunBatchCommand(const BatchCommand& command, const PictureWriters& writers, std::ostream& out,
                    std::ostream& err) {
  Lesson lesson;
  OpenCommandLesson(command, lesson, err);
  std::optional<std::string> refusal;
  LessonAnswer table;
  if (command.NeedsTable()) {
    try {
      table = lesson.BuildTable();
      if (!lesson.Session().Table()) refusal = table.warnings.front();
    } catch (const PlatformError& error) {
      refusal = error.what();
    }
  }
  const LessonSession& session = lesson.Session();
  if (command.summary) PrintSummary(session, command.table, out);
  if (refusal) {
    err << *refusal << '\n';
    return 1;
  }
  if (command.summary && command.table) out << '\n';
  if (command.table) PrintRows(session.Table()->rows, out);
  for (const std::string& warning : table.warnings) err << warning << '\n';
  if (command.pictures.Wanted()) WritePictures(command, lesson, writers);
  if (command.WantsLink()) ShareLink(command, lesson, writers.qr, out);
  return 0;
}

}  // namespace

bool WantsBatchMode(const std::vector<std::string>& arguments) {
  // Qt's own options that a person may give the window in their "--" form.
  constexpr std::string_view kWindowOptions[] = {"platform", "platformtheme", "style",   "stylesheet",
                                                 "reverse",  "geometry",      "display", "qwindowgeometry"};
  return std::any_of(arguments.begin(), arguments.end(), [&kWindowOptions](const std::string& argument) {
    if (!argument.starts_with("--")) return false;
    const std::string_view name = std::string_view(argument).substr(2, argument.find('=') - 2);
    return std::find(std::begin(kWindowOptions), std::end(kWindowOptions), name) == std::end(kWindowOptions);
  });
}

int RunBatchMode(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const PictureWriters& writers) {
  std::variant<BatchCommand, std::string> read = ReadBatchCommand(arguments);
  if (const std::string* problem = std::get_if<std::string>(&read)) return UsageError(*problem, err);
  const BatchCommand& command = std::get<BatchCommand>(read);
  if (command.help) {
    out << kHelp;
    return 0;
  }
  if ((command.pictures.Wanted() && !writers.graph) || (command.qr_file && !writers.qr) ||
      (command.worksheet_qr && !writers.encode_qr))
    return UsageError(
        "この版では画像（--export-png、--export-svg、--export-pdf、--export-qr）とワークシート（--export-"
        "worksheet）を保存できません",
        err);
  try {
    return RunBatchCommand(command, writers, out, err);
  } catch (const PlatformError& error) {
    err << error.what() << '\n';
  } catch (const std::bad_alloc&) {
    err << "メモリが不足しています" << '\n';
  } catch (const std::exception& error) {
    // What a library raises past the core's own errors still ends the run with a message.
    err << error.what() << '\n';
  }
  return 1;
}

}  // namespace varnoka
