// Text drawn through the renderer: outlined, in Chinese too, batched, and with no upload for glyphs seen before.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/text/TextNode.h"
#include "engine/text/Typesetter.h"

using namespace engine;
using namespace engine::text;

namespace {

class TextNodeTest : public EngineTest {
protected:
    // Pixels of the capture near a colour.
    static int count(const Image& picture, Color4 color) {
        // A pixel counts when each of red, green and blue is less than 24 off; alpha is not
        // compared. For a channel of 0x90, 144, that accepts 121 to 167, so most blended edge
        // pixels of a glyph drop out.
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const Color4 p = picture.pixel(x, y);
                if (std::abs(p.r - color.r) < 24 && std::abs(p.g - color.g) < 24 && std::abs(p.b - color.b) < 24) ++n;
            }
        return n;
    }
};

TEST_F(TextNodeTest, DrawsOutlinedLatinAndChineseText) {
    // On a light panel, so that the dark outline shows against it.
    const Color4 panel(0x90, 0x90, 0xb0);
    scene->addChild(ColorLayer::create(panel));
    auto title = TextNode::create("Emberfall Blade", {kTitleFontName, 28, 2});
    title->setColor(Color3::hex(0xFBF1A0));
    title->setPosition({200, 500});
    auto chinese = TextNode::create("英雄之力，☆☆☆", {"", 24});
    chinese->setColor(Color3::hex(0x8EF06A));
    chinese->setPosition({200, 300});
    scene->addChild(title);
    scene->addChild(chinese);
    EXPECT_GT(title->contentSize().width, 150);
    // The string has eight full-width characters, nominally 8 * 24 = 192, so a bound of six leaves
    // room for narrower glyphs but fails if several are missing.
    EXPECT_GT(chinese->contentSize().width, 24 * 6);

    const Image picture = director().capture();
    EXPECT_GT(count(picture, Color4(0xFB, 0xF1, 0xA0)), 300);
    EXPECT_GT(count(picture, kOutlineColor), 300);
    // The text may hide less than a tenth of the panel: of 614400 pixels more than 552960 must
    // keep its colour.
    EXPECT_GT(count(picture, panel), 960 * 640 * 9 / 10);
    EXPECT_GT(count(picture, Color4(0x8E, 0xF0, 0x6A)), 300);
}

TEST_F(TextNodeTest, ALabelIsOneDrawCallAndRepeatedGlyphsCostNoUpload) {
    auto timer = TextNode::create("00:00:00", {"", 22, 1.5f});
    timer->setPosition({480, 320});
    scene->addChild(timer);
    static_cast<void>(director().capture());
    EXPECT_EQ(director().stats().drawCalls, 1);

    // Draws each digit and the colon once before the count is taken, so the loop below needs no
    // glyph that is new to the atlas.
    timer->setText("0123456789:");
    static_cast<void>(director().capture());
    const int uploads = Typesetter::getInstance().atlas().uploadCount();
    for (int second = 0; second < 120; ++second) {
        // Runs from 00:00:00 to 00:01:59; second 75, for one, gives 00:01:15.
        timer->setText(fmt::format("{:02}:{:02}:{:02}", second / 3600, second / 60 % 60, second % 60));
        frames(1);
        static_cast<void>(director().capture());
    }
    EXPECT_EQ(Typesetter::getInstance().atlas().uploadCount(), uploads);
    EXPECT_EQ(director().stats().drawCalls, 1);
}

TEST_F(TextNodeTest, StaysSharpAndDrawnWhenTheScreenChangesSize) {
    const Color4 gold(0xFB, 0xF1, 0xA0);
    auto gain = TextNode::create("+1,250", {"", 24});
    gain->setColor(gold.rgb());
    gain->setPosition({100.3f, 100.6f});  // between pixels: the glyphs snap to whole ones
    scene->addChild(gain);
    const int small = count(director().capture(), gold);
    // Keeps the ratios below from resting on a handful of pixels.
    EXPECT_GT(small, 80);
    // Twice the pixels each way: rasterised afresh at twice the density, so about four times the inked pixels.
    director().resize(1920, 1280);
    const int large = count(director().capture(), gold);
    // Twice the density each way gives 2 * 2 = 4 times the pixels. Blended edges do not grow at
    // that rate, so 3 to 5 is accepted; glyphs left at their old pixel size would give about 1.
    EXPECT_GT(large, 3 * small);
    EXPECT_LT(large, 5 * small);
}

TEST_F(TextNodeTest, ABoxSizesTheNodeAndTellsOfOverflow) {
    auto text = TextNode::create("Forged in the last fire of the mountain kings.", {"", 18},
                                 {.width = 260, .height = 60, .hAlign = HAlign::Center});
    // With a box the node takes the box's size, whatever room the text itself needs.
    EXPECT_EQ(text->contentSize(), (Size{260, 60}));
    EXPECT_FALSE(text->overflows());
    // Two lines of size 18 are about all that 40 holds, and the 46 characters would then need 23
    // to a line only 120 wide.
    text->setBox({.width = 120, .height = 40});
    EXPECT_TRUE(text->overflows());
}

}  // namespace
