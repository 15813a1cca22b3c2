// The tower's model: its table, the state, door, reset and chest replies, the end of a battle, VIP changes and
// the daily reset.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../item/CatalogueFixture.h"
#include "base/Owner.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "model/tower/TowerLocalReader.h"
#include "model/tower/TowerNetTask.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/climbing.pb.h"
#include "protocol/error_code.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"
#include "tables/ziv_climbing_data.pb.h"

namespace {

using model::TowerDataProxy;
using model::TowerNetTask;

class TowerModelTest : public CatalogueFixture {
protected:
    TowerModelTest() {
        // Three floors at difficulty 1, two at 2; floors 1 and 3 of difficulty 1 share chest 7.
        tbl::ziv_climbing_data table;
        for (int floor = 1; floor <= 3; ++floor) {
            auto* row = table.add_normal_difficulty_rows();
            row->set_number(floor);
            row->set_id(100 + floor);
            row->set_box(floor == 2 ? 0 : 7);
            row->set_monster_list("300001,300004");
            row->set_reward_list("");
        }
        for (int floor = 1; floor <= 2; ++floor) {
            auto* row = table.add_hard_difficulty_rows();
            row->set_number(floor);
            row->set_id(200 + floor);
        }
        auto* chest = table.add_box_reward_rows();
        chest->set_id(7);
        chest->set_num(2);
        chest->set_integral(30);
        model::TowerLocalReader::loadInProxy(table);
        // VIP 0 resets once a day, VIP 1 twice, VIP 2 twice.
        auto& vip = model::VipDataProxy::getInstance();
        for (const auto& [level, limit] : {std::pair{0, 1}, {1, 2}, {2, 2}}) {
            auto record = vip.createVipLevelVo();
            record.level = level;
            record.privilegeTbl[model::VipPrivilegeType::ResetTowerLimit] =
                vip.createPrivilegeVo(model::VipPrivilegeType::ResetTowerLimit, limit);
            vip.setVipLevelVo(record);
        }
        model::CharacterManager::getInstance().getBaseData()._vip_lv = 0;
        framework::Notifier::getInstance().regist(TowerEvent::CB_UPDATE_SCENE,
                                                  {listener, "scene", [this](const bool& animate) {
                                                       ++updates;
                                                       lastAnimate = animate;
                                                   }});
        (void)net();  // binds the replies
    }

    static TowerDataProxy& tower() { return TowerDataProxy::getInstance(); }
    static TowerNetTask& net() { return TowerNetTask::getInstance(); }

    // A state reply: resets used, highest difficulty, the climb's floor and difficulty.
    static pb::climbing_icon_click_rsp state(int used, int history, int floor, int diff) {
        pb::climbing_icon_click_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        reply.set_num(used);
        reply.set_diff(history);
        reply.mutable_id_diff()->set_number(static_cast<std::uint32_t>(floor));
        reply.mutable_id_diff()->set_id(0);
        reply.mutable_id_diff()->set_diff(static_cast<std::uint32_t>(diff));
        return reply;
    }

    // A finished battle as the battle manager leaves it.
    static void fought(int battleId, int result, int stars, int kind = model::BattleType::CLIMBING) {
        auto& battles = model::BattleManager::getInstance();
        model::BattleStartData start;
        start.id = battleId;
        start.subId = 1;
        start.battleType = kind;
        battles.setStartData(start);
        model::BattleResultData data;
        data.resultType = result;
        data.numStars = stars;
        battles.setBattleResultData(data);
        battles.setIsOB(false);
    }

