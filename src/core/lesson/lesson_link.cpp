#include "core/lesson/lesson_link.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "core/files/text_file.h"
#include "core/lesson/shown_texts.h"
#include "core/stats/exact_decimal.h"
#include "core/text/errors.h"
#include "core/text/number_text.h"

namespace varnoka {
namespace {

using Integer = ExactDecimal::Integer;

constexpr char kBase64UrlDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The contents byte.
constexpr std::uint8_t kHasCompared = 1 << 0;
constexpr std::uint8_t kHasTableAndGraph = 1 << 1;

// How the texts of a set's values are written, unless a text of its own is given.
enum ValueTextForm : std::uint8_t { kGeneralTexts, kFixedTexts };

// A set holds at most a value a bit of the longest link: more are refused even when they are all the
// same, so that no link unpacks to more values than this.
constexpr std::uint64_t kMostLinkValues = kLongestLessonLink * 8;
// Beyond these exponents no decimal of 64 bits is a finite double other than zero.
constexpr std::int64_t kMostLinkExponent = 400;

[[noreturn]] void Damaged() { throw InputError(kDamagedLinkMessage); }
[[noreturn]] void TooLarge() { throw InputError(kLessonTooLargeForLinkMessage); }

// Whether one well-formed UTF-8 sequence is a control character other than line feed and tab (C0, DEL
// or C1).
bool IsControlCharacter(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return (lead < 0x20 && lead != '\n' && lead != '\t') || lead == 0x7F;
  return lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

// The text as a link carries it: what is not UTF-8 (a file name from a path in another encoding) as
// U+FFFD, control characters other than line feed and tab left out. A link's texts must be so already.
std::string PlainText(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view sequence = text.substr(i, Utf8SequenceLength(text[i]));
    if (!IsUtf8(sequence)) {
      plain += "\uFFFD";
      ++i;
      continue;
    }
    if (!IsControlCharacter(sequence)) plain += sequence;
    i += sequence.size();
  }
  return plain;
}

std::string Base64Url(std::string_view bytes) {
  std::string text;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const char byte : bytes) {
    buffer = buffer << 8 | static_cast<unsigned char>(byte);
    for (bits += 8; bits >= 6;) text += kBase64UrlDigits[buffer >> (bits -= 6) & 63];
  }
  if (bits > 0) text += kBase64UrlDigits[buffer << (6 - bits) & 63];
  return text;
}

// The bytes of base64url without padding; a character outside it, a length no bytes give, or a last
// character with bits past the last byte is damage.
std::string FromBase64Url(std::string_view text) {
  if (text.size() % 4 == 1) Damaged();
  std::string bytes;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const char digit : text) {
    const char* found = std::find(kBase64UrlDigits, kBase64UrlDigits + 64, digit);
    if (found == kBase64UrlDigits + 64) Damaged();
    buffer = buffer << 6 | static_cast<std::uint32_t>(found - kBase64UrlDigits);
    bits += 6;
    if (bits >= 8) bytes += static_cast<char>(buffer >> (bits -= 8) & 0xFF);
  }
  if ((buffer & ((1u << bits) - 1)) != 0) Damaged();
  return bytes;
}

// CRC-16/CCITT of the bytes: every change of one character of the link, and every burst of up to 16 bits,
// changes it.
std::uint16_t Checksum(std::string_view bytes) {
  std::uint16_t crc = 0xFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(byte) << 8);
    for (int bit = 0; bit < 8; ++bit) crc = static_cast<std::uint16_t>(crc & 0x8000 ? crc << 1 ^ 0x1021 : crc << 1);
  }
  return crc;
}

std::string WithChecksum(std::string bytes) {
  const std::uint16_t crc = Checksum(bytes);
  bytes += static_cast<char>(crc >> 8);
  bytes += static_cast<char>(crc & 0xFF);
  return bytes;
}

// The bytes before the checksum that ends them, which must be theirs.
std::string_view Checked(std::string_view bytes) {
  if (bytes.size() < 2) Damaged();
  const std::string_view body = bytes.substr(0, bytes.size() - 2);
  const std::uint16_t crc = Checksum(body);
  if (static_cast<unsigned char>(bytes[bytes.size() - 2]) != crc >> 8 ||
      static_cast<unsigned char>(bytes.back()) != (crc & 0xFF))
    Damaged();
  return body;
}

