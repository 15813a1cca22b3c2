// The resource dungeons' model: one dungeon's state as the server reports it (holder, guards by battle position,
// production), the all-dungeon list that it updates, refusals that change nothing, the plundered list's versions,
// the owned guards with their star rows and attributes, the placement and what it sends, star-ups, records and
// the album.

#include <gtest/gtest.h>

#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "model/core/AttrHelper.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleFixture.h"
#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::ResContendManager;
namespace S = model::ResContendEnum::STATUS;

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
    info.set_max_produce_time(28800);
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
    EXPECT_FALSE(data->canChangeOppo);    // only 1 allows a change
    EXPECT_EQ(data->maxFullTime, 28800);  // kept, though no window shows it
    // A guard's position badge is the icon's own: a dungeon's guards carry none.
    EXPECT_EQ(data->guards.begin()->second.rowPos, 0);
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

pb::res_dungeon_guard_info guardEntry(int baseId, int stars, int exp, int pos = 0) {
    pb::res_dungeon_guard_info entry;
    entry.set_base_id(baseId);
    entry.set_stars(stars);
    entry.set_exp(exp);
    entry.set_pos(pos);
    return entry;
}

// The owned guards of the sample table, 20000 at two stars placed at team slot 5 of the vault at level 3, and
// entries that the client cannot use: a type without template, a star count without star row, a placed guard that
// is not owned.
pb::res_dungeon_idle_guards_rsp guardList(int dunId = 90000) {
    pb::res_dungeon_idle_guards_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_base_id(dunId);
    reply.set_lev(3);
    *reply.add_all_guards() = guardEntry(20000, 2, 7);
    *reply.add_all_guards() = guardEntry(77777, 1, 0);
    *reply.add_all_guards() = guardEntry(20001, 9, 0);
    *reply.add_all_guards() = guardEntry(20002, 1, 0);
    *reply.add_guards() = guardEntry(20000, 0, 0, 5);
    *reply.add_guards() = guardEntry(20005, 0, 0, 6);
    return reply;
}

class ResContendGuardsTest : public ResContendManagerTest {
protected:
    void SetUp() override {
        ResContendManagerTest::SetUp();
        auto& bus = framework::Notifier::getInstance();
        bus.regist(CmdName::RES_CT_INIT_GUARD,
                   {owner, "init", [this](const model::ResContendInitGuard& init) { inits.push_back(init); }});
        bus.regist(CmdName::RES_CT_PUT_ON, {owner, "on", [this](const model::ResContendGuardMove& m) {
                                                puts.push_back({m.pos, m.guardId});
                                            }});
        bus.regist(CmdName::RES_CT_GET_OFF, {owner, "off", [this](const model::ResContendGuardMove& m) {
                                                 offs.push_back({m.pos, m.guardId});
                                             }});
        bus.regist(CmdName::RES_CT_RSP_UPGRADE_GUARD, {owner, "up", [this](const int& id) { upgraded.push_back(id); }});
    }
    void arrive(const pb::res_dungeon_idle_guards_rsp& reply) {
        ResContendManager::getInstance().reqAcquireGuard(reply.base_id());
        deliver(reply);
    }
    std::vector<model::ResContendInitGuard> inits;
    std::vector<std::pair<int, int>> puts, offs;
    std::vector<int> upgraded;
};

TEST_F(ResContendGuardsTest, StarRowsHoldTheNextStarsCostAndTheirOwnRatios) {
    auto& contend = ResContendManager::getInstance();
    contend.parseData();
    ASSERT_TRUE(contend.getUpgradeData(1));
    EXPECT_EQ(contend.getUpgradeData(1)->card, 5);  // rising from 1 to 2
    EXPECT_EQ(contend.getUpgradeData(1)->gold, 5000);
    EXPECT_DOUBLE_EQ(contend.getUpgradeData(1)->growRation1, 1.0);
    EXPECT_EQ(contend.getUpgradeData(5)->card, 40);  // the last row keeps its own
    EXPECT_DOUBLE_EQ(contend.getUpgradeData(2)->growRation1, 1.15);
    // Per cents come from the table's whole numbers: 11500 is 115, where the ratio times 100 would give 114.
    EXPECT_EQ(contend.growthPercent(2), 115);
    EXPECT_FALSE(contend.growthPercent(9));
    // The passives are read second, third, first; four resistances are in tenths.
    const auto* hound = contend.getGuardData(20000);
    ASSERT_TRUE(hound);
    EXPECT_EQ(hound->pas_skills, (std::vector<int>{800905, 0, 0}));
    EXPECT_DOUBLE_EQ(hound->attrData.at(model::AttrHelper::anti_burn), 100);
    EXPECT_DOUBLE_EQ(hound->attrData.at(model::AttrHelper::anti_stun), 100);
    EXPECT_DOUBLE_EQ(hound->isAttrData.at(model::AttrHelper::hp), 120);
}

