// Every widget in every state on one screen, in the kit's look, drawn to build/fixture-screens/widgets.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextField.h"
#include "support/Screens.h"

namespace {

using namespace engine::ui;
using engine::Insets;
using engine::Vec2;

// Returned by value, so a caller can change its own copy, as button() does with the outline width
// and the text area with wrapping.
TextLook look(float size = 20, engine::Color4 color = {0xFB, 0xF1, 0xA0}) {
    TextLook l;
    l.size = size;
    l.color = color;
    l.outline = engine::Color4{0x1b, 0x12, 0x20};
    l.outlineWidth = 1.5F;
    return l;
}

// panel() hangs what it makes under root, while button() leaves its result for the caller to
// attach. Nothing is in the scene until the test adds root to the group.
class WidgetGalleryTest : public UiFixture {
protected:
    // The position is the panel's lower left corner. The first panel covers 16 to 456 across and
    // the second starts at 472, which leaves a gap of 16.
    std::shared_ptr<Layout> panel(Vec2 at, engine::Size size, const std::string& title) {
        auto p = Layout::create();
        p->setContentSize(size);
        p->setBackgroundImage("panel.png", Insets{22, 22, 22, 22});
        p->setPosition(at);
        root->addChildWidget(p);
        auto heading = Label::create(title, look(22));
        heading->setFontName("title");
        // In the panel's own coordinates, with y going up: centred across and 28 below the top
        // edge.
        heading->setPosition({size.width / 2, size.height - 28});
        p->addChildWidget(heading);
        return p;
    }
    std::shared_ptr<Button> button(const std::string& kind, const std::string& title, Vec2 at) {
        const bool isTab = kind == "tab";  // a tab's pressed look is its focused one, and it has no dimmed one
        // The kind is the stem of the picture names: "btn_main" gives btn_main.png,
        // btn_main_pressed.png and btn_main_dimmed.png. A new kind needs all three pictures unless
        // it is handled here as tabs are.
        auto b = Button::create(kind + ".png", isTab ? "tab_focused.png" : kind + "_pressed.png",
                                isTab ? "" : kind + "_dimmed.png");
        // The insets mark the borders that keep their size when the picture is stretched to the
        // fixed button size below.
        b->setCapInsets(Insets{22, 20, 22, 20});
        b->setContentSize({124, 52});
        TextLook l = look(20, {255, 255, 255});
        l.outlineWidth = 2;
        b->setTitleLook(l);
        b->setTitleText(title);
        b->setPosition(at);
        return b;
    }
    // Created with the fixture object, before SetUp opens the director; the base class and its Run
    // are already built by then.
    std::shared_ptr<Layout> root = Layout::create();
};

TEST_F(WidgetGalleryTest, EveryWidgetInEveryState) {
    // The size of the whole screen, so panel positions are also screen positions.
    root->setContentSize({960, 640});
    group->addWidget(root);

    // Buttons: normal, held, dimmed; tabs: plain and focused.
    auto buttons = panel({16, 330}, {440, 294}, "Buttons and tabs");
    // Columns at 80, 220 and 360 are 140 apart, which leaves 16 between buttons 124 wide.
    auto normal = button("btn_main", "Equip", {80, 210});
    auto held = button("btn_main", "Held", {220, 210});
    auto dimmed = button("btn_main", "Dimmed", {360, 210});
    auto second = button("btn_second", "Sell", {80, 140});
    auto secondDimmed = button("btn_second", "出售", {220, 140});
    // Made directly because button() would force the size of 124 by 52 and the cap insets on it.
    auto square = Button::create("btn_square.png", "btn_square_pressed.png", "btn_square_dimmed.png");
    square->setTitleLook(look(24, {255, 255, 255}));
    square->setTitleText("+");
    square->setPosition({360, 140});
    auto tab = button("tab", "Gear", {80, 60});
    auto tabFocused = button("tab", "All", {220, 60});
    auto tabChinese = button("tab", "装备", {360, 60});
    for (auto& b : {normal, held, dimmed, second, secondDimmed, tab, tabFocused, tabChinese})
        buttons->addChildWidget(b);
    buttons->addChildWidget(square);
    // Dimming changes the look alone; these buttons are not disabled.
    dimmed->setBright(false);
    secondDimmed->setBright(false);
    tabFocused->setFocused(true);
    // The button must already be in its panel, as the point comes from its place in the world:
    // (16, 330) plus (220, 210) gives (236, 540). The touch stays down until after the capture.
    touches().began(1, held->worldBoundingBox().center());  // held while drawn

    // Values: bars, digits, check boxes, quality frames.
    auto values = panel({472, 330}, {472, 294}, "Bars, digits and boxes");
    // The frame is added before the fill and both are centred on the same point, so the fill is
    // drawn over the frame.
    auto bar = [&](const std::string& fill, float percent, bool mirrored, float y) {
        auto frame = ImageView::create("bar_frame.png");
        frame->setPosition({130, y});
        values->addChildWidget(frame);
        auto b = LoadingBar::create(fill, percent);
        b->setMirrored(mirrored);
        b->setPosition({130, y});
        values->addChildWidget(b);
    };
    // The four bars cover both ends of the range, full and empty, and two fractions, one of them
    // mirrored.
    bar("bar_green.png", 100, false, 230);
    bar("bar_gold.png", 37.5F, false, 200);
    bar("bar_red.png", 62.5F, true, 170);
    bar("bar_blue.png", 0, false, 140);
    auto damage = DigitLabel::create("-1182", "ui/num/damage.png", {26, 40}, U'+', 21.5F);
    damage->setPosition({360, 210});
    values->addChildWidget(damage);
    auto heal = DigitLabel::create("+240", "ui/num/heal.png", {26, 40}, U'+', 22);
    heal->setPosition({360, 150});
    values->addChildWidget(heal);
    // Five columns, 58 apart, have their centres at 40, 98, 156, 214 and 272. The list of icons
    // below must have an entry for each value of q.
    for (int q = 0; q < 5; ++q) {
        auto bg = ImageView::create("quality_bg_" + std::to_string(q) + ".png");
        auto icon = ImageView::create(
            std::vector<std::string>{"sword.png", "ring.png", "potion.png", "gem.png", "book.png"}[q]);
        auto border = ImageView::create("quality_border_" + std::to_string(q) + ".png");
        // The order of the list is the order of drawing: background, icon, then border on top.
        for (auto& w : {bg, icon, border}) {
            w->setScale(0.62F);
            w->setPosition({40 + 58.0F * q, 62});
            values->addChildWidget(w);
        }
    }
    // The same pictures in both boxes, so the only difference on the screen is the selected state.
    auto on = CheckBox::create("btn_square.png", "equip_fragment.png");
    on->setSelected(true);
    on->setPosition({360, 62});
    auto off = CheckBox::create("btn_square.png", "equip_fragment.png");
    off->setPosition({422, 62});
    values->addChildWidget(on);
    values->addChildWidget(off);

    // Text: labels in both scripts, a wrapping area, rich text, fields.
    auto texts = panel({16, 16}, {440, 300}, "Text");
    auto english = Label::create("Emberfall Blade · Lv.40", look(22));
    english->setFontName("title");
    english->setPosition({220, 232});
    auto chinese = Label::create("余烬之刃 · 四十级 ☆", look(22, {255, 255, 255}));
    chinese->setPosition({220, 200});
    TextLook wrapped = look(18, {0xcb, 0xb8, 0x8c});
    wrapped.wrap = true;
    auto area = Label::create("Forged in the last fire of the mountain kings; it still remembers the heat.", wrapped);
    // Gives the text its width to wrap in; the sentence is too long for one line of 390.
    area->setTextAreaSize({390, 48});
    area->setPosition({220, 156});
    auto rich = RichText::create();
    // The elements follow one another in the order they are pushed, so the gem stands between
    // "Costs" and "120". The spaces inside the texts keep them apart.
    rich->pushBackElement(RichText::Text{1, {251, 241, 160}, 255, "Costs ", "", 20});
    rich->pushBackElement(RichText::Image{2, {255, 255, 255}, 255, "gem.png"});
    rich->pushBackElement(RichText::Text{3, {142, 240, 106}, 255, " 120 ", "", 20});
    rich->pushBackElement(RichText::Text{4, {251, 241, 160}, 255, "gems", "", 20});
    rich->setScale(0.8F);
    rich->setPosition({220, 94});
    auto empty = TextField::create();
    auto filled = TextField::create();
    auto secret = TextField::create();
    int i = 0;
    // Places the fields at 80, 220 and 360. Below, the first stays empty to show its placeholder,
    // the second gets plain text and the third a password.
    for (auto& f : {empty, filled, secret}) {
        f->setBackgroundImage("well.png", Insets{12, 12, 12, 12});
        f->setContentSize({120, 36});
        f->setLook(look(18, {255, 255, 255}));
        f->setPlaceholder("Hero name");
        f->setPosition({80 + 140.0F * static_cast<float>(i++), 36});
    }
    filled->insertText("Ayla");
    secret->setPasswordEnabled(true);
    secret->insertText("secret");
    // The element type is spelled out because the widgets are of different classes, and a bare
    // braced list needs a single type.
    for (auto& w : std::vector<WidgetPtr>{english, chinese, area, rich, empty, filled, secret})
        texts->addChildWidget(w);

    // A list with a negative margin and a disabled row.
    auto lists = panel({472, 16}, {472, 300}, "List");
    auto list = ListView::create();
    list->setContentSize({420, 220});
    list->setPosition({26, 20});
    // Rows of 60 then advance by 56 and overlap by 4. Four rows take 228, 8 more than the list's
    // height.
    list->setItemsMargin(-4);
    for (const char* name : {"Ayla the Bright", "Borin Stonehand", "Cael of the Reeds", "Dusk Warden"}) {
        auto row = Layout::create();
        row->setContentSize({420, 60});
        row->setBackgroundImage("well.png", Insets{12, 12, 12, 12});
        auto label = Label::create(name, look(20, {255, 255, 255}));
        // Anchored at the middle of its left edge, so names of any length begin at 20 and sit at
        // half the row's height.
        label->setAnchorPoint({0, 0.5F});
        label->setPosition({20, 30});
        row->addChildWidget(label);
        list->pushBackItem(row);
    }
    // Items count from zero: this is the fourth row, so the loop must have filled the list first.
    list->item(3)->setBright(false);
    lists->addChildWidget(list);

    // Runs a frame with everything attached and the touch still down before the states are read
    // and the picture is taken.
    step();
    EXPECT_EQ(held->shownState(), "pressed");
    EXPECT_EQ(dimmed->shownState(), "disabled");
    // A focused tab reports the same state as a held button, which is why button() passes the
    // focused picture as the pressed one.
    EXPECT_EQ(tabFocused->shownState(), "pressed");
    EXPECT_TRUE(test::saveFixtureScreen(engine::Director::getInstance().capture(), "widgets"));
    // Ends the touch begun above, so that it does not stay down in the shared dispatcher.
    touches().cancelled(1);
}

}  // namespace
