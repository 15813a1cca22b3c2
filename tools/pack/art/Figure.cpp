/*
 * Draws a skin from the armature sources as SVG text. The skin is first looked up by name through
 * the rigs, which yields its rig folder and what each slot wears. The rig's bones are then walked
 * in file order: each gets its parent's transform followed by its own, and a chosen bone that the
 * skin dresses has its part picture wrapped in a group with that transform and its tint. The
 * groups are finally ordered by depth and joined, and the files used are listed once each.
 */
#include "pack/art/Figure.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "pack/SourceText.h"
#include "pack/Stage.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Dressing {
    std::string part;
    std::optional<std::string> colour;  // "#rrggbb"
    // Goes into the tint filter when there is a colour, and otherwise becomes the group's opacity.
    double alpha = 1;
};

struct FoundSkin {
    fs::path rig;  // the rig's folder
    std::map<std::string, Dressing> pictures;
    // All the skin files of the rig, not just the one that holds the skin, since the search
    // depends on the others too.
    std::vector<fs::path> skinFiles;
};

json readJson(const fs::path& file) {
    try {
        return json::parse(pack::readSource(file));
    } catch (const json::exception& error) {
        throw pack::PackError(file, 0, error.what());
    }
}

// The first match wins, with rigs and skin files in path order and skins in list order. Both sorts
// keep that choice the same from run to run when a name occurs twice.
std::optional<FoundSkin> findSkin(const fs::path& armatures, const std::string& name) {
    std::vector<fs::path> rigs;
    for (const auto& entry : fs::recursive_directory_iterator(armatures)) {
        if (entry.is_regular_file() && entry.path().filename() == "rig.json")
            rigs.push_back(entry.path().parent_path());
    }
    std::sort(rigs.begin(), rigs.end());
    for (const auto& rig : rigs) {
        const auto skins = rig / "skins";
        if (!fs::is_directory(skins)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(skins)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const json doc = readJson(file);
            const json skinList = doc.value("skins", json::array());
            for (const auto& skin : skinList) {
                if (skin.value("name", "") != name) continue;
                FoundSkin found{rig, {}, files};
                // Kept in a named variable because items() only refers to the object; called on a
                // temporary, it would leave the loop reading a destroyed value.
                const json pictures = skin.value("pictures", json::object());
                for (const auto& [slot, picture] : pictures.items()) {
                    Dressing d;
                    // A slot's picture is either just a part name, which means no tint and full
                    // alpha, or an object with a part and an optional colour and alpha.
                    if (picture.is_string()) {
                        d.part = picture.get<std::string>();
                    } else {
                        d.part = picture.value("part", "");
                        if (picture.contains("colour")) d.colour = picture["colour"].get<std::string>();
                        d.alpha = picture.value("alpha", 1.0);
                    }
                    // An empty part leaves the slot out, so drawFigure passes over its bone.
                    if (!d.part.empty()) found.pictures.emplace(slot, std::move(d));
                }
                return found;
            }
        }
    }
    return std::nullopt;
}

