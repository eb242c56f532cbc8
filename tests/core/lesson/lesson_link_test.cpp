#include "core/lesson/lesson_link.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "core/files/text_file.h"
#include "core/lesson/shown_texts.h"
#include "core/text/errors.h"

namespace varnoka {
namespace {

// A base of 40 characters, as long as a school's.
constexpr char kSchoolBase[] = "https://school.example.jp/varnoka/class/";
// The bytes QR codes hold at error correction M in byte mode: version 10 and version 15.
constexpr std::size_t kQrVersion10Bytes = 213;
constexpr std::size_t kQrVersion15Bytes = 412;

DataFileContents Contents(std::string_view bytes) { return ReadDataBytes(bytes, {}).value(); }

// Texts that the general format would not give back ("9.0", " 3"), decimals that binary fractions only
// come near, and a header with a unit.
constexpr char kFirst[] = "身長(cm)\n0.1\n0.2\n9.0\n 3\n152.35\n-4\n7\n1E-5\n";
constexpr char kSecond[] = "2.5\n-1\n0.3\n8\n";
// Markup and quotes in a pupil's text are text.
constexpr char kProblem[] = "身長を比べよう\n<script>alert(\"x\")</script> & <b>2組</b>";

LessonInputs ChosenInputs() {
  return {.classes = {"-5", "5", "6"},
          .columns = {.class_mark = true, .cumulative = true, .relative_form = RelativeForm::kDecimal3},
          .x_unit = "cm",
          .y_unit = "人",
          .tick_step = 2,
          .graph_kind = kFrequencyPolygon,
          .show_markers = true};
}

// A lesson with its graph drawn: of one set, or a comparison of two named sets.
Lesson DrawnLesson(bool comparing) {
  Lesson lesson;
  lesson.Load(Contents(kFirst), "/home/t/shintai.dat");
  if (comparing) {
    lesson.LoadComparison(Contents(kSecond), "/home/t/b.dat");
    lesson.RenameSets("1組", "2組");
  }
  lesson.ChangeInputs(ChosenInputs());
  lesson.TypeProblem(kProblem);
  lesson.DrawGraph();
  return lesson;
}

// A lesson of the values' texts, one a line.
Lesson LessonOf(const std::string& values_text) {
  Lesson lesson;
  lesson.Load(Contents(values_text), "values.dat");
  return lesson;
}

// `count` values to one decimal in file order, spread over 40 units as a class's heights in cm are.
std::string MeasuredValues(int count) {
  std::string text;
  unsigned state = 12345;
  for (int i = 0; i < count; ++i) {
    state = state * 1103515245 + 12345;
    const int tenths = 1300 + static_cast<int>(state >> 16) % 400;
    text += std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "\n";
  }
  return text;
}

std::string FragmentOf(const std::string& link) { return link.substr(link.find('#') + 1); }

void ExpectSameSet(const LessonFileSet& read, const DataSet& linked) {
  EXPECT_EQ(read.name, linked.name);
  const LoadedData& data = read.contents.data;
  ASSERT_EQ(data.values, linked.values.Data()->values);  // exactly and in file order
  for (std::size_t i = 0; i < data.values.size(); ++i) EXPECT_EQ(data.Text(i), linked.values.Data()->Text(i));
}

// Both contents of one set and of a comparison come back whole: the sets, the 問題 as text, the classes and
// units, and with the table and graph their choices and the table and graph shown.
TEST(LessonLinkTest, LinkCarriesTheLessonBack) {
  for (const bool comparing : {false, true})
    for (const LinkContent content : {LinkContent::kDataOnly, LinkContent::kTableAndGraph}) {
      SCOPED_TRACE(std::to_string(comparing) + " " + std::to_string(static_cast<int>(content)));
      const Lesson lesson = DrawnLesson(comparing);
      const std::string link = LessonLink(lesson, content, kSchoolBase);
      EXPECT_TRUE(link.starts_with(std::string(kSchoolBase) + "#vk.")) << link;

      const LessonFile read = ReadLessonLink(link);
      ExpectSameSet(read.first, lesson.Session().First());
      ASSERT_EQ(read.compared.has_value(), comparing);
      if (comparing) ExpectSameSet(*read.compared, *lesson.Session().Compared());
      EXPECT_EQ(read.problem, kProblem);
      const bool with_steps = content == LinkContent::kTableAndGraph;
      LessonInputs expected = with_steps ? ChosenInputs() : LessonInputs{};
      expected.classes = ChosenInputs().classes;
      expected.x_unit = "cm";
      expected.y_unit = "人";
      EXPECT_EQ(read.inputs, expected);
      EXPECT_EQ(read.table_shown, with_steps);
      EXPECT_EQ(read.graph_shown, with_steps);

      Lesson opened;
      opened.Open(read);
      EXPECT_EQ(opened.Session().Graph() != nullptr, with_steps);
      // The fragment alone, as a page's location hash gives it, is the same link.
      EXPECT_EQ(ReadLessonLink("#" + FragmentOf(link)).first.contents.data.values,
                read.first.contents.data.values);
    }
}

// Values of every scale come back exactly, with their texts: zero beside large numbers, the smallest and
// largest magnitudes, decimals binary fractions only come near, 64-bit ends, and texts the general format
// would not give back.
TEST(LessonLinkTest, ValuesOfEveryScaleComeBackExactly) {
  for (const char* values : {"0\n1E5\n-0\n", "1.5E-300\n-2.5E-300\n", "1.7976931348623157E308\n",
                             "0.1\n0.2\n0.30000000000000004\n", "-9223372036854775808\n9223372036854775807\n",
                             "152.0\n148.1\n160.0\n", "１５２．３\n+5\n 7 \n0.50\n"}) {
    SCOPED_TRACE(values);
    const Lesson lesson = LessonOf(values);
    ExpectSameSet(ReadLessonLink(LessonLink(lesson, LinkContent::kDataOnly, kSchoolBase)).first,
                  lesson.Session().First());
  }
}

// 40 heights to 0.1 cm fit a QR code of version 10-M with a school's base, 200 such values version 15-M.
TEST(LessonLinkTest, ClassSizedDataFitSmallQrCodes) {
  const struct {
    std::string values;
    std::size_t most_bytes;
  } cases[] = {{ReadRegularFile(VARNOKA_EXAMPLES_DIR "/heights_cm.dat"), kQrVersion10Bytes},
               {MeasuredValues(200), kQrVersion15Bytes}};
  for (const auto& c : cases) {
    const std::string link = LessonLink(LessonOf(c.values), LinkContent::kTableAndGraph, kSchoolBase);
    EXPECT_LE(link.size(), c.most_bytes) << link.size();
  }
}

// A lesson too large for any QR code, or of numbers too far apart for 64 bits, is refused, never cut.
TEST(LessonLinkTest, TooLargeLessonsSuggestSavingThem) {
  for (const std::string& values : {MeasuredValues(10'000), std::string("1E-300\n1\n")}) {
    try {
      LessonLink(LessonOf(values), LinkContent::kDataOnly, kSchoolBase);
      ADD_FAILURE() << values.substr(0, 20);
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), kLessonTooLargeForLinkMessage);
    }
  }
  EXPECT_THROW(LessonLink(Lesson(), LinkContent::kDataOnly, kSchoolBase), InputError);
}

// A link is made only at a web address that a QR code holds as it is and that opens the browser edition:
// http:// or https://, printable ASCII, no blank and no fragment of its own.
TEST(LessonLinkTest, LinksAreMadeAtWebAddressesOnly) {
  const struct {
    const char* base;
    bool web;
  } cases[] = {{"https://school.example.jp/varnoka/", true},
               {"http://localhost:8080/", true},
               {"https://xn--48s290a.jp/%E7%B5%B1%E8%A8%88/", true},
               {"school.example.jp/varnoka/", false},
               {"ftp://school.example.jp/", false},
               {"https://", false},
               {"http:///varnoka/", false},
               {"", false},
               {"https://school.example.jp/a b/", false},
               {"https://school.example.jp/#top", false},
               {"https://学校.jp/", false},
               {"https://school.example.jp/\n", false}};
  const Lesson lesson = LessonOf("1\n2\n");
  for (const auto& c : cases) {
    EXPECT_EQ(IsLinkBase(c.base), c.web) << c.base;
    if (c.web) {
      EXPECT_TRUE(LessonLink(lesson, LinkContent::kDataOnly, c.base).starts_with(std::string(c.base) + "#vk."));
      continue;
    }
    try {
      LessonLink(lesson, LinkContent::kDataOnly, c.base);
      ADD_FAILURE() << c.base;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), kNotALinkBaseMessage);
    }
  }
}

