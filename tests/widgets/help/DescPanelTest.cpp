// The rules window that the features open from their rules buttons.
#include <gtest/gtest.h>

#include <string>

#include "HelpFixture.h"
#include "engine/ui/ImageView.h"

namespace {

// Seven rules with six line breaks and none at the end. The expected positions are worked out from
// contentHeight of this same text, so the wording can change without new numbers in the test, as
// long as the label still holds it.
constexpr char kArenaRules[] =
    "1. Challenge any of the five rivals shown; win to take their rank if it is higher than yours.\n"
    "2. You have five challenges a day. They come back at 05:00, and more can be bought with diamonds.\n"
    "3. After a lost challenge you must wait ten minutes before the next one.\n"
    "4. Your defence team fights for you while you are away; set it up in the formation window.\n"
    "5. Every day at 21:00 the arena pays out arena points and gold by your rank at that moment.\n"
    "6. Arena points buy heroes' soul stones and rare gear in the arena shop.\n"
    "7. The battle log keeps your last twenty fights; replay any of them to learn your rivals' tricks.";

// No extTitle is set, so the window makes the prizes heading from the title: "Arena" gives "Arena
// Prizes:  ", with the two spaces at the end.
widgets::DescPanelParams arena() {
    return {
        .title = "Arena",
        .content = kArenaRules,
        .rewardArr = {
            {"reward_medal.png", "Arena points"}, {"reward_gold.png", "Gold"}, {"reward_chest.png", "Daily chest"}}};
}

class DescPanelTest : public HelpFixture {};

TEST_F(DescPanelTest, TheHeadingsTakeTheTitleAndTheRulesFillTheScrollView) {
    windows().open(CmdName::Comm_DescPanel, arena());
    settle();
    auto panel = shown<widgets::DescPanel>("Comm_DescPanel");
    ASSERT_TRUE(panel);
    auto& ui = *panel->uiLayer;
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(ui.find("lab_title"))->text(), "Arena Rules");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(ui.find("lab_title1"))->text(), "Arena Prizes:  ");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(ui.find("lab_title2"))->text(), "Arena Rules:  ");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(ui.find("lab_desc"))->text(), kArenaRules);

    // The places below are counted down from this height, as y grows upwards. The fixed 130 in
    // contentHeight is the room of the headings and the prizes: the rules start at height - 130,
    // which leaves half the bytes plus 22 for each line break for their own lines.
    const auto height = static_cast<float>(widgets::DescPanel::contentHeight(kArenaRules));
    auto scroll = std::dynamic_pointer_cast<engine::ui::ScrollView>(ui.find("scrol_view"));
    EXPECT_FLOAT_EQ(scroll->innerContainerSize().width, 840);
    // Only a lower bound, so the inner container may be taller than the content asks for.
    EXPECT_GE(scroll->innerContainerSize().height, height);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(ui.find("lab_title1"))->position(),
              (engine::Vec2{7, height - 12}));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(ui.find("lab_title2"))->position(),
              (engine::Vec2{7, height - 103}));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(ui.find("lab_desc"))->position(),
              (engine::Vec2{8, height - 130}));
    // contentHeight estimates from bytes and line breaks and measures nothing, so this is the
    // check that the estimate leaves enough room for the real text.
    EXPECT_FALSE(std::dynamic_pointer_cast<engine::ui::Label>(ui.find("lab_desc"))->overflows());
    // The content starts at its top.
    EXPECT_FLOAT_EQ(scroll->innerContainerPosition().y,
                    scroll->contentSize().height - scroll->innerContainerSize().height);

    // The prizes stand on one line, each picture then its label, 30 points apart.
    std::vector<std::shared_ptr<engine::ui::Widget>> line;
    // The widgets from the layout have names and the prize widgets have none, which is how the
    // test tells them apart. Naming the prize widgets would empty this list. Three prizes give six
    // entries, picture and label in turn.
    for (const auto& w : scroll->innerContainer()->widgets())
        if (w->name().empty()) line.push_back(w);
    ASSERT_EQ(line.size(), 6U);
    EXPECT_FLOAT_EQ(line[0]->position().x, 56);
    EXPECT_FLOAT_EQ(line[0]->position().y, height - 58);
    const float pictureWidth = line[0]->contentSize().width;
    EXPECT_FLOAT_EQ(line[1]->position().x, 56 + pictureWidth + 10);
    const float labelWidth = std::static_pointer_cast<engine::ui::Label>(line[1])->measuredSize().width;
    // The next picture starts 30 after the end of the label before it. With a picture 40 wide and
    // a label 100 wide, the label stands at 56 + 40 + 10 = 106 and the next picture at 106 + 100 +
    // 30 = 236.
    EXPECT_FLOAT_EQ(line[2]->position().x, 56 + pictureWidth + labelWidth + 10 + 30);
}

TEST_F(DescPanelTest, TheContentHeightCountsHalfTheBytesAndEveryLineBreak) {
    // 990 letters and 10 line breaks are 1000 bytes. Half of them is 500, the breaks add 10 * 22 =
    // 220 on top of their own bytes, and 130 is fixed.
    std::string thousand(990, 'a');
    thousand += std::string(10, '\n');
    EXPECT_DOUBLE_EQ(widgets::DescPanel::contentHeight(thousand), 500 + 220 + 130);
    // No rounding and no least height: three bytes count as 1.5.
    EXPECT_DOUBLE_EQ(widgets::DescPanel::contentHeight("abc"), 1.5 + 130);
}

TEST_F(DescPanelTest, AnOwnPrizesHeadingOrNoneAndTheCloseButton) {
    // The title ends in a space and is not trimmed, so the heading below has two spaces before
    // "Prizes".
    windows().open(CmdName::Comm_DescPanel,
                   widgets::DescPanelParams{.title = "Arena ", .content = "Win to climb.", .rewardArr = {}});
    settle();
    auto panel = shown<widgets::DescPanel>("Comm_DescPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(panel->uiLayer->find("lab_title1"))->text(),
              "Arena  Prizes:  ");
    auto scroll = std::dynamic_pointer_cast<engine::ui::ScrollView>(panel->uiLayer->find("scrol_view"));
    for (const auto& w : scroll->innerContainer()->widgets())
        EXPECT_FALSE(w->name().empty()) << "an empty prize list shows no prizes";

    // Opened again with its own heading; nothing of the last opening shows.
    auto close = std::dynamic_pointer_cast<engine::ui::Button>(panel->uiLayer->find("btn_close"));
    // The button's middle is turned into world coordinates, because a tap is given in screen terms
    // and not in the button's own.
    tap(close->convertToWorldSpace({close->contentSize().width / 2, close->contentSize().height / 2}));
    settle();
    EXPECT_FALSE(windows().hasOpeningWinByName("Comm_DescPanel"));
    EXPECT_EQ(windows().cachedWin("Comm_DescPanel"), nullptr);
    // An extTitle replaces the whole prizes heading; neither the title nor "Prizes:" is added to
    // it.
    windows().open(CmdName::Comm_DescPanel, widgets::DescPanelParams{.title = "Tower",
                                                                     .content = "Climb.",
                                                                     .extTitle = "Chests on the way:",
                                                                     .rewardArr = {{"reward_trophy.png", "x 1"}}});
    settle();
    auto again = shown<widgets::DescPanel>("Comm_DescPanel");
    ASSERT_TRUE(again);
    // The old window is still held by panel, so a new one cannot have taken over its address and
    // the comparison is sound.
    EXPECT_NE(again, panel);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(again->uiLayer->find("lab_title1"))->text(),
              "Chests on the way:");
}

}  // namespace
