/*
 * Checks how the login snapshot, role_info_rsp, fills the player's record, and what happens when
 * the server refuses it. The tests call requireRoleInfo, deliver a reply, and then read the
 * CharacterManager's base, asset and team data. Other models join in through two lists of ordered
 * steps, one for the whole snapshot and one nested inside its base info, and RSP_GET_ROLE_INFO is
 * raised after both. Order matters because later steps read what earlier ones stored.
 */
#include <gtest/gtest.h>

#include "RoleFixture.h"
#include "bridge/Global.h"
#include "framework/Notifier.h"
#include "model/core/LoginKeys.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::CharacterManager;

class RoleSnapshotTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        framework::Notifier::getInstance().regist(
            LoginEvent::SHOW_MSGBOX, {owner, "box", [this](const model::LoginMsgBox& b) { boxes.push_back(b); }});
    }
    // A successful snapshot with the least the tests need. It is built anew on each call, so a
    // test can change its copy, as the red dot test does, without touching another's.
    pb::role_info_rsp reply() const {
        pb::role_info_rsp rsp;
        rsp.set_ret(pb::msg_ret::success);
        rsp.mutable_system_info()->set_time(static_cast<std::int32_t>(now()));
        // The last energy step lies 100 seconds in the past, which shifts the expected time of the
        // full-energy notice by the same amount.
        rsp.mutable_physical_info()->set_last_time(static_cast<std::int32_t>(now() - 100));
        auto& base = *rsp.mutable_base_info();
        base.mutable_base()->set_name("Mira");
        base.mutable_base()->set_sex(0);
        base.set_s_sex(1);
        base.set_s_name(1);
        base.mutable_vip()->set_lev(1);
        base.mutable_vip()->set_exp(150);
        base.mutable_team_base()->set_lev(3);
        base.mutable_assets()->set_physical(50);
        base.add_activate()->set_activate_id(10004);
        return rsp;
    }
    std::vector<model::LoginMsgBox> boxes;
};

TEST_F(RoleSnapshotTest, ARefusedSnapshotShowsTheAccountBoxAndStillOpensTheSender) {
    struct Case {
        int code;
        std::string text;
    };
    // A known code has its own text; a code without one, here -1, is put into a general message as
    // a number.
    const Case cases[] = {
        {pb::msg_ret::err_zone_role_no_login,
         "Due to account abnormalities, it has been frozen. \n Contact customer service if you have any question."},
        {-1, "Account abnormality: -1\n Please contact the Customer Service if there is any problem."},
    };
    CharacterManager::getInstance().requireRoleInfo();
    for (const auto& c : cases) {
        pb::role_info_rsp refused;
        refused.set_ret(c.code);
        EXPECT_EQ(test::deliver(refused), 1u);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().box.txt, c.text);
        EXPECT_EQ(boxes.back().box.okBtnName, "Exit");
        EXPECT_FALSE(boxes.back().is_double_btn);
    }
    // A refusal still sets the game-start flag, although the team level stays at 0 because nothing
    // was stored.
    EXPECT_TRUE(CharacterManager::getInstance().isGameStart());
    EXPECT_EQ(CharacterManager::getInstance().getTeamData().getLev(), 0) << "no model was filled";
}

// The expected order shows the nesting: the base info steps run between the snapshot's
// physicalGetTime and backPack places. The reward step reads the energy while it runs, so
// "afterAssets 50" proves that the assets were already stored by then.
TEST_F(RoleSnapshotTest, TheSnapshotFillsTheRecordInOrderAndIsAskedOnce) {
    std::vector<std::string> order;
    auto& manager = CharacterManager::getInstance();
    // Declared out of order: they run in the order of their places, among the role's own steps.
    manager.snapshotSteps().add(model::SnapshotPlace::backPack, "bag",
                                {owner, "bag", [&](const pb::role_info_rsp&) { order.push_back("models"); }});
    manager.baseInfoSteps().add(
        model::BaseInfoPlace::reward, "reward",
        {owner, "reward", [&](const pb::role_info_base&) {
             order.push_back("afterAssets " + std::to_string(manager.getAssetData().getPhysical()));
         }});
    manager.baseInfoSteps().add(model::BaseInfoPlace::chatTips, "chat",
                                {owner, "chat", [&](const pb::role_info_base&) { order.push_back("beforeTips"); }});
    manager.snapshotSteps().add(model::SnapshotPlace::physicalGetTime, "first",
                                {owner, "first", [&](const pb::role_info_rsp&) { order.push_back("first"); }});
    framework::Notifier::getInstance().regist(CmdName::RSP_GET_ROLE_INFO,
                                              {owner, "got", [&] { order.push_back("got"); }});

    manager.requireRoleInfo();
    EXPECT_EQ(test::deliver(reply()), 1u);
    // Asked again after the snapshot has arrived, the manager sends nothing more, so the count of
    // requests stays at 1.
    manager.requireRoleInfo();
    EXPECT_EQ(sentOf<pb::role_info_req>().size(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "beforeTips", "afterAssets 50", "models", "got"}));

    const auto& base = manager.getBaseData();
    EXPECT_EQ(base.getName(), "Mira");
    EXPECT_EQ(base.getVipLv(), 1);
    EXPECT_EQ(base.getActivateList(), std::vector<int>{10004});
    // Level 3 decides the notice time below: 64 - 50 = 14 points are missing at 360 seconds each,
    // 5040 seconds from the last step, which is 4940 seconds from now.
    EXPECT_EQ(manager.getTeamData().getLev(), 3);
    // The team level was in place before the assets: the full-energy notice counts to level 3's maximum of 64.
    EXPECT_EQ(bridge::Global::getInstance().notices().nextAt(model::TipsNameList::FULL_PHYS_TIPS),
              now() - 100 + 14 * 360);
}

// In the tip list 0 means a dot is shown and 1 means none. login_buy_coin alone is read the other
// way round here, so the same 1 that hides the chat dot shows this one.
TEST_F(RoleSnapshotTest, RedDotsShowOnZeroExceptTheGoldPurchaseDot) {
    auto rsp = reply();
    auto& green = *rsp.mutable_base_info()->mutable_green();
    green.set_activitie_is_charge(2);
    green.set_login_buy_coin(1);
    green.set_vip_gift(0);
    CharacterManager::getInstance().requireRoleInfo();
    EXPECT_EQ(test::deliver(rsp), 1u);
    const auto& base = CharacterManager::getInstance().getBaseData();
    const auto& tips = base.getNewsTipList();
    EXPECT_EQ(tips.at("chat"), 1) << "no unread chat: no dot";
    EXPECT_EQ(tips.at("first_charge"), 1);
    EXPECT_EQ(base.getShowIconList().at("first_charge"), 1) << "the reward taken hides the icon too";
    EXPECT_EQ(tips.at("login_buy_coin"), 1) << "1 shows this one dot";
    EXPECT_EQ(tips.at("vip"), 0);
    // The reply sets three of the green fields, yet the list has seven entries: dots that were not
    // sent get a value too.
    EXPECT_EQ(tips.size(), 7u);
}

}  // namespace
}  // namespace test