// The fragment of payload bytes, as the format describes them.
// The bytes and their CRC-16/CCITT (initial value FFFF, polynomial 1021; "123456789" gives 29B1), as
// every link ends.
std::vector<int> Checksummed(std::vector<int> bytes) {
  unsigned crc = 0xFFFF;
  for (const int byte : bytes) {
    crc ^= static_cast<unsigned>(byte & 0xFF) << 8;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000 ? crc << 1 ^ 0x1021 : crc << 1) & 0xFFFF;
  }
  bytes.push_back(static_cast<int>(crc >> 8));
  bytes.push_back(static_cast<int>(crc & 0xFF));
  return bytes;
}

// The fragment of a payload written byte by byte, its checksum after it unless `checksummed` is false.
std::string Fragment(const std::vector<int>& payload, bool checksummed = true) {
  constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  const std::vector<int> bytes = checksummed ? Checksummed(payload) : payload;
  std::string text = "vk.";
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t group = std::min<std::size_t>(3, bytes.size() - at);
    unsigned bits = 0;
    for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group ? bytes[at + i] & 0xFF : 0);
    for (std::size_t i = 0; i <= group; ++i) text += kDigits[bits >> (18 - 6 * i) & 63];
  }
  return text;
}

// A payload of one set named `name` and of the value 3, with its bytes after the contents byte given.
std::vector<int> OneValuePayload(std::vector<int> name, std::vector<int> values = {1, 0, 6, 0, 0},
                                 std::vector<int> steps = {}) {
  std::vector<int> bytes = {kLessonLinkFormat, steps.empty() ? 0 : 2};
  bytes.insert(bytes.end(), steps.begin(), steps.end());
  bytes.push_back(0);  // 問題
  bytes.push_back(static_cast<int>(name.size()));
  bytes.insert(bytes.end(), name.begin(), name.end());
  bytes.insert(bytes.end(), values.begin(), values.end());
  bytes.insert(bytes.end(), {0, 0, 0, 0, 0});  // classes and units
  return bytes;
}

