// The forge's tabs with the sample tables: the enchant preview as units are fed and taken back, the enhance tab's
// team-level gate, the gem slots' locks and offers, the advance and appraise tabs between pieces, the enhance-all
// dialog at the team level, and the overview's blocks, jump and taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "framework/ComSender.h"
#include "framework/Loading.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/forge/ForgeKeys.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/item/BagKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/common.pb.h"
#include "protocol/role.pb.h"
#include "screens/ItemWindowFixture.h"
#include "screens/forge/EqmBatchPoweredView.h"
#include "screens/forge/EqmEnchantView.h"
#include "screens/forge/EqmForgeView.h"
#include "screens/forge/EqmGemView.h"
#include "screens/forge/EqmIdentifyView.h"
#include "screens/forge/EqmPoweredView.h"
#include "screens/forge/EqmUpgradeView.h"
#include "screens/forge/GemIconSlot.h"
#include "screens/forge/GemItemIcon.h"
#include "widgets/BatchItemIcon.h"
#include "widgets/select/CustomMenu.h"

namespace {

constexpr int kHero = 10000;

class ForgeTabsTest : public ItemWindowFixture {
protected:
    void SetUp() override {
        ItemWindowFixture::SetUp();
        teamLevel(40);
        gold(100000);
    }

    static void teamLevel(int level) { model::CharacterManager::getInstance().getTeamData()._lev = level; }
    static void gold(std::int64_t coin) { model::CharacterManager::getInstance().getAssetData()._gold = coin; }

    // A piece worn by the leading hero in its slot.
    static std::shared_ptr<model::Item> worn(int id, int baseId, int poweredLev = 0, int enchantLev = 0, int energy = 0,
                                             int identifyLeft = 5) {
        pb::item_info info;
        info.set_id(id);
        info.set_base_id(baseId);
        info.set_quantity(1);
        auto& eqm = *info.mutable_eqm_info();
        eqm.set_powered_lev(poweredLev);
        eqm.set_enchant_lev(enchantLev);
        eqm.set_enchant_energy(energy);
        eqm.set_identify_left_num(identifyLeft);
        return model::ItemManager::getInstance().addEqmItem(kHero, info);
    }

    template <class Tab>
    std::shared_ptr<Tab> shown(const std::shared_ptr<model::Item>& piece) {
        auto tab = std::dynamic_pointer_cast<Tab>(Tab::create());
        group->addWidget(tab);
        tab->setData(piece, piece->mode->item_type);
        tab->open();
        return tab;
    }

