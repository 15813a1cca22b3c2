#include "pack/art/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace art {

Rect Image::opaqueBounds() const {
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
    return {left, top, right - left + 1, bottom - top + 1};
}

Image Image::crop(const Rect& area) const {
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
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, _width);
    std::vector<unsigned char> rows(std::size_t(stride) * _height);
    for (int y = 0; y < _height; ++y)
        std::memcpy(&rows[std::size_t(y) * stride], &_pixels[std::size_t(y) * _width], std::size_t(_width) * 4);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(rows.data(), CAIRO_FORMAT_ARGB32, _width, _height, stride);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
}

Image Image::readPng(const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    Image image;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_t* argb = surface;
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