// Every kind of link that is not a whole lesson of this version is refused with its reason.
TEST(LessonLinkTest, DamagedForeignAndNewerLinksSayWhy) {
  const std::string valid =
      FragmentOf(LessonLink(DrawnLesson(true), LinkContent::kTableAndGraph, kSchoolBase));
  ASSERT_EQ(ReadLessonLink(Fragment(OneValuePayload({'a'}))).first.contents.data.values,
            std::vector<double>{3});
  std::vector<int> trailing = OneValuePayload({'a'});
  trailing.push_back(0);
  const struct {
    const char* what;
    std::string link;
    const char* message;
  } cases[] = {
      {"character outside base64url", valid.substr(0, 20) + "*" + valid.substr(21), kDamagedLinkMessage},
      {"length no bytes give", "vk.AQAAA", kDamagedLinkMessage},
      {"cut short", valid.substr(0, valid.size() / 2), kDamagedLinkMessage},
      {"mark only", "vk.", kDamagedLinkMessage},
      {"trailing byte", Fragment(trailing), kDamagedLinkMessage},
      {"no checksum", Fragment(OneValuePayload({'a'}), false), kDamagedLinkMessage},
      {"unknown contents bit", Fragment({1, 4}), kDamagedLinkMessage},
      {"version 0", Fragment({0, 0}), kDamagedLinkMessage},
      {"graph without table", Fragment(OneValuePayload({'a'}, {1, 0, 6, 0, 0}, {2, 0, 5})),
       kDamagedLinkMessage},
      {"graph kind 7", Fragment(OneValuePayload({'a'}, {1, 0, 6, 0, 0}, {0, 7, 5})), kDamagedLinkMessage},
      {"relative form 3", Fragment(OneValuePayload({'a'}, {1, 0, 6, 0, 0}, {0, 3 << 3, 5})),
       kDamagedLinkMessage},
      {"tick step 21", Fragment(OneValuePayload({'a'}, {1, 0, 6, 0, 0}, {0, 0, 21})), kDamagedLinkMessage},
      {"no values", Fragment(OneValuePayload({'a'}, {0, 0, 6, 0, 0})), kDamagedLinkMessage},
      {"digits past their base", Fragment(OneValuePayload({'a'}, {2, 0, 6, 1, 4, 0})), kDamagedLinkMessage},
      {"exponent 500", Fragment(OneValuePayload({'a'}, {1, 0xE8, 7, 6, 0, 0})), kDamagedLinkMessage},
      {"fixed texts of tens", Fragment(OneValuePayload({'a'}, {1, 2, 6, 0, 1})), kDamagedLinkMessage},
      {"own text of another value", Fragment(OneValuePayload({'a'}, {1, 0, 6, 0, 2, 0, 1, '4'})),
       kDamagedLinkMessage},
      {"own text past the values", Fragment(OneValuePayload({'a'}, {1, 0, 6, 0, 2, 1, 1, '3'})),
       kDamagedLinkMessage},
      {"control character", Fragment(OneValuePayload({'a', 0x1B, '['})), kDamagedLinkMessage},
      {"not UTF-8", Fragment(OneValuePayload({0xFF})), kDamagedLinkMessage},
      {"newer version", Fragment({kLessonLinkFormat + 1, 0}), kLinkFromNewerVersionMessage},
      {"another page's fragment", "https://school.example.jp/news#section-2", kNotALessonLinkMessage},
      {"no fragment", "", kNotALessonLinkMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadLessonLink(c.link);
      ADD_FAILURE() << c.link;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// Every cut and every change of one character is refused with the damaged link's message (a changed mark
// with the foreign link's): the checksum holds every byte of the lesson.
TEST(LessonLinkTest, EveryCutAndChangedCharacterIsRefused) {
  const std::string valid =
      FragmentOf(LessonLink(DrawnLesson(true), LinkContent::kTableAndGraph, kSchoolBase));
  const std::size_t mark = std::string_view(kLessonLinkMark).size();
  std::vector<std::pair<std::string, const char*>> links;
  for (std::size_t length = mark; length < valid.size(); ++length)
    links.emplace_back(valid.substr(0, length), kDamagedLinkMessage);
  for (std::size_t at = 0; at < valid.size(); ++at)
    for (const char replacement : std::string("AQgw_-09azZ.#%")) {
      if (valid[at] == replacement) continue;
      std::string changed = valid;
      changed[at] = replacement;
      // A "#" starts the fragment anew, and what follows it is no lesson's.
      links.emplace_back(changed, at < mark || replacement == '#' ? kNotALessonLinkMessage : kDamagedLinkMessage);
    }
  for (const auto& [link, message] : links) {
    try {
      ReadLessonLink(link);
      ADD_FAILURE() << "opened " << link;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), message) << link;
    }
  }
}

}  // namespace
}  // namespace varnoka
