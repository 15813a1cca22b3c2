// Main guide steps over the real town and HUD, by taps against the stand-in server: a step announced as the
// guide's driver announces it draws its pointer on the widget that owns its target, the player's tap reports the
// step's key and ends it once, its record reaches the server by its record mode (two records of one moment
// both), and at the next sign-in of the same account the server's records mark their groups done.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/armature/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideEventTask.h"
#include "model/guide/GuideLocalReader.h"
#include "model/hero/HeroKeys.h"
#include "model/item/Item.h"
#include "model/lottery/LotteryKeys.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "screens/bag/BackPackView.h"
#include "screens/bag/BackpackIcon.h"
#include "screens/bag/ItemInfoView.h"
#include "screens/hero/HeroListView.h"
#include "screens/hero/HeroView.h"
#include "screens/town/MainScene.h"
#include "screens/town/MainUI.h"
#include "screens/town/SceneItem.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"
#include "widgets/EquipIcon.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"

#include "StoryReading.h"

namespace {

using model::GuideDataProxy;

// The guide's pointer: an armature of the guide's arrow file among the widget's children.
std::size_t pointers(const engine::Node& node) {
    const auto& children = node.children();
    return static_cast<std::size_t>(std::count_if(children.begin(), children.end(), [](const auto& child) {
        const auto* armature = dynamic_cast<const engine::Armature*>(child.get());
        return armature != nullptr && armature->figureName() == "gongnengyindao";
    }));
}

bool hasPointer(const engine::Node& node) {
    return pointers(node) > 0;
}

// Makes the step current and announces each of its parts, as the guide's driver does when it launches a step.
void announce(int stepId) {
    auto& guide = GuideDataProxy::getInstance();
    const auto* step = guide.getMainTutorialVoById(stepId);
    ASSERT_NE(step, nullptr) << stepId;
    guide.nowMainTutroialEventId = stepId;
    std::vector<std::string> targets;
    for (const auto& part : step->animTbl)
        targets.push_back(part.target);
    for (const auto& target : targets)
        framework::Notifier::getInstance().dispatchCmd(GuideEvent::ShowStepAnim,
                                                       model::GuideStepAnimMsg{stepId, target});
}

// A group's first step explains itself in a tip box, which holds taps until its text has typed and the player
// has tapped it away.
void readTip(test::Player& player) {
    const auto lock = widgets::GuideLayer::getInstance().lock_lab_layer;
    ASSERT_TRUE(player.waitFor([&] { return lock && lock->isTouchEnabled(); }, "the tip"));
    player.advance(6);
    ASSERT_TRUE(player.tap(lock));
    player.step();
    EXPECT_FALSE(lock->isTouchEnabled());
}

// A town step of a group whose other steps come with a later feature, as the table will hold it: a pointer on
// the building and the town scrolled to it.
void townStep(int id, const std::string& target, double percent, int record, const std::string& key) {
    model::GuideEventVo step;
    step.id = id;
    step.groupId = id / 100 - 100;
    step.groupType = model::GuideEndType::TutorialBegin;
    step.isRecord = record;
    step.endCond = model::GuideCondVo::parse(key);
    step.hasDispatchEvent = 1;
    model::GuideAnimPart arrow;
    arrow.type = "res";
    arrow.path = "ui/guide/gongnengyindao.ExportJson";
    arrow.name = "gongnengyindao";
    arrow.play = "Animation1";
    arrow.rep = 1;
    arrow.x = 100;
    arrow.y = 176;
    arrow.target = target;
    model::GuideAnimPart move;
    move.type = "move";
    move.perc = percent;
    move.moveTime = 0.6;
    move.target = target;
    step.animTbl = {arrow, move};
    step.total = 2;
    GuideDataProxy::getInstance().setMainTutorialEventVo(step);
}

std::shared_ptr<screens::BackPackView> bag() {
    return std::dynamic_pointer_cast<screens::BackPackView>(
        framework::WindowCtrl::getInstance().cachedWin("BACKPACK_VIEW"));
}

class Triggers : public base::Owner {
public:
    Triggers() {
        framework::Notifier::getInstance().regist(
            GuideEvent::Main, framework::Notifier::Stays<std::vector<int>>{
                                  *this, "main", [this](const auto& payload) {
                                      if (payload.size() != 2 || payload[0] != model::GuideCondType::Trigger) return;
                                      ended.push_back(payload[1]);
                                      // As the driver does, the step that follows is current at once and is
                                      // announced before the reply to the guided action can arrive.
                                      if (const auto found = next.find(payload[1]); found != next.end())
                                          announce(found->second);
                                  }});
    }
    std::vector<int> ended;
    std::map<int, int> next;  // an ended step, the step launched on its end
};

TEST(Journey, Guide) {
    const auto folder = std::filesystem::temp_directory_path() / ("talsun-guide-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    test::Account account;
    {
        test::Player player({.role = "trader", .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        ASSERT_TRUE(test::waitForTown(player));
        ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
        auto hud = screens::MainUI::getInstance();
        ASSERT_NE(hud, nullptr);
        Triggers triggers;

        // The menu step: its pointer stands by the menu button; it is recorded as it is drawn.
        const auto menu = hud->find("func_list_btn");
        announce(10101);
        player.advance(0.5);
        EXPECT_TRUE(hasPointer(*menu));
        EXPECT_EQ(GuideDataProxy::getInstance().getMainTutorialVoById(10101)->hasRecord, 1);
        ASSERT_TRUE(player.waitFor(journeys::guideTextsTyped, "the tip's text to type", 15));
        player.screenshot("guide_flag_menu");
        readTip(player);
        ASSERT_TRUE(player.tap("func_list_btn"));
        player.step();
        EXPECT_FALSE(hasPointer(*menu));
        EXPECT_EQ(triggers.ended, (std::vector<int>{10101}));
        // The menu's next toggle reports the key again while the step is still current: a step ends once.
        player.advance(0.5);
        ASSERT_TRUE(player.tap("func_list_btn"));
        player.advance(0.5);
        EXPECT_EQ(triggers.ended, (std::vector<int>{10101}));
        EXPECT_FALSE(hasPointer(*menu));

        // The dungeon gate's step, as the forge's group ends: the town scrolls the gate into view, then the step
        // waits for its tap, and is recorded at its end.
        auto gate = test::townScene()->building("duplicate");
        townStep(10511, "dungeon_icon", 53, model::GuideEndType::Record, "click_dungeonicon");
        announce(10511);
        player.advance(1);
        EXPECT_TRUE(hasPointer(*gate));
        player.screenshot("guide_flag_town");
        EXPECT_EQ(GuideDataProxy::getInstance().getMainTutorialVoById(10511)->hasRecord, 0);
        ASSERT_TRUE(player.tap("duplicate"));
        player.step();
        EXPECT_FALSE(hasPointer(*gate));
        EXPECT_EQ(triggers.ended, (std::vector<int>{10101, 10511}));
        EXPECT_EQ(GuideDataProxy::getInstance().getMainTutorialVoById(10511)->hasRecord, 1);
        // The gate opened the campaign map; the next steps are the town's again.
        EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Dungeon_View.name));
        framework::WindowCtrl::getInstance().close(CmdName::Dungeon_View);
        player.advance(3);

        // The summoning circle's step, as the chest draws' group begins: its tap opens the chest window and is
        // reported.
        townStep(10624, "treasure_icon", 76, 0, "click_treasureicon");
        announce(10624);
        player.advance(1);
        EXPECT_TRUE(hasPointer(*test::townScene()->building("treasure")));
        ASSERT_TRUE(player.tap("treasure"));
        player.step();
        EXPECT_EQ(triggers.ended.back(), 10624);
        EXPECT_FALSE(hasPointer(*test::townScene()->building("treasure")));
        EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Lottery_Scene.name));
        framework::WindowCtrl::getInstance().close(CmdName::Lottery_Scene);
        player.advance(3);

        // Two steps drawn in one moment, each recorded as it starts: both records reach the server. Only the
        // step that armed last waits for its key: the bag's step took the wait from Raz's.
        announce(10902);
        announce(10302);
        EXPECT_EQ(pointers(*menu), 2U);
        ASSERT_TRUE(player.waitFor(journeys::guideTextsTyped, "the tips' texts to type", 15));
        player.screenshot("guide_flag_two");
        readTip(player);
        EXPECT_FALSE(widgets::GuideRenderMgr::getInstance().isWaitingForKey(10902));
        EXPECT_TRUE(widgets::GuideRenderMgr::getInstance().isWaitingForKey(10302));

        // The bag's group. Opening the menu ends the bag's first step; the bag button's pointer leads into the
        // bag, whose grid ends that step as it is built, and the grid's pointer stands on the first tonic until
        // it is tapped.
        ASSERT_TRUE(player.tap("func_list_btn"));
        player.advance(0.5);
        EXPECT_EQ(triggers.ended.back(), 10302);
        const auto bagButton = hud->find("backpack_btn");
        announce(10303);
        player.step();
        EXPECT_TRUE(hasPointer(*bagButton));
        ASSERT_TRUE(player.tap("backpack_btn"));
        ASSERT_TRUE(player.waitFor("item_scroll_view"));
        player.advance(0.5);
        EXPECT_EQ(triggers.ended.back(), 10303);
        EXPECT_FALSE(hasPointer(*bagButton));
        auto view = bag();
        ASSERT_NE(view, nullptr);
        auto tonic = view->iconAt(0, 1);
        ASSERT_NE(tonic, nullptr);
        ASSERT_EQ(tonic->getItemData()->mode->base_id, 40001);
        const auto grid = view->scrollView()->innerContainer();
        announce(10304);
        player.advance(0.5);
        EXPECT_TRUE(hasPointer(*grid));
        player.screenshot("guide_flag_bag");
        const auto at = tonic->getItemIcon()->parent()->convertToWorldSpace(tonic->getRealPos());
        ASSERT_TRUE(player.drag(at, at, 0));
        player.step();
        EXPECT_EQ(triggers.ended.back(), 10304);
        EXPECT_FALSE(hasPointer(*grid));
        player.advance(1);

        // The use step: its pointer stands on the detail's use button. Using the tonic opens the roster, which
        // reports the step's key as it opens and again as the leading hero's row is built; the step ends once.
        ASSERT_TRUE(view->infoView());
        const auto use = view->infoView()->apply_btn;
        announce(10305);
        player.step();
        EXPECT_TRUE(hasPointer(*use));
        player.screenshot("guide_flag_use");
        ASSERT_TRUE(player.tap(use));
        ASSERT_TRUE(player.waitFor("hero_sc_view"));
        player.advance(1);
        EXPECT_EQ(triggers.ended.back(), 10305);
        EXPECT_EQ(std::count(triggers.ended.begin(), triggers.ended.end(), 10305), 1);
        EXPECT_FALSE(hasPointer(*use));
        EXPECT_EQ(GuideDataProxy::getInstance().getMainTutorialVoById(10305)->hasRecord, 1);
        auto roster = framework::WindowCtrl::getInstance().cachedWin(CmdName::Hero_List_View.name);
        ASSERT_TRUE(roster && roster->close_btn);
        ASSERT_TRUE(player.tap(roster->close_btn));
        player.advance(1);

        // A sale during the skill group may take what the guide points at: the group ends at once, and since
        // nothing is recorded it is open again at the next sign-in.
        const auto heroButton = hud->find("hero_btn");
        // The driver has drawn the hero step of the first group's chain on that button too.
        const auto earlier = pointers(*heroButton);
        announce(10403);
        player.step();
        EXPECT_EQ(pointers(*heroButton), earlier + 1);
        ASSERT_TRUE(view->infoView());
        ASSERT_TRUE(player.tap(view->infoView()->sell_btn));
        ASSERT_TRUE(player.waitFor("quantity_label"));
        player.advance(0.5);
        auto sale = framework::WindowCtrl::getInstance().cachedWin("BACKPACK_SELL_VIEW");
        ASSERT_TRUE(sale && sale->uiLayer);
        ASSERT_TRUE(player.tap(sale->uiLayer->find("sell_btn")));
        ASSERT_TRUE(player.waitFor("from the sale", 3));
        EXPECT_EQ(pointers(*heroButton), earlier);
        for (const int step : {10402, 10403})
            EXPECT_EQ(GuideDataProxy::getInstance().getMainTutorialVoById(step)->hasDispatchEvent, 1) << step;
        EXPECT_EQ(triggers.ended.back(), 10305);
        player.advance(1);
    }
    {
        test::Player again({.role = "trader", .dataDir = folder});
        ASSERT_TRUE(test::signIn(again, account));
        ASSERT_TRUE(again.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
        auto kept = model::CharacterManager::getInstance().getBaseData().getGuideList();
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, (std::vector<int>{10101, 10302, 10303, 10304, 10305, 10511, 10902}));
        auto& guide = GuideDataProxy::getInstance();
        // A recorded step marks its whole group: the hero step after the menu step will not run.
        for (const int done : {10101, 10102, 10302, 10303, 10902, 10903})
            EXPECT_EQ(guide.getMainTutorialVoById(done)->hasDispatchEvent, 1) << done;
        for (const int open : {10402, 10403, 10601})
            EXPECT_EQ(guide.getMainTutorialVoById(open)->hasDispatchEvent, 0) << open;
        EXPECT_TRUE(guide.getMainTutorialVoById(10102)->animTbl.empty());
    }
    std::filesystem::remove_all(folder);
}