    base::Owner listener;
    int updates = 0;
    bool lastAnimate = false;
};

TEST_F(TowerModelTest, TheTableFillsEachDifficultyAndTheChests) {
    EXPECT_EQ(tower().towerTierListVo.size(), 3U);
    EXPECT_EQ(tower().towerTier2ListVo.size(), 2U);
    EXPECT_TRUE(tower().towerTier3ListVo.empty());
    const auto& first = tower().towerTierListVo.at(1);
    EXPECT_EQ(first.dungeonId, 101);
    EXPECT_EQ(first.dungeonType, 1);
    EXPECT_EQ(tower().towerTier2ListVo.at(2).dungeonType, 2);
    EXPECT_EQ(first.monsterTbl, (std::vector<std::string>{"300001", "300004"}));
    EXPECT_EQ(first.dropTbl, (std::vector<std::string>{""}));  // an empty cell is one empty piece
    ASSERT_NE(tower().getTowerBoxVoById(7), nullptr);
    EXPECT_EQ(tower().getTowerBoxVoById(7)->num, 2);
    // Without a climb no floor is current.
    EXPECT_EQ(tower().getTowerTierVoById(1), nullptr);
}

TEST_F(TowerModelTest, TheStateReplyMakesTheClimbAndAFailureLeavesItToBeAskedAgain) {
    pb::climbing_icon_click_rsp refused;
    refused.set_ret(pb::msg_ret::failed);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(tower().isCanRefresh, 1);
    EXPECT_EQ(tower().getTowerSceneVo(), nullptr);
    EXPECT_EQ(updates, 0);

    auto reply = state(0, 1, 2, 1);
    auto* stars = reply.add_lists();
    stars->set_number(1);
    stars->set_id(101);
    stars->set_grade(2);
    auto* today = reply.add_today_lists();
    today->set_number(1);
    today->set_id(101);
    today->set_grade(1);  // fewer than the best: the best stays
    reply.add_box_lists()->set_id(7);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(tower().isCanRefresh, 0);
    const auto& scene = *tower().getTowerSceneVo();
    EXPECT_EQ(scene.leftReset, 1);
    EXPECT_EQ(scene.nowTier, 2);
    EXPECT_EQ(tower().getTowerTierVoById(1)->dungeonStarNum, 2);
    EXPECT_EQ(tower().getTowerTierVoById(1)->isPass, 1);
    // Both floors with chest 7 are claimed.
    EXPECT_EQ(tower().getTowerTierVoById(1)->isGet, 1);
    EXPECT_EQ(tower().getTowerTierVoById(3)->isGet, 1);
    EXPECT_EQ(tower().getTowerTierVoById(2)->isGet, 0);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(lastAnimate);
}

TEST_F(TowerModelTest, OnlyTheCurrentFloorsBattleMovesTheClimb) {
    EXPECT_EQ(test::deliver(state(0, 1, 2, 1)), 1u);
    namespace R = model::BattleResultType;
    // A won floor fought again (floor 1, below the climb) changes nothing but is still answered.
    fought(101, R::VICTORY, 1);
    net().towerHandleBattleEnd();
    EXPECT_EQ(tower().getTowerSceneVo()->nowTier, 2);
    EXPECT_EQ(tower().getTowerTierVoById(2)->isPass, 0);
    EXPECT_EQ(tower().getTowerTierVoById(2)->dungeonStarNum, 0);
    EXPECT_TRUE(lastAnimate);
    // A replay, a battle of another kind, and a loss change nothing.
    fought(102, R::VICTORY, 3);
    model::BattleManager::getInstance().setIsOB(true);
    net().towerHandleBattleEnd();
    fought(102, R::VICTORY, 3, model::BattleType::DUNGEON);
    net().towerHandleBattleEnd();
    fought(102, R::FAIL, 0);
    net().towerHandleBattleEnd();
    EXPECT_EQ(tower().getTowerSceneVo()->nowTier, 2);
    EXPECT_EQ(tower().getTowerTierVoById(2)->isPass, 0);
    // The current floor won: the next one opens.
    fought(102, R::VICTORY, 3);
    net().towerHandleBattleEnd();
    EXPECT_EQ(tower().getTowerSceneVo()->nowTier, 3);
    EXPECT_EQ(tower().getTowerTierVoById(2)->isPass, 1);
    EXPECT_EQ(tower().getTowerTierVoById(2)->dungeonStarNum, 3);
    // The top floor of the highest difficulty: the next difficulty opens and the climb stays on top.
    fought(103, R::VICTORY, 1);
    net().towerHandleBattleEnd();
    EXPECT_EQ(tower().getTowerSceneVo()->nowTier, 3);
    EXPECT_EQ(tower().getTowerSceneVo()->historyDungeonType, 2);
    EXPECT_EQ(tower().getTowerTierVoById(3)->isPass, 1);
}

TEST_F(TowerModelTest, WithoutAClimbTheBattleVipAndDailyResetChangeNothing) {
    fought(101, model::BattleResultType::VICTORY, 3);
    net().towerHandleBattleEnd();
    framework::Notifier::getInstance().dispatchCmd(CmdName::VIP_INFO_UPDATE, model::VipChange{.oldVipLev = 0});
    tower().refreshTower(0);
    EXPECT_EQ(tower().getTowerSceneVo(), nullptr);
    EXPECT_EQ(updates, 0);
}

TEST_F(TowerModelTest, AVipChangeGivesTheNewResetsAndTheDayGivesThemBack) {
    (void)net();
    EXPECT_EQ(test::deliver(state(0, 1, 1, 1)), 1u);
    auto& role = model::CharacterManager::getInstance().getBaseData();
    auto& bus = framework::Notifier::getInstance();
    role._vip_lv = 1;
    bus.dispatchCmd(CmdName::VIP_INFO_UPDATE, model::VipChange{.oldVipLev = 0});
    EXPECT_EQ(tower().getTowerSceneVo()->leftReset, 2);
    role._vip_lv = 2;  // the same limit
    bus.dispatchCmd(CmdName::VIP_INFO_UPDATE, model::VipChange{.oldVipLev = 1});
    EXPECT_EQ(tower().getTowerSceneVo()->leftReset, 2);
    // The one reset used: a level-up gives the new one.
    role._vip_lv = 0;
    EXPECT_EQ(test::deliver(state(1, 1, 1, 1)), 1u);
    EXPECT_EQ(tower().getTowerSceneVo()->leftReset, 0);
    role._vip_lv = 1;
    bus.dispatchCmd(CmdName::VIP_INFO_UPDATE, model::VipChange{.oldVipLev = 0});
    EXPECT_EQ(tower().getTowerSceneVo()->leftReset, 1);
    tower().refreshTower(0);
    EXPECT_EQ(tower().getTowerSceneVo()->leftReset, 2);
}

TEST_F(TowerModelTest, AResetStartsTheDifficultyAgainAndKeepsTheOthers) {
    auto reply = state(0, 2, 3, 1);
    for (int floor = 1; floor <= 3; ++floor) {
        auto* today = reply.add_today_lists();
        today->set_number(static_cast<std::uint32_t>(floor));
        today->set_id(0);
        today->set_grade(3);
    }
    reply.add_box_lists()->set_id(7);
    EXPECT_EQ(test::deliver(reply), 1u);
    pb::climbing_resetting_rsp reset;
    reset.set_ret(pb::msg_ret::success);
    reset.set_diff(2);
    EXPECT_EQ(test::deliver(reset), 2u) << "the reset and its showing";
    const auto& scene = *tower().getTowerSceneVo();
    EXPECT_EQ(scene.nowDungeonType, 2);
    EXPECT_EQ(scene.nowTier, 1);
    EXPECT_EQ(scene.leftReset, 0);
    // Difficulty 1 keeps its flags; difficulty 2 starts unwon.
    EXPECT_EQ(tower().towerTierListVo.at(1).isPass, 1);
    EXPECT_EQ(tower().towerTierListVo.at(1).isGet, 1);
    EXPECT_EQ(tower().getTowerTierVoById(1)->isPass, 0);
    // A floor stored by number goes to the climb's difficulty, now 2, and leaves difficulty 1's as it was.
    auto extra = tower().createTowerTierVo();
    extra.id = 3;
    extra.dungeonId = 203;
    tower().setTowerTierVo(extra);
    EXPECT_EQ(tower().towerTier2ListVo.at(3).dungeonId, 203);
    EXPECT_EQ(tower().towerTierListVo.at(3).dungeonId, 103);
    // A second reset back to 1 clears its flags and keeps its stars.
    reset.set_diff(1);
    EXPECT_EQ(test::deliver(reset), 2u);
    EXPECT_EQ(tower().getTowerTierVoById(1)->isPass, 0);
    EXPECT_EQ(tower().getTowerTierVoById(1)->isGet, 0);
    EXPECT_EQ(tower().getTowerTierVoById(1)->dungeonStarNum, 3);
}

// A reset is shown after its attached changes: a day's reset that comes with it gives back the resets left before
// the climb is redrawn. A refused reset redraws nothing.
TEST_F(TowerModelTest, AResetIsShownWithTheDaysResetThatCameWithIt) {
    framework::ComSender::getInstance().resetSteps().add(
        framework::ResetPlace::tower, "refreshTower",
        {listener, "tower", [](const pb::ext_info_global_reset& day) { tower().refreshTower(day.climbing_num()); }});
    EXPECT_EQ(test::deliver(state(1, 1, 2, 1)), 1u);
    std::vector<int> shown;
    framework::Notifier::getInstance().regist(
        TowerEvent::CB_UPDATE_SCENE,
        {listener, "left", [&shown](const bool&) { shown.push_back(tower().getTowerSceneVo()->leftReset); }});
    pb::climbing_resetting_rsp reset;
    reset.set_ret(pb::msg_ret::err_cfg_illegal);
    reset.set_diff(1);
    test::deliver(reset);
    EXPECT_TRUE(shown.empty());
    reset.set_ret(pb::msg_ret::success);
    auto& day = *reset.mutable_ext()->mutable_global_info();
    day.set_is_filled(1);
    day.set_climbing_num(0);
    test::deliver(reset);
    EXPECT_EQ(shown, std::vector<int>{1}) << "the day's one reset, shown with the climb started again";
}

TEST_F(TowerModelTest, ADoorReplyGoesToTheFloorAskedForAndASecondTapWaitsForIt) {
    EXPECT_EQ(test::deliver(state(0, 1, 3, 1)), 1u);
    net().requestPerpareTower(1);
    EXPECT_TRUE(net().isDoorPending());
    net().requestPerpareTower(2);  // not taken
    pb::climbing_door_click_rsp door;
    door.set_ret(pb::msg_ret::success);
    door.set_time(12345);
    door.mutable_first()->set_role_name("Tobin Reedwater");
    door.mutable_first()->set_role_fc(900);
    door.mutable_lowest()->set_role_name("");
    EXPECT_EQ(test::deliver(door), 1u);
    EXPECT_FALSE(net().isDoorPending());
    EXPECT_EQ(tower().getTowerTierVoById(1)->lastTime, 12345);
    EXPECT_EQ(tower().getTowerTierVoById(1)->firstPass->name, "Tobin Reedwater");
    EXPECT_EQ(tower().getTowerTierVoById(2)->lastTime, 0);
    EXPECT_FALSE(tower().getTowerTierVoById(2)->firstPass);
    // A refused door changes nothing and lets the next tap through.
    net().requestPerpareTower(2);
    pb::climbing_door_click_rsp refused;
    refused.set_ret(pb::msg_ret::err_dungeon_leapfrog);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_FALSE(net().isDoorPending());
    EXPECT_EQ(tower().getTowerTierVoById(2)->lastTime, 0);
    expectNoProblems = false;  // the preparation window has no row in a model test
}

TEST_F(TowerModelTest, AChestReplyMarksEveryFloorOfItsChestAndKeepsWhatItGave) {
    auto reply = state(0, 1, 3, 1);
    EXPECT_EQ(test::deliver(reply), 1u);
    pb::climbing_box_reward_rsp chest;
    chest.set_ret(pb::msg_ret::success);
    chest.set_box_id(7);
    chest.mutable_assets()->set_climbing_integral(130);
    auto* item = chest.add_items();
    item->set_base_id(40001);
    item->set_quantity(2);
    EXPECT_EQ(test::deliver(chest), 1u);
    EXPECT_EQ(tower().getTowerTierVoById(1)->isGet, 1);
    EXPECT_EQ(tower().getTowerTierVoById(3)->isGet, 1);
    EXPECT_EQ(tower().getTowerTierVoById(2)->isGet, 0);
    EXPECT_EQ(tower().getTowerBoxVoById(7)->baseId, 40001);
    EXPECT_EQ(tower().getTowerBoxVoById(7)->num, 2);
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData()._tower_point, 130);
    expectNoProblems = false;  // the chest window has no row in a model test
}

