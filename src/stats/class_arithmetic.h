#pragma once

#include <cstdint>
#include <vector>

namespace varnoka {

// Class arithmetic shared by the frequency table and the graphs. A class boundary is the number its
// label shows: a + r·w rounded to the 15 significant digits of the general format, so a value whose
// text equals a boundary's text lies exactly on it, whatever binary rounding a + r·w suffered.

// Raises the FloatError of a floating-point division by zero: "0 による浮動小数点数除算", or
// "不正な浮動小数点数演算命令" when the dividend is zero too.
[[noreturn]] void RaiseDivisionByZero(bool dividend_is_zero);

// The value rounded to 15 significant digits, as its general-format text reads back.
double RoundToGeneralDigits(long double value);

// The class count C = Trunc((maximum − a) / w) + 1, the quotient taken in extended precision and
// rounded to 15 significant digits, then settled on the boundaries so that the maximum lies in the
// last class when it is not below a and w is positive. Saturates at the 32-bit range. A width of 0
// raises FloatError: "0 による浮動小数点数除算", or "不正な浮動小数点数演算命令" when the maximum
// equals a.
std::int32_t ClassCount(double a, double w, double maximum);

// Boundary r of the classes: a + r·w in extended precision, rounded to 15 significant digits.
double ClassBoundary(double a, double w, std::int32_t r);

// Boundaries 0 … classes (element r is boundary r); only boundary 0 when classes ≤ 0.
std::vector<double> ClassBoundaries(double a, double w, std::int32_t classes);

}  // namespace varnoka
