// The resource dungeons' model: one dungeon's state as the server reports it (holder, guards by battle position,
// production), the all-dungeon list that it updates, refusals that change nothing, and the plundered list's
// versions.

#include <gtest/gtest.h>

#include "bridge/Global.h"
#include "framework/Notifier.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/RoleFixture.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"

namespace test {
namespace {

using model::ResContendManager;
namespace S = model::ResContendEnum::STATUS;

template <class Reply>
void deliver(const Reply& reply) {
    for (const auto& handler : bridge::Global::getInstance().registry().networkHandlers(pb::commandOf<Reply>()))
        handler(reply.SerializeAsString());
}

// The sample guard type 20001 has a template; 77777 has none.
pb::res_dungeon_info heldByAnother(int baseId) {
    pb::res_dungeon_info info;
    info.set_id(baseId);
    info.set_base_id(baseId);
    info.set_lev(4);
    info.set_status(S::ENEMY);
    info.mutable_owner_id()->set_uin(42);
    info.mutable_owner_id()->set_channel_id(1);
    info.mutable_owner_id()->set_zone_id(3);
    info.set_owner_name("Mira");
    info.set_owner_lev(12);
    info.set_rob_reward(5760);
    info.set_produce_rate(3600);
    info.set_can_change_dun(2);
    for (const auto& [guard, slot] : {std::pair{20001, 1}, std::pair{77777, 2}, std::pair{20001, 6}}) {
        auto& entry = *info.add_guards();
        entry.set_id(guard * 10 + slot);
        entry.set_base_id(guard);
        entry.set_stars(2);
        entry.set_pos(slot);
    }
    return info;
}

class ResContendManagerTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        auto& bus = framework::Notifier::getInstance();
        bus.regist(CmdName::RES_CT_RSP_DUNGEON_DATA,
                   {owner, "one", [this](const model::ResDungeonData& data) { shown.push_back(data.baseId); }});
        bus.regist(CmdName::RES_CT_RSP_ALL_DUNGEON, {owner, "all", [this] { ++listed; }});
        bus.regist(CmdName::RES_CT_UPDATE_GATHER, {owner, "gather", [this] { ++gathered; }});
        bus.regist(CmdName::RES_CT_UPDATE_GREEN, {owner, "green", [this] { ++green; }});
    }
    std::vector<int> shown;
    int listed = 0;
    int gathered = 0;
    int green = 0;
};

TEST_F(ResContendManagerTest, ADungeonsStateFilesItsGuardsByBattlePositionAndReplacesItsListEntry) {
    auto& contend = ResContendManager::getInstance();
    contend.reqAllBrifeInfo();
    pb::res_dungeon_all_info_rsp all;
    all.set_ret(pb::msg_ret::success);
    all.add_dun_infos()->set_base_id(90000);
    all.add_dun_infos()->set_base_id(90001);
    deliver(all);
    ASSERT_EQ(contend.getAllDungeonInfoList().size(), 2U);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(contend.getAllDungeonInfoList()[0].ownerId.uin, 0);

    contend.reqDungeonInfo(90001);
    ASSERT_FALSE(sent.empty());
    pb::res_dungeon_info_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    *reply.mutable_dun_info() = heldByAnother(90001);
    deliver(reply);
    EXPECT_EQ(shown, std::vector<int>{90001});
    EXPECT_EQ(listed, 2);
    const auto* data = contend.getDungeonInfo(90001);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->level, 4);
    EXPECT_EQ(data->ownerId.uin, 42);
    EXPECT_EQ(data->ownerId.zone_id, 3);
    EXPECT_EQ(data->numContendRes, 5760);
    EXPECT_FALSE(data->canChangeOppo);  // only 1 allows a change
    // Team slot 1 is the back row (battle position 5), slot 6 the front row (position 2); the guard without a
    // template is left out.
    ASSERT_EQ(data->guards.size(), 2U);
    EXPECT_EQ(data->guards.at(5).baseId, 20001);
    EXPECT_EQ(data->guards.at(5).stars, 2);
    EXPECT_EQ(data->guards.at(2).id, 200016);
    // The template keeps its own stars.
    EXPECT_NE(contend.getGuardData(20001)->stars, 2);
    ASSERT_EQ(contend.getAllDungeonInfoList().size(), 2U);
    EXPECT_EQ(contend.getAllDungeonInfoList()[1].ownerName, "Mira");

    // A dungeon outside the list is kept, but the list does not grow.
    reply.mutable_dun_info()->set_base_id(90002);
    contend.reqDungeonInfo(90002);
    deliver(reply);
    EXPECT_NE(contend.getDungeonInfo(90002), nullptr);
    EXPECT_EQ(contend.getAllDungeonInfoList().size(), 2U);
}

TEST_F(ResContendManagerTest, ARefusedGatherShowsItsTextAndChangesNothing) {
    auto& contend = ResContendManager::getInstance();
    contend.reqGatherRes(90000);
    pb::res_dungeon_pick_rsp refused;
    refused.set_ret(pb::msg_ret::err_illegal_target);
    *refused.mutable_dun_info() = heldByAnother(90000);
    deliver(refused);
    EXPECT_EQ(toasts.size(), 1U);
    EXPECT_EQ(contend.getDungeonInfo(90000), nullptr);
    EXPECT_EQ(gathered, 0);
    EXPECT_TRUE(shown.empty());
    // The handler left with its reply: a second reply finds nobody waiting.
    refused.set_ret(pb::msg_ret::success);
    deliver(refused);
    EXPECT_EQ(gathered, 0);

    contend.reqGatherRes(90000);
    deliver(refused);
    EXPECT_EQ(gathered, 1);
    EXPECT_EQ(shown, std::vector<int>{90000});
}

TEST_F(ResContendManagerTest, EachPlunderedListCarriesANewVersion) {
    auto& contend = ResContendManager::getInstance();
    contend.setBeRobResDun({90000});
    ASSERT_TRUE(contend.getBeRobIds().has_value());
    const int version = contend.getBeRobIds()->front().first;
    contend.setBeRobResDun({});
    EXPECT_TRUE(contend.getBeRobIds()->empty());
    contend.setBeRobResDun({90000, 90001});
    EXPECT_EQ(*contend.getBeRobIds(), (std::vector<std::pair<int, int>>{{version + 2, 90000}, {version + 2, 90001}}));
    EXPECT_EQ(green, 3);
}

}  // namespace
}  // namespace test
