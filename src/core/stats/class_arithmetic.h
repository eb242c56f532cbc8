#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stats/exact_decimal.h"

namespace varnoka {

inline constexpr char kFirstBoundMessage[] = "「最初の階級の最小値」には数を入力してください。";
inline constexpr char kWidthMessage[] = "「階級の幅」には 0 より大きい数を入力してください。";
inline constexpr char kDataCountMessage[] = "「データ数」には 1 以上の整数を入力してください。";
inline constexpr char kBoundaryOutOfRangeMessage[] =
    "階級の境界が大きすぎて計算できません。「最初の階級の最小値」か「階級の幅」を小さくしてください。";
inline constexpr char kBoundariesTooFineMessage[] =
    "階級の境界が細かすぎて区別できません。「階級の幅」を大きくしてください。";
inline constexpr char kBoundaryDigitsMessage[] =
    "階級の境界の数字が 15 けたを超えます。「最初の階級の最小値」か「階級の幅」を見直してください。";

// The class boxes as the pupil typed them, full-width digits included.
struct TypedClasses {
  std::string first_bound;
  std::string width;
  std::string data_count;

  friend bool operator==(const TypedClasses&, const TypedClasses&) = default;
};

// The numbers of the class boxes.
struct ClassInputs {
  double first_bound = 0;
  double width = 0;
  std::int32_t data_count = 0;
};

// Reads the boxes in the order first bound, width, count; the first box that holds no usable
// value raises InputError with the message that names it and says what to type.
ClassInputs ReadClassInputs(const TypedClasses& typed);

// The classes shared by the frequency table, the graphs and printing. The first bound a and the
// width w are the decimals their general-format texts show (15 significant digits), and boundary r
// is exactly a + r·w, as a pupil computes it by hand: near zero it is 0, never a binary remainder.
class ClassScale {
 public:
  ClassScale(double first_bound, double width);

  // C = Trunc((maximum − a) / w) + 1 from the exact quotient, the maximum taken as the decimal the
  // file holds (its shortest decimal), so that the maximum lies in the last class, also where it has
  // more than 15 digits. Held within the 32-bit range. A width of 0 or
  // below (no classes, or classes that run backwards) raises InputError with kWidthMessage.
  std::int32_t Count(double maximum) const;

  // Boundary r as the double nearest to it, the number values are compared with. A boundary beyond
  // the range of doubles raises InputError with kBoundaryOutOfRangeMessage.
  double Boundary(std::int32_t r) const;

  // Boundaries 0 … classes (element r is boundary r); only boundary 0 when classes ≤ 0. Classes that a
  // pupil could not tell apart are refused with InputError: kBoundariesTooFineMessage when two
  // boundaries are the same double (1E17 and 1E17 + 1), kBoundaryDigitsMessage when a boundary needs
  // more than the 15 significant digits that every number is written with.
  std::vector<double> Boundaries(std::int32_t classes) const;

  // The text of boundary r in the general layout ("-0.1", "0", "2.5").
  std::string BoundaryText(std::int32_t r) const;

  // The class mark of class r (boundaries r − 1 and r): their exact midpoint, 130～135 → 132.5.
  ExactDecimal ClassMark(std::int32_t r) const { return (ExactBoundary(r - 1) + ExactBoundary(r)).Half(); }

 private:
  ExactDecimal ExactBoundary(std::int32_t r) const { return first_bound_ + width_ * r; }

  ExactDecimal first_bound_;
  ExactDecimal width_;
};

}  // namespace varnoka