// The door and the chest pass their attached changes on before the window that they open; the chest redraws the
// climb first.
TEST_F(TowerModelTest, ADoorAndAChestApplyTheirAttachedChangesBeforeTheirWindowOpens) {
    EXPECT_EQ(test::deliver(state(0, 1, 3, 1)), 1u);
    test::HeardOrder order;
    order.hearChanges();
    order.hear(TowerEvent::CB_UPDATE_SCENE, "scene");
    order.hearWindow(CmdName::Tower_Scene_Perpare);
    order.hearWindow(CmdName::Tower_Scene_BoxPanel);
    struct Case {
        const char* name;
        std::function<std::size_t()> arrive;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a door",
         [] {
             net().requestPerpareTower(1);
             pb::climbing_door_click_rsp door;
             door.set_ret(pb::msg_ret::success);
             door.set_time(12345);
             return test::deliver(door);
         },
         {"changes", "open Tower_Scene_Perpare"}},
        {"a chest",
         [] {
             pb::climbing_box_reward_rsp chest;
             chest.set_ret(pb::msg_ret::success);
             chest.set_box_id(7);
             return test::deliver(chest);
         },
         {"scene", "changes", "open Tower_Scene_BoxPanel"}},
    };
    for (const auto& c : cases) {
        order.heard.clear();
        EXPECT_EQ(c.arrive(), 1u) << c.name;
        EXPECT_EQ(order.heard, c.heard) << c.name;
    }
}

}  // namespace
