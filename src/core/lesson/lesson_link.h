#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/lesson/lesson.h"
#include "core/lesson/lesson_file.h"

namespace varnoka {

// A lesson handed to a class as a link: base + "#" + fragment, the fragment carrying the lesson itself
// (a browser never sends it to a server). The fragment is "vk." and the payload in base64url without
// padding; the payload is, in this order:
//   format version   one byte (kLessonLinkFormat)
//   contents         one byte: bit 0 a compared set follows, bit 1 the table and graph follow
//   table and graph  only with bit 1: a byte of switches (table shown, graph shown, 階級値, 相対度数,
//                    累積度数, 累積相対度数, 代表値付き, 箱ひげ図も表示, from bit 0), a byte of the graph
//                    kind (bits 0–2) and the relative form (bits 3–4), a byte of the tick step
//   問題, then each set: its name, then its values (below)
//   the class boxes (first bound, width, count), the x unit and the y unit
// A text is its byte count (a varint) and its UTF-8 bytes. A set's values are exact decimals: their
// count (varint), the exponent e common to all (zigzag varint), the least value in units of 10^e (zigzag
// varint), the greatest offset g (varint), then every value less the least, in file order, as the digits of
// one number in base g + 1, big-endian in the bytes the largest such number needs; then a varint of the
// form their texts share (bit 0: clear as the general format writes them, set with the −e decimals of
// "152.0") and, above it, the count of the texts that differ from that form, which follow as (index gap,
// text) pairs.
// Nothing may follow the last field but the CRC-16/CCITT of the payload, two bytes big-endian, in every
// format; a link is read whole or not at all.
inline constexpr int kLessonLinkFormat = 1;
inline constexpr char kLessonLinkMark[] = "vk.";

// The longest link a QR code holds (version 40, error correction M, byte mode), base included.
inline constexpr std::size_t kLongestLessonLink = 2331;

// What the link hands over: 「データだけ」, the data with their names, 問題, the class boxes and the units,
// for the pupils to take the steps; or 「表とグラフまで」, also the table's columns, the graph's kind
// and switches and the tick step, with the table and graph shown as they stand.
enum class LinkContent { kDataOnly, kTableAndGraph };

// The base of the link a batch command writes without --base: the browser edition as `bash scripts/setup
// web` serves it on the teacher's own machine.
inline constexpr char kDefaultLinkBase[] = "http://localhost:8080/";

// Whether `base` can stand before a link's "#": a web address (http:// or https:// and a host) of printable
// ASCII, without blanks or a fragment of its own, so that a QR code holds the very link a tablet opens.
bool IsLinkBase(std::string_view base);

// The link of the lesson (base + "#" + fragment). A base that is not IsLinkBase raises InputError with
// kNotALinkBaseMessage. A lesson without data raises InputError with
// kNoDataWarning; one whose link would be longer than kLongestLessonLink, or whose numbers need more
// than 64 bits in units of their last decimal place, raises InputError kLessonTooLargeForLinkMessage.
std::string LessonLink(const Lesson& lesson, LinkContent content, std::string_view base);

// The lesson a link carries, as Lesson::Open takes it: the link whole or only its fragment (what
// follows the first "#"). Raises InputError kNotALessonLinkMessage for a fragment of another kind,
// kLinkFromNewerVersionMessage for a later format, and kDamagedLinkMessage for a link cut short or
// changed: a character outside base64url, a checksum that does not match, a field out of range, bytes
// after the last field, a text that is not UTF-8 or holds control characters. Texts are data and come back
// exactly as they were written.
LessonFile ReadLessonLink(std::string_view link);

}  // namespace varnoka