// The bytes that hold every number below `numbers`.
std::size_t DigitsLength(const Integer& numbers) {
  return numbers == 1 ? 0 : boost::multiprecision::msb(Integer(numbers - 1)) / 8 + 1;
}

class PayloadWriter {
 public:
  void Byte(std::uint8_t byte) { bytes_ += static_cast<char>(byte); }
  void Varint(std::uint64_t number) {
    for (; number >= 0x80; number >>= 7) Byte(static_cast<std::uint8_t>(number | 0x80));
    Byte(static_cast<std::uint8_t>(number));
  }
  void SignedVarint(std::int64_t number) {
    Varint(static_cast<std::uint64_t>(number) << 1 ^ static_cast<std::uint64_t>(number >> 63));
  }
  void Text(std::string_view text) {
    const std::string plain = PlainText(text);
    Varint(plain.size());
    bytes_ += plain;
  }
  // The digits of one number in base greatest + 1, the first the highest, big-endian in as many bytes as
  // the largest number of that many digits needs: no bit is spent beyond the digits' own range.
  void Digits(const std::vector<std::uint64_t>& digits, std::uint64_t greatest) {
    const Integer radix = Integer(greatest) + 1;
    Integer number = 0;
    for (const std::uint64_t digit : digits) number = number * radix + digit;
    std::string packed;
    if (number != 0) boost::multiprecision::export_bits(number, std::back_inserter(packed), 8);
    bytes_ += std::string(
        DigitsLength(boost::multiprecision::pow(radix, static_cast<unsigned>(digits.size()))) - packed.size(),
        '\0');
    bytes_ += packed;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Reads what PayloadWriter writes; anything that runs past the end or out of range is damage.
class PayloadReader {
 public:
  explicit PayloadReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t Byte() {
    if (next_ == bytes_.size()) Damaged();
    return static_cast<std::uint8_t>(bytes_[next_++]);
  }
  std::uint64_t Varint() {
    std::uint64_t number = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t byte = Byte();
      const std::uint64_t part = byte & 0x7F;
      if (shift == 63 && part > 1) Damaged();
      number |= part << shift;
      if ((byte & 0x80) == 0) return number;
    }
    Damaged();
  }
  std::int64_t SignedVarint() {
    const std::uint64_t zigzag = Varint();
    return static_cast<std::int64_t>(zigzag >> 1 ^ (0 - (zigzag & 1)));
  }
  std::string Text() {
    const std::uint64_t length = Varint();
    if (length > Remaining()) Damaged();
    std::string text(bytes_.substr(next_, length));
    next_ += length;
    if (PlainText(text) != text) Damaged();
    return text;
  }
  std::vector<std::uint64_t> Digits(std::uint64_t count, std::uint64_t greatest) {
    // Each digit takes at least bit_width − 1 bits: a count beyond the bytes left is damage before any
    // arithmetic on it.
    if (count * std::max<std::uint64_t>(std::bit_width(greatest), 1) - count > Remaining() * 8) Damaged();
    const Integer radix = Integer(greatest) + 1;
    const Integer numbers = boost::multiprecision::pow(radix, static_cast<unsigned>(count));
    const std::size_t length = DigitsLength(numbers);
    if (length > Remaining()) Damaged();
    Integer number;
    const auto* packed = reinterpret_cast<const unsigned char*>(bytes_.data()) + next_;
    if (length > 0) boost::multiprecision::import_bits(number, packed, packed + length, 8);
    next_ += length;
    if (number >= numbers) Damaged();
    std::vector<std::uint64_t> digits(count);
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
      Integer remainder;
      boost::multiprecision::divide_qr(number, radix, number, remainder);
      *digit = remainder.convert_to<std::uint64_t>();
    }
    return digits;
  }
  void End() const {
    if (next_ != bytes_.size()) Damaged();
  }

 private:
  std::size_t Remaining() const { return bytes_.size() - next_; }

  std::string_view bytes_;
  std::size_t next_ = 0;
};

// A set's values as whole units of 10^exponent: the least, and each value less the least.
struct ScaledValues {
  std::int64_t exponent = 0;
  std::int64_t least = 0;
  std::uint64_t greatest = 0;  // of the offsets
  std::vector<std::uint64_t> offsets{};

  // Added without a sign, so that a sum that fits 64 bits never overflows on the way.
  std::int64_t Units(std::size_t index) const {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(least) + offsets[index]);
  }
};