    // A tap in the middle of a widget on screen.
    static void tapOn(const std::shared_ptr<engine::Node>& widget) {
        ASSERT_TRUE(widget);
        const auto size = widget->contentSize();
        tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
        step();
    }
};

// --- the enchant preview ----------------------------------------------------------------------------------------

TEST_F(ForgeTabsTest, EnchantPreviewFillsStepsUpAndGivesBackWhatItTookIn) {
    // Level 1 needs 100 energy from team level 5, level 2 needs 200 from team level 10; an Ember Crystal is 50.
    auto piece = worn(201, 11043);
    putInBag(1, 40003, 6);
    teamLevel(5);  // level 2 stays closed
    auto tab = shown<screens::EqmEnchantView>(piece);
    auto cell = tab->grid()->getIconByItemId(1);
    ASSERT_TRUE(cell);
    for (int i = 0; i < 2; ++i) {
        cell->addFeedNum();
        tab->settle();
    }
    // 100 fed: the bar reached level 1, where the preview stops with the glow.
    EXPECT_EQ(tab->curLv(), 1);
    EXPECT_EQ(tab->extEg(), 0);
    EXPECT_TRUE(tab->isFull());
    EXPECT_EQ(tab->itemTotal(), 100);
    EXPECT_EQ(tab->realTotal(), 100);
    // A third unit is refused for the next level's team level, and its count stays.
    cell->addFeedNum();
    EXPECT_EQ(toasts.back(), "Requires team Lv.10");
    EXPECT_EQ(cell->getFeedNum(), 2);
    // Taking one back steps the preview down below level 1, with the glow gone.
    cell->subFeedNum();
    tab->settle();
    EXPECT_EQ(tab->curLv(), 0);
    EXPECT_EQ(tab->extEg(), 50);
    EXPECT_FALSE(tab->isFull());
    // The last one brings the preview back to the piece itself, never below it.
    cell->subFeedNum();
    tab->settle();
    EXPECT_EQ(tab->curLv(), 0);
    EXPECT_EQ(tab->extEg(), 0);
    EXPECT_EQ(tab->itemTotal(), 0);
    EXPECT_EQ(tab->realTotal(), 0);
    EXPECT_EQ(tab->remainEnergy(), 0);
}

TEST_F(ForgeTabsTest, EnchantRemovalTakesWhatItsUnitWasCountedAt) {
    // A Purple piece appraised four times counts 150 more when tapped, but auto-fill counts its configured 85.
    auto piece = worn(201, 11043);
    pb::item_info appraised;
    appraised.set_id(7);
    appraised.set_base_id(11053);
    appraised.set_quantity(1);
    appraised.mutable_eqm_info()->set_identify_left_num(1);
    google::protobuf::RepeatedPtrField<pb::item_info> list;
    *list.Add() = appraised;
    model::ItemManager::getInstance().addMultiItem(list);
    EXPECT_EQ(model::ItemManager::getInstance().getEnchantEnergy(7), 85 + 150);
    teamLevel(5);
    auto tab = shown<screens::EqmEnchantView>(piece);
    auto cell = tab->grid()->getIconByItemId(7);
    ASSERT_TRUE(cell);
    // 235 fed on a level that needs 100 with the next one closed: the bar takes 100, the rest overflows.
    cell->addFeedNum();
    tab->settle();
    EXPECT_EQ(tab->itemTotal(), 235);
    EXPECT_EQ(tab->realTotal(), 100);
    EXPECT_EQ(tab->curLv(), 1);
    // Taking it back takes out the 100 that the bar took in: the piece itself, with an empty bar.
    cell->subFeedNum();
    tab->settle();
    EXPECT_EQ(tab->itemTotal(), 0);
    EXPECT_EQ(tab->realTotal(), 0);
    EXPECT_EQ(tab->curLv(), 0);
    EXPECT_EQ(tab->extEg(), 0);
    // A removal while the bar still fills settles the filling first: the two never share what is left to move.
    cell->addFeedNum();
    cell->subFeedNum();
    EXPECT_FALSE(tab->ticking() && tab->remainEnergy() < 0);
    tab->settle();
    EXPECT_EQ(tab->itemTotal(), 0);
    EXPECT_EQ(tab->realTotal(), 0);
    EXPECT_EQ(tab->curLv(), 0);
    EXPECT_EQ(tab->extEg(), 0);
    // Auto-fill picks it at 85, and taking it back takes out those 85: the totals never go below zero.
    tab->findAutoFeedItems(100);
    tab->settle();
    EXPECT_EQ(cell->getFeedNum(), 1);
    EXPECT_EQ(tab->itemTotal(), 85);
    EXPECT_EQ(tab->extEg(), 85);
    cell->subFeedNum();
    tab->settle();
    EXPECT_EQ(tab->itemTotal(), 0);
    EXPECT_EQ(tab->realTotal(), 0);
    EXPECT_EQ(tab->extEg(), 0);
}

TEST_F(ForgeTabsTest, EnchantAtTheHighestLevelDrawsAnEmptyBarAndRefusesMore) {
    auto piece = worn(201, 11043, 0, 15, 40);
    putInBag(1, 40003, 2);
    auto tab = shown<screens::EqmEnchantView>(piece);
    EXPECT_EQ(tab->find<engine::ui::Label>("tips_label")->text(), "Your gear is enchanted to max level");
    EXPECT_EQ(tab->find<engine::ui::Label>("locading_bar_label")->text(), "40/0");
    tab->grid()->getIconByItemId(1)->addFeedNum();
    EXPECT_EQ(toasts.back(), "Max enchantment level");
    tab->findAutoFeedItems(0);
    EXPECT_EQ(toasts.back(), "Enchant energy is full, please begin enchanting");
}

TEST_F(ForgeTabsTest, EnchantTeamLevelShortNamesTheLevelAndChoosesNothing) {
    auto piece = worn(201, 11043, 0, 2, 0);
    putInBag(1, 40003, 4);
    teamLevel(12);  // level 3 needs team level 15
    auto tab = shown<screens::EqmEnchantView>(piece);
    EXPECT_EQ(tab->find<engine::ui::Label>("tips_label")->text(),
              "Max enchant level reached, upgrade team to lv15 to enchant gear to 3 stars");
    auto cell = tab->grid()->getIconByItemId(1);
    cell->addFeedNum();
    EXPECT_EQ(toasts.back(), "Requires team Lv.15");
    EXPECT_EQ(cell->getFeedNum(), 0);
    tab->findAutoFeedItems(300);
    EXPECT_EQ(cell->getFeedNum(), 0);
}

// --- enhance ----------------------------------------------------------------------------------------------------

TEST_F(ForgeTabsTest, EnhanceStopsAtTheTeamLevelAndWarnsOfGold) {
    auto piece = worn(201, 11043, 10);
    teamLevel(10);
    auto tab = shown<screens::EqmPoweredView>(piece);
    EXPECT_TRUE(tab->find("tips_label_one")->isVisible());
    EXPECT_FALSE(tab->find("panel_one")->isVisible());
    EXPECT_FALSE(tab->find("powered_btn")->isTouchEnabled());
    const int cost = model::ItemManager::getInstance().getPoweredCostCoin(11);
    EXPECT_EQ(tab->find<engine::ui::Label>("cost_label")->text(), std::to_string(cost));
    // Gold exactly the cost reads yellow; a success for another piece changes nothing.
    teamLevel(40);
    gold(cost);
    tab->setData(piece, 4);
    EXPECT_TRUE(tab->find("powered_btn")->isTouchEnabled());
    EXPECT_EQ(tab->find<engine::ui::Label>("cost_label")->look().color, engine::Color4(251, 241, 160));
    framework::Notifier::getInstance().dispatchCmd(CmdName::EqmPoweredSuccess, 999);
    EXPECT_EQ(tab->find<engine::ui::Label>("cur_lev_label")->text(), "lv.10");
    // A piece at level 0 shows no gain under its slot's main attribute, and the one-level increment next.
    auto fresh = worn(202, 11053);
    tab->setData(fresh, 5);
    EXPECT_EQ(tab->find<engine::ui::Label>("cur_value_label")->text(), "+0");
    EXPECT_EQ(tab->find<engine::ui::Label>("cur_attr_name_label")->text(), "DEF");
    tab->close();
    tab->close();  // a second close is harmless
}

TEST_F(ForgeTabsTest, EnhanceLockCoversTheScreenAfterThreeSecondsAndLetsGoAfterTen) {
    framework::TimerManager::getInstance().start();
    base::ManualClock clock;  // the sender's, which drops the same request again within 0.1 s
    framework::ComSender::getInstance().useClock(clock);
    model::ActivateDataProxy::getInstance().setEventVo({.id = model::ActivateCfg::Forge, .hasExecute = 1});
    auto piece = worn(201, 11043, 5);
    auto tab = shown<screens::EqmPoweredView>(piece);
    auto button = tab->find<engine::ui::Button>("powered_btn");
    const auto play = [&clock](double seconds) {  // frame by frame, as the game steps
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            clock.advance(1000 / 60);
            step();
        }
    };
    const auto overlayUp = [] { return framework::Loading::getInstance().parent() != nullptr; };
    const auto sent = [this] {
        return std::count(commands.begin(), commands.end(), pb::commandOf<pb::hero_eqm_powered_req>());
    };
    tapOn(button);
    ASSERT_EQ(sent(), 1);
    EXPECT_FALSE(button->isBright());
    play(0.5);
    tapOn(button);  // locked: nothing more goes out
    EXPECT_EQ(sent(), 1);
    // No answer: the busy overlay 3 s after the tap, gone 10 s after it with the button free and no message.
    play(2.3);
    EXPECT_FALSE(overlayUp());
    play(0.3);
    EXPECT_TRUE(overlayUp());
    play(6.8);
    EXPECT_TRUE(overlayUp());
    EXPECT_FALSE(button->isBright());
    play(0.4);
    EXPECT_FALSE(overlayUp());
    EXPECT_TRUE(button->isBright());
    EXPECT_TRUE(toasts.empty());
    // The reply's unlock, which comes before anything else of it, frees the button at once; no overlay follows.
    tapOn(button);
    ASSERT_EQ(sent(), 2);
    play(1);
    framework::Notifier::getInstance().dispatchCmd(CmdName::Eqm_UnLocked);
    EXPECT_TRUE(button->isBright());
    play(4);
    EXPECT_FALSE(overlayUp());
    // Leaving the tab lets go of the lock and its timers as well.
    tapOn(button);
    ASSERT_EQ(sent(), 3);
    tab->close();
    play(4);
    EXPECT_FALSE(overlayUp());
    EXPECT_TRUE(button->isBright());
}