TEST_F(ResContendGuardsTest, TheGuardListSkipsWhatItCannotUseAndAppliesTheRest) {
    auto& contend = ResContendManager::getInstance();
    arrive(guardList());
    // The type without template and the star count without row are left out; the others are owned.
    EXPECT_EQ(contend.getAcquireGuardIdList(), (std::vector<int>{20000, 20002}));
    const auto* hound = contend.getAcquireGuard(20000);
    ASSERT_TRUE(hound);
    EXPECT_EQ(hound->stars, 2);
    EXPECT_EQ(hound->currentExp, 7);
    EXPECT_EQ(hound->totalExp, 10);  // the cost of star 3
    EXPECT_EQ(hound->totalGold, 20000);
    // Card attributes: the base times the star ratio; flat attributes as they stand.
    EXPECT_DOUBLE_EQ(hound->attrData.at(model::AttrHelper::hp), 2300 * 1.15);
    EXPECT_DOUBLE_EQ(hound->attrData.at(model::AttrHelper::atk_speed), 55);
    EXPECT_EQ(contend.getGuardData(20000)->stars, 1);  // the template is untouched
    // The placed guard that is not owned is skipped; the owned one stands at battle position 1, with attributes
    // that grow with the vault's level: (2300 + 2300 x 2 x 0.05) x 1.15 + 2300 x 0.05 x 0.1.
    const auto* placement = contend.getPutOnGuards(90000);
    ASSERT_TRUE(placement);
    ASSERT_EQ(placement->size(), 1U);
    EXPECT_NEAR(placement->at(1).battleAttrData.at(model::AttrHelper::hp), 2921, 1e-9);
    EXPECT_GT(contend.getGuardFC(90000), 0);
    ASSERT_EQ(inits.size(), 1U);
    EXPECT_EQ(inits[0].dunLevel, 3);
    EXPECT_DOUBLE_EQ(inits[0].addAttr.at(model::AttrHelper::hp), 15);  // 500 per 10000 a level, three levels
    // The album of the owned types, and its sum.
    EXPECT_EQ(contend.getAcquireIsAttr().size(), 2U);
    ASSERT_TRUE(contend.getAllAcquireIsAttr());
    EXPECT_DOUBLE_EQ(contend.getAllAcquireIsAttr()->getData(model::AttrHelper::hp).value_or(0), 120);
    EXPECT_DOUBLE_EQ(contend.getAllAcquireIsAttr()->getData(model::AttrHelper::atk).value_or(0), 35);
    // Nothing changed since the list arrived: nothing is sent.
    sent.clear();
    contend.reqSetGuard(90000);
    EXPECT_TRUE(sentOf<pb::res_dungeon_assign_guards_req>().empty());
}

// The owned guards are emptied when they are asked for and filled by the reply; a list for no dungeon rebuilds them
// and the album but leaves every placement as it was, with no level bonus and no power.
TEST_F(ResContendGuardsTest, AGuardListForNoDungeonLeavesThePlacementsAlone) {
    auto& contend = ResContendManager::getInstance();
    arrive(guardList());
    EXPECT_EQ(contend.getAcquireGuardDict().size(), 2U);
    int powers = 0;
    framework::Notifier::getInstance().regist(CmdName::RES_CT_UPDATE_GUARD_FC,
                                              {owner, "power", [&powers](const int&) { ++powers; }});
    auto reply = guardList(0);
    reply.clear_guards();
    *reply.add_guards() = guardEntry(20002, 0, 0, 1);
    contend.reqAcquireGuard(0);
    EXPECT_TRUE(contend.getAcquireGuardDict().empty());
    deliver(reply);
    EXPECT_EQ(contend.getAcquireGuardDict().size(), 2U);
    EXPECT_TRUE(contend.getAcquireGuardDict().contains(20000));
    ASSERT_EQ(contend.getPutOnGuards(90000)->size(), 1U);
    EXPECT_EQ(contend.getPutOnGuards(90000)->at(1).baseId, 20000);
    EXPECT_EQ(contend.getPutOnGuards(0), nullptr);
    ASSERT_EQ(inits.size(), 2U);
    EXPECT_EQ(inits[1].dunId, 0);
    EXPECT_TRUE(inits[1].addAttr.empty());
    EXPECT_EQ(powers, 0);
    EXPECT_EQ(contend.getAcquireIsAttr().size(), 2U);
}