bool FitsInt64(const Integer& number) {
  return number >= std::numeric_limits<std::int64_t>::min() &&
         number <= std::numeric_limits<std::int64_t>::max();
}

// The decimal as a whole number of 10^exponent, an exponent at or below its own (or any, for zero).
Integer UnitsOf(const ShortestDecimal& decimal, std::int64_t exponent) {
  if (decimal.coefficient == 0) return 0;
  return decimal.coefficient *
         boost::multiprecision::pow(Integer(10), static_cast<unsigned>(decimal.exponent - exponent));
}

// The values in units of the last decimal place any of them has, exactly the decimals a data file holds.
ScaledValues ScaledValuesOf(const std::vector<double>& values) {
  std::vector<ShortestDecimal> decimals(values.size());
  std::transform(values.begin(), values.end(), decimals.begin(), ToShortestDecimal);
  // Zero has no last decimal place of its own.
  ScaledValues scaled{.exponent = std::numeric_limits<int>::max()};
  for (const ShortestDecimal& decimal : decimals)
    if (decimal.coefficient != 0) scaled.exponent = std::min<std::int64_t>(scaled.exponent, decimal.exponent);
  if (scaled.exponent == std::numeric_limits<int>::max()) scaled.exponent = 0;
  std::vector<Integer> units(decimals.size());
  std::transform(decimals.begin(), decimals.end(), units.begin(),
                 [&scaled](const ShortestDecimal& decimal) { return UnitsOf(decimal, scaled.exponent); });
  const auto [least, most] = std::minmax_element(units.begin(), units.end());
  if (!FitsInt64(*least) || !FitsInt64(*most)) TooLarge();
  scaled.least = least->convert_to<std::int64_t>();
  for (const Integer& unit : units)
    scaled.offsets.push_back(Integer(unit - *least).convert_to<std::uint64_t>());
  scaled.greatest = *std::max_element(scaled.offsets.begin(), scaled.offsets.end());
  return scaled;
}

// The text a value shows in the form its set's texts share.
std::string FormText(ValueTextForm form, double value, const ScaledValues& scaled, std::size_t index) {
  return form == kFixedTexts ? FormatScaled(scaled.Units(index), static_cast<int>(-scaled.exponent))
                             : FormatGeneral(value);
}

// Whether a value's own text reads as the value, as a data file's line does.
bool ReadsAs(const std::string& text, double value) {
  const std::optional<double> read = ParseFloat(HalfWidthNumberText(text), LocaleDecimalSeparator());
  return read && *read == value;
}

// The form most of the set's texts have: fixed decimals only where the exponent gives decimals.
ValueTextForm SharedForm(const LoadedData& data, const ScaledValues& scaled) {
  if (scaled.exponent > 0) return kGeneralTexts;
  std::size_t general = 0;
  std::size_t fixed = 0;
  for (std::size_t i = 0; i < data.values.size(); ++i) {
    const std::string text = data.Text(i);
    general += text == FormText(kGeneralTexts, data.values[i], scaled, i);
    fixed += text == FormText(kFixedTexts, data.values[i], scaled, i);
  }
  return fixed > general ? kFixedTexts : kGeneralTexts;
}

void WriteValues(PayloadWriter& writer, const LoadedData& data) {
  const ScaledValues scaled = ScaledValuesOf(data.values);
  writer.Varint(data.values.size());
  writer.SignedVarint(scaled.exponent);
  writer.SignedVarint(scaled.least);
  writer.Varint(scaled.greatest);
  writer.Digits(scaled.offsets, scaled.greatest);
  const ValueTextForm form = SharedForm(data, scaled);
  std::vector<std::pair<std::size_t, std::string>> own_texts;
  for (std::size_t i = 0; i < data.values.size(); ++i)
    if (std::string text = data.Text(i);
        text != FormText(form, data.values[i], scaled, i) && ReadsAs(text, data.values[i]))
      own_texts.emplace_back(i, std::move(text));
  writer.Varint(own_texts.size() << 1 | form);
  std::size_t next = 0;
  for (const auto& [index, text] : own_texts) {
    writer.Varint(index - next);
    writer.Text(text);
    next = index + 1;
  }
}

