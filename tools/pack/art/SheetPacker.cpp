/*
 * Lays trimmed pictures out on shelves and writes the result as a texture with a JSON description.
 * Packing first measures every picture, then sorts, picks a width, and gives out positions; pixels
 * are copied only after that, once the final size is known. Each frame records where its trimmed
 * part sat in the full picture, so the original placement can be restored.
 */
#include "pack/art/SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <stdexcept>

namespace art {

namespace {

// Points into the vector that packSheet owns, which must not grow or be reordered while these are
// in use.
struct Trimmed {
    const Picture* picture;
    Rect bounds;
};

// A width that makes the sheet roughly square, never narrower than its widest frame.
int chooseWidth(const std::vector<Trimmed>& parts) {
    long long area = 0;
    int widest = 1;
    for (const auto& part : parts) {
        area += static_cast<long long>(part.bounds.w + kSheetPadding) * (part.bounds.h + kSheetPadding);
        widest = std::max(widest, part.bounds.w + kSheetPadding);
    }
    // The tenth on top leaves room for shelves that do not fill up. Four 30x30 frames count as
    // 32x32 each, 4096 in all, so the width is 64 * 1.1 rounded up, or 71.
    const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)) * 1.1));
    return std::min(kMaxSheetWidth, std::max(widest, square));
}

}  // namespace

PackedSheet packSheet(std::vector<Picture> pictures) {
    std::set<std::string> names;
    std::vector<Trimmed> parts;
    for (const auto& picture : pictures) {
        if (!names.insert(picture.name).second) throw std::invalid_argument("two frames are called " + picture.name);
        // A fully transparent picture still gets a frame, of 1x1.
        parts.push_back({&picture, picture.image.opaqueBounds()});
        if (parts.back().bounds.w + kSheetPadding > kMaxSheetWidth)
            throw std::invalid_argument(picture.name + " is wider than a sheet");
    }
    // Tallest first, then by name, so that the same pictures always give the same sheet.
    std::sort(parts.begin(), parts.end(), [](const Trimmed& a, const Trimmed& b) {
        if (a.bounds.h != b.bounds.h) return a.bounds.h > b.bounds.h;
        return a.picture->name < b.picture->name;
    });
    const int width = chooseWidth(parts);
    PackedSheet sheet;
    int x = 0, y = 0, shelf = 0, used = 1;
    for (const auto& part : parts) {
        // The last frame on a shelf needs no padding to its right, so only its own width is
        // tested. With the four frames above, the third would reach 94 and opens a shelf at y =
        // 32.
        if (x + part.bounds.w > width) {
            x = 0;
            // Sorting put the tallest first, so later shelves are no higher than this one.
            y += shelf + kSheetPadding;
            shelf = 0;
        }
        SheetFrame frame;
        frame.rect = {x, y, part.bounds.w, part.bounds.h};
        frame.offsetX = part.bounds.x;
        frame.offsetY = part.bounds.y;
        frame.sourceW = part.picture->image.width();
        frame.sourceH = part.picture->image.height();
        sheet.frames[part.picture->name] = frame;
        x += part.bounds.w + kSheetPadding;
        shelf = std::max(shelf, part.bounds.h);
        used = std::max(used, x);
    }
    // Cuts the unused right side off; without pictures the texture is 1x1 and not empty.
    sheet.texture = Image(std::max(1, std::min(width, used)), std::max(1, y + shelf));
    for (const auto& part : parts)
        sheet.texture.blit(part.picture->image.crop(part.bounds), sheet.frames[part.picture->name].rect.x,
                           sheet.frames[part.picture->name].rect.y);
    return sheet;
}

std::filesystem::path sheetTexturePath(const std::filesystem::path& plist) {
    auto png = plist;
    png.replace_extension(".png");
    return png;
}

void writeSheet(const std::filesystem::path& plist, const PackedSheet& sheet, double scale) {
    const auto png = sheetTexturePath(plist);
    // The texture goes first because writePng makes the folder that the description is then opened
    // in.
    sheet.texture.writePng(png);
    nlohmann::ordered_json frames = nlohmann::ordered_json::object();
    for (const auto& [name, frame] : sheet.frames)
        frames[name] = {{"x", frame.rect.x},        {"y", frame.rect.y},        {"w", frame.rect.w},
                        {"h", frame.rect.h},        {"offsetX", frame.offsetX}, {"offsetY", frame.offsetY},
                        {"sourceW", frame.sourceW}, {"sourceH", frame.sourceH}};
    const nlohmann::ordered_json description = {
        {"texture", png.filename().string()}, {"scale", scale}, {"frames", frames}};
    std::ofstream out(plist, std::ios::binary | std::ios::trunc);
    out << description.dump(1) << '\n';
    if (!out) throw std::runtime_error("cannot write " + plist.string());
}

}  // namespace art
