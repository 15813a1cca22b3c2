#pragma once
// Renders SVG text to a picture with librsvg and cairo. Other stages call this too (the armature stage renders
// its figure parts with it).

#include <filesystem>
#include <string_view>

#include "pack/art/Image.h"

namespace art {

// The packer renders art at twice its design size.
inline constexpr double kArtScale = 2.0;

// Renders `svg` at `scale` pixels per SVG unit; the picture is the document's width and height times the scale,
// rounded up. Throws pack::PackError naming `source` when the SVG cannot be parsed or has no size.
Image renderSvg(std::string_view svg, double scale, const std::filesystem::path& source);

}  // namespace art
