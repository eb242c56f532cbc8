#pragma once

#include <span>
#include <string>

namespace varnoka {

// The classes a load proposes for its data: the texts that go into 「最初の階級の最小値」 and 「階級の幅」.
struct ProposedClasses {
  std::string first_bound;
  std::string width;

  friend bool operator==(const ProposedClasses&, const ProposedClasses&) = default;
};

// Classes as a textbook chooses them. The width is the smallest of 1, 2 or 5 × 10^k that gives at most
// 1 + ⌈log₂ N⌉ classes (Sturges' rule) held between 7 and 10: at most 7 classes for a class of 20 to 64
// pupils (a class of 28 gets the 5 cm of a class of 40, not 10 cm), 10 from 257 values on. As the widths
// step by 2 or 2.5, the classes are then about 3 to 7 for a class. It is never finer than the data's last
// decimal place (integer scores get no width of 0.5, a single 7 gets 7 by 1), nor so fine that a boundary
// near the data needs more than 15 significant digits. The first bound is the largest multiple of the width
// at or below the minimum, computed exactly from the decimal the file holds. Heights 133.1 … 162.8 of 40
// pupils give 130 by 5. `sorted`: the values ascending, at least one.
ProposedClasses ProposeClasses(std::span<const double> sorted);

// The first bound for a width the pupil chose (above 0, its 15-digit decimal): the largest multiple of
// it at or below the minimum of `sorted` (at least one value).
std::string FirstBoundForWidth(std::span<const double> sorted, double width);

}  // namespace varnoka