// The gear steps in the hero window: the weapon slot, its filled list, the chosen piece and the change each end
// their step in turn. A change of gear while the guide still leads to a chosen piece leaves it nothing to point
// at: the whole group of the step under way ends; outside those steps a change ends nothing.
TEST(Journey, GuideGearSteps) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    auto& guide = GuideDataProxy::getInstance();
    auto& render = widgets::GuideRenderMgr::getInstance();
    Triggers triggers;

    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("hero_btn"));
    ASSERT_TRUE(player.waitFor("hero_sc_view"));
    player.advance(1);
    auto roster = std::dynamic_pointer_cast<screens::HeroListView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Hero_List_View.name));
    ASSERT_NE(roster, nullptr);
    auto* brann = roster->tileOf(10001);
    ASSERT_NE(brann, nullptr);
    ASSERT_TRUE(player.tap(brann->find("bg_btn")));
    ASSERT_TRUE(player.waitFor("hero_panel_2"));
    player.advance(0.5);
    auto window = std::dynamic_pointer_cast<screens::HeroView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Hero_View.name));
    ASSERT_NE(window, nullptr);

    // The weapon slot holds a piece: a tap shows its details, whose "Change" lists the candidates.
    const auto openGearList = [&] {
        if (!player.tap(player.find("slot_4")) || !player.waitFor("hero_panel_6")) return false;
        player.advance(0.3);  // the details slide in
        return player.tap(player.find("hero_panel_6")->find("apply_btn"));
    };
    // The wear confirmation: the comparison's own button when the slot holds a piece, else the detail panel's.
    const auto confirmWear = [&] {
        const auto opened = [] {
            return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::EqmOnConfirmView.name);
        };
        if (!player.waitFor(opened, "the wear confirmation")) return false;
        player.advance(0.5);
        if (player.isShown("cfmBtn")) return player.tap("cfmBtn");
        return player.tap(player.find("eqm_info_middle")->find("apply_btn"));
    };

    // The first gear group leads to the weapon slot, whose list ends its step once filled; its pointer then
    // stands on the guided piece's row, whose choice ends the next step, and the change of weapon the one after,
    // without ending the group by force.
    auto* weapon = window->slot(4);
    announce(10104);
    player.advance(0.5);
    EXPECT_TRUE(hasPointer(*weapon));
    player.screenshot("guide_flag_gear");
    ASSERT_TRUE(openGearList());
    ASSERT_TRUE(player.waitFor("equip_row_1004"));
    player.advance(0.3);
    EXPECT_EQ(triggers.ended, (std::vector<int>{10104}));
    EXPECT_FALSE(hasPointer(*weapon));
    announce(10105);
    player.advance(0.3);
    const auto guided = player.find("equip_row_1004");
    EXPECT_TRUE(hasPointer(*guided));
    EXPECT_FALSE(hasPointer(*player.find("equip_row_1003")));
    player.screenshot("guide_flag_gear_row");
    triggers.next[10105] = 10106;
    ASSERT_TRUE(player.tap(guided->find("bg_button")));
    ASSERT_GE(triggers.ended.size(), 2U);
    EXPECT_EQ(triggers.ended[1], 10105);
    EXPECT_FALSE(hasPointer(*guided));
    ASSERT_TRUE(confirmWear());
    ASSERT_TRUE(player.waitFor([&] { return weapon->item() && weapon->item()->id == 1004; }, "the longsword worn"));
    player.advance(0.3);
    EXPECT_EQ(triggers.ended, (std::vector<int>{10104, 10105, 10106}));
    // The driver launches the next step of the chain; nothing is drawn of it before its window offers its target.
    EXPECT_EQ(guide.getMainTutorialVoById(10107)->hasDispatchEvent, 1);
    EXPECT_FALSE(guide.getMainTutorialVoById(10107)->animTbl.empty());
    triggers.ended.clear();

    // Outside the gear steps (the skill group's menu step) a new weapon ends nothing.
    announce(10402);
    readTip(player);
    ASSERT_TRUE(render.isWaitingForKey(10402));
    ASSERT_TRUE(openGearList());
    ASSERT_TRUE(player.waitFor("equip_row_1001"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap(player.find("equip_row_1001")->find("bg_button")));
    ASSERT_TRUE(confirmWear());
    ASSERT_TRUE(player.waitFor([&] { return weapon->item() && weapon->item()->id == 1001; }, "the blade worn"));
    player.advance(0.3);
    EXPECT_TRUE(render.isWaitingForKey(10402));
    EXPECT_EQ(guide.getMainTutorialVoById(10403)->hasDispatchEvent, 0);

    // During the second gear group a new chest piece ends the group: its pointer goes (the menu step of
    // the skill group, still waiting, keeps its own), neither of its steps runs again, and no end is reported.
    const auto menu = screens::MainUI::getInstance()->find("func_list_btn");
    const auto waiting = pointers(*menu);
    announce(10605);
    player.advance(0.5);
    ASSERT_EQ(pointers(*menu), waiting + 1);
    auto* chest = window->slot(5);
    ASSERT_TRUE(player.tap(player.find("slot_5")->find("add_btn")));  // a wearable piece waits in the bag
    ASSERT_TRUE(player.waitFor("equip_row_1002"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap(player.find("equip_row_1002")->find("bg_button")));
    ASSERT_TRUE(confirmWear());
    ASSERT_TRUE(player.waitFor([&] { return chest->item() && chest->item()->id == 1002; }, "the plate worn"));
    player.advance(0.3);
    EXPECT_EQ(pointers(*menu), waiting);
    EXPECT_FALSE(render.isWaitingForKey(10605));
    for (const int step : {10605, 10606}) {
        EXPECT_EQ(guide.getMainTutorialVoById(step)->hasDispatchEvent, 1) << step;
        EXPECT_TRUE(guide.getMainTutorialVoById(step)->animTbl.empty()) << step;
    }
    EXPECT_TRUE(triggers.ended.empty());
}

// A step launched while a queued window is open, as the team level's rise opens its window and reports the new
// level in one moment: the step is current at once, and its parts are announced only once the player has closed
// the last queued window; so are those of a step that the console forces.
TEST(Journey, GuideStepWaitsForQueuedWindows) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    player.advance(1);
    auto& guide = GuideDataProxy::getInstance();
    base::Owner owner;
    std::vector<int> announced;
    framework::Notifier::getInstance().regist(
        GuideEvent::ShowStepAnim,
        framework::Notifier::Stays<model::GuideStepAnimMsg>{
            owner, "parts", [&](const model::GuideStepAnimMsg& m) { announced.push_back(m.id); }});
    auto& windows = framework::WindowCtrl::getInstance();

    // The console's forced step does not wait for the next frame, but for the queued window all the same.
    windows.open(CmdName::TeamLevUpView, model::TeamLevUpParams{.old_lev = 1, .new_lev = 2});
    ASSERT_TRUE(player.waitFor("cfm_btn"));
    ASSERT_GT(windows.getWaitWinNum(), 0);
    model::GuideEventTask::getInstance().forceExecuteMainTurtuial(10303);
    EXPECT_EQ(guide.nowMainTutroialEventId, 10303);
    player.advance(1);
    EXPECT_TRUE(announced.empty());
    ASSERT_TRUE(player.tap("cfm_btn"));
    ASSERT_TRUE(player.waitFor([&] { return !announced.empty(); }, "the forced step's parts"));
    EXPECT_EQ(announced.front(), 10303);
    player.advance(1);
    announced.clear();

    // A launched step. The role has played its group: it is offered again here, on its level alone, whatever the
    // role's bag holds.
    auto* step = guide.getMainTutorialVoById(10101);
    ASSERT_NE(step, nullptr);
    step->hasDispatchEvent = 0;
    step->condTbl.resize(1);
    ASSERT_EQ(step->condTbl.front().key, "teamlev_2");
    windows.open(CmdName::TeamLevUpView, model::TeamLevUpParams{.old_lev = 1, .new_lev = 2});
    ASSERT_TRUE(player.waitFor("cfm_btn"));
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Main,
                                                   std::vector<int>{model::GuideCondType::Team, 1, 2});
    EXPECT_EQ(guide.nowMainTutroialEventId, 10101);
    player.advance(1);
    EXPECT_TRUE(announced.empty());
    ASSERT_TRUE(player.tap("cfm_btn"));
    ASSERT_TRUE(player.waitFor([&] { return !announced.empty(); }, "the step's parts"));
    EXPECT_EQ(static_cast<std::size_t>(std::count(announced.begin(), announced.end(), 10101)), step->animTbl.size());
}

}  // namespace
