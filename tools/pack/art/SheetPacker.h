#pragma once
// Packs named pictures into one sprite sheet: each is trimmed of its transparent border and placed on shelves,
// with padding between frames, in a texture at most kMaxSheetWidth wide. writeSheet writes the sheet's JSON
// description under the name the client asks for (a .plist path) and the texture as a PNG beside it.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/art/Image.h"

namespace art {

inline constexpr int kMaxSheetWidth = 2048;
inline constexpr int kSheetPadding = 2;

struct Picture {
    std::string name;  // the frame name that the client asks for
    Image image;
};

struct SheetFrame {
    Rect rect;        // where the trimmed pixels lie in the texture
    int offsetX = 0;  // where the trimmed pixels lie inside the untrimmed picture (y down)
    int offsetY = 0;
    int sourceW = 0;  // the untrimmed picture's size
    int sourceH = 0;
};

struct PackedSheet {
    Image texture;
    std::map<std::string, SheetFrame> frames;
};

// Throws std::invalid_argument for two pictures of one name or a picture wider than a sheet.
PackedSheet packSheet(std::vector<Picture> pictures);

// Writes `plist` (JSON: texture, scale, frames) and the texture as the PNG of the same name beside it.
void writeSheet(const std::filesystem::path& plist, const PackedSheet& sheet, double scale);

// The PNG that writeSheet puts beside a sheet's description.
std::filesystem::path sheetTexturePath(const std::filesystem::path& plist);

}  // namespace art
