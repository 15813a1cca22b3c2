#include "engine/render/TextureCache.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/Diagnostics.h"
#include "engine/Assets.h"

namespace engine {

namespace {

Image markerImage() {
    // A magenta and black check, impossible to miss and never mistaken for art.
    constexpr int kSide = 8;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool dark = ((x / 4) + (y / 4)) % 2 == 0;
            image.setPixel(x, y, dark ? Color4{20, 0, 20, 255} : Color4{255, 0, 255, 255});
        }
    }
    return image;
}

}  // namespace

TexturePtr TextureCache::find(std::string_view path) {
    const std::string key(path);
    if (auto it = _textures.find(key); it != _textures.end()) return it->second;
    auto bytes = Assets::getInstance().read(path);
    if (!bytes) return nullptr;
    auto image = Image::decode(*bytes);
    if (!image) return nullptr;
    auto texture = Texture::create(*image, kPackedScale, key);
    _textures.emplace(key, texture);
    return texture;
}

TexturePtr TextureCache::get(std::string_view path) {
    if (auto t = find(path)) return t;
    const std::string key(path);
    if (_reported.insert(key).second) {
        const bool exists = Assets::getInstance().exists(path);
        base::reportProblem(base::Problem::MissingAsset,
                            exists ? "picture cannot be read: " + key : "picture not found: " + key);
    }
    return marker();
}

bool TextureCache::has(std::string_view path) const {
    return _textures.count(std::string(path)) > 0;
}

void TextureCache::put(std::string name, TexturePtr texture) {
    _textures[std::move(name)] = std::move(texture);
}

void TextureCache::remove(std::string_view path) {
    _textures.erase(std::string(path));
}

void TextureCache::purgeUnused() {
    const auto dropped = std::erase_if(_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
#if defined(__GLIBC__)
    // A texture that a software renderer keeps in the process is given back to the allocator in the middle of its
    // heap, where the allocator would keep the pages: hand the free pages back to the system as well.
    if (dropped > 0) malloc_trim(0);
#else
    (void)dropped;
#endif
}

std::vector<TextureCache::Entry> TextureCache::entries() const {
    std::vector<Entry> all;
    all.reserve(_textures.size());
    for (const auto& [name, texture] : _textures)
        all.push_back({name, texture, texture.use_count() - 1});
    return all;
}

void TextureCache::clear() {
    _textures.clear();
    _reported.clear();
}

TexturePtr TextureCache::marker() {
    if (!_marker) {
        // 8 pixels at a quarter pixel a unit: a 32-unit square.
        _marker = Texture::create(markerImage(), 0.25f, "(missing)");
        _marker->_marker = true;
    }
    return _marker;
}

}  // namespace engine
