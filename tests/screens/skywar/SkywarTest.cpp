// The sky war's model in the real client against the stand-in server, though nothing in the town opens it yet:
// its configuration read once with its reward texts, each of its six replies applied, a match found with its
// opponent, refusals shown, and the open-time check that stays silent while the feature is shut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/skywar/SkywarConstants.h"
#include "model/skywar/SkywarKeys.h"
#include "model/skywar/SkywarManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/sky_battle.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/skywar/SkywarDivisionView.h"
#include "screens/skywar/SkywarRankView.h"
#include "screens/skywar/SkywarSeasonReward.h"
#include "screens/skywar/SkywarSeasonView.h"
#include "screens/skywar/SkywarSectionIcon.h"
#include "screens/skywar/SkywarView.h"
#include "screens/skywar/SkywarWinerReward.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/OpenWindows.h"
#include "support/Player.h"
#include "support/Replies.h"
#include "support/SignIn.h"
#include "tables/ziv_sky_battle_data.pb.h"
#include "widgets/HeadIcon.h"

namespace {

using model::SkywarManager;
namespace SC = model::SkywarConstants;

// The span that a widget covers across the screen.
std::pair<float, float> skywarSpan(const engine::Node& node) {
    const auto left = node.convertToWorldSpace({0, 0});
    const auto right = node.convertToWorldSpace({node.contentSize().width, 0});
    return {left.x, right.x};
}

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

    // No reply applies the changes that it carries, which the server keeps for the next reply of another kind: the
    // arena's news on a cancel's answer lights no dot.
    pb::sky_battle_cancel_matching_rsp carried;
    carried.set_ret(0);
    carried.mutable_ext()->mutable_notify_info()->set_is_filled(1);
    carried.mutable_ext()->mutable_notify_info()->set_arena_reduce(1);
    player.advance(0.2);
    war.sendCancelMatchReq();
    EXPECT_EQ(test::deliver(carried), 1U);
    EXPECT_EQ(heard.back(), "cancel");
    const auto& tips = model::CharacterManager::getInstance().getBaseData().getNewsTipList();
    const auto arena = tips.find("arena");
    EXPECT_TRUE(arena == tips.end() || arena->second != 0);

    // The open-time check stays silent while the feature's gate is shut.
    int icons = 0;
    bus.regist(CmdName::MAIN_SHOW_NEWS_ICON, {owner, "t", [&](const std::string&) { ++icons; }});
    war.setOpenTime({{0, 4102444800}});
    war.checkValidOpenTime();
    EXPECT_EQ(icons, 0);
}

