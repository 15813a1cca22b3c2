/*
 * Draws a range of characters as one strip of equal cells with RecipeRenderer alone, without stage
 * or Driver. The strip is held against each character drawn by itself, and ranges that make no
 * sense must be refused at the recipe's line.
 */
#include <gtest/gtest.h>

#include "PackFixture.h"
#include "pack/art/RecipeRenderer.h"

namespace {

class DigitStripTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        write("templates/cell.svg",
              "<!-- defaults: w=10 h=20 -->\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{w}}\" height=\"{{h}}\"><text x=\"5\" y=\"15\" "
              "font-family=\"Lato\" font-weight=\"900\" font-size=\"14\" text-anchor=\"middle\" "
              "fill=\"{{ink}}\">{{char}}</text></svg>\n");
        palettes["plain"] = {{"ink", "#ffffff"}};
    }
    art::Palettes palettes;
};

TEST_F(DigitStripTest, OneEqualCellForEachCharacterInOrder) {
    const art::RecipeRenderer renderer(context.source / "templates", palettes, {});
    // The range is inclusive: '+' is 43 and '9' is 57, so there are 15 cells and the strip is 300
    // pixels wide.
    const art::RecipeLine line{"digits.txt", 1, "n.png", "cell", "", "plain", {{"from", "+"}, {"to", "9"}}};
    const auto strip = renderer.drawDigits(line);
    const int cells = '9' - '+' + 1;
    const int cellW = 20;  // 10 design units at twice the size
    ASSERT_EQ(strip.width(), cells * cellW);
    ASSERT_EQ(strip.height(), 40);
    for (int cell = 0; cell < cells; ++cell) {
        const char c = static_cast<char>('+' + cell);
        // The same recipe line drawn as a plain picture, with the char hole filled by hand, is
        // what the cell must match pixel for pixel.
        const auto alone = renderer.draw(line, {{"char", std::string(1, c)}});
        const auto part = strip.crop({cell * cellW, 0, cellW, 40});
        bool same = true;
        for (int y = 0; y < 40 && same; ++y)
            for (int x = 0; x < cellW && same; ++x)
                same = part.pixel(x, y) == alone.pixel(x, y);
        EXPECT_TRUE(same) << "cell " << cell << " is not '" << c << "'";
        // Two blank cells would also be equal, so the cell must show some ink as well.
        EXPECT_GT(part.opaqueBounds().w, 1) << "cell " << cell << " is empty";
    }
}

TEST_F(DigitStripTest, EscapesMarkupCharactersAndRefusesBadRanges) {
    const art::RecipeRenderer renderer(context.source / "templates", palettes, {});
    art::RecipeLine line{"digits.txt", 7, "n.png", "cell", "", "plain", {{"from", "<"}, {"to", ">"}}};
    EXPECT_EQ(renderer.drawDigits(line).width(), 3 * 20);  // < = > render as text, not as broken markup
    // The first range runs backwards, and the second starts with two characters where one is
    // needed.
    for (const art::Variables& options : {art::Variables{{"from", "9"}, {"to", "0"}}, art::Variables{{"from", "10"}}}) {
        line.options = options;
        try {
            (void)renderer.drawDigits(line);
            ADD_FAILURE();
        } catch (const pack::PackError& error) {
            // The number is that of the recipe line, 7, not a line of the template.
            EXPECT_EQ(error.line(), 7);
        }
    }
}

}  // namespace
