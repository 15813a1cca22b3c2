/*
 * Takes one item slot through its states: item pictures and frames, counts, enhance levels, glows,
 * the percent label, marks and touches. The fixture makes a new slot for every test, and the tests
 * call its setters in sequence because several of them write to the same label. For that label
 * count() tells a hidden one from one that is shown but blank. Only the touch test puts the slot
 * into the scene's group, since taps have to find it by position.
 */
#include "widgets/ItemIcon.h"

#include <gtest/gtest.h>

#include "IconFixture.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/role/CharacterManager.h"

namespace {

using widgets::ItemIcon;

class ItemIconTest : public IconFixture {
protected:
    void SetUp() override {
        IconFixture::SetUp();
        icon = ItemIcon::create();
    }

    std::shared_ptr<ItemIcon> icon;

    // Visibility is read from num_label and the text from numTxt. A dash means hidden, while an
    // empty string means shown with nothing written in it.
    [[nodiscard]] std::string count() const { return icon->num_label->isVisible() ? icon->numTxt->text() : "-"; }
    // 0 stands for female and 1 for male. setBaseId reads the value when it picks a picture, so it
    // has to be set before that call.
    static void playAsFemale(bool female) {
        model::CharacterManager::getInstance().getBaseData()._sex = female ? 0 : 1;
    }
};

TEST_F(ItemIconTest, AnItemShowsItsPictureInItsQualitysFrames) {
    icon->setBaseId(10009);
    EXPECT_EQ(icon->icon_img->picture(), "item_10009.png");
    EXPECT_EQ(icon->getClickImg()->picture(), "quality_bg_1.png");
    EXPECT_EQ(icon->icon_border->picture(), "quality_border_1.png");
    // The shard mark, the selection, the remove button, the percent label and the glow are made
    // only when asked for and would raise this number.
    EXPECT_EQ(icon->children().size(), 5u);  // a plain slot holds its five parts only
}

TEST_F(ItemIconTest, TwoPicturesFollowThePlayersSex) {
    struct Case {
        int baseId;
        bool female;
        std::string picture;
    };
    // Only 44000 and 60016 have a female picture. 44001 is there to show that the match is on the
    // exact id and not on a range. Setting 44000 twice running with a different sex also proves
    // that an unchanged id still picks its picture again.
    const Case cases[] = {
        {44000, true, "item_44000_f.png"}, {44000, false, "item_44000.png"}, {60016, true, "item_60016_f.png"},
        {60016, false, "item_60016.png"},  {44001, true, "item_44001.png"},  {10001, true, "item_10001.png"},
    };
    for (const Case& c : cases) {
        playAsFemale(c.female);
        icon->setBaseId(c.baseId);
        EXPECT_EQ(icon->icon_img->picture(), c.picture) << c.baseId << " female " << c.female;
    }
}

TEST_F(ItemIconTest, GearShowsItsLevelAndTheLetterOfItsStand) {
    icon->setBaseId(10001);  // a weapon of level 40 for the front
    EXPECT_TRUE(icon->eqm_lv_txt->isVisible());
    EXPECT_EQ(icon->eqm_lv_txt->text(), "lv.40");
    // On gear a count of 1 gives way to the letter of the stand, F for this weapon, while 3 is
    // shown as a number. The pendant below fits all stands, so its label is visible but blank.
    icon->setItemNum(1);
    EXPECT_EQ(count(), "F");
    icon->setItemNum(3);
    EXPECT_EQ(count(), "3");
    icon->setBaseId(10006);  // a pendant for every stand
    icon->setItemNum(1);
    EXPECT_EQ(count(), "");

    icon->setBaseId(40001);  // a potion
    icon->setItemNum(1);
    EXPECT_EQ(count(), "-");
    EXPECT_FALSE(icon->eqm_lv_txt->isVisible());
    // The level text is written for a potion too and only kept hidden, which is why
    // isShowEqmLv(true) has something to reveal.
    EXPECT_EQ(icon->eqm_lv_txt->text(), "lv.1");
    icon->isShowEqmLv(true);
    EXPECT_TRUE(icon->eqm_lv_txt->isVisible());

    // Here the choice is made before an item is set, and it has to survive setBaseId even though a
    // weapon would show its level by itself.
    auto hidden = ItemIcon::create();
    hidden->isShowEqmLv(false);
    hidden->setBaseId(10001);
    EXPECT_FALSE(hidden->eqm_lv_txt->isVisible());
}

TEST_F(ItemIconTest, EmptyingASlotAndIdsTheTableLacks) {
    icon->setBaseId(46001);  // a shard
    ASSERT_TRUE(icon->imgFragment);
    EXPECT_TRUE(icon->imgFragment->isVisible());
    icon->setBaseId(0);
    EXPECT_FALSE(icon->icon_img->isVisible());
    EXPECT_EQ(icon->getClickImg()->picture(), "normal_bg.png");
    EXPECT_EQ(icon->icon_border->picture(), "normal_border.png");
    EXPECT_FALSE(icon->eqm_lv_txt->isVisible());
    EXPECT_FALSE(icon->item_mode);
    icon->setItemNum(0);
    EXPECT_EQ(count(), "-");
    // On gear a count of 1 brings up the stand's letter; with no item there is nothing to take it
    // from, so the label stays hidden.
    icon->setItemNum(1);
    EXPECT_EQ(count(), "-");

    // The server names items; one the table lacks shows the empty slot.
    icon->setBaseId(10001);
    // A known item goes in just before, so the checks prove that its picture and frames are
    // removed.
    icon->setBaseId(987654);
    // The slot remembers the id it was asked for, although it looks empty.
    EXPECT_EQ(icon->base_id, 987654);
    EXPECT_FALSE(icon->icon_img->isVisible());
    EXPECT_EQ(icon->getClickImg()->picture(), "normal_bg.png");
    icon->setItemNum(1);
    EXPECT_EQ(count(), "-");
}

TEST_F(ItemIconTest, TheEnhanceLevelTakesTheCountsPlace) {
    icon->setBaseId(40001);
    icon->setItemNum(12);
    icon->setPowerNum(5);
    EXPECT_EQ(count(), "+5");
    // Enhance level 0 does not bring the earlier count of 12 back: the text is cleared and the
    // label hidden until a setter writes it again.
    icon->setPowerNum(0);
    EXPECT_EQ(count(), "-");
    EXPECT_EQ(icon->numTxt->text(), "");
    icon->setIsBattleAward(true);
    EXPECT_EQ(icon->eqm_lv_txt->position(), ItemIcon::kAwardLevelAt);
    // Only true moves the level text; false leaves it at the award position.
    icon->setIsBattleAward(false);
    EXPECT_EQ(icon->eqm_lv_txt->position(), ItemIcon::kAwardLevelAt);
}

TEST_F(ItemIconTest, TheEnchantGlowFollowsTheLevelsBand) {
    icon->setBaseId(10001);
    // Level 2 is below the first band, so it is remembered without a glow. The glow starts at 3.
    icon->setEnchanteffect(2);
    EXPECT_EQ(icon->enchant_lev, 2);
    EXPECT_FALSE(icon->enchant_effect);
    icon->setEnchanteffect(3);
    ASSERT_TRUE(icon->enchant_effect);
    EXPECT_EQ(icon->enchant_effect->figureName(), "lu");
    EXPECT_FALSE(icon->enchant_effect->isMissing());
    // Holding the first glow allows the comparison below: the same level must keep this very
    // object, while level 4 replaces it although its band is the same.
    const auto first = icon->enchant_effect;
    icon->setEnchanteffect(3);  // unchanged: nothing done
    EXPECT_EQ(icon->enchant_effect, first);
    icon->setEnchanteffect(4);  // the same band, a fresh glow
    EXPECT_NE(icon->enchant_effect, first);
    EXPECT_EQ(first->parent(), nullptr);
    icon->setEnchanteffect(12);
    EXPECT_EQ(icon->enchant_effect->figureName(), "cheng");
    EXPECT_EQ(icon->enchant_effect->getAnimation().currentMovementId(), "shine");
    icon->setEnchanteffect(0);
    EXPECT_FALSE(icon->enchant_effect);
}

TEST_F(ItemIconTest, ThePercentLabelKeepsItsCounterUntilItGoes) {
    icon->setLabPercTxt("50%");  // nothing to write into yet
    icon->isShowPercLab(true);
    // The counter separates empty from 0: it is empty while there is no label and starts at 0 when
    // the label is made.
    EXPECT_EQ(icon->tmp_quantity, 0);
    icon->tmp_quantity = 4;
    // Showing a label that is already there must not reset the counter, or the 4 would be lost.
    icon->isShowPercLab(true);
    EXPECT_EQ(icon->tmp_quantity, 4);
    icon->setLabPercTxt("50%");
    EXPECT_EQ(icon->labPerc->text(), "50%");
    // Hiding drops the label and the counter together, so the next show starts from 0 again and
    // not from 4.
    icon->isShowPercLab(false);
    EXPECT_FALSE(icon->tmp_quantity);
    EXPECT_FALSE(icon->labPerc);
    icon->isShowPercLab(true);
    EXPECT_EQ(icon->tmp_quantity, 0);
}

TEST_F(ItemIconTest, TouchesGoToTheCallerAndTheRemoveButtonToItsOwn) {
    icon->setBaseId(10003);
    icon->setPosition({200, 200});
    group->addWidget(icon);
    std::vector<engine::ui::TouchEventType> heard;
    int removed = 0;
    // Handlers receive the click image as the sender, so the tag that identifies the slot belongs
    // on that image and not on the icon.
    icon->getClickImg()->setTag(10003);
    // The handler refers to locals of this test, so it may only be called while the test body
    // runs.
    icon->setTouchEvent({*this, "slot", [&](engine::ui::Widget& sender, engine::ui::TouchEventType type) {
                             EXPECT_EQ(sender.tag(), 10003);
                             heard.push_back(type);
                         }});
    icon->isShowDelBtn(false);  // nothing to hide yet
    EXPECT_FALSE(icon->btnDel);
    // Setting the handler creates the button but leaves it hidden; isShowDelBtn(true) is what
    // makes it take taps.
    icon->setDelBtnFunc({*this, "remove", [&](engine::ui::Widget&, engine::ui::TouchEventType type) {
                             if (type == engine::ui::TouchEventType::Ended) ++removed;
                         }});
    ASSERT_TRUE(icon->btnDel);
    EXPECT_FALSE(icon->btnDel->isVisible());
    tap({200, 200});
    EXPECT_EQ(heard, (std::vector{engine::ui::TouchEventType::Began, engine::ui::TouchEventType::Ended}));
    // This point is 42 to the right of and above the slot's centre, on the remove button and still
    // inside the slot.
    tap({242, 242});  // the hidden button takes nothing; the slot does
    EXPECT_EQ(removed, 0);
    icon->isShowDelBtn(true);
    tap({242, 242});
    EXPECT_EQ(removed, 1);

    // The tap on the corner has added to the list as well, so it is emptied before the check that
    // a disabled slot hears nothing.
    heard.clear();
    icon->setClickEnable(false);
    tap({200, 200});
    EXPECT_TRUE(heard.empty());
}

TEST_F(ItemIconTest, MarksAndTheBareLook) {
    icon->setBaseId(10005);
    icon->setItemNum(2);
    icon->setItemIconSelect(true);
    ASSERT_TRUE(icon->select_img);
    EXPECT_TRUE(icon->select_img->isVisible());
    icon->setItemIconSelect(false);
    EXPECT_FALSE(icon->select_img->isVisible());
    // With no mark there to remove, switching it off must not create one.
    icon->showFragmentFlag(false);
    EXPECT_FALSE(icon->imgFragment);

    // The bare look hides the frames and the number so that only the picture remains; switching it
    // off has to bring the number back.
    icon->isShowIconOnly(true);
    EXPECT_FALSE(icon->getClickImg()->isVisible());
    EXPECT_FALSE(icon->icon_border->isVisible());
    EXPECT_FALSE(icon->numTxt->isVisible());
    icon->isShowIconOnly(false);
    EXPECT_TRUE(icon->numTxt->isVisible());
    icon->setBorderVisible(false);
    EXPECT_FALSE(icon->icon_border->isVisible());

    // The fixture still holds the icon after dispose, so its emptied child list can be read.
    icon->dispose();
    EXPECT_TRUE(icon->children().empty());
}

}  // namespace
