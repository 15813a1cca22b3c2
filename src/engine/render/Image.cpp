#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace engine {

namespace {

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The largest side that the quick way below takes; bigger pictures go the general way, as before.
constexpr std::uint32_t kQuickSide = 16384;

// The header and the joined image data of a PNG of 8-bit RGBA rows, not interlaced, with every chunk's checksum
// right; false for anything else, which the general decoder then takes.
bool splitRgbaPng(std::string_view bytes, std::uint32_t& width, std::uint32_t& height, std::string& data) {
    static constexpr unsigned char kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 8 || std::memcmp(p, kSignature, 8) != 0) return false;
    std::size_t at = 8;
    bool header = false;
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = bigEndian32(p + at);
        if (length > bytes.size() - at - 12) return false;
        const unsigned char* type = p + at + 4;
        const unsigned char* body = type + 4;
        if (libdeflate_crc32(0, type, std::size_t(length) + 4) != bigEndian32(body + length)) return false;
        if (!header) {
            // IHDR first: width, height, bit depth 8, colour type 6 (RGBA), compression 0, filter 0, interlace 0.
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return false;
            width = bigEndian32(body);
            height = bigEndian32(body + 4);
            if (width == 0 || height == 0 || width > kQuickSide || height > kQuickSide) return false;
            if (body[8] != 8 || body[9] != 6 || body[10] != 0 || body[11] != 0 || body[12] != 0) return false;
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            data.append(reinterpret_cast<const char*>(body), length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return !data.empty();
        } else if (type[0] & 0x20U) {
            // An ancillary chunk (text, time, colour notes): nothing the pixels need.
        } else {
            return false;
        }
        at += std::size_t(length) + 12;
    }
    return false;
}

std::uint8_t paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return std::uint8_t(left);
    return std::uint8_t(toUp <= toUpLeft ? up : upLeft);
}

// Undoes one row's filter into `out`; `previous` is the row above as decoded, null for the first. `in` may lie
// after `out` in the same buffer, since each byte is read before any byte before it is written. False for an unknown
// filter.
bool unfilterRow(unsigned filter, const std::uint8_t* in, const std::uint8_t* previous, std::uint8_t* out,
                 std::size_t size) {
    constexpr std::size_t kPixel = 4;
    switch (filter) {
        case 0:
            std::memmove(out, in, size);
            return true;
        case 1:
            for (std::size_t i = 0; i < size; ++i)
                out[i] = std::uint8_t(in[i] + (i >= kPixel ? out[i - kPixel] : 0));
            return true;
        case 2:
            for (std::size_t i = 0; i < size; ++i)
                out[i] = std::uint8_t(in[i] + (previous ? previous[i] : 0));
            return true;
        case 3:
            for (std::size_t i = 0; i < size; ++i) {
                const int left = i >= kPixel ? out[i - kPixel] : 0;
                const int up = previous ? previous[i] : 0;
                out[i] = std::uint8_t(in[i] + ((left + up) >> 1));
            }
            return true;
        case 4:
            for (std::size_t i = 0; i < size; ++i) {
                const int left = i >= kPixel ? out[i - kPixel] : 0;
                const int up = previous ? previous[i] : 0;
                const int upLeft = previous && i >= kPixel ? previous[i - kPixel] : 0;
                out[i] = std::uint8_t(in[i] + paeth(left, up, upLeft));
            }
            return true;
        default:
            return false;
    }
}

struct Inflater {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

// Sprite sheets are RGBA PNGs of several megapixels that a window decodes as it first opens. Inflating their data
// in one call into a buffer of the known size is about three times as quick as the general decoder's streaming, so
// such pictures go this way; every other kind, and anything this way finds amiss, goes the general way.
std::optional<Image> Image::decodeRgbaPng(std::string_view bytes) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string data;
    if (!splitRgbaPng(bytes, width, height, data)) return std::nullopt;
    const std::size_t row = std::size_t(width) * 4;
    const std::unique_ptr<libdeflate_decompressor, Inflater> inflater(libdeflate_alloc_decompressor());
    if (!inflater) return std::nullopt;
    // The rows, each after its filter's byte, are inflated into the picture's own pixels, which then close up over
    // those bytes: one buffer of a few megabytes to fill instead of two.
    Image image;
    image._width = int(width);
    image._height = int(height);
    image._pixels.resize((row + 1) * height);
    std::uint8_t* pixels = image._pixels.data();
    // Without a place for the size, the data must fill the buffer exactly.
    if (libdeflate_zlib_decompress(inflater.get(), data.data(), data.size(), pixels, image._pixels.size(), nullptr) !=
        LIBDEFLATE_SUCCESS)
        return std::nullopt;
    const std::uint8_t* previous = nullptr;
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* in = pixels + y * (row + 1);
        std::uint8_t* out = pixels + y * row;
        if (!unfilterRow(in[0], in + 1, previous, out, row)) return std::nullopt;
        previous = out;
    }
    image._pixels.resize(row * height);
    return image;
}

Image::Image(int width, int height, Blank)
    : _width(std::max(0, width)), _height(std::max(0, height)), _pixels(std::size_t(_width) * _height * 4) {}

Image::Image(int width, int height, Color4 fill) : Image(width, height, Blank{}) {
    if (fill.r == 0 && fill.g == 0 && fill.b == 0 && fill.a == 0) {
        std::memset(_pixels.data(), 0, _pixels.size());
        return;
    }
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = fill.r;
        _pixels[i + 1] = fill.g;
        _pixels[i + 2] = fill.b;
        _pixels[i + 3] = fill.a;
    }
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    if (auto quick = decodeRgbaPng(bytes)) return quick;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return std::nullopt;
    // The content decides the kind: a ".jpg" may hold PNG bytes.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    // A PNG with an alpha channel comes out in our layout already; only other kinds need converting.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return std::nullopt;
    }
    Image image(rgba->w, rgba->h, Blank{});
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.data() + std::size_t(y) * image.pitch(),
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch,
                    std::size_t(image.pitch()));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(data()), _width, _height, 32, pitch(),
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

Color4 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    const std::uint8_t* p = _pixels.data() + (std::size_t(y) * _width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = _pixels.data() + (std::size_t(y) * _width + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

}  // namespace engine
