#pragma once
// Pictures by asset path, loaded once. A missing or broken picture gives the marker texture (a magenta and
// black check) and is reported once by name through base::reportProblem.
//
//   auto tex = director.textures().get("ui/scene/town.jpg");

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // The picture at an asset path, at the packed scale (2 texture pixels per design unit).
    TexturePtr get(std::string_view path);
    // Nothing when the picture is missing (no report, no marker).
    TexturePtr find(std::string_view path);
    [[nodiscard]] bool has(std::string_view path) const;
    // Puts a texture under a name, as text and render textures do.
    void put(std::string name, TexturePtr texture);
    void remove(std::string_view path);
    // Drops every picture that nothing but the cache holds.
    void purgeUnused();
    void clear();
    [[nodiscard]] std::size_t size() const { return _textures.size(); }
    // What the cache holds, for a profile of the memory: each name, its texture and how many hold it besides.
    struct Entry {
        std::string name;
        TexturePtr texture;
        long holders = 0;
    };
    [[nodiscard]] std::vector<Entry> entries() const;
    // The marker that stands in for missing pictures.
    TexturePtr marker();

    // Packed art holds two texture pixels per design unit.
    static constexpr float kPackedScale = 2;

private:
    std::unordered_map<std::string, TexturePtr> _textures;
    std::unordered_set<std::string> _reported;
    TexturePtr _marker;
};

}  // namespace engine
