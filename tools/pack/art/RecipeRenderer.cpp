/*
 * Turns one recipe line into pixels. The line's palette, shape and options are laid over the
 * template's defaults, the filled-in SVG is rendered, and the look is applied to the finished
 * pixels. A digit strip runs that whole path once per cell, with a different character each time,
 * and then joins the cells side by side. Faults are reported with the recipe line in the message,
 * even when they lie in the template.
 */
#include "pack/art/RecipeRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pack/Stage.h"
#include "pack/art/SvgRenderer.h"

namespace art {

namespace {

constexpr double kPressedDepth = 2.0;  // design units that a pressed button sinks
constexpr double kPressedShade = 0.82;
constexpr double kDimmedShade = 0.72;

// The character is pasted into SVG text as it stands, where these three would be read as markup.
std::string xmlEscaped(char c) {
    switch (c) {
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '&':
            return "&amp;";
        default:
            return std::string(1, c);
    }
}

std::uint32_t shade(std::uint32_t argb, double factor, bool grey) {
    const auto a = argb >> 24;
    double r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
    // The weights add up to 1, so a pixel that is already grey keeps its brightness here.
    if (grey) r = g = b = 0.3 * r + 0.59 * g + 0.11 * b;
    auto channel = [&](double v) { return static_cast<std::uint32_t>(std::clamp(v * factor, 0.0, double(a))); };
    return (a << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

}  // namespace

void applyLook(Image& image, const std::string& look, double scale) {
    if (look.empty() || look == "normal") return;
    if (look == "pressed") {
        // The depth is scaled to pixels: 2 units at scale 2 move the picture down by 4 rows. The
        // size stays the same, so the top rows turn transparent and the lowest ones are cut off.
        const int depth = static_cast<int>(kPressedDepth * scale);
        Image sunk(image.width(), image.height());
        sunk.blit(image, 0, depth);
        image = std::move(sunk);
    }
    const bool dimmed = look == "dimmed";
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, shade(image.pixel(x, y), dimmed ? kDimmedShade : kPressedShade, dimmed));
}

RecipeRenderer::RecipeRenderer(std::filesystem::path templates, Palettes palettes, std::filesystem::path icons)
    : _templates(std::move(templates)), _palettes(std::move(palettes)), _icons(std::move(icons)) {}

std::filesystem::path RecipeRenderer::templateFile(const std::string& name) const {
    return _templates / (name + ".svg");
}

Image RecipeRenderer::draw(const RecipeLine& line, const Variables& extra) const {
    const auto palette = _palettes.find(line.palette);
    if (palette == _palettes.end()) throw pack::PackError(line.file, line.line, "no palette '" + line.palette + "'");
    // The name becomes part of a file path, so it must not lead out of the template folder.
    if (!isSafeAssetPath(line.templateName))
        throw pack::PackError(line.file, line.line, "'" + line.templateName + "' is not a template name");
    const Template source = loadTemplate(templateFile(line.templateName));
    // Later layers overwrite earlier ones: defaults, palette, shape, line options, then extra.
    // Coming last, extra makes the character of a strip's cell win over any char= on the line.
    Variables variables = source.defaults;
    for (const auto& [key, value] : palette->second)
        variables[key] = value;
    if (!line.shape.empty()) {
        const auto icons = IconSet::load(_icons);
        const auto body = icons->body(line.shape);
        if (!body) throw pack::PackError(line.file, line.line, "no shape '" + line.shape + "' in the icon set");
        variables["shape"] = *body;
        variables["shape_size"] = std::to_string(icons->size());
    }
    for (const auto& [key, value] : line.options)
        variables[key] = value;
    for (const auto& [key, value] : extra)
        variables[key] = value;
    const std::string where = " (drawing " + line.file.filename().string() + ":" + std::to_string(line.line) + ")";
    std::string svg;
    try {
        svg = expand(source.text, variables, source.file);
    } catch (const pack::PackError& error) {
        // The error keeps its place in the template; the recipe line is only added to the text, as
        // one template may serve many lines.
        throw pack::PackError(error.file(), error.line(), error.reason() + where);
    }
    Image image;
    try {
        image = renderSvg(svg, kArtScale, source.file);
    } catch (const pack::PackError& error) {
        throw pack::PackError(error.file(), error.line(), error.reason() + where);
    }
    // The look is taken from the merged variables, so a template default or a palette can set it
    // as well as the line.
    const auto look = variables.find("look");
    applyLook(image, look == variables.end() ? std::string() : look->second, kArtScale);
    return image;
}

Image RecipeRenderer::drawDigits(const RecipeLine& line) const {
    auto bound = [&](const char* key, char fallback) {
        const auto it = line.options.find(key);
        if (it == line.options.end()) return fallback;
        if (it->second.size() != 1)
            throw pack::PackError(line.file, line.line, std::string(key) + "= takes a single character");
        return it->second.front();
    };
    const char from = bound("from", '0');
    const char to = bound("to", '9');
    if (to < from) throw pack::PackError(line.file, line.line, "to= comes before from=");
    // A strip may draw other glyphs than its characters, one for each cell: the damage fonts keep ":" and ";"
    // for their minus and plus signs.
    std::string glyphs;
    if (const auto it = line.options.find("glyphs"); it != line.options.end()) {
        glyphs = it->second;
        // Both ends count: from=0 to=9 needs ten glyphs.
        if (glyphs.size() != static_cast<std::size_t>(to - from + 1))
            throw pack::PackError(line.file, line.line, "glyphs= needs one character for each cell");
    }
    std::vector<Image> cells;
    for (char c = from; c <= to; ++c) {
        const char shown = glyphs.empty() ? c : glyphs[static_cast<std::size_t>(c - from)];
        cells.push_back(draw(line, {{"char", xmlEscaped(shown)}}));
    }
    // A cell may be a fraction of a pixel wide (a font of twelve glyphs in 280 units): each cell then starts at
    // its own rounded place, so that the strip keeps the width that the code divides into cells.
    double pitch = cells.front().width();
    // w= is in design units like the template, hence the scale. With w=23.3333 the pitch is
    // 46.6666 pixels, so cells start at 0, 47, 93 and 140, and twelve of them end at 560.
    if (const auto it = line.options.find("w"); it != line.options.end()) pitch = std::stod(it->second) * kArtScale;
    const int cellH = cells.front().height();
    const auto startOf = [&](std::size_t i) { return static_cast<int>(std::lround(static_cast<double>(i) * pitch)); };
    // Wide enough for the full pitch of every cell and also for the last cell's own pixels,
    // whichever reaches further. Where rounding makes neighbours overlap, the later cell replaces
    // the column.
    Image strip(std::max(startOf(cells.size()), startOf(cells.size() - 1) + cells.back().width()), cellH);
    for (std::size_t i = 0; i < cells.size(); ++i)
        strip.blit(cells[i], startOf(i), 0);
    return strip;
}

}  // namespace art