// The sky war's windows, under the rows of its registration, which the game's boot leaves out: the main window drawn
// from the replies, the matching road to a match found, its five-second countdown, a claimed reward, and the
// emblem of a section of each kind.
TEST(Skywar, TheMainWindowMatchesAndTheMatchFoundWindowCountsDown) {
    test::Player player;
    ASSERT_TRUE(test::signIn(player));
    constexpr auto kView = CmdName::Skywar_View;
    constexpr auto kMatch = CmdName::Skywar_Match_View;
    screens::registerSkywar({.clock = player.clock()});
    auto& windows = framework::WindowCtrl::getInstance();
    auto& war = SkywarManager::getInstance();
    windows.open(kView);
    ASSERT_TRUE(player.waitFor([&] { return war.role_info.max_match_num > 0; }, "the standing"));
    player.advance(1);
    const auto view = std::dynamic_pointer_cast<screens::SkywarView>(windows.cachedWin(kView.name));
    ASSERT_TRUE(view);
    EXPECT_EQ(test::labelOf(kView.name, "remain_num_label"), "10/10");
    EXPECT_EQ(test::labelOf(kView.name, "mark_label"), "0");
    const auto* first = war.getSectionRewardData(1);
    const auto* second = war.getSectionRewardData(2);
    EXPECT_EQ(test::labelOf(kView.name, "next_mark_label"), std::to_string(second->score - first->score));
    EXPECT_TRUE(view->sectionIcon().digits()->isVisible()) << "a bronze section shows its level";
    EXPECT_GT(view->phaseCountdown(), 0);
    player.screenshot("Skywar_View");

    // At the last section the bar stands full with no points needed; a section that the table lacks shows none:
    // the emblem of no section, without digits, and an empty bar.
    const auto standing = war.role_info;
    const auto& last = war.getRewardDataList().back();
    war.role_info.section_id = last.section;
    war.role_info.mark = last.score + 40;
    view->changeContent();
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::LoadingBar>(test::in(kView.name, "score_progress_bar"))->percent(),
              100);
    EXPECT_EQ(test::labelOf(kView.name, "next_mark_label"), "0");
    war.role_info.section_id = 99;
    view->changeContent();
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::LoadingBar>(test::in(kView.name, "score_progress_bar"))->percent(),
              0);
    EXPECT_FALSE(view->sectionIcon().digits() && view->sectionIcon().digits()->isVisible());
    war.role_info = standing;
    view->changeContent();

    // The next section's rewards fold out and back.
    ASSERT_TRUE(player.tap("next_reward_btn"));
    EXPECT_TRUE(test::in(kView.name, "next_reward_panel")->isVisible());
    EXPECT_EQ(test::labelOf(kView.name, "day_coin_num_next_label"), std::to_string(second->dayGold));
    player.screenshot("Skywar_View_next_rewards");
    ASSERT_TRUE(player.tap("next_reward_btn"));
    EXPECT_FALSE(test::in(kView.name, "next_reward_panel")->isVisible());

    // The daily reward: claimed, its button disabled, the weekly one still open.
    player.advance(1);
    ASSERT_TRUE(player.tap("day_reward_btn"));
    ASSERT_TRUE(player.waitFor(
        [&] {
            return !std::dynamic_pointer_cast<engine::ui::Button>(test::in(kView.name, "day_reward_btn"))->isEnabled();
        },
        "the claimed reward"));
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::ui::Button>(test::in(kView.name, "week_reward_btn"))->isEnabled());

    // A refused signup shows its box over the window, which goes back to idle; the claim's toast has gone by then.
    // The server's own reason, one that fits a window that shows nothing wrong with the player's side.
    player.advance(3);
    player.server().controls().refuseNext(pb::msg_ret::err_system_maintain);
    ASSERT_TRUE(player.tap("search_enemy_btn"));
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Comm_MsgBox"); }, "the refused signup's box"));
    EXPECT_EQ(view->isMatching(), 0);
    EXPECT_TRUE(test::in(kView.name, "search_enemy_btn")->isVisible());
    player.advance(0.5);
    player.screenshot("Skywar_View_signup_refused");
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([] { return !test::isOpen("Comm_MsgBox"); }, "the box closed"));
    player.advance(0.5);

    // Matching: the clock runs, the poll goes out after 5 s and finds an opponent.
    ASSERT_TRUE(player.tap("search_enemy_btn"));
    EXPECT_EQ(view->isMatching(), 1);
    ASSERT_TRUE(player.waitFor([&] { return test::in(kView.name, "image_match_time")->isDrawn(); }, "the clock"));
    player.advance(2);
    EXPECT_GE(view->matchTime(), 2);
    player.screenshot("Skywar_View_matching");
    ASSERT_TRUE(player.waitFor([&] { return test::isOpen(kMatch.name); }, "the match found", 8));
    EXPECT_EQ(view->isMatching(), 0) << "back to idle";
    const auto match = std::dynamic_pointer_cast<screens::SkywarMatchView>(windows.cachedWin(kMatch.name));
    EXPECT_EQ(test::labelOf(kMatch.name, "label_countdown"), "5秒后进入战斗");
    EXPECT_EQ(test::labelOf(kMatch.name, "label_name"), war.getMatchTarget()->roleInfo->role_name);
    const auto face = std::dynamic_pointer_cast<widgets::HeadIcon>([&]() -> engine::NodePtr {
        for (const auto& child : match->uiLayer->children().front()->children())
            if (std::dynamic_pointer_cast<widgets::HeadIcon>(child)) return child;
        return nullptr;
    }());
    ASSERT_TRUE(face);
    EXPECT_EQ(face->face_id, war.getMatchTarget()->roleInfo->face_id) << "the opponent's face on his card";
    // Every battle position shows its frame, those without a hero too.
    const auto heroRow = test::in(kMatch.name, "panel_hero_icon");
    for (int k = 1; k <= 6; ++k) {
        const auto frame = heroRow->find("hero_frame_" + std::to_string(k));
        ASSERT_TRUE(frame) << k;
        EXPECT_TRUE(frame->isVisible()) << k;
    }
    player.advance(0.5);
    player.screenshot("Skywar_Match_View");
    player.advance(2);
    EXPECT_EQ(test::labelOf(kMatch.name, "label_countdown"), "3秒后进入战斗");
    ASSERT_TRUE(player.waitFor([&] { return !test::isOpen(kMatch.name); }, "the countdown's end", 5));
    ASSERT_TRUE(player.waitFor([] { return model::BattleManager::getInstance().isBattle(); }, "the battle", 10))
        << "the countdown's end starts the battle against the opponent";

    // The emblem: no digits for a section of level 0, those of the group for another.
    screens::SkywarSectionIcon icon;
    icon.setBaseWidget(engine::ui::ImageView::create(), screens::SkywarSectionIcon::Component::ImageView);
    icon.setRewardData(&war.getRewardDataList().back());
    EXPECT_FALSE(icon.digits()->isVisible()) << "the king's section has no level";
    icon.setRewardData(second);
    EXPECT_TRUE(icon.digits()->isVisible());
    icon.setRewardData(nullptr);
    EXPECT_FALSE(icon.digits()->isVisible());
    windows.close(kView);
}

