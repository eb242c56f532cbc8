#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stats/exact_decimal.h"

namespace varnoka {

// Raises the FloatError of a floating-point division by zero: "0 による浮動小数点数除算", or
// "不正な浮動小数点数演算命令" when the dividend is zero too.
[[noreturn]] void RaiseDivisionByZero(bool dividend_is_zero);

inline constexpr char kNegativeWidthMessage[] = "「階級の幅」には 0 より大きい数を入力してください。";
inline constexpr char kBoundaryOutOfRangeMessage[] =
    "階級の境界が大きすぎて計算できません。「最初の階級の最小値」か「階級の幅」を小さくしてください。";

// The classes shared by the frequency table, the graphs and printing. The first bound a and the
// width w are the decimals their general-format texts show (15 significant digits), and boundary r
// is exactly a + r·w, as a pupil computes it by hand: near zero it is 0, never a binary remainder.
class ClassScale {
 public:
  ClassScale(double first_bound, double width);

  // C = Trunc((maximum − a) / w) + 1 from the exact quotient, the maximum taken at its 15 digits
  // too, so that the maximum lies in the last class. Held within the 32-bit range. A width of 0
  // raises FloatError: "0 による浮動小数点数除算", or "不正な浮動小数点数演算命令" when the
  // maximum equals a; a negative width, whose classes would run backwards, raises InputError.
  std::int32_t Count(double maximum) const;

  // Boundary r as the double nearest to it, the number values are compared with. A boundary beyond
  // the range of doubles raises InputError with kBoundaryOutOfRangeMessage.
  double Boundary(std::int32_t r) const;

  // Boundaries 0 … classes (element r is boundary r); only boundary 0 when classes ≤ 0.
  std::vector<double> Boundaries(std::int32_t classes) const;

  // The text of boundary r: all of its digits in the general layout ("-0.1", "0", "2.5").
  std::string BoundaryText(std::int32_t r) const;

 private:
  ExactDecimal ExactBoundary(std::int32_t r) const { return first_bound_ + width_ * r; }

  ExactDecimal first_bound_;
  ExactDecimal width_;
};

}  // namespace varnoka
