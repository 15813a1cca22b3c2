/*
 * Packs generated pictures into one sheet and compares the result with the sources pixel by pixel.
 * The pictures are blocks with transparent margins, so trimming, offsets and placement are covered
 * together. Frames are looked up by picture name, which is why names have to be unique. The second
 * test covers the limits: a picture without opaque pixels, a repeated name and a picture wider
 * than a sheet may be.
 */
#include "pack/art/SheetPacker.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A picture of the given size whose opaque part is a block of one colour inside a transparent margin.
art::Picture block(const std::string& name, int w, int h, int margin, std::uint32_t colour) {
    // The margin is added on both sides: a 3 by 2 block with margin 2 gives a 7 by 6 image whose
    // colour starts at (2, 2).
    art::Image image(w + 2 * margin, h + 2 * margin);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(margin + x, margin + y, colour);
    return {name, std::move(image)};
}

bool overlap(const art::Rect& a, const art::Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: one from x 0
    // with width 10 and one at x 10 give 10 < 10, which is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(SheetPacker, FramesNeverOverlapAndKeepTheirPixels) {
    // The fixed seed gives the same pictures on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::vector<art::Picture> pictures;
    for (int i = 0; i < 60; ++i) {
        // Widths run from 1 to 120, heights from 1 to 90 and margins from 0 to 5. The colour is
        // opaque and holds i + 1, so pixels taken from another picture do not match.
        const int w = 1 + static_cast<int>(random() % 120);
        const int h = 1 + static_cast<int>(random() % 90);
        pictures.push_back(block("p" + std::to_string(i), w, h, static_cast<int>(random() % 6),
                                 0xff000000u | static_cast<std::uint32_t>(i + 1)));
    }
    pictures.push_back(block("wide", 1500, 4, 0, 0xff00ff00u));
    // The list is moved into packSheet below, so the expected pixels need a copy taken beforehand.
    const auto source = pictures;
    const auto sheet = art::packSheet(std::move(pictures));
    ASSERT_EQ(sheet.frames.size(), source.size());
    EXPECT_LE(sheet.texture.width(), art::kMaxSheetWidth);

    std::vector<art::Rect> placed;
    for (const auto& picture : source) {
        const auto& frame = sheet.frames.at(picture.name);
        const auto& r = frame.rect;
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, sheet.texture.width());
        EXPECT_LE(r.y + r.h, sheet.texture.height());
        // The source size still includes the margin that trimming may cut off. For the 7 by 6
        // image above it stays 7 by 6, even when the frame covers just the 3 by 2 block at offset
        // (2, 2).
        EXPECT_EQ(frame.sourceW, picture.image.width());
        EXPECT_EQ(frame.sourceH, picture.image.height());
        // Every pixel of the trimmed frame is the source's pixel at the offset.
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                ASSERT_EQ(sheet.texture.pixel(r.x + x, r.y + y),
                          picture.image.pixel(frame.offsetX + x, frame.offsetY + y))
                    << picture.name;
        // Padding keeps neighbours apart, so filtering at a frame's edge never picks up another frame.
        const art::Rect padded{r.x - 1, r.y - 1, r.w + 2, r.h + 2};
        // Only this frame is grown, by one pixel on each side, so one free pixel between two
        // frames is enough. A frame at x 10 with width 5 becomes 9 to 16: a neighbour starting at
        // 15 fails, one at 16 passes. Comparing with the frames placed so far covers each pair
        // once.
        for (const auto& other : placed)
            EXPECT_FALSE(overlap(padded, other)) << picture.name;
        placed.push_back(r);
    }
}

TEST(SheetPacker, AnEmptyPictureKeepsItsSizeAndTwoOfOneNameAreRefused) {
    std::vector<art::Picture> pictures{{"empty", art::Image(10, 6)}};
    const auto sheet = art::packSheet(pictures);
    EXPECT_EQ(sheet.frames.at("empty").sourceW, 10);
    // With nothing opaque to keep, the frame is still one pixel wide rather than zero, and the
    // original size of 10 by 6 stays on record.
    EXPECT_EQ(sheet.frames.at("empty").rect.w, 1);
    // Here pictures was passed by copy, so the first "empty" is still in the list and this second
    // one makes the name a duplicate.
    pictures.push_back(block("empty", 2, 2, 0, 0xffffffffu));
    EXPECT_THROW(art::packSheet(pictures), std::invalid_argument);
    // The block is opaque and has no margin, so trimming cannot bring it below the limit it
    // exceeds by one pixel.
    EXPECT_THROW(art::packSheet({block("huge", art::kMaxSheetWidth + 1, 1, 0, 0xffffffffu)}), std::invalid_argument);
}

}  // namespace