// The secondary windows under the sky war's rows: both rank lists and the current-server filter, the season
// with its bar and its two reward windows, the section groups with the player's marked, and the rules.
TEST(Skywar, TheSecondaryWindowsShowTheRanksTheSeasonTheRewardsAndTheSections) {
    test::Player player;
    ASSERT_TRUE(test::signIn(player));
    constexpr auto kRank = CmdName::Skywar_Rank_View;
    constexpr auto kSeason = CmdName::Skywar_Season_View;
    constexpr auto kWiner = CmdName::Skywar_Winer_Reward;
    constexpr auto kSeasonReward = CmdName::Skywar_Season_Reward;
    constexpr auto kDivision = CmdName::Skywar_Division_View;
    constexpr auto kRule = CmdName::Skywar_Rule_View;
    screens::registerSkywar({.clock = player.clock()});
    auto& windows = framework::WindowCtrl::getInstance();
    auto& war = SkywarManager::getInstance();
    war.readSkywarData();
    war.sendSkywarInfoReq();
    ASSERT_TRUE(player.waitFor([&] { return war.role_info.max_match_num > 0; }, "the standing"));

    // The rank lists: the cross tab first, empty while nobody has points; today's on its tab.
    windows.open(kRank);
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Skywar_Rank_View"); }, "the ranks"));
    player.advance(1);
    const auto rank = std::dynamic_pointer_cast<screens::SkywarRankView>(windows.cachedWin(kRank.name));
    EXPECT_EQ(rank->currentTab(), SC::RANK_CROSS);
    EXPECT_EQ(test::labelOf(kRank.name, "label_section_rank"), "段位排行");
    EXPECT_EQ(rank->shownRows(), war.ranks.size());
    EXPECT_TRUE(player.shows("暂无排行"));
    player.screenshot("Skywar_Rank_View_empty");
    ASSERT_TRUE(player.tap("day_best_btn"));
    ASSERT_TRUE(player.waitFor([&] { return test::labelOf(kRank.name, "label_section_rank") == "今日排行"; }, "today"));
    // Entries of two servers: the filter keeps this server's.
    pb::sky_battle_rank_rsp reply;
    reply.set_ret(0);
    reply.set_rank_type(SC::RANK_CROSS);
    const auto own = model::CharacterManager::getInstance().getRoleId();
    const char* const names[] = {"Tobin Reedwater", "Maren Ashgrove", "Edda Flintmoor", "Corwin Hale"};
    for (int i = 0; i < 4; ++i) {
        auto& entry = *reply.add_ranks();
        entry.mutable_id()->set_uin(900001 + i);
        entry.mutable_id()->set_channel_id(own.channel_id);
        entry.mutable_id()->set_zone_id(i % 2 ? own.zone_id : own.zone_id + 7);
        entry.set_name(names[i]);
        entry.set_section_id(5 - i);
        entry.set_mark(300 - i * 50);
        entry.set_team_lev(46 - i * 3);
    }
    ASSERT_TRUE(player.tap("server_rank_btn"));
    war.sendRankInfoReq(SC::RANK_CROSS);
    EXPECT_EQ(test::deliver(reply), 1U);
    player.advance(1);
    EXPECT_EQ(rank->shownRows(), 4U);
    // Each heading stands over its own column of the rows, and over no other.
    const auto list = std::dynamic_pointer_cast<engine::ui::ListView>(test::in(kRank.name, "rank_listview"));
    ASSERT_FALSE(list->items().empty());
    const auto& row = *list->items().front();
    const std::vector<std::pair<std::string, std::string>> columns{{"label_section_rank", "rank_label"},
                                                                   {"label_name_head", "name_label"},
                                                                   {"label_division_head", "section_id_label"},
                                                                   {"label_section_score", "mark_label"}};
    for (const auto& [heading, column] : columns) {
        SCOPED_TRACE(heading);
        const auto over = skywarSpan(*test::in(kRank.name, heading));
        for (const auto& [otherHeading, other] : columns) {
            const auto under = skywarSpan(*row.find(other));
            const bool meets = over.first < under.second && under.first < over.second;
            EXPECT_EQ(meets, other == column) << other;
        }
    }
    EXPECT_EQ(test::labelOf(kRank.name, "label_name_head"), "Name");
    EXPECT_FALSE(player.shows("暂无排行"));
    player.screenshot("Skywar_Rank_View");
    auto filter = std::dynamic_pointer_cast<engine::ui::CheckBox>(test::in(kRank.name, "checkbox_current_server"));
    filter->setSelected(true);
    ASSERT_TRUE(player.tap("server_rank_btn"));
    EXPECT_EQ(rank->shownRows(), 2U) << "this server's players only";
    windows.close(kRank);
    player.advance(1);

    // The season: its end, the days left, a bar along it; a season of no length stands full.
    windows.open(kSeason);
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Skywar_Season_View"); }, "the season"));
    player.advance(1);
    const auto season = std::dynamic_pointer_cast<screens::SkywarSeasonView>(windows.cachedWin(kSeason.name));
    EXPECT_GE(season->barPercent(), 5);
    EXPECT_EQ(test::labelOf(kSeason.name, "label_remain_day"), std::to_string(war.sess_info.day_left));
    player.screenshot("Skywar_Season_View");
    ASSERT_TRUE(player.tap("winner_reward_btn"));
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Skywar_Winer_Reward"); }, "the winner's reward"));
    player.advance(1);
    EXPECT_EQ(std::dynamic_pointer_cast<screens::SkywarWinerReward>(windows.cachedWin(kWiner.name))->shownRewards(),
              war.getPeriodRewardData(war.sess_info.sess_id)->rewards->size());
    player.screenshot("Skywar_Winer_Reward");
    ASSERT_TRUE(player.tap("ok_btn"));
    player.advance(1);
    ASSERT_TRUE(player.tap("season_reward_btn"));
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Skywar_Season_Reward"); }, "the season's reward"));
    player.advance(1);
    EXPECT_EQ(
        std::dynamic_pointer_cast<screens::SkywarSeasonReward>(windows.cachedWin(kSeasonReward.name))->shownItems(), 2U)
        << "this section's and the next";
    player.screenshot("Skywar_Season_Reward");
    windows.close(kSeasonReward);
    war.sess_info.end_time = war.sess_info.beg_time;
    windows.close(kSeason);
    player.advance(0.5);
    windows.open(kSeason);
    player.advance(1);
    EXPECT_EQ(season->barPercent(), 100);
    windows.close(kSeason);
    player.advance(1);

    // The section groups: six, from the first row of each group; the player's group marked.
    windows.open(kDivision);
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Skywar_Division_View"); }, "the divisions"));
    player.advance(1);
    const auto division = std::dynamic_pointer_cast<screens::SkywarDivisionView>(windows.cachedWin(kDivision.name));
    ASSERT_EQ(division->items().size(), 6U);
    ASSERT_EQ(division->scores().size(), 6U);
    EXPECT_EQ(division->scores()[1], war.getSectionRewardData(4)->score);
    EXPECT_TRUE(division->items()[0]->marked());
    EXPECT_FALSE(division->items()[1]->marked());
    player.screenshot("Skywar_Division_View");
    windows.close(kDivision);
    player.advance(1);

    windows.open(kRule);
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Skywar_Rule_View"); }, "the rules"));
    player.advance(1);
    EXPECT_NE(test::labelOf(kRule.name, "rule_txt_label").find("开服第3天"), std::string::npos);
    player.screenshot("Skywar_Rule_View");
}

}  // namespace