// The part picture's elements, its ids made its own so that parts never share a gradient by accident.
std::string partBody(const fs::path& file, const std::string& prefix) {
    const std::string text = pack::readSource(file);
    // Takes what lies between the end of the opening tag and the last closing one, so an XML
    // declaration before the root is dropped: '<svg width="9"><g/></svg>' gives '<g/>'.
    const auto open = text.find("<svg");
    const auto start = open == std::string::npos ? std::string::npos : text.find('>', open);
    const auto end = text.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos || end < start)
        throw pack::PackError(file, 0, "not an SVG picture");
    std::string body = text.substr(start + 1, end - start - 1);
    // The ids and both ways of referring to them must change together, or a gradient would lose
    // its user. With prefix "b3_", id="g" becomes id="b3_g" and url(#g) becomes url(#b3_g).
    body = std::regex_replace(body, std::regex(R"(id="([^"]+)\")"), "id=\"" + prefix + "$1\"");
    body = std::regex_replace(body, std::regex(R"(url\(#([^)]+)\))"), "url(#" + prefix + "$1)");
    body = std::regex_replace(body, std::regex(R"(href="#([^"]+)\")"), "href=\"#" + prefix + "$1\"");
    return body;
}

std::string number(double value) {
    // A stream prints up to six significant digits without trailing zeros, so 1.0 becomes "1" and
    // 128/255 becomes "0.501961".
    std::ostringstream out;
    out << value;
    return out.str();
}

// A multiply tint as a colour matrix: the part's own shading stays, in the skin's colour.
std::string tintFilter(const std::string& id, const std::string& colour, double alpha) {
    // The offsets 1, 3 and 5 step over the "#": for "#ff8000" they read ff, 80 and 00, giving 1,
    // about 0.502 and 0.
    const auto channel = [&](int at) {
        return std::stoi(colour.substr(static_cast<std::size_t>(at), 2), nullptr, 16) / 255.0;
    };
    // The matrix has four rows of five values, with the three channels and alpha on the diagonal.
    // Filters work in linear light by default; sRGB makes the product apply to the colour values
    // as written.
    return "<filter id=\"" + id + "\" color-interpolation-filters=\"sRGB\"><feColorMatrix type=\"matrix\" values=\"" +
           number(channel(1)) + " 0 0 0 0 0 " + number(channel(3)) + " 0 0 0 0 0 " + number(channel(5)) +
           " 0 0 0 0 0 " + number(alpha) + " 0\"/></filter>";
}

}  // namespace

FigureSvg drawFigure(const fs::path& armatures, const std::string& skin, const std::vector<std::string>& bones,
                     const fs::path& recipe, int line) {
    const auto found = findSkin(armatures, skin);
    if (!found) throw pack::PackError(recipe, line, "no skin '" + skin + "' in the armatures");
    FigureSvg figure;
    const auto rigFile = found->rig / "rig.json";
    figure.files.push_back(rigFile);
    figure.files.insert(figure.files.end(), found->skinFiles.begin(), found->skinFiles.end());

    struct Placed {
        double z;
        std::size_t order;
        std::string svg;
    };
    std::vector<Placed> placed;
    std::map<std::string, std::string> transforms;  // bone to its transform from the feet, outermost first
    const auto rig = readJson(rigFile);
    std::size_t order = 0;
    const json boneList = rig.value("bones", json::array());
    for (const auto& bone : boneList) {
        const std::string name = bone.value("name", "");
        const std::string parent = bone.value("parent", "");
        // A parent must come before its children in the bone list, as its transform is looked up
        // among the bones already visited. A child at x 5, y 20 under a root at x 0, y 10 starts
        // with "translate(0 -10)" and later adds "translate(5 -20)", which puts its joint at 5,
        // -30 when nothing is turned or scaled.
        std::string transform = parent.empty() || !transforms.count(parent) ? "" : transforms[parent] + " ";
        transform += "translate(" + number(bone.value("x", 0.0)) + " " + number(-bone.value("y", 0.0)) + ") rotate(" +
                     number(bone.value("rotation", 0.0)) + ") scale(" + number(bone.value("scaleX", 1.0)) + " " +
                     number(bone.value("scaleY", 1.0)) + ")";
        // Stored before the bone can be skipped, so that a chosen bone still lands in place when
        // its parent is not drawn.
        transforms[name] = transform;
        ++order;
        if (!bones.empty() && std::find(bones.begin(), bones.end(), name) == bones.end()) continue;
        const json slots = bone.value("slots", json::array());
        if (slots.empty()) continue;
        // The rest pose shows the bone's first slot; further slots are not looked at.
        const auto dressing = found->pictures.find(slots.front().get<std::string>());
        if (dressing == found->pictures.end()) continue;
        const auto partFile = found->rig / "parts" / (dressing->second.part + ".svg");
        if (!fs::exists(partFile))
            throw pack::PackError(recipe, line, "skin '" + skin + "' wears a missing part " + dressing->second.part);
        figure.files.push_back(partFile);
        const std::string prefix = "b" + std::to_string(order) + "_";
        std::string svg = "<g transform=\"" + transform + "\"";
        std::string defs;
        if (dressing->second.colour) {
            // The filter already applies alpha, so no opacity is set beside it, which would fade
            // the part twice.
            defs = "<defs>" + tintFilter(prefix + "tint", *dressing->second.colour, dressing->second.alpha) + "</defs>";
            svg += " filter=\"url(#" + prefix + "tint)\"";
        } else if (dressing->second.alpha < 1) {
            svg += " opacity=\"" + number(dressing->second.alpha) + "\"";
        }
        svg += ">" + partBody(partFile, prefix) + "</g>";
        placed.push_back({bone.value("z", 0.0), order, defs + svg});
    }
    // A higher z is drawn later and so lies in front. The sort is stable, so bones of equal z keep
    // their order in the rig.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.z < b.z; });
    for (const auto& p : placed)
        figure.body += p.svg + "\n";
    // Two bones can wear the same part, which lists its file twice. Sorting comes first because
    // unique only drops neighbours that are equal.
    std::sort(figure.files.begin(), figure.files.end());
    figure.files.erase(std::unique(figure.files.begin(), figure.files.end()), figure.files.end());
    return figure;
}

}  // namespace art
