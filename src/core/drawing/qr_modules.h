#pragma once

#include <cstddef>
#include <vector>

namespace varnoka {

// A QR code's modules row by row, dark ones true; `across` modules wide and high, without the quiet
// zone a reader needs around them. The front ends encode (the core has no encoder); the core draws.
struct QrModules {
  int across = 0;
  std::vector<bool> dark{};

  bool Dark(int row, int column) const { return dark[static_cast<std::size_t>(row * across + column)]; }
  // 1 … 40: a code of version v is 17 + 4v modules across.
  int Version() const { return (across - 17) / 4; }
};

// The blank margin a reader needs around a QR code, in modules.
inline constexpr int kQrQuietZoneModules = 4;

}  // namespace varnoka