ScaledValues ReadScaledValues(PayloadReader& reader) {
  const std::uint64_t count = reader.Varint();
  if (count == 0 || count > kMostLinkValues) Damaged();
  ScaledValues scaled{
      .exponent = reader.SignedVarint(), .least = reader.SignedVarint(), .greatest = reader.Varint()};
  if (scaled.exponent < -kMostLinkExponent || scaled.exponent > kMostLinkExponent) Damaged();
  scaled.offsets = reader.Digits(count, scaled.greatest);
  for (const std::uint64_t offset : scaled.offsets)
    if (!FitsInt64(Integer(scaled.least) + offset)) Damaged();
  return scaled;
}

// The values' own texts by index.
std::vector<std::pair<std::size_t, std::string>> ReadOwnTexts(PayloadReader& reader, std::uint64_t own_count,
                                                              std::size_t count) {
  if (own_count > count) Damaged();
  std::vector<std::pair<std::size_t, std::string>> own_texts;
  std::uint64_t next = 0;
  for (std::uint64_t i = 0; i < own_count; ++i) {
    const std::uint64_t gap = reader.Varint();
    if (gap >= count - next) Damaged();
    own_texts.emplace_back(next + gap, reader.Text());
    next += gap + 1;
  }
  return own_texts;
}

LoadedData ReadValues(PayloadReader& reader) {
  const ScaledValues scaled = ReadScaledValues(reader);
  const std::uint64_t texts = reader.Varint();
  const auto form = static_cast<ValueTextForm>(texts & 1);
  if (form == kFixedTexts && scaled.exponent > 0) Damaged();
  const std::size_t count = scaled.offsets.size();
  const std::vector<std::pair<std::size_t, std::string>> own_texts = ReadOwnTexts(reader, texts >> 1, count);
  LoadedData data;
  auto own = own_texts.begin();
  for (std::size_t i = 0; i < count; ++i) {
    const double value = ExactDecimal::Scaled(scaled.Units(i), static_cast<int>(scaled.exponent)).ToDouble();
    if (!std::isfinite(value)) Damaged();
    data.values.push_back(value);
    if (own != own_texts.end() && own->first == i) {
      if (!ReadsAs(own->second, value)) Damaged();
      data.KeepText((own++)->second);
    } else {
      data.KeepText(FormText(form, value, scaled, i));
    }
  }
  return data;
}

// The switches byte, from bit 0.
std::array<bool*, 8> Switches(LessonFile& file) {
  LessonInputs& inputs = file.inputs;
  return {&file.table_shown,        &file.graph_shown,          &inputs.columns.class_mark,
          &inputs.columns.relative, &inputs.columns.cumulative, &inputs.columns.cumulative_relative,
          &inputs.show_markers,     &inputs.show_boxplot};
}

void WriteTableAndGraph(PayloadWriter& writer, LessonFile& file) {
  std::uint8_t switches = 0;
  const auto bits = Switches(file);
  for (std::size_t i = 0; i < bits.size(); ++i) switches |= static_cast<std::uint8_t>(*bits[i] << i);
  writer.Byte(switches);
  writer.Byte(static_cast<std::uint8_t>(file.inputs.graph_kind |
                                        static_cast<int>(file.inputs.columns.relative_form) << 3));
  writer.Byte(static_cast<std::uint8_t>(file.inputs.tick_step));
}

void ReadTableAndGraph(PayloadReader& reader, LessonFile& file) {
  const std::uint8_t switches = reader.Byte();
  const auto bits = Switches(file);
  for (std::size_t i = 0; i < bits.size(); ++i) *bits[i] = (switches >> i & 1) != 0;
  if (file.graph_shown && !file.table_shown) Damaged();
  const std::uint8_t kinds = reader.Byte();
  const std::optional<GraphKind> kind = GraphKindNumbered(kinds & 7);
  const int form = kinds >> 3;
  if (!kind || form > static_cast<int>(RelativeForm::kDecimal3)) Damaged();
  file.inputs.graph_kind = *kind;
  file.inputs.columns.relative_form = static_cast<RelativeForm>(form);
  file.inputs.tick_step = reader.Byte();
  if (file.inputs.tick_step < kLeastTickStep || file.inputs.tick_step > kGreatestTickStep) Damaged();
}

// A set named as the pupil sees it, its name standing for the file it came from.
LessonFileSet NamedSet(std::string name, LoadedData data) {
  LessonFileSet set{.source = name, .name = name};
  set.contents.data = std::move(data);
  return set;
}

