#include "pack/armature/PartSheet.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "pack/SourceText.h"
#include "pack/art/SheetPacker.h"
#include "pack/art/SvgRenderer.h"

namespace pack::armature {

namespace {

struct ViewBox {
    double x = 0, y = 0, w = 0, h = 0;
};

// The part's box in SVG units; its origin is the joint.
ViewBox viewBoxOf(const std::string& svg, const fs::path& file) {
    static const std::regex pattern(
        R"(viewBox\s*=\s*"\s*([-+.\deE]+)[\s,]+([-+.\deE]+)[\s,]+([-+.\deE]+)[\s,]+([-+.\deE]+)\s*")");
    std::smatch match;
    if (!std::regex_search(svg, match, pattern))
        throw PackError(file, 1, "a part picture needs a viewBox, whose origin is the part's joint");
    ViewBox box{std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])};
    if (box.w <= 0 || box.h <= 0) throw PackError(file, 1, "the viewBox has no size");
    // One SVG unit must be one design unit, or the joint would not sit where the viewBox says.
    static const std::regex width(R"re(<svg[^>]*\swidth\s*=\s*"([-+.\deE]+)")re");
    static const std::regex height(R"re(<svg[^>]*\sheight\s*=\s*"([-+.\deE]+)")re");
    std::smatch w, h;
    if (!std::regex_search(svg, w, width) || !std::regex_search(svg, h, height) ||
        std::abs(std::stod(w[1]) - box.w) > 1e-6 || std::abs(std::stod(h[1]) - box.h) > 1e-6)
        throw PackError(file, 1, "width and height must equal the viewBox's size");
    return box;
}

}  // namespace

std::map<std::string, PartFrame> writePartSheet(const RigSource& rig, const fs::path& plist) {
    std::vector<art::Picture> pictures;
    std::map<std::string, PartFrame> frames;
    for (const auto& part : rig.partsUsed()) {
        const fs::path file = rig.folder / "parts" / (part + ".svg");
        const std::string svg = readSource(file);
        const ViewBox box = viewBoxOf(svg, file);
        art::Image image = art::renderSvg(svg, art::kArtScale, file);
        PartFrame frame;
        frame.frame = rig.name + "/" + part;
        // The anchor refers to the untrimmed picture, which is the viewBox at the packer's scale.
        frame.anchorX = -box.x / box.w;
        frame.anchorY = (box.y + box.h) / box.h;
        frames[part] = frame;
        pictures.push_back(art::Picture{frame.frame, std::move(image)});
    }
    try {
        art::writeSheet(plist, art::packSheet(std::move(pictures)), art::kArtScale);
    } catch (const std::invalid_argument& e) {
        throw PackError(rig.folder / "parts", 0, e.what());
    }
    return frames;
}

}  // namespace pack::armature
