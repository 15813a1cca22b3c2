/*
 * Encodes one computed picture with libpng in several PNG shapes and checks what the two decoders
 * make of it. `writePng` and `expected` both draw on `sample`, so no reference files are needed
 * and the two must change together. `decodeRgbaPng` has to read 8-bit RGBA without interlacing and
 * return nothing for the other shapes here, while `decode` has to read them all. Damaged copies of
 * the encoded bytes check the refusals.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

using engine::Color4;
using engine::Image;

namespace {

struct PngShape {
    const char* what;
    int colourType;
    int bitDepth;
    int interlace;
    int filters;  // PNG_FILTER_* flags the writer may choose from
};

// A picture whose neighbouring pixels differ in every channel, so that each filter has work to do.
Color4 sample(int x, int y) {
    // The casts wrap modulo 256: at (12, 8) red is 444 + 88 = 532, stored as 20. Alpha does not
    // wrap within the picture; it falls from 255 to 43 in the last corner.
    return {std::uint8_t(x * 37 + y * 11), std::uint8_t(x * 5 + y * 71 + 3), std::uint8_t((x ^ y) * 23),
            std::uint8_t(255 - x * 13 - y * 7)};
}

constexpr int kWidth = 13;
constexpr int kHeight = 9;

// The sample picture written by the reference encoder in the given shape; small data chunks, so that the image
// data comes in many pieces.
std::string writePng(const PngShape& shape) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where the structures are freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            // The io pointer is the address of `out`, so each piece is appended to the string.
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_compression_buffer_size(png, 64);
    png_set_IHDR(png, info, kWidth, kHeight, shape.bitDepth, shape.colourType, shape.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Entry i is the colour of column i in row 0, and every row below stores x as its index. All
    // rows of a palette picture are therefore alike.
    if (shape.colourType == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < kWidth; ++i)
            palette.push_back({sample(i, 0).r, sample(i, 0).g, sample(i, 0).b});
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    // Has to be chosen before the first row is written.
    png_set_filter(png, 0, shape.filters);
    png_write_info(png, info);
    // Palette pixels have a single channel, the index.
    const int channels = shape.colourType == PNG_COLOR_TYPE_RGBA ? 4 : shape.colourType == PNG_COLOR_TYPE_RGB ? 3 : 1;
    const int bytes = shape.bitDepth / 8;
    // A row takes 13 * 4 = 52 bytes in 8-bit RGBA and 104 in 16-bit.
    std::vector<std::vector<png_byte>> rows(kHeight, std::vector<png_byte>(std::size_t(kWidth * channels * bytes)));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color4 c = sample(x, y);
            const std::uint8_t values[4] = {c.r, c.g, c.b, c.a};
            for (int k = 0; k < channels; ++k) {
                // A palette picture takes its colours from row 0 by column.
                const std::uint8_t v = channels == 1 ? std::uint8_t(x) : values[k];
                // With both bytes equal the byte order does not matter, and cutting 16 bits down
                // to 8 gives v back: 37 is stored as 9509, whose high byte is 37.
                for (int b = 0; b < bytes; ++b)
                    rows[y][std::size_t((x * channels + k) * bytes + b)] = v;  // 16 bits: v * 257, either byte v
            }
        }
    }
    std::vector<png_bytep> pointers;
    // Points into `rows`, which must not change size until the image is written.
    for (auto& row : rows)
        pointers.push_back(row.data());
    // Writes the whole image at once, which lets libpng make all the passes of an interlaced
    // picture.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Shapes that store no alpha must come out opaque, and a palette picture repeats row 0, whatever y
// is.
Color4 expected(const PngShape& shape, int x, int y) {
    if (shape.colourType == PNG_COLOR_TYPE_PALETTE) {
        const Color4 c = sample(x, 0);
        return {c.r, c.g, c.b, 255};
    }
    Color4 c = sample(x, y);
    if (shape.colourType == PNG_COLOR_TYPE_RGB) c.a = 255;
    return c;
}

void expectSample(const std::optional<Image>& image, const PngShape& shape) {
    // A failed ASSERT leaves just this helper, so the caller goes on with its next shape, and a
    // bad decode gives one message, not up to 117.
    ASSERT_TRUE(image) << shape.what;
    ASSERT_EQ(image->width(), kWidth);
    ASSERT_EQ(image->height(), kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color4 got = image->pixel(x, y);
            const Color4 want = expected(shape, x, y);
            // The casts print numbers; a `uint8_t` would be printed as a character.
            ASSERT_TRUE(got == want) << shape.what << " at " << x << "," << y << ": " << int(got.r) << " " << int(got.g)
                                     << " " << int(got.b) << " " << int(got.a);
        }
    }
}

TEST(ImageDecode, RgbaPngsDecodeTheQuickWayUnderEveryFilter) {
    const PngShape shapes[] = {
        {"no filter", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, PNG_FILTER_NONE},
        {"sub", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, PNG_FILTER_SUB},
        {"up", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, PNG_FILTER_UP},
        {"average", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, PNG_FILTER_AVG},
        {"paeth", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, PNG_FILTER_PAETH},
        {"mixed", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, PNG_ALL_FILTERS},
    };
    for (const auto& shape : shapes) {
        const std::string bytes = writePng(shape);
        // The direct call proves that the quick way itself reads the filter, since `decode` alone
        // could succeed by the general way.
        expectSample(Image::decodeRgbaPng(bytes), shape);
        expectSample(Image::decode(bytes), shape);
    }
}

TEST(ImageDecode, OtherPngsGoTheGeneralWay) {
    const PngShape shapes[] = {
        {"rgb", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, PNG_ALL_FILTERS},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, PNG_FILTER_NONE},
        {"16 bits", PNG_COLOR_TYPE_RGBA, 16, PNG_INTERLACE_NONE, PNG_ALL_FILTERS},
        {"interlaced", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7, PNG_ALL_FILTERS},
    };
    for (const auto& shape : shapes) {
        const std::string bytes = writePng(shape);
        // An empty answer means "not my kind" here: the same bytes have to decode below.
        EXPECT_FALSE(Image::decodeRgbaPng(bytes)) << shape.what;
        expectSample(Image::decode(bytes), shape);
    }
}

TEST(ImageDecode, ADamagedPngIsNoPicture) {
    const PngShape rgba{"rgba", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, PNG_ALL_FILTERS};
    const std::string whole = writePng(rgba);
    const std::size_t data = whole.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    std::string flipped = whole;
    // The chunk's data starts 4 bytes after the found name, so this is its third byte, past the
    // two of the zlib header.
    flipped[data + 6] = char(flipped[data + 6] ^ 0x40);  // inside the first data chunk: its checksum fails
    // Cut off in the middle, one bit changed, and a bare signature with no chunk after it.
    const std::string cases[] = {whole.substr(0, whole.size() / 2), flipped, std::string("\x89PNG\r\n\x1a\n", 8)};
    for (const auto& bytes : cases) {
        EXPECT_FALSE(Image::decodeRgbaPng(bytes)) << bytes.size();
        EXPECT_FALSE(Image::decode(bytes)) << bytes.size();
    }
    // Without its closing chunk the quick way refuses it, and the general way still reads every row, as before.
    const std::string endless = whole.substr(0, whole.size() - 12);
    EXPECT_FALSE(Image::decodeRgbaPng(endless));
    expectSample(Image::decode(endless), rgba);
}

}  // namespace
