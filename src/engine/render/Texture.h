#pragma once
// A picture uploaded for drawing. Its size is in texture pixels; `scale` is texture pixels per design unit (2 for
// packed art, so that it stays sharp on dense displays). Live sprites share their texture; dropping a cache entry
// never takes it from them.

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Rect.h"

namespace engine {

class Texture {
public:
    // Uploads a picture. Needs the director's display (opened off screen on first use when none is).
    static std::shared_ptr<Texture> create(const Image& image, float scale = 1, std::string name = {});
    // A blank texture that can be drawn into (render textures) or updated in parts (glyph atlases).
    static std::shared_ptr<Texture> createBlank(int width, int height, float scale = 1, bool renderTarget = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] float scale() const { return _scale; }
    // The size in design units.
    [[nodiscard]] Size size() const { return {float(_width) / _scale, float(_height) / _scale}; }
    [[nodiscard]] const std::string& name() const { return _name; }
    // True for the marker that stands in for a missing picture.
    [[nodiscard]] bool isMarker() const { return _marker; }

    // Replaces the pixels of a region (texture pixels, rows from the top) with those of image.
    void update(int x, int y, const Image& image);
    // Reads the pixels back (slow; for tests and render textures).
    [[nodiscard]] Image read() const;

    struct Handle;
    [[nodiscard]] Handle* handle() const { return _handle.get(); }

private:
    friend class TextureCache;
    Texture() = default;
    std::unique_ptr<Handle> _handle;
    int _width = 0;
    int _height = 0;
    float _scale = 1;
    std::string _name;
    bool _marker = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