// A dungeon that the table gives no growth row holds its guards at their card attributes, with no level bonus; a
// type without album row adds nothing to the album, and the other types still do.
TEST_F(ResContendGuardsTest, ADungeonWithoutGrowthAndATypeWithoutAlbumAreLeftOut) {
    auto& contend = ResContendManager::getInstance();
    constexpr int kNoGrowth = 90999;
    auto reply = guardList(kNoGrowth);
    reply.clear_guards();
    *reply.add_guards() = guardEntry(20000, 0, 0, 5);
    arrive(reply);
    const auto* placement = contend.getPutOnGuards(kNoGrowth);
    ASSERT_TRUE(placement);
    ASSERT_EQ(placement->size(), 1U);
    EXPECT_DOUBLE_EQ(placement->at(1).battleAttrData.at(model::AttrHelper::hp), 2300 * 1.15);
    ASSERT_EQ(inits.size(), 1U);
    for (const auto& [flag, percent] : inits[0].addAttr)
        EXPECT_EQ(percent, 0) << flag;
    contend.initIllustrateAttr({20000, 77777});
    EXPECT_EQ(contend.getAcquireIsAttr().size(), 1U);
    ASSERT_TRUE(contend.getAllAcquireIsAttr());
    EXPECT_DOUBLE_EQ(contend.getAllAcquireIsAttr()->getData(model::AttrHelper::hp).value_or(0), 120);
}

// An accepted placement says so before its attached changes are applied, and tells the windows after them; a
// refused one shows its code's text and applies nothing.
TEST_F(ResContendGuardsTest, APlacementsToastComesBeforeItsAttachedChangesAndItsEventAfter) {
    auto& contend = ResContendManager::getInstance();
    auto list = guardList();
    list.clear_guards();
    arrive(list);
    HeardOrder order;
    order.hearChanges();
    order.hearToasts();
    order.hear(CmdName::RES_CT_UPDATE_PUTON_GUARD, std::string(CmdName::RES_CT_UPDATE_PUTON_GUARD.name));
    pb::res_dungeon_assign_guards_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_base_id(90000);
    contend.reqUpdateGuard(90000, 20000, model::ResContendEnum::PUT_ON);
    contend.reqSetGuard(90000);
    EXPECT_EQ(deliver(reply), 1U);
    EXPECT_EQ(order.words(), (std::vector<std::string>{"toast Guard Set", "changes",
                                                       std::string(CmdName::RES_CT_UPDATE_PUTON_GUARD.name)}));

    reply.set_ret(pb::msg_ret::err_illegal_target);
    contend.reqUpdateGuard(90000, 20002, model::ResContendEnum::PUT_ON);
    contend.reqSetGuard(90000);
    framework::Alert::getInstance().setText("");
    EXPECT_EQ(deliver(reply), 1U);
    const auto heard = order.words();
    ASSERT_EQ(heard.size(), 4U);
    EXPECT_EQ(heard.back(), "toast " + framework::Helper::getErrStr(pb::msg_ret::err_illegal_target));
}

