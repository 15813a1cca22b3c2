// Check boxes, loading bars and digit labels: the widgets with a single value.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"

namespace {

using engine::Rect;
using engine::Size;
using namespace engine::ui;

class SmallWidgetsTest : public UiFixture {};

TEST_F(SmallWidgetsTest, ACheckBoxTogglesOnATapAndTellsItsListener) {
    auto box = CheckBox::create();
    box->setContentSize({40, 40});
    box->setPosition({100, 100});
    group->addWidget(box);
    struct Heard : base::Owner {
        std::vector<bool> changes;
        void changed(CheckBox&, bool on) { changes.push_back(on); }
    } heard;
    box->addEventListener({&heard, &Heard::changed});
    tap({100, 100});
    tap({100, 100});
    // The two taps left the box off, so this call does change its state, yet the record must still
    // hold just the two taps.
    box->setSelected(true);  // from code: no call
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(heard.changes, (std::vector<bool>{true, false}));
}

TEST_F(SmallWidgetsTest, ALoadingBarShowsAFractionalShareFromEitherSide) {
    // No size is set here: 192 by 12 comes with the picture. 37.5 percent of 192 is 72, and
    // mirrored the filled part starts at 192 - 72 = 120.
    auto bar = LoadingBar::create("bar_green.png", 37.5F);
    EXPECT_EQ(bar->contentSize(), (Size{192, 12}));
    EXPECT_EQ(bar->filledRect(), (Rect{0, 0, 72, 12}));
    bar->setMirrored(true);
    EXPECT_EQ(bar->filledRect(), (Rect{120, 0, 72, 12}));
    struct Case {
        float set;
        float kept;
    };
    // Values are held within 0 to 100, and a share below one percent is kept, not rounded away.
    for (Case c : {Case{-5, 0}, Case{130, 100}, Case{0.5F, 0.5F}}) {
        bar->setPercent(c.set);
        EXPECT_FLOAT_EQ(bar->percent(), c.kept);
    }
}

TEST_F(SmallWidgetsTest, ADigitLabelStartsAtAnyGlyphAndStandsAFractionApart) {
    // The strip holds "+,-./0123456789", 18 by 28 a cell.
    auto digits = DigitLabel::create("-1182", "ui/num/plain.png", {18, 28}, U'+', 14.5F);
    // A cell is the character's code less that of the first glyph: '-' is 45 - 43 = 2 and '9' is
    // 57 - 43 = 14. 'A' would be 22, past the 15 cells, and '*' one before the first, so both give
    // -1.
    EXPECT_EQ(digits->cellOf(U'+'), 0);
    EXPECT_EQ(digits->cellOf(U'-'), 2);
    EXPECT_EQ(digits->cellOf(U'9'), 14);
    EXPECT_EQ(digits->cellOf(U'A'), -1);
    EXPECT_EQ(digits->cellOf(U'*'), -1);
    // The width counts the 14.5 step for each glyph, 72.5 for five, not the 18 of a cell, which
    // would give 90.
    EXPECT_FLOAT_EQ(digits->contentSize().width, 5 * 14.5F);
    EXPECT_EQ(digits->contentSize().height, 28);
    digits->setString("7");
    EXPECT_FLOAT_EQ(digits->contentSize().width, 14.5F);
    EXPECT_EQ(digits->string(), "7");
}

}  // namespace
