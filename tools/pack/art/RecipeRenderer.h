#pragma once
// Draws what a recipe line describes: fills the template's holes from its defaults, then the palette, then the
// shape and the line's options, renders it at the art scale and gives it its look (look=pressed or look=dimmed).

#include <filesystem>
#include <memory>

#include "pack/art/IconSet.h"
#include "pack/art/Image.h"
#include "pack/art/Palettes.h"
#include "pack/art/Recipe.h"

namespace art {

class RecipeRenderer {
public:
    RecipeRenderer(std::filesystem::path templates, Palettes palettes, std::filesystem::path icons);

    [[nodiscard]] std::filesystem::path templateFile(const std::string& name) const;
    [[nodiscard]] const std::filesystem::path& iconFile() const { return _icons; }
    [[nodiscard]] bool hasPalette(const std::string& name) const { return _palettes.contains(name); }

    // Throws pack::PackError naming the recipe line, or the template line for a fault inside the template.
    [[nodiscard]] Image draw(const RecipeLine& line, const Variables& extra = {}) const;
    // A strip of equal cells, one for each character from the option `from` to `to` (default 0 to 9).
    [[nodiscard]] Image drawDigits(const RecipeLine& line) const;

private:
    std::filesystem::path _templates;
    Palettes _palettes;
    std::filesystem::path _icons;
};

// The pressed look sinks the picture and darkens it; the dimmed look greys it out. "normal" leaves it.
void applyLook(Image& image, const std::string& look, double scale);

}  // namespace art
