/*
 * Checks how a rich text turns a mixed list of text runs and inline pictures into lines, and how
 * that list is edited. Elements are added first and formatText runs before the layout is read. The
 * layout then reports lines, one box for each picture and glyphs that name their element by index.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using engine::Color3;
using engine::Size;
using engine::ui::RichText;

class RichTextTest : public UiFixture {
protected:
    static RichText::Text run(std::string text, Color3 color = {251, 241, 160}) {
        return {1, color, 255, std::move(text), "", 20};
    }
};

TEST_F(RichTextTest, OneLineTakesTheSizeOfItsContentWithPicturesInline) {
    auto rich = RichText::create();
    rich->pushBackElement(run("Costs "));
    rich->pushBackElement(RichText::Image{2, {255, 255, 255}, 255, "gem.png"});
    rich->pushBackElement(run(" 120", {255, 255, 255}));
    rich->formatText();
    const auto& layout = rich->textLayout();
    EXPECT_EQ(layout.lineCount, 1);
    ASSERT_EQ(layout.boxes.size(), 1U);
    EXPECT_EQ(layout.boxes[0].width, 64);  // the picture's own size
    EXPECT_GT(rich->contentSize().width, 64 + 60);
    EXPECT_GE(rich->contentSize().height, 64);
    // Text after the picture starts right of it.
    float after = 0;
    // item counts elements from 0, so 2 is the " 120" run. after stays 0 if that run set no glyph,
    // and the check below then fails.
    for (auto& g : layout.glyphs)
        if (g.item == 2) after = std::max(after, g.x);
    EXPECT_GT(after, layout.boxes[0].x + 64);
}

TEST_F(RichTextTest, AFixedSizeWrapsWithinItsWidth) {
    auto rich = RichText::create();
    rich->pushBackElement(run("Win three battles in the tower to open the "));
    rich->pushBackElement(run("Sky Altar", {142, 240, 106}));
    rich->pushBackElement(run(" and its twelve stations."));
    // Without this the size follows the content, as in the test above; with false the 220 by 120
    // set next stands and lines break at 220.
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({220, 120});
    rich->formatText();
    EXPECT_GT(rich->textLayout().lineCount, 2);
    EXPECT_EQ(rich->contentSize(), (Size{220, 120}));
    for (auto& g : rich->textLayout().glyphs)
        EXPECT_LE(g.x, 220);
}

TEST_F(RichTextTest, ElementsCanBeInsertedAndRemoved) {
    auto rich = RichText::create();
    rich->pushBackElement(run("a"));
    rich->pushBackElement(RichText::Image{2, {255, 255, 255}, 255, "ring.png"});
    rich->insertElement(run("b"), 0);
    // The list goes from a, picture to b, a, picture; removing index 2 leaves b, a, and index 9 is
    // past the end and changes nothing.
    rich->removeElement(2);
    rich->removeElement(9);
    ASSERT_EQ(rich->elements().size(), 2U);
    EXPECT_EQ(std::get<RichText::Text>(rich->elements()[0]).text, "b");
    rich->removeAllElements();
    EXPECT_TRUE(rich->elements().empty());
}

}  // namespace
