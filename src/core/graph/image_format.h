#pragma once

namespace varnoka {

// A PNG is drawn at twice the size shown, sharp on paper and on a projector.
inline constexpr double kDefaultPngScale = 2;

enum class ImageFormat { kPng, kSvg, kPdf };

}  // namespace varnoka
