#pragma once
// A picture in memory as the packer's art stage handles it: 32-bit pixels, premultiplied ARGB in the native byte
// order (cairo's own format), so that rendering, cropping, copying and writing need no conversion.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : _width(width), _height(height), _pixels(std::size_t(width) * height, 0) {}

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] std::uint32_t pixel(int x, int y) const { return _pixels[std::size_t(y) * _width + x]; }
    void setPixel(int x, int y, std::uint32_t argb) { _pixels[std::size_t(y) * _width + x] = argb; }
    [[nodiscard]] std::uint8_t alpha(int x, int y) const { return static_cast<std::uint8_t>(pixel(x, y) >> 24); }
    [[nodiscard]] std::uint32_t* data() { return _pixels.data(); }
    [[nodiscard]] const std::uint32_t* data() const { return _pixels.data(); }

    // The smallest rectangle holding every pixel that is not fully transparent; 1x1 at the origin if none is.
    [[nodiscard]] Rect opaqueBounds() const;
    [[nodiscard]] Image crop(const Rect& area) const;
    // Copies `source` with its top-left at (x, y), replacing what is there.
    void blit(const Image& source, int x, int y);

    // Writes a PNG file, making its folder; throws std::runtime_error when that fails.
    void writePng(const std::filesystem::path& file) const;
    // Reads a PNG file; an empty image when it cannot.
    static Image readPng(const std::filesystem::path& file);

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace art
