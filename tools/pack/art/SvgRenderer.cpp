/*
 * Parses SVG text with librsvg and draws it through cairo into a buffer, which is then copied into
 * an Image. Either library step can fail, and its GError is turned into a PackError after the
 * error object is freed.
 */
#include "pack/art/SvgRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "pack/Stage.h"

namespace art {

namespace {

struct GObjectRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

// librsvg reports "line N" inside its messages for XML faults; pull that out so the error points at the line.
int lineOf(const std::string& message) {
    const auto at = message.find("line ");
    if (at == std::string::npos) return 0;
    return std::atoi(message.c_str() + at + 5);
}

}  // namespace

Image renderSvg(std::string_view svg, double scale, const std::filesystem::path& source) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectRelease> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        const std::string message = error ? error->message : "not an SVG document";
        if (error) g_error_free(error);
        throw pack::PackError(source, lineOf(message), "bad SVG: " + message);
    }
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0)
        throw pack::PackError(source, 0, "the SVG has no width and height");
    // The small allowance stops floating-point noise from adding a pixel: 140.0000001 stays 140,
    // while 46.6666 still becomes 47.
    Image image(static_cast<int>(std::ceil(width * scale - 1e-6)), static_cast<int>(std::ceil(height * scale - 1e-6)));
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image.width());
    // Cairo draws straight into this buffer without owning it, so it must outlive the surface. The
    // zeros are the transparent background.
    std::vector<unsigned char> rows(std::size_t(stride) * image.height(), 0);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(rows.data(), CAIRO_FORMAT_ARGB32, image.width(), image.height(), stride);
    cairo_t* cr = cairo_create(surface);
    // The unrounded size keeps the drawing from being stretched to fill the last partial pixel.
    const RsvgRectangle viewport{0, 0, width * scale, height * scale};
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    cairo_destroy(cr);
    // Drawing may be pending until the flush, so the rows are read only afterwards.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (!drawn) {
        const std::string message = error ? error->message : "cannot render";
        if (error) g_error_free(error);
        throw pack::PackError(source, 0, "bad SVG: " + message);
    }
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.data() + std::size_t(y) * image.width(), &rows[std::size_t(y) * stride],
                    std::size_t(image.width()) * 4);
    return image;
}

}  // namespace art