TEST_F(ResContendGuardsTest, ASeventhGuardTakesTheFirstPositionAndTheEditIsSentOnce) {
    auto& contend = ResContendManager::getInstance();
    auto reply = guardList();
    reply.clear_guards();
    arrive(reply);
    for (int n = 0; n < 6; ++n)
        contend.reqUpdateGuard(90000, n % 2 == 0 ? 20000 : 20002, model::ResContendEnum::PUT_ON);
    EXPECT_EQ(puts.front(), (std::pair{1, 20000}));  // the front row first
    EXPECT_TRUE(offs.empty());
    // All six taken: the seventh displaces the guard of position 1; another of its type still stands.
    contend.reqUpdateGuard(90000, 20002, model::ResContendEnum::PUT_ON);
    EXPECT_EQ(offs, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(puts.back(), (std::pair{1, 20002}));
    // Off a position whose type stands elsewhere: 0; the last of a type: its id. Nothing for an empty place.
    contend.reqUpdateGuard(90000, 3, model::ResContendEnum::GET_OFF);
    contend.reqUpdateGuard(90000, 5, model::ResContendEnum::GET_OFF);
    EXPECT_EQ(offs.back(), (std::pair{5, 20000}));
    contend.reqUpdateGuard(90000, 5, model::ResContendEnum::GET_OFF);
    contend.reqUpdateGuard(90000, 20001, model::ResContendEnum::PUT_ON);  // not owned
    EXPECT_EQ(offs.size(), 3U);
    sent.clear();
    contend.reqSetGuard(90000);
    contend.reqSetGuard(90000);
    const auto requests = sentOf<pb::res_dungeon_assign_guards_req>();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].guards_size(), 4);
    for (const auto& guard : requests[0].guards())
        EXPECT_NE(guard.pos(), 1);  // team slot 1 is battle position 5, emptied
}

TEST_F(ResContendGuardsTest, AStarUpOfAnUnownedGuardAppliesItsAssetsAndOpensNothing) {
    auto& contend = ResContendManager::getInstance();
    arrive(guardList());
    pb::res_dungeon_upgrade_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    *reply.mutable_guard() = guardEntry(20004, 2, 0);
    reply.mutable_assets()->set_coin(777);
    contend.reqUpgradeGuard(20004);
    deliver(reply);
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), 777);
    EXPECT_TRUE(upgraded.empty());
    EXPECT_TRUE(toasts.empty());  // no window was asked for
    // An owned guard rises; its placed attributes wait for the next list.
    *reply.mutable_guard() = guardEntry(20000, 3, 1);
    const double placedHp = contend.getPutOnGuards(90000)->at(1).battleAttrData.at(model::AttrHelper::hp);
    contend.reqUpgradeGuard(20000);
    deliver(reply);
    EXPECT_EQ(upgraded, std::vector<int>{20000});
    EXPECT_EQ(contend.getAcquireGuard(20000)->stars, 3);
    EXPECT_EQ(contend.getAcquireGuard(20000)->totalExp, 20);
    EXPECT_DOUBLE_EQ(contend.getAcquireGuard(20000)->attrData.at(model::AttrHelper::hp), 2300 * 1.35);
    EXPECT_DOUBLE_EQ(contend.getPutOnGuards(90000)->at(1).battleAttrData.at(model::AttrHelper::hp), placedHp);
}

TEST_F(ResContendGuardsTest, RecordsOfLostBattlesCarryANegativeAmount) {
    auto& contend = ResContendManager::getInstance();
    EXPECT_FALSE(contend.getRecordList());
    pb::res_dungeon_combat_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    for (const auto& [side, won] : {std::pair{0, 0}, std::pair{1, 1}}) {
        auto& combat = *reply.add_combats();
        combat.set_side(static_cast<std::uint32_t>(side));
        combat.set_combat_result(won);
        combat.set_res(120);
        combat.set_record_key("k" + std::to_string(side));
        combat.mutable_target()->set_name("Mira");
        combat.set_dun_base_id(90000);
    }
    contend.reqRecord(90000);
    deliver(reply);
    ASSERT_TRUE(contend.getRecordList());
    ASSERT_EQ(contend.getRecordList()->size(), 2U);
    EXPECT_EQ((*contend.getRecordList())[0].res, -120);
    EXPECT_EQ((*contend.getRecordList())[1].res, 120);
    EXPECT_EQ((*contend.getRecordList())[1].target.role_name, "Mira");
}

TEST_F(ResContendGuardsTest, AnEmptyListOfNewGuardsOpensNothing) {
    ResContendManager::getInstance().addNewGuardIds({});
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace test
