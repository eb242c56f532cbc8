#pragma once

#include <span>

#include "core/stats/exact_decimal.h"

namespace varnoka {

// The decimals the values of a data file hold (ExactDecimal::Shortest), read for ten million values in
// one quick pass: while the values share their decimal places, each is checked with a multiplication
// and a division instead of being written out.

// The exact sum of the values' decimals.
ExactDecimal DecimalSum(std::span<const double> values);

// The most decimal places any value's decimal has: 1 for {152.3, 150}, −2 for {100, 300}, 0 when
// every value is zero.
int MostDecimalPlaces(std::span<const double> values);

}  // namespace varnoka