TEST_F(ForgeTabsTest, ANewTabBadgeGoesAtTheFirstTapAndIsReportedSeenOnce) {
    // Enchant newly open and not yet seen; the other forge tabs seen long ago.
    auto& gate = model::ActivateDataProxy::getInstance();
    for (const auto& [feature, badge] :
         {std::pair{10005, 100005}, std::pair{10009, 100009}, std::pair{10011, 100011}, std::pair{10014, 100014}})
        gate.setEventVo({.id = feature, .newViewId = badge, .hasExecute = 1, .hasViewNew = badge == 100009 ? 0 : 1});
    auto piece = worn(201, 11043, 5);
    auto forge = std::dynamic_pointer_cast<screens::EqmForgeView>(screens::EqmForgeView::create());
    forge->init();
    scene->addChild(forge);
    forge->params = model::EqmForgeParams{.item = piece, .item_type = 4, .panel_type = 1};
    forge->open();
    step();
    EXPECT_TRUE(forge->hasNewsImg(100009));
    EXPECT_FALSE(forge->hasNewsImg(100011));
    // Shown again, the entry still carries one badge.
    forge->checkShowMenuItem();
    const auto entry = forge->menu()->getItemByIdx(3);
    ASSERT_TRUE(entry);
    EXPECT_EQ(std::count_if(entry->children().begin(), entry->children().end(),
                            [](const auto& child) { return std::dynamic_pointer_cast<engine::Armature>(child); }),
              1);
    const auto seen = [this] {
        return std::count(commands.begin(), commands.end(), pb::commandOf<pb::role_activate_req>());
    };
    std::vector<int> hidden;
    framework::Notifier::getInstance().regist(
        CmdName::MAIN_HIDE_NEWS_IMG,
        framework::Notifier::Stays<int>{*this, "hidden", [&](const int& badge) { hidden.push_back(badge); }});
    tapOn(entry);
    EXPECT_EQ(forge->curPosType(), 3);
    EXPECT_FALSE(forge->hasNewsImg(100009));
    EXPECT_EQ(seen(), 1);
    EXPECT_EQ(hidden, std::vector<int>{100009});
    // Away and back: the badge stays gone and nothing more is reported.
    tapOn(forge->menu()->getItemByIdx(1));
    step(0.2);
    tapOn(forge->menu()->getItemByIdx(3));
    EXPECT_EQ(forge->curPosType(), 3);
    EXPECT_EQ(seen(), 1);
    forge->close();
    forge->open();
    step();
    EXPECT_FALSE(forge->hasNewsImg(100009));
    forge->close();
}

