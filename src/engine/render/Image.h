#pragma once
// A picture in memory: RGBA pixels, 8 bits a channel, rows from the top. What capture() returns, what text and
// the packer make, and what textures are uploaded from.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Color.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    // Decodes PNG or JPEG bytes (whatever the name says); nothing when they are not a picture.
    static std::optional<Image> decode(std::string_view bytes);
    // The quick way that decode() takes first, for a PNG of 8-bit RGBA rows that is not interlaced (the packer's
    // sheets); nothing for any other picture, or when anything in it is amiss.
    static std::optional<Image> decodeRgbaPng(std::string_view bytes);
    // Writes a PNG; false when the file cannot be written.
    bool savePng(const std::string& path) const;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool empty() const { return _width == 0 || _height == 0; }
    [[nodiscard]] Color4 pixel(int x, int y) const;
    void setPixel(int x, int y, Color4 c);
    [[nodiscard]] const std::uint8_t* data() const { return _pixels.data(); }
    [[nodiscard]] std::uint8_t* data() { return _pixels.data(); }
    [[nodiscard]] int pitch() const { return _width * 4; }

private:
    // Leaves the bytes as they are when the vector grows: a decoded picture is written over whole, so filling a
    // sheet of several megapixels first would only cost time.
    struct Uninitialised : std::allocator<std::uint8_t> {
        template <class U>
        struct rebind {
            using other = Uninitialised;
        };
        template <class U>
        void construct(U* p) noexcept {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... Args>
        void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    struct Blank {};
    Image(int width, int height, Blank);

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t, Uninitialised> _pixels;
};

}  // namespace engine
