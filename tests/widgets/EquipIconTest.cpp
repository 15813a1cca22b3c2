#include "widgets/EquipIcon.h"

#include <gtest/gtest.h>

#include <vector>

#include "IconFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Notifier.h"
#include "model/guide/GuideDataProxy.h"
#include "model/hero/HeroKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/ItemHelper.h"

namespace {

using widgets::EquipIcon;
namespace type = model::ItemHelper::itemType;
namespace panel = model::HeroHelper::leftPanelType;

class EquipIconTest : public IconFixture {
protected:
    void SetUp() override {
        IconFixture::SetUp();
        framework::Notifier::getInstance().regist(
            CmdName::CtrlRoleLeftPanel, {*this, "panel", [this](const std::vector<int>& m) { asked.push_back(m); }});
    }
    void TearDown() override {
        model::GuideDataProxy::getInstance().nowMainTutroialEventId = 0;
        IconFixture::TearDown();
    }

    std::shared_ptr<EquipIcon> slotOf(int itemType) {
        auto slot = EquipIcon::create();
        slot->extInit(itemType);
        slot->setPosition(300, 300);
        group->addWidget(slot);
        step();
        return slot;
    }
    void tapOn(const engine::ui::Widget& widget) {
        tap(widget.convertToWorldSpace({widget.contentSize().width / 2, widget.contentSize().height / 2}));
        step();
    }
    static std::shared_ptr<model::Item> piece(int baseId, int enhance) {
        auto item = std::make_shared<model::Item>(*stack(1, baseId, 1));
        item->powered_lev = enhance;
        return item;
    }

    std::vector<std::vector<int>> asked;
};

TEST_F(EquipIconTest, AnEmptySlotShowsItsTypeAndTheAddButtonTakesItsPlace) {
    auto slot = slotOf(type::Weapon);
    slot->setIsBattle(true);
    slot->setItem(nullptr);
    EXPECT_EQ(slot->locationLabel()->text(), "Weapon");
    EXPECT_TRUE(slot->locationLabel()->isVisible());
    // The empty slot's picture is the silhouette of its kind, the type a caption under it.
    ASSERT_TRUE(slot->silhouette());
    EXPECT_EQ(slot->silhouette()->picture(), "slot_4.png");
    EXPECT_TRUE(slot->silhouette()->isVisible());
    EXPECT_LT(slot->locationLabel()->position().y, slot->silhouette()->position().y);
    slot->setAddLabelStatus(true);
    EXPECT_FALSE(slot->locationLabel()->isVisible());
    EXPECT_TRUE(slot->addButton()->isVisible());
    slot->setAddLabelStatus(false);
    EXPECT_TRUE(slot->locationLabel()->isVisible());

    // A piece hides the label whatever the add button does, and shows its enhance level; taking it off brings
    // the empty look back.
    slot->setItem(piece(10001, 3));
    for (const bool add : {true, false}) {
        slot->setAddLabelStatus(add);
        EXPECT_FALSE(slot->locationLabel()->isVisible()) << add;
    }
    EXPECT_FALSE(slot->silhouette()->isVisible());
    EXPECT_EQ(slot->icon().numTxt->text(), "+3");
    EXPECT_FALSE(slot->icon().eqm_lv_txt->isVisible());
    slot->setItem(nullptr);
    EXPECT_TRUE(slot->locationLabel()->isVisible());
    EXPECT_TRUE(slot->silhouette()->isVisible());
    EXPECT_FALSE(slot->icon().num_label->isVisible());
    EXPECT_FALSE(slot->icon().icon_img->isVisible());
}

TEST_F(EquipIconTest, TheAddButtonAndTheArrowOpenThePanelOfTheSlotUnlessTheyMayNot) {
    auto weapon = slotOf(type::Weapon);
    weapon->setIsBattle(true);
    weapon->setAddLabelStatus(true);
    tapOn(*weapon->addButton());
    ASSERT_EQ(asked, (std::vector<std::vector<int>>{{panel::equipListView, type::Weapon}}));

    // A hint arrow bobs but takes no tap; a tappable one opens the list; hidden, it is gone.
    weapon->setAddLabelStatus(false);
    weapon->setUpImgStatus(true, false);
    EXPECT_TRUE(weapon->upButton()->isVisible());
    EXPECT_FALSE(weapon->isNeedShowFindEqm());
    const auto rest = weapon->upButton()->position();
    step(0.5);
    EXPECT_GT(weapon->upButton()->position().y, rest.y);
    tapOn(*weapon->upTouchPanel());
    EXPECT_EQ(asked.size(), 1u);
    weapon->setUpImgStatus(true);
    EXPECT_EQ(weapon->upButton()->position().y, rest.y);
    tapOn(*weapon->upTouchPanel());
    EXPECT_EQ(asked.size(), 2u);
    // At the guide's quiet step the arrow ignores taps and the add button still works.
    model::GuideDataProxy::getInstance().nowMainTutroialEventId = EquipIcon::kArrowQuietStep;
    tapOn(*weapon->upTouchPanel());
    EXPECT_EQ(asked.size(), 2u);
    weapon->setAddLabelStatus(true);
    tapOn(*weapon->addButton());
    EXPECT_EQ(asked.size(), 3u);
    model::GuideDataProxy::getInstance().nowMainTutroialEventId = 0;
    weapon->setAddLabelStatus(false);
    weapon->setUpImgStatus(false);
    EXPECT_FALSE(weapon->upButton()->isVisible());
    EXPECT_EQ(weapon->upButton()->position().y, rest.y);
    EXPECT_TRUE(weapon->isNeedShowFindEqm());

    // Off the battle line the label reads "Inactive" and the marks do nothing.
    weapon->setIsBattle(false);
    EXPECT_EQ(weapon->locationLabel()->text(), "Inactive");
    weapon->setAddLabelStatus(true);
    tapOn(*weapon->addButton());
    EXPECT_EQ(asked.size(), 3u);

    // The outfit slot opens the outfit panel; the artifact slot, locked or not, opens nothing.
    auto outfit = slotOf(type::fashion_skin);
    outfit->setAddLabelStatus(true);
    tapOn(*outfit->addButton());
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked.back(), (std::vector<int>{panel::fashion, type::fashion_skin}));
    auto artifact = slotOf(type::miracle);
    artifact->setLock(true);
    EXPECT_TRUE(artifact->find("img_lock"));
    artifact->setAddLabelStatus(true);
    tapOn(*artifact->addButton());
    artifact->setLock(false);
    EXPECT_FALSE(artifact->find("img_lock"));
    tapOn(*artifact->addButton());
    EXPECT_EQ(asked.size(), 4u);
}

}  // namespace
