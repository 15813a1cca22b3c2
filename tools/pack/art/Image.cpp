/*
 * Measures, copies and converts premultiplied ARGB pixels and carries them to and from PNG files.
 * The pixels lie row after row without gaps, so pixel (x, y) sits at y * width + x, and the row
 * copies here rely on that. Reading goes through cairo, whose ARGB32 surfaces hold the same pixel
 * form; writing goes through libpng, which gets straight RGBA, so the premultiplication is undone
 * first. Failure shows differently in the two directions: reading returns an empty image, writing
 * throws.
 */
#include "pack/art/Image.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace art {

Rect Image::opaqueBounds() const {
    // The edges start inverted, so the first visible pixel sets all four. If none turns up, right
    // is still -1, which the test after the loops looks for.
    int left = _width, top = _height, right = -1, bottom = -1;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (alpha(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {0, 0, 1, 1};
    // Both edges are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
    return {left, top, right - left + 1, bottom - top + 1};
}

Image Image::crop(const Rect& area) const {
    // The result has the size of the area even where that reaches past this image; pixels without
    // a source keep the constructor's zeros and so are transparent.
    Image part(area.w, area.h);
    for (int y = 0; y < area.h; ++y) {
        const int sourceY = area.y + y;
        if (sourceY < 0 || sourceY >= _height) continue;
        for (int x = 0; x < area.w; ++x) {
            const int sourceX = area.x + x;
            if (sourceX >= 0 && sourceX < _width) part.setPixel(x, y, pixel(sourceX, sourceY));
        }
    }
    return part;
}

void Image::blit(const Image& source, int x, int y) {
    for (int row = 0; row < source.height(); ++row) {
        const int targetY = y + row;
        if (targetY < 0 || targetY >= _height) continue;
        // Clips the columns to this image. With x = -3, a source 10 wide and a target 5 wide, from
        // is 3 and to is min(10, 8) = 8, so five pixels land at column 0.
        const int from = std::max(0, -x);
        const int to = std::min(source.width(), _width - x);
        if (to <= from) continue;
        std::memcpy(&_pixels[std::size_t(targetY) * _width + x + from],
                    &source.data()[std::size_t(row) * source.width() + from],
                    std::size_t(to - from) * sizeof(std::uint32_t));
    }
}

void Image::writePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Straight RGBA bytes, alpha taken out again with rounding; a clear pixel is all zeros.
    std::vector<png_byte> rgba(std::size_t(_width) * _height * 4);
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const std::uint32_t argb = _pixels[i];
        const std::uint32_t a = argb >> 24;
        png_byte* out = &rgba[i * 4];
        if (a == 0) {
            out[0] = out[1] = out[2] = out[3] = 0;
            continue;
        }
        // Adding a / 2 before the division rounds to the nearest value: c = 64 at a = 128 gives
        // (16320 + 64) / 128 = 128.
        const auto straight = [a](std::uint32_t c) { return static_cast<png_byte>((c * 255 + a / 2) / a); };
        out[0] = straight((argb >> 16) & 0xFF);
        out[1] = straight((argb >> 8) & 0xFF);
        out[2] = straight(argb & 0xFF);
        out[3] = static_cast<png_byte>(a);
    }
    // Rows without a filter: the client decodes every sheet as a window first opens, and unfiltered rows of this
    // flat art decode in about half the time for files of much the same size.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST | PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB;
    const bool written = png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) != 0;
    const std::string why = image.message;
    png_image_free(&image);
    if (!written) throw std::runtime_error("cannot write " + file.string() + ": " + why);
}

Image Image::readPng(const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    Image image;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_t* argb = surface;
        // A PNG without alpha loads in a format whose top byte is undefined. Painting it onto an
        // ARGB32 surface gives every pixel a real alpha.
        if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
            argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                              cairo_image_surface_get_height(surface));
            cairo_t* cr = cairo_create(argb);
            cairo_set_source_surface(cr, surface, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
        cairo_surface_flush(argb);
        image = Image(cairo_image_surface_get_width(argb), cairo_image_surface_get_height(argb));
        // Cairo may pad its rows, so each row is found by the stride and copied by itself.
        const int stride = cairo_image_surface_get_stride(argb);
        const unsigned char* rows = cairo_image_surface_get_data(argb);
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(&image._pixels[std::size_t(y) * image.width()], rows + std::size_t(y) * stride,
                        std::size_t(image.width()) * 4);
        if (argb != surface) cairo_surface_destroy(argb);
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace art
