// Measuring and wrapping text, the fallback to the CJK face and the glyph atlas, against the packaged fonts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "base/Run.h"
#include "base/Utf8.h"
#include "engine/text/Typesetter.h"

namespace engine::text {
namespace {

// Each test gets a fresh fixture, but the typesetter comes from getInstance, so the atlas test
// below compares its counts before and after rather than with fixed numbers.
class TypesetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("TALSUN_ASSETS");
        // A fatal failure here makes gtest skip the test body, and it keeps the path below from
        // being built from a null pointer.
        ASSERT_NE(assets, nullptr) << "TALSUN_ASSETS names the packed assets";
        type().useFonts(std::filesystem::path(assets) / "fonts");
    }
    Typesetter& type() { return Typesetter::getInstance(); }

    // As a member it is built before SetUp runs and outlives TearDown, so it spans all the
    // typesetter calls of a test.
    base::Run run;
    const TextStyle body{"", 20};
};

// Only the title font's name gives the title face. An empty name and names such as Arial give the
// body face, so text that names another font still gets one.
TEST_F(TypesetterTest, FontNamesMapToOurFaces) {
    EXPECT_EQ(FontLibrary::faceFor(""), FontFace::Body);
    EXPECT_EQ(FontLibrary::faceFor("微软雅黑"), FontFace::Body);
    EXPECT_EQ(FontLibrary::faceFor("Arial"), FontFace::Body);
    EXPECT_EQ(FontLibrary::faceFor(kBodyFontName), FontFace::Body);
    EXPECT_EQ(FontLibrary::faceFor(kTitleFontName), FontFace::Title);
}

TEST_F(TypesetterTest, ChineseFullWidthAndStarFallBackToTheCjkFace) {
    const TextLayout set = type().layout("Lv.3 英雄，☆!", body);
    std::set<char32_t> cjk;
    // Gathering into a set ignores order and repeats, and comparing it whole checks both ways: the
    // four characters fall back, while the Latin letters, the digit and the half-width "!" do not.
    for (const PlacedGlyph& g : set.glyphs)
        if (g.face == FontFace::Cjk) cjk.insert(g.codepoint);
    EXPECT_EQ(cjk, (std::set<char32_t>{U'英', U'雄', U'，', U'☆'}));
    for (const PlacedGlyph& g : set.glyphs) {
        // Every glyph has a picture: nothing falls through to an empty box.
        EXPECT_GT(type().glyph(g, false).width, 0) << static_cast<int>(g.codepoint);
    }
    // A title's Chinese characters fall back too.
    const TextLayout title = type().layout("霜", {kTitleFontName, 24});
    // Stops the test here if nothing was placed, as the next line reads the first glyph.
    ASSERT_EQ(title.glyphs.size(), 1U);
    EXPECT_EQ(title.glyphs[0].face, FontFace::Cjk);
}

TEST_F(TypesetterTest, WidthGrowsWithTextAndSize) {
    const float one = type().measureWidth("Emberfall", body);
    EXPECT_GT(one, 40);
    EXPECT_LT(one, 120);
    // Doubling the text or the size should double the width; the tolerances leave room for small
    // differences at the join and from scaling.
    EXPECT_NEAR(type().measureWidth("EmberfallEmberfall", body), 2 * one, 1.0);
    EXPECT_NEAR(type().measureWidth("Emberfall", {"", 40}), 2 * one, 1.5);
    // Trailing spaces take no room; the widest line is the width.
    EXPECT_FLOAT_EQ(type().measureWidth("Emberfall   ", body), one);
    EXPECT_FLOAT_EQ(type().measureWidth("Emberfall\nEm", body), one);
}

