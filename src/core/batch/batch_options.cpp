/*
 * Turns the arguments of the batch mode into one checked command, or into the Japanese message
 * that says what is wrong with them. The arguments are first split into options and file names;
 * the reading functions then fill the picture, link and column parts of the command, and the first
 * complaint ends the reading. The picture options come before the link options, because the link
 * checks look at the worksheet file already stored. No data file is opened here, so a column's
 * existence is not checked.
 */
#include "core/batch/batch_options.h"

#include <algorithm>
#include <charconv>

#include "core/batch/command_line.h"
#include "core/lesson/lesson.h"
#include "core/lesson/lesson_file.h"
#include "core/text/number_text.h"

namespace varnoka {
namespace {

// Serves twice: the parser accepts just these names, and the command's set of given options is
// filled by walking the same list. An entry without a second member takes no value.
const std::vector<KnownOption> kOptions = {
    {"summary"},
    {"table"},
    {"class-min", OptionValue::kRequired},
    {"class-width", OptionValue::kRequired},
    {"class-mark"},
    {"relative", OptionValue::kOptional},
    {"cumulative"},
    {"cumulative-relative"},
    {"column", OptionValue::kRequired},
    {"compare", OptionValue::kRequired},
    {"name", OptionValue::kRequired},
    {"compare-name", OptionValue::kRequired},
    {"help"},
    {"export-png", OptionValue::kRequired},
    {"export-svg", OptionValue::kRequired},
    {"export-pdf", OptionValue::kRequired},
    {"export-worksheet", OptionValue::kRequired},
    {"problem", OptionValue::kRequired},
    {"graph", OptionValue::kRequired},
    {"markers"},
    {"with-boxplot"},
    {"tick-step", OptionValue::kRequired},
    {"x-unit", OptionValue::kRequired},
    {"y-unit", OptionValue::kRequired},
    {"size", OptionValue::kRequired},
    {"scale", OptionValue::kRequired},
    {"share-link", OptionValue::kOptional},
    {"base", OptionValue::kRequired},
    {"export-qr", OptionValue::kRequired},
    {"worksheet-qr", OptionValue::kOptional},
};

// The longest side of a picture in pixels, after scaling.
constexpr int kMaxImageSide = 10000;
// PNG scales from a half (a small preview) to 8 (a poster); beyond them a picture is a dot or a
// needless giant.
constexpr double kLowestScale = 0.5;
constexpr double kHighestScale = 8;

// The whole text as a number of type T; nothing for anything else.
template <class T>
std::optional<T> WholeTextNumber(const std::string& text) {
  T value{};
  // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail. It stops at the
  // first character that does not fit, hence the comparison of `end`: "5px" reads as 5 but leaves
  // "px" over.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "WxH" with whole numbers of 1 to 5 digits, neither 0.
bool ReadSize(const std::string& text, GraphExport& request) {
  const std::size_t x = text.find('x');
  // The length limits also keep the numbers small enough for an int, so the conversions below
  // always hold a value. In "289x225" the x is at 3, which leaves 7 - 3 - 1 = 3 digits for the
  // height.
  if (x == std::string::npos || x == 0 || x > 5 || text.size() - x - 1 > 5) return false;
  if (!IsWholeNumberText(text.substr(0, x)) || !IsWholeNumberText(text.substr(x + 1))) return false;
  request.width = *WholeTextNumber<int>(text.substr(0, x));
  request.height = *WholeTextNumber<int>(text.substr(x + 1));
  // A zero side is found only after both sides are stored, so a request refused here has changed;
  // the caller drops it with the message.
  return request.width > 0 && request.height > 0;
}

// Fills the request and returns the message for the first bad value, or nothing. The values are
// checked even when no picture is asked for, so "--summary --tick-step 0" is refused too if 0 is
// below the least step.
std::optional<std::string> ReadGraphExport(const CommandLine& line, GraphExport& request) {
  const std::pair<const char*, ImageFormat> exports[] = {{"export-png", ImageFormat::kPng},
                                                         {"export-svg", ImageFormat::kSvg},
                                                         {"export-pdf", ImageFormat::kPdf}};
  // Files are listed in the order of this array, whatever the order on the command line, with at
  // most one per format.
  for (const auto& [option, format] : exports)
    if (line.IsSet(option)) request.files.emplace_back(format, line.Value(option));
  request.worksheet_file = line.Value("export-worksheet");
  // An empty --x-unit= differs from a missing one: only the missing one falls back to the unit in
  // the column's header.
  request.x_unit = line.ValueIfSet("x-unit");
  request.y_unit = line.Value("y-unit");
  request.markers = line.IsSet("markers");
  request.with_boxplot = line.IsSet("with-boxplot");
  const std::optional<GraphKind> kind = GraphKindNamed(line.ValueIfSet("graph").value_or("histogram"));
  if (!kind)
    return "--graph には histogram、polygon、relative-polygon、boxplot、dotplot のどれかを指定してください";
  request.kind = *kind;
  const std::optional<std::int32_t> tick_step =
      WholeTextNumber<std::int32_t>(line.ValueIfSet("tick-step").value_or("5"));
  // An empty `tick_step` covers text, fractions and numbers too large for 32 bits.
  if (!tick_step || *tick_step < kLeastTickStep || *tick_step > kGreatestTickStep)
    return "--tick-step には " + std::to_string(kLeastTickStep) + " から " + std::to_string(kGreatestTickStep) +
           " までの整数を指定してください";
  request.tick_step = *tick_step;
  if (line.IsSet("size") && !ReadSize(line.Value("size"), request))
    return "--size には幅と高さを 289x225 のように 1 以上の整数で指定してください";
  if (line.IsSet("scale")) {
    const std::optional<double> scale = ParseFloat(line.Value("scale"), ".");
    // Written as a negated range so that a NaN, for which both comparisons are false, would be
    // refused as well.
    if (!scale || !(*scale >= kLowestScale && *scale <= kHighestScale))
      return "--scale には 0.5 から 8 までの数を指定してください";
    request.png_scale = *scale;
  }
  // Checked outside the --scale branch, since --size alone can pass the limit at the default
  // scale, and for SVG and PDF requests too. With --size 3000x2000 --scale 4 the longer side is
  // 3000 * 4 = 12000, over 10000.
  if (std::max(request.width, request.height) * request.png_scale > kMaxImageSide)
    return "画像が大きすぎます。--size と --scale で縦横 " + std::to_string(kMaxImageSide) +
           " ピクセルまでにしてください";
  return std::nullopt;
}

// The table's columns; false for a --relative form it does not know. A bare --relative asks for
// the percent form.
bool ReadColumns(const CommandLine& line, TableColumns& columns) {
  columns = {.class_mark = line.IsSet("class-mark"),
             .relative = line.IsSet("relative"),
             .cumulative = line.IsSet("cumulative"),
             .cumulative_relative = line.IsSet("cumulative-relative")};
  // The value is empty for a bare --relative and for a missing one alike, so a command without the
  // option also gets the percent form and passes.
  const std::optional<RelativeForm> form =
      RelativeFormNamed(line.Value("relative").empty() ? "percent" : line.Value("relative"));
  if (form) columns.relative_form = *form;
  return form.has_value();
}

// The content an option names ("", "data" or "table-graph"); nothing for another name.
std::optional<LinkContent> LinkContentNamed(const std::string& name) {
  if (name.empty() || name == "data") return LinkContent::kDataOnly;
  if (name == "table-graph") return LinkContent::kTableAndGraph;
  return std::nullopt;
}

// The links' contents and base; what is wrong with them, or nothing. A bare --share-link or
// --worksheet-qr hands the data only.
std::optional<std::string> ReadShareLink(const CommandLine& line, BatchCommand& command) {
  // The pointers let one loop fill both fields; an option that is not given leaves its field
  // empty, which means no such link.
  for (const auto& [option, content] : {std::pair{"share-link", &command.share_link},
                                        std::pair{"worksheet-qr", &command.worksheet_qr}}) {
    if (!line.IsSet(option)) continue;
    *content = LinkContentNamed(line.Value(option));
    if (!*content) return "--" + std::string(option) + " には data か table-graph を指定してください";
  }
  if (command.worksheet_qr && command.pictures.worksheet_file.empty())
    return "--worksheet-qr は --export-worksheet と一緒に指定してください";
  if (line.IsSet("export-qr")) {
    const std::string& file = line.Value("export-qr");
    // The ending alone chooses the format, and case counts: "code.PNG" is refused.
    if (file.ends_with(".png"))
      command.qr_file.emplace(ImageFormat::kPng, file);
    else if (file.ends_with(".svg"))
      command.qr_file.emplace(ImageFormat::kSvg, file);
    else
      return "--export-qr には .png か .svg で終わるファイル名を指定してください";
  }
  // Without --base the command keeps its default link base.
  if (!line.IsSet("base")) return std::nullopt;
  // WantsLink looks at the link and QR fields, so this check has to follow the code that sets
  // them.
  if (!command.WantsLink() && !command.worksheet_qr)
    return "--base は --share-link、--export-qr か --worksheet-qr と一緒に指定してください";
  command.link_base = line.Value("base");
  if (!IsLinkBase(command.link_base))
    return "--base にはリンクの # より前（https://school.example.jp/varnoka/ など）を、http:// か https:// "
           "で始め、空白と # を入れずに指定してください";
  return std::nullopt;
}

// A --column that is a number must be a whole number from 1; any other text names a header.
bool IsColumnChoice(const std::string& column) {
  if (column.empty()) return false;
  if (!ParseFloat(column, ".")) return true;
  // Some digit must differ from 0, so "0" and "00" are refused while "3" and "03" pass. "2.5" is a
  // number but no whole one, and is refused rather than sought as a header.
  return IsWholeNumberText(column) && column.find_first_not_of('0') != std::string::npos;
}

}  // namespace

// False for an empty text. The length is not limited, so a caller that converts the digits must
// guard against overflow itself.
bool IsWholeNumberText(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::variant<BatchCommand, std::string> ReadBatchCommand(const std::vector<std::string>& arguments) {
  std::variant<CommandLine, std::string> parsed = CommandLine::Parse(arguments, kOptions);
  if (std::string* problem = std::get_if<std::string>(&parsed)) return *problem;
  const CommandLine& line = std::get<CommandLine>(parsed);
  BatchCommand command;
  // Filled before the help exit, so a help command also knows its options.
  for (const KnownOption& option : kOptions)
    if (line.IsSet(option.name)) command.given.insert(option.name);
  command.help = line.IsSet("help");
  // Help skips the checks below, so the file may be missing; an unknown option has already been
  // refused by the parser.
  if (command.help) return command;
  if (std::optional<std::string> problem = ReadGraphExport(line, command.pictures)) return *problem;
  command.compare_file = line.Value("compare");
  command.summary = line.IsSet("summary");
  command.table = line.IsSet("table");
  command.column = line.Value("column");
  command.name = line.Value("name");
  command.compare_name = line.Value("compare-name");
  command.problem = line.Value("problem");
  // Kept as text and not checked here; an empty optional tells a missing option from an empty
  // value.
  command.class_min = line.ValueIfSet("class-min");
  command.class_width = line.ValueIfSet("class-width");
  if (std::optional<std::string> problem = ReadShareLink(line, command)) return *problem;
  // Some output must be asked for. NeedsTable covers the pictures and the worksheet, WantsLink the
  // link and its QR code.
  if (!command.summary && !command.NeedsTable() && !command.WantsLink())
    return "--summary、--table、--export-png、--export-svg、--export-pdf、--export-worksheet、--share-link、"
           "--export-qr のどれかを指定してください";
  if (line.IsSet("problem") && command.pictures.worksheet_file.empty() && !command.WantsLink())
    return "--problem は --export-worksheet か --share-link、--export-qr と一緒に指定してください";
  const std::vector<std::string>& files = line.Positional();
  if (files.empty()) return "データファイルを指定してください";
  if (files.size() > 1) {
    std::string extra = "余分な引数";
    // With "a.csv b.csv c.csv" the message names b.csv and c.csv.
    for (std::size_t i = 1; i < files.size(); ++i) extra += " " + files[i];
    return extra;
  }
  command.file = files.front();
  // Asks IsSet, not whether the text is empty: "--column=" must be refused, while a missing option
  // leaves the column empty.
  if (line.IsSet("column") && !IsColumnChoice(command.column))
    return "--column には 1 以上の整数か列の見出しを指定してください";
  if (!ReadColumns(line, command.columns))
    return "--relative には percent、decimal2、decimal3 のどれかを指定してください";
  return command;
}

}  // namespace varnoka
