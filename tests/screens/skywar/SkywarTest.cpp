// The sky war's model in the real client against the stand-in server, though nothing in the town opens it yet:
// its configuration read once with its reward texts, each of its six replies applied, a match found with its
// opponent, refusals shown, and the open-time check that stays silent while the feature is shut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Notifier.h"
#include "model/role/RoleKeys.h"
#include "model/skywar/SkywarConstants.h"
#include "model/skywar/SkywarKeys.h"
#include "model/skywar/SkywarManager.h"
#include "protocol/error_code.pb.h"
#include "screens/common/RegistrationOwner.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/OpenWindows.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "tables/ziv_sky_battle_data.pb.h"

namespace {

using model::SkywarManager;
namespace SC = model::SkywarConstants;

TEST(Skywar, EachReplyAppliesAndAMatchIsFound) {
    test::Player player;
    ASSERT_TRUE(test::signIn(player));
    auto& war = SkywarManager::getInstance();
    auto& owner = screens::RegistrationOwner::getInstance();
    auto& bus = framework::Notifier::getInstance();
    std::vector<std::string> heard;
    bus.regist(CmdName::Skywar_Base_Update, {owner, "t", [&] { heard.push_back("base"); }});
    bus.regist(CmdName::Skywar_Rank_Update,
               {owner, "t", [&](const int& kind) { heard.push_back("rank " + std::to_string(kind)); }});
    bus.regist(CmdName::Skywar_Signup_Update, {owner, "t", [&] { heard.push_back("signup"); }});
    bus.regist(CmdName::Skywar_Cancel_Match, {owner, "t", [&] { heard.push_back("cancel"); }});
    bus.regist(CmdName::Skywar_Match_Success, {owner, "t", [&](const bool&) { heard.push_back("matched"); }});
    bus.regist(CmdName::SKYWAR_REWARD_SUCCESS,
               {owner, "t", [&](const int& kind) { heard.push_back("reward " + std::to_string(kind)); }});

    // The configuration: sections with consecutive ids over the six groups, rewards parsed to items.
    war.readSkywarData();
    const auto& sections = war.getRewardDataList();
    ASSERT_GE(sections.size(), 7U);
    for (std::size_t i = 1; i < sections.size(); ++i)
        EXPECT_EQ(sections[i].section, sections[i - 1].section + 1);
    EXPECT_EQ(sections.back().sectionGroup, SC::KING);
    ASSERT_TRUE(war.getPeriodRewardData(1) && war.getPeriodRewardData(1)->rewards);
    EXPECT_EQ(war.getPeriodRewardData(1)->rewards->size(), 2U);
    EXPECT_FALSE(war.getFinalRewardData(0)->rewards) << "an empty text has no list";
    EXPECT_EQ(war.getSectionRewardData(99), nullptr);
    // A piece naming no item, and an empty piece, are left out; the pieces after them stay.
    const auto parsed = SkywarManager::parseRewards("40001,2;;99999,1;40003,4");
    ASSERT_EQ(parsed.size(), 2U);
    EXPECT_EQ(parsed[1].second, 4);
    EXPECT_EQ(SC::SECTION_TITLE(SC::KING), "最强王者");
    EXPECT_EQ(SC::ICON_RES(7), SC::ICON_RES(SC::SECTION_NONE));

    // The standing and the season.
    war.sendSkywarInfoReq();
    ASSERT_TRUE(player.waitFor([&] { return !heard.empty(); }, "the standing"));
    EXPECT_EQ(heard.back(), "base");
    EXPECT_EQ(war.role_info.max_match_num, 10);
    EXPECT_EQ(war.role_info.section_id, 1) << "the first section from no points";
    EXPECT_GT(war.sess_info.end_time, war.sess_info.beg_time);
    EXPECT_GT(war.joinLeftTime, 0);

    // Both rank lists, each reply passing its own kind on.
    for (const int kind : {SC::RANK_CURRENT, SC::RANK_CROSS}) {
        player.advance(0.2);
        war.sendRankInfoReq(kind);
        ASSERT_TRUE(player.waitFor([&] { return heard.back() == "rank " + std::to_string(kind); }, "a rank list"));
    }

    // Matching: the signup, a poll that finds the opponent, and the cancel that has nothing left to cancel.
    player.advance(0.2);
    war.sendSignupReq();
    ASSERT_TRUE(player.waitFor([&] { return heard.back() == "signup"; }, "the signup"));
    EXPECT_EQ(war.count_time, 5);
    player.advance(0.2);
    war.sendMatchResultReq();
    ASSERT_TRUE(player.waitFor([&] { return heard.back() == "matched"; }, "the match"));
    ASSERT_TRUE(war.getMatchTarget());
    EXPECT_FALSE(war.getMatchTarget()->roleInfo->heros.empty());
    EXPECT_FALSE(war.getMatchTarget()->roleInfo->role_name.empty());
    player.advance(0.2);
    war.sendCancelMatchReq();
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Comm_MsgBox"); }, "the failed cancel's box"));
    EXPECT_EQ(heard.back(), "matched") << "a failed cancel raises nothing";
    framework::WindowCtrl::getInstance().close("Comm_MsgBox");

    // A refused signup shows its box and leaves matching.
    player.advance(0.5);
    player.server().controls().refuseNext(pb::msg_ret::failed);
    war.sendSignupReq();
    ASSERT_TRUE(player.waitFor([&] { return heard.back() == "cancel"; }, "the refused signup"));
    EXPECT_TRUE(test::isOpen("Comm_MsgBox"));
    framework::WindowCtrl::getInstance().close("Comm_MsgBox");

    // The daily reward is claimed once.
    player.advance(0.5);
    war.reqPickReward(SC::REWARD_DAY);
    ASSERT_TRUE(player.waitFor([&] { return heard.back() == "reward 1"; }, "the daily reward"));
    EXPECT_TRUE(player.waitFor("领取奖励成功！", 2));

    // The open-time check stays silent while the feature's gate is shut.
    int icons = 0;
    bus.regist(CmdName::MAIN_SHOW_NEWS_ICON, {owner, "t", [&](const std::string&) { ++icons; }});
    war.setOpenTime({{0, 4102444800}});
    war.checkValidOpenTime();
    EXPECT_EQ(icons, 0);
}

}  // namespace