TEST_F(ForgeTabsTest, EnhanceAllAtTheTeamLevelKeepsItAtNoCost) {
    worn(201, 11043, 40);
    worn(202, 11053, 40);
    teamLevel(40);
    auto dialog = std::dynamic_pointer_cast<screens::EqmBatchPoweredView>(screens::EqmBatchPoweredView::create());
    dialog->init();
    scene->addChild(dialog);
    dialog->open();
    step();
    EXPECT_EQ(dialog->target(), 40);
    EXPECT_EQ(dialog->costLabel()->text(), "0");
    tapOn(dialog->uiLayer->find("btn_max"));
    EXPECT_EQ(dialog->target(), 40);
    EXPECT_EQ(dialog->costLabel()->text(), "0");
    tapOn(dialog->uiLayer->find("btn_ok"));
    EXPECT_EQ(toasts.back(), "Your gear has all been enhanced to Lv.40, it does not need to be enhanced anymore.");
    EXPECT_TRUE(commands.empty());
    tapOn(dialog->uiLayer->find("btn_add"));
    EXPECT_EQ(toasts.back(), "Gear enhance level cannot exceed team level");
}

// --- gems -------------------------------------------------------------------------------------------------------

TEST_F(ForgeTabsTest, GemSlotsOpenWithTheTeamLevelAndOfferOneGemOfEachType) {
    auto piece = worn(201, 11043);
    putInBag(1, 41101, 2);  // hp
    putInBag(2, 41201, 1);  // atk
    putInBag(3, 41301, 1);  // pdef
    teamLevel(29);
    auto tab = shown<screens::EqmGemView>(piece);
    for (int pos = 1; pos <= 3; ++pos)
        EXPECT_FALSE(tab->slot(pos)->getIsOpen()) << pos;
    EXPECT_EQ(tab->slot(3)->lockLabel()->text(), "Team \nLv.40");
    EXPECT_EQ(tab->selectedSlot(), 0);
    EXPECT_TRUE(tab->rows().empty());
    tab->close();

    // Team level 36 with an hp gem in slot 1: slot 2 is chosen and offers the two other types.
    piece->setGems(std::map<int, int>{{1, 41101}});
    teamLevel(36);
    tab->setData(piece, 4);
    tab->open();
    EXPECT_EQ(tab->selectedSlot(), 2);
    EXPECT_FALSE(tab->slot(3)->getIsOpen());
    EXPECT_EQ(tab->findGemTypes(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(tab->rows().size(), 2u);
    // Slot 1 offers only its own gem's type.
    tab->selectSlot(1);
    EXPECT_EQ(tab->findGemTypes(1), std::vector<int>{0});
    EXPECT_TRUE(tab->slot(1)->removeButton()->isVisible());
    // The team reaching 40 while the tab is open opens slot 3 at once.
    teamLevel(40);
    framework::Notifier::getInstance().dispatchCmd(CmdName::CHARACTER_RSP_UPDATE_TEAM);
    EXPECT_TRUE(tab->slot(3)->getIsOpen());
    // A success for another piece changes nothing; a tapped row is marked, and a new list ends the mark.
    framework::Notifier::getInstance().dispatchCmd(CmdName::GemSuccess, 999);
    EXPECT_EQ(tab->selectedSlot(), 1);
    tab->selectSlot(2);
    const auto row = tab->rows().front();
    tab->tapRow(row);
    EXPECT_EQ(tab->selectedRow(), row);
    EXPECT_TRUE(row->selected());
    tab->selectSlot(3);
    EXPECT_FALSE(tab->selectedRow());
}

// --- advance and appraise between pieces ---------------------------------------------------------------------------

TEST_F(ForgeTabsTest, AdvanceAndAppraiseForgetThePieceShownBefore) {
    auto purple = worn(201, 11043);  // advances to 11044 from team level 40
    auto blue = worn(204, 11082);    // no advance row, below Purple
    purple->identify_lucky = 30;
    teamLevel(30);
    auto advance = shown<screens::EqmUpgradeView>(purple);
    EXPECT_TRUE(advance->find("panel_tips")->isVisible());
    EXPECT_EQ(advance->find<engine::ui::Label>("lab_tips")->text(), "40");
    advance->setData(blue, 8);
    EXPECT_FALSE(advance->find("panel_tips")->isVisible());
    EXPECT_TRUE(advance->find("panel_err")->isVisible());
    EXPECT_FALSE(advance->find("btn_ok")->isTouchEnabled());

    auto appraise = shown<screens::EqmIdentifyView>(purple);
    EXPECT_EQ(appraise->luckFigure()->string(), "30");
    EXPECT_EQ(appraise->find<engine::ui::Label>("cost_label")->text(), "First appraisal for free");
    appraise->setData(blue, 8);
    EXPECT_EQ(appraise->find<engine::ui::Label>("title_label")->text(), "Purple gear and above can be appraised");
    EXPECT_EQ(appraise->luckFigure()->string(), "0");
    EXPECT_EQ(appraise->starFigure()->string(), "0");
}

}  // namespace