LessonFileSet LinkedSet(const DataSet& set) {
  if (set.values.Data()->values.size() > kMostLinkValues) TooLarge();
  return NamedSet(set.name, *set.values.Data());
}

// What the link of the lesson carries, as the lesson file of the link opens it.
LessonFile LinkedLesson(const Lesson& lesson, LinkContent content) {
  const LessonSession& session = lesson.Session();
  if (!session.HasData()) throw InputError(kNoDataWarning);
  LessonFile file{.first = LinkedSet(session.First()), .problem = lesson.Problem()};
  if (session.Compared()) file.compared = LinkedSet(*session.Compared());
  const LessonInputs& inputs = lesson.Inputs();
  if (content == LinkContent::kTableAndGraph) {
    file.inputs = inputs;
    file.table_shown = session.Table() != nullptr;
    file.graph_shown = session.Graph() != nullptr;
    if (session.Graph()) file.inputs.graph_kind = session.Graph()->kind;
  } else {
    file.inputs = {.classes = inputs.classes, .x_unit = inputs.x_unit, .y_unit = inputs.y_unit};
  }
  return file;
}

std::string Payload(LessonFile file, LinkContent content) {
  PayloadWriter writer;
  writer.Byte(kLessonLinkFormat);
  const bool table_and_graph = content == LinkContent::kTableAndGraph;
  writer.Byte((file.compared ? kHasCompared : 0) | (table_and_graph ? kHasTableAndGraph : 0));
  if (table_and_graph) WriteTableAndGraph(writer, file);
  writer.Text(file.problem);
  for (const LessonFileSet* set : {&file.first, file.compared ? &*file.compared : nullptr})
    if (set) {
      writer.Text(set->name);
      WriteValues(writer, set->contents.data);
    }
  for (const std::string* text : {&file.inputs.classes.first_bound, &file.inputs.classes.width,
                                  &file.inputs.classes.data_count, &file.inputs.x_unit, &file.inputs.y_unit})
    writer.Text(*text);
  return writer.Bytes();
}

LessonFileSet ReadSet(PayloadReader& reader) {
  std::string name = reader.Text();
  return NamedSet(std::move(name), ReadValues(reader));
}

LessonFile ReadPayload(PayloadReader& reader) {
  const std::uint8_t contents = reader.Byte();
  if ((contents & ~(kHasCompared | kHasTableAndGraph)) != 0) Damaged();
  LessonFile file;
  if (contents & kHasTableAndGraph) ReadTableAndGraph(reader, file);
  file.problem = reader.Text();
  file.first = ReadSet(reader);
  if (contents & kHasCompared) file.compared = ReadSet(reader);
  for (std::string* text : {&file.inputs.classes.first_bound, &file.inputs.classes.width,
                            &file.inputs.classes.data_count, &file.inputs.x_unit, &file.inputs.y_unit})
    *text = reader.Text();
  reader.End();
  return file;
}

}  // namespace

bool IsLinkBase(std::string_view base) {
  const std::size_t host = base.starts_with("http://") ? 7 : base.starts_with("https://") ? 8 : 0;
  return host > 0 && host < base.size() && base[host] != '/' &&
         std::all_of(base.begin(), base.end(), [](char c) { return c > ' ' && c < 0x7F && c != '#'; });
}

std::string LessonLink(const Lesson& lesson, LinkContent content, std::string_view base) {
  if (!IsLinkBase(base)) throw InputError(kNotALinkBaseMessage);
  std::string link = std::string(base) + '#' + kLessonLinkMark +
                     Base64Url(WithChecksum(Payload(LinkedLesson(lesson, content), content)));
  if (link.size() > kLongestLessonLink) TooLarge();
  return link;
}

LessonFile ReadLessonLink(std::string_view link) {
  link = WithoutBlanksAround(link);
  const std::size_t hash = link.find('#');
  const std::string_view fragment = hash == std::string_view::npos ? link : link.substr(hash + 1);
  if (!fragment.starts_with(kLessonLinkMark)) throw InputError(kNotALessonLinkMessage);
  const std::string bytes = FromBase64Url(fragment.substr(std::string_view(kLessonLinkMark).size()));
  PayloadReader reader(Checked(bytes));
  const std::uint8_t version = reader.Byte();
  if (version > kLessonLinkFormat) throw InputError(kLinkFromNewerVersionMessage);
  if (version < kLessonLinkFormat) Damaged();
  return ReadPayload(reader);
}

}  // namespace varnoka
