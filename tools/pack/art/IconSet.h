#pragma once
// The icon shapes, read from the icon set's JSON at pack time. A recipe names a shape by its name in the set; its
// SVG body goes into a template's {{shape}} hole, without its own fill, so that the template paints it.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace art {

class IconSet {
public:
    // Loads the set once per packer run and shares it between jobs; throws pack::PackError when it cannot.
    static std::shared_ptr<const IconSet> load(const std::filesystem::path& file);

    // The shape's SVG body, or nothing for an unknown name. Aliases resolve to their parent.
    [[nodiscard]] std::optional<std::string> body(const std::string& name) const;
    // The side of the square that the shapes are drawn in.
    [[nodiscard]] int size() const { return _size; }

private:
    std::map<std::string, std::string, std::less<>> _bodies;
    std::map<std::string, std::string, std::less<>> _aliases;
    int _size = 512;
};

}  // namespace art