TEST_F(TypesetterTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Width 100 at size 20 holds five full-width characters of 20 each. Width 90 holds four, but
    // the comma would then begin the second line, so the fourth character moves down with it.
    // Width 0 sets no limit, and only the line breaks in the text split it.
    const std::vector<Case> cases = {
        {"Forged in the last fire of the mountain kings.", 200, {"Forged in the last fire", "of the mountain kings."}},
        {"一二三四五六七八九十", 100, {"一二三四五", "六七八九十"}},
        // Full-width closing punctuation never begins a line.
        {"一二三四，五六", 90, {"一二三", "四，五六"}},
        {"Atk 一二三四五六", 140, {"Atk 一二三四五", "六"}},
        {"Supercalifragilistic", 60, {"Super", "califra", "gilistic"}},
        {"a\n\nb", 0, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        const TextLayout set = type().layout(c.text, body, {.width = c.width});
        SCOPED_TRACE(c.text);
        // Rebuild the lines from the glyphs' baselines.
        std::vector<std::string> lines;
        // Starts above any real baseline, so the first glyph opens the first line before
        // lines.back() is used. Baselines fall from line to line, and a drop of more than 1 marks
        // a new one.
        float baseline = 1e9f;
        for (const PlacedGlyph& g : set.glyphs) {
            if (g.baseline < baseline - 1) {
                lines.emplace_back();
                baseline = g.baseline;
            }
            lines.back() += base::utf8::fromCodePoint(g.codepoint);
        }
        // Spaces place no glyph, and an empty line no baseline.
        std::vector<std::string> expected;
        // Taken by value because the spaces are erased from it: "of the mountain kings." is
        // compared as "ofthemountainkings.".
        for (std::string line : c.lines) {
            std::erase(line, ' ');
            if (!line.empty()) expected.push_back(line);
        }
        EXPECT_EQ(lines, expected);
        // Empty lines count here though they place no glyph: "a\n\nb" rebuilds as two lines but
        // has a lineCount of 3.
        EXPECT_EQ(set.lineCount, static_cast<int>(c.lines.size()));
        if (c.width > 0) {
            EXPECT_LE(set.textWidth, c.width + 0.01f);
        }
        EXPECT_FALSE(set.overflows);
    }
}

TEST_F(TypesetterTest, AlignsInsideTheBoxAndReportsOverflow) {
    const float width = type().measureWidth("Sell", body);
    const TextBox box{.width = 100, .height = 40, .hAlign = HAlign::Center, .vAlign = VAlign::Center};
    const TextLayout set = type().layout("Sell", body, box);
    EXPECT_EQ(set.width, 100);
    EXPECT_EQ(set.height, 40);
    // Centring shares the spare width between both sides: a text 36 wide in a box of 100 would
    // start at 32. Right alignment puts all of it on the left, which would give 64.
    EXPECT_NEAR(set.glyphs.front().x, (100 - width) / 2, 0.01);
    EXPECT_FALSE(set.overflows);
    const TextLayout right = type().layout("Sell", body, {.width = 100, .hAlign = HAlign::Right});
    EXPECT_NEAR(right.glyphs.front().x, 100 - width, 0.01);

    // Too many lines for the height, or a line that may not wrap, overflows.
    EXPECT_TRUE(type().layout("one two three four five six", body, {.width = 60, .height = 40}).overflows);
    // With wrapping off, the word stays on one line wider than 40.
    EXPECT_TRUE(type().layout("Consumable", body, {.width = 40, .wrap = false}).overflows);
}

TEST_F(TypesetterTest, AGlyphTooLargeForTheAtlasDrawsNothing) {
    // Sizes come from rich texts in tables and notices; an absurd one must not bring the game down.
    const TextLayout set = type().layout("W", {"", 2000});
    // Layout still places the glyph; it is the picture lookup below that comes back with no width.
    ASSERT_EQ(set.glyphs.size(), 1U);
    EXPECT_EQ(type().glyph(set.glyphs[0], false).width, 0);
}

TEST_F(TypesetterTest, InlineBoxesTakeTheirRoomInTheLine) {
    const std::vector<TextItem> items = {TextRun{"Gold ", body}, InlineBox{30, 30}, TextRun{" 128,400", body}};
    const TextLayout set = type().layout(items);
    ASSERT_EQ(set.boxes.size(), 1U);
    EXPECT_GT(set.boxes[0].x, type().measureWidth("Gold", body));
    // "Gold" gives four glyphs and "128,400" seven, the spaces none, so index 4 is the first digit
    // after the box.
    ASSERT_EQ(set.glyphs.size(), 11U);
    EXPECT_GT(set.glyphs[4].x, set.boxes[0].x + 30);  // "1" after the box and a space
    // The box is taller than text of size 20, so the line must grow to hold it.
    EXPECT_GE(set.textHeight, 30);
    EXPECT_EQ(set.lineCount, 1);
}

TEST_F(TypesetterTest, RepeatedTextCostsNoUpload) {
    GlyphAtlas& atlas = type().atlas();
    // Asks for both pictures of every glyph, then takes the pending changes of each page, so that
    // the next call starts with none waiting.
    auto draw = [&](std::string_view text) {
        for (const PlacedGlyph& g : type().layout(text, {"", 22, 1}).glyphs) {
            static_cast<void>(type().glyph(g, true));
            static_cast<void>(type().glyph(g, false));
        }
        for (int page = 0; page < atlas.pageCount(); ++page)
            static_cast<void>(atlas.takeChanges(page));
    };
    // Holds every character the loop below uses, so those 200 texts should find all their glyphs
    // in the atlas.
    draw("0123456789:");
    const int uploads = atlas.uploadCount();
    const int glyphs = atlas.glyphCount();
    EXPECT_GE(uploads, 1);
    // The product changes the digits from frame to frame: frame 1 draws "12:7919" and frame 13
    // "12:2947", since 102947 is cut to its last five digits.
    for (int frame = 0; frame < 200; ++frame)
        draw("12:" + std::to_string(frame * 7919 % 100000));
    EXPECT_EQ(atlas.uploadCount(), uploads);
    EXPECT_EQ(atlas.glyphCount(), glyphs);

    // A new density rasterises afresh.
    type().setDensity(2);
    // The same text as at the start, so only the changed density can make the upload count rise.
    draw("0123456789:");
    EXPECT_GT(atlas.uploadCount(), uploads);
}

}  // namespace
}  // namespace engine::text
