// Two real clients on one stand-in server, played in turn in this process: what one of them does reaches the
// other, and both meet one world. A notice that a developer sends from the first one's client rolls through the
// announcement banner on both screens, and both blacklists show the server's one record of a made-up player.
// Then both meet on one arena ladder, each coming in by the town's building: the first, the champion, refreshes its
// opponents until the second is among them and beats him from his card; the second finds the battle among its
// records and, coming in again, the new ranks.
// In one world and one guild, each one's chat lines reach the other in order and once, and a line from a player
// whom the other put on the blacklist does not. One resource stage changes hands between them: the second
// plunders the vault that the first took and guarded, and the first finds it lost, with the battle's record; the
// second's ask for another opponent, sent after the first had taken it, is refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ChatWorld.h"
#include "GuildPlay.h"
#include "ServerRestart.h"
#include "WorldPlay.h"
#include "base/RunVisit.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/RichText.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaKeys.h"
#include "model/arena/ArenaManager.h"
#include "model/battle/BattleManager.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/mail/MailDataProxy.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "model/settings/SysSettingMgr.h"
#include "screens/arena/ArenaEnemyItem.h"
#include "screens/arena/ArenaLists.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/guild/GuildPopChatView.h"
#include "screens/rescontend/ResContendGuardView.h"
#include "screens/town/MainUI.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/HeadIcon.h"
#include "widgets/banner/ScrollBroad.h"

#include "journeys/StoneChains.h"
#include "journeys/arena/ArenaPlay.h"

namespace {

// The text that rolls through the player's banner now, or nothing.
std::string rolling(test::Player& player) {
    const base::RunVisit here = player.visit();
    auto& banner = widgets::ScrollBroad::getInstance();
    const auto text = banner.rollingText();
    if (!text || banner.parent() == nullptr || text->elements().empty()) return {};
    return std::get<engine::ui::RichText::Text>(text->elements()[0]).text;
}

constexpr int kTwoPlayersVault = test::kSharedVault;

TEST(Journey, TwoPlayers) {
    test::Player first({.role = "champion"});
    ASSERT_TRUE(test::signIn(first));
    test::Player second({.joins = &first.server()});
    ASSERT_TRUE(test::signIn(second));

    // A developer sends a notice from the first player's client, as the console would.
    const std::string notice = "The river ferry sails again at dawn";
    ASSERT_TRUE(test::developerCommand(first, "notice " + notice));

    // It rolls on both screens.
    ASSERT_TRUE(first.waitFor([&] { return rolling(first) == notice; }, "the notice on the first screen"));
    ASSERT_TRUE(second.waitFor([&] { return rolling(second) == notice; }, "the notice on the second screen"));
    first.advance(1.5);
    second.advance(1.5);
    first.screenshot("journey_two_players_first");
    second.screenshot("journey_two_players_second");
    // Each notice rolls by once, and the banner leaves.
    for (test::Player* player : {&first, &second})
        ASSERT_TRUE(player->waitFor([&] { return rolling(*player).empty(); }, "the notice rolled by", 15));

    // Each puts the made-up player of account 900002 on its blacklist, knowing him only as a chat line would name
    // him; the blacklist that each then opens from the settings shows the server's one record of him.
    constexpr int kTobin = 900002;
    for (test::Player* player : {&first, &second}) {
        const auto here = player->visit();
        model::RoleId id;
        id.setData(kTobin, 1, test::kNewestZone);
        player->advance(0.2);
        model::SysSettingMgr::getInstance().sendBlackListReq(model::SysSettingMgr::kAddBlackList, id, "a stranger", 1,
                                                             10001);
        ASSERT_TRUE(player->waitFor([] { return model::SysSettingMgr::getInstance().chatBlackList().size() == 1; },
                                    "the blacklist's answer"));
        // The HUD's head opens the team summary, whose settings button opens the settings.
        player->advance(1);
        ASSERT_TRUE(player->tap(screens::MainUI::getInstance()->head_icon->iconBg));
        ASSERT_TRUE(player->waitFor("button_system_set", 2));
        player->advance(0.5);
        ASSERT_TRUE(player->tap("button_system_set"));
        ASSERT_TRUE(player->waitFor("black_list_btn"));
        player->advance(0.3);
        ASSERT_TRUE(player->tap("black_list_btn"));
        ASSERT_TRUE(player->waitFor("Tobin Reedwater"));
        player->advance(0.3);
        EXPECT_TRUE(player->shows("lv.35"));
        EXPECT_FALSE(player->shows("a stranger"));
    }
    first.screenshot("journey_two_players_first_blacklist");
    second.screenshot("journey_two_players_second_blacklist");

    // The second enters the arena's ladder first, the first below it; each comes in by the town's building.
    int secondRank = 0;
    model::RoleId secondId;
    model::RoleId firstId;
    {
        const auto here = second.visit();
        secondId = model::CharacterManager::getInstance().getRoleId();
        framework::WindowCtrl::getInstance().closeAllWin();
        ASSERT_TRUE(journeys::tapArenaBuilding(second));
        ASSERT_TRUE(journeys::arenaShowsOpponents(second));
        secondRank = model::ArenaManager::getInstance().arena_rank;
    }
    {
        const auto here = first.visit();
        auto& arena = model::ArenaManager::getInstance();
        firstId = model::CharacterManager::getInstance().getRoleId();
        framework::WindowCtrl::getInstance().closeAllWin();
        ASSERT_TRUE(journeys::tapArenaBuilding(first));
        ASSERT_TRUE(journeys::arenaShowsOpponents(first));
        EXPECT_EQ(arena.arena_rank, secondRank + 1);
        first.advance(1);
        // The first refreshes the opponents until the second is among them, and challenges him on his card.
        const auto rivalCard = [&]() -> std::shared_ptr<screens::ArenaEnemyItem> {
            for (const auto& card : journeys::arenaView()->enemyItems())
                if (card->roleInfo() && card->roleInfo()->role_id.uin == secondId.uin) return card;
            return nullptr;
        };
        for (int refresh = 0; !rivalCard() && refresh < 30; ++refresh) {
            ASSERT_TRUE(first.tap("reset_btn"));
            first.advance(0.5);
        }
        ASSERT_TRUE(rivalCard()) << "the second among the first's opponents";
        ASSERT_TRUE(first.tap(rivalCard()->challengeButton()));
        ASSERT_TRUE(first.waitFor([] { return framework::WindowCtrl::getInstance().hasOpeningWinByName("Team_View"); },
                                  "the formation against the second"));
        first.advance(1);
        ASSERT_TRUE(first.tap("batlle_cfm_btn"));
        auto& battles = model::BattleManager::getInstance();
        ASSERT_TRUE(first.waitFor([&] { return battles.isBattle(); }, "the battle against the second", 10));
        first.advance(4);
        EXPECT_EQ(battles.getStartData()->otherRoleInfo->role_id.uin, secondId.uin);
        ASSERT_TRUE(first.tap("battle_auto_btn"));
        const auto shown = [](std::string_view key) {
            return screens::BattleWindowManager::getInstance().isShown(key);
        };
        ASSERT_TRUE(first.waitFor([&] { return shown(model::BattleWindowType::SETTLEMENT_VIEW); }, "the victory", 300));
        ASSERT_TRUE(journeys::leaveVictory(first));
        ASSERT_TRUE(first.waitFor([&] { return arena.arena_rank == secondRank; }, "the second's rank"));
    }
    // The second finds the lost battle among its records and, coming into the arena again, stands one place lower.
    {
        const auto here = second.visit();
        auto& arena = model::ArenaManager::getInstance();
        second.advance(1);
        ASSERT_TRUE(second.tap("battle_record_btn"));
        ASSERT_TRUE(second.waitFor([&] { return !arena.record_list.empty(); }, "the second's records"));
        const auto& lost = arena.record_list.front();
        EXPECT_EQ(lost.combat_result, 0);
        EXPECT_EQ(lost.rank_changed, -1);
        EXPECT_EQ(lost.role_info->role_id.uin, firstId.uin) << "beaten by the first";
        second.advance(1);
        second.screenshot("journey_two_players_arena_records");
        ASSERT_TRUE(second.tap("close_btn"));
        second.advance(1);
        ASSERT_TRUE(second.tap(journeys::arenaView()->close_btn));
        second.advance(1);
        ASSERT_TRUE(journeys::tapArenaBuilding(second));
        ASSERT_TRUE(journeys::arenaShowsOpponents(second));
        ASSERT_TRUE(second.waitFor([&] { return arena.arena_rank == secondRank + 1; }, "the second's new rank"));
        EXPECT_EQ(arena.history_rank, secondRank) << "the best rank stays";
    }

    // One resource stage, two holders: the first takes the vault and stations a guard; the second plunders it
    // through that guard; the first finds it lost, the plundered mark on the records, and the battle in them.
    // The second looks at the vault while its made-up player holds it, and asks for another opponent only once the
    // first has taken it meanwhile: the server refuses, and the window and its record stay as they were.
    {
        const base::RunVisit here = second.visit();
        auto& windows = framework::WindowCtrl::getInstance();
        windows.open(CmdName::Dungeon_View, {.dungeonId = kTwoPlayersVault, .diff = 1});
        ASSERT_TRUE(second.waitFor(
            [&] { return model::ResContendManager::getInstance().getDungeonInfo(kTwoPlayersVault) != nullptr; },
            "the second's vault"));
        second.advance(1);
        EXPECT_TRUE(second.isShown("button_change"));
    }
    ASSERT_TRUE(test::takeVault(first));
    {
        const base::RunVisit here = second.visit();
        auto& contend = model::ResContendManager::getInstance();
        const auto before = *contend.getDungeonInfo(kTwoPlayersVault);
        ASSERT_TRUE(second.tap("button_change"));
        ASSERT_TRUE(second.waitFor("A player holds this stage now: win it in battle", 3));
        second.advance(0.3);
        second.screenshot("RES_CONTEND_DESC_VIEW_change_refused");
        const auto& after = *contend.getDungeonInfo(kTwoPlayersVault);
        EXPECT_EQ(after.ownerName, before.ownerName);
        EXPECT_EQ(after.status, model::ResContendEnum::STATUS::ENEMY);
        EXPECT_TRUE(second.shows(before.ownerName));
        auto& windows = framework::WindowCtrl::getInstance();
        windows.close(CmdName::RES_CONTEND_DESC_VIEW);
        windows.close(CmdName::Dungeon_View);
        second.advance(1);
    }
    {
        const base::RunVisit here = first.visit();
        const auto plunder = framework::WindowCtrl::getInstance().cachedWin(CmdName::RES_CONTEND_OT_VIEW.name);
        ASSERT_TRUE(plunder);
        ASSERT_TRUE(first.tap(plunder->uiLayer->find("button_dispatch")));
    }
    {
        const base::RunVisit here = first.visit();
        auto guards = std::dynamic_pointer_cast<screens::ResContendGuardView>(
            framework::WindowCtrl::getInstance().cachedWin(CmdName::RES_CONTEND_GUARD_VIEW.name));
        ASSERT_TRUE(guards);
        ASSERT_TRUE(first.waitFor([&] { return guards->fillEnded(); }, "the first's guards"));
        ASSERT_TRUE(first.tap("guard_20000"));
        ASSERT_TRUE(first.tap(guards->close_btn));
        ASSERT_TRUE(first.waitFor("Guard Set", 3));
        // The new guard's card that waited beneath, taken touch by touch.
        auto& windows = framework::WindowCtrl::getInstance();
        for (int touches = 0; touches < 8 && windows.hasOpeningWinByName(CmdName::RES_CONTEND_NG_VIEW.name);
             ++touches) {
            const auto card = first.find(first.isShown("image_contract") ? "image_contract" : "image_detail");
            const auto at = card->parent()->convertToWorldSpace(card->position());
            ASSERT_TRUE(first.drag(at, at, 0.05));
            first.advance(0.5);
        }
    }
    ASSERT_TRUE(test::takeVault(second, 1));
    {
        const base::RunVisit here = first.visit();
        auto& contend = model::ResContendManager::getInstance();
        EXPECT_TRUE(test::stageShowsLost(first, kTwoPlayersVault));
        first.advance(2.5);
        contend.reqDungeonInfo(kTwoPlayersVault);
        ASSERT_TRUE(first.waitFor(
            [&] {
                const auto* held = contend.getDungeonInfo(kTwoPlayersVault);
                const auto robbed = contend.getBeRobIds();
                return held && held->status == model::ResContendEnum::STATUS::ENEMY && robbed && !robbed->empty();
            },
            "the vault lost, and the plundered mark"));
        EXPECT_NE(contend.getDungeonInfo(kTwoPlayersVault)->ownerId.uin, firstId.uin);  // the second holds it
        ASSERT_TRUE(contend.getBeRobIds());
        ASSERT_FALSE(contend.getBeRobIds()->empty());
        EXPECT_EQ(contend.getBeRobIds()->front().second, kTwoPlayersVault);
        first.advance(1);
        first.screenshot("journey_two_players_vault_lost");
        ASSERT_TRUE(first.tap("button_record"));
        ASSERT_TRUE(first.waitFor([&] { return contend.getRecordList() && !contend.getRecordList()->empty(); },
                                  "the first's records"));
        const auto& lost = contend.getRecordList()->front();
        EXPECT_EQ(lost.camp, 0);
        EXPECT_EQ(lost.result, 0);
        EXPECT_LT(lost.res, 0);
        EXPECT_FALSE(lost.recordKey.empty());
        EXPECT_NE(lost.target.role_id.uin, firstId.uin);
        first.advance(1);
        first.screenshot("journey_two_players_vault_records");
        auto& windows = framework::WindowCtrl::getInstance();
        windows.close(CmdName::RES_CONTEND_RECORD_VIEW);
        windows.close(CmdName::RES_CONTEND_DESC_VIEW);
        windows.close(CmdName::Dungeon_View);
    }
    {
        const base::RunVisit here = second.visit();
        for (const auto key : {CmdName::RES_CONTEND_OT_VIEW.name, CmdName::RES_CONTEND_NG_VIEW.name,
                               CmdName::RES_CONTEND_DESC_VIEW.name, CmdName::Dungeon_View.name})
            framework::WindowCtrl::getInstance().close(key);
    }

    // One guild for two: the first founds it, the second applies, the first accepts and appoints him; each sees
    // the other's change without starting again, and a kick reaches the kicked player at once.
    ASSERT_TRUE(test::foundAndApply(first, second, "Lanternfolk"));
    first.screenshot("journey_two_players_guild_applicant");
    // The first agrees, and the accepted player's join window gives way to the hall.
    ASSERT_TRUE(test::acceptApplicant(first, second));
    ASSERT_TRUE(second.waitFor("Lanternfolk"));

    // The president's first group mail of the day is free; it goes to every member.
    ASSERT_TRUE(first.tap("btn_mail"));
    ASSERT_TRUE(first.waitFor("Free"));
    first.advance(0.3);
    ASSERT_TRUE(first.tap("input_mail"));
    ASSERT_TRUE(first.type("Boss night on Friday, bring potions"));
    ASSERT_TRUE(first.finishTyping());
    ASSERT_TRUE(first.tap("btn_send"));
    ASSERT_TRUE(first.waitFor("Sent"));
    first.advance(1.5);

    ASSERT_TRUE(first.tap("btn_member"));
    ASSERT_TRUE(first.waitFor("btn_edit"));
    first.advance(0.5);
    ASSERT_TRUE(first.tap("btn_edit"));
    ASSERT_TRUE(first.waitFor("btn_appoint"));
    first.advance(0.5);
    first.screenshot("Guild_View_EditMember");
    ASSERT_TRUE(first.tap("btn_appoint"));
    ASSERT_TRUE(first.waitFor("Appoint this member as Vice-pres., confirm?"));
    first.advance(0.3);
    ASSERT_TRUE(first.tap("btn_ok"));
    ASSERT_TRUE(first.waitFor("Successful"));
    ASSERT_TRUE(second.waitFor("Vice-pres."));
    EXPECT_TRUE(test::hallShowsManage(second, true));
    second.advance(1.5);
    second.screenshot("journey_two_players_guild_appointed");
    {
        const auto here = second.visit();
        EXPECT_EQ(model::CharacterManager::getInstance().getGuildData().getPost(), model::ClazzType::Deputy);
    }

    // A vice-president is discharged before he is kicked; the kick closes his windows at once, the boss window
    // and its preparation window over it included, and none of them brings the hall back.
    first.advance(1.5);
    ASSERT_TRUE(first.tap("btn_edit"));
    ASSERT_TRUE(first.waitFor("Discharge"));
    first.advance(0.5);
    ASSERT_TRUE(first.tap("btn_appoint"));
    ASSERT_TRUE(first.waitFor("btn_ok"));
    first.advance(0.3);
    ASSERT_TRUE(first.tap("btn_ok"));
    ASSERT_TRUE(second.waitFor([&] { return !second.shows("Vice-pres."); }, "the discharge"));
    EXPECT_TRUE(test::hallShowsManage(second, false));
    second.advance(1);
    ASSERT_TRUE(second.tap("btn_boss"));
    ASSERT_TRUE(second.waitFor("Fen Hydra"));
    second.advance(1);
    ASSERT_TRUE(test::tapBossCard(second, 300021));
    ASSERT_TRUE(second.waitFor("Damage Ranking"));
    second.advance(0.8);
    first.advance(1.5);
    ASSERT_TRUE(first.tap("btn_edit"));
    ASSERT_TRUE(first.waitFor("btn_out"));
    first.advance(0.5);
    ASSERT_TRUE(first.tap("btn_out"));
    ASSERT_TRUE(first.waitFor("This member will be kicked, confirm?"));
    first.advance(0.3);
    ASSERT_TRUE(first.tap("btn_ok"));
    ASSERT_TRUE(first.waitFor("Kicked"));
    ASSERT_TRUE(second.waitFor("You've been kicked from the Guild"));
    second.advance(0.3);
    {
        const auto here = second.visit();
        EXPECT_EQ(model::CharacterManager::getInstance().getGuildData().getId(), 0);
        EXPECT_FALSE(framework::WindowCtrl::getInstance().hasWin());
    }
    second.screenshot("journey_two_players_guild_kicked");
    second.advance(1.5);
    {
        const auto here = second.visit();
        EXPECT_FALSE(framework::WindowCtrl::getInstance().hasWin()) << "nothing came back after the kick";
    }
    // The group mail waits in the former member's mailbox, as a guild's mail from the president.
    ASSERT_TRUE(second.tap("mail"));
    ASSERT_TRUE(second.waitFor("Boss night on Friday, bring potions"));
    second.advance(0.5);
    {
        const auto here = second.visit();
        const auto& mails = model::MailDataProxy::getInstance().getLettleItemVos();
        const auto found = std::find_if(mails.begin(), mails.end(),
                                        [](const auto& entry) { return entry.second->title == "Lanternfolk"; });
        ASSERT_NE(found, mails.end());
        EXPECT_EQ(found->second->content, "Boss night on Friday, bring potions");
        EXPECT_EQ(found->second->mailType, model::MailType::Organiz);
    }
    second.screenshot("journey_two_players_guild_mail");
    {
        const auto here = second.visit();
        framework::WindowCtrl::getInstance().closeAllWin();
    }
    second.advance(1);
    // The first leaves the management window for the hall, and the hall for the town.
    first.advance(1);
    {
        const auto here = first.visit();
        framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Permission);
    }
    ASSERT_TRUE(first.waitFor("Guild Hall"));
    first.advance(0.5);

    // Both open the chat on the world area, in one guild.
    const int guild = test::joinGuild(first, "Riverwatch");
    test::joinGuild(second, "Riverwatch", guild);
    for (test::Player* player : {&first, &second}) {
        {
            const auto here = player->visit();
            framework::WindowCtrl::getInstance().closeAllWin();
        }
        player->advance(1);
        ASSERT_TRUE(player->tap("chat"));
        ASSERT_TRUE(player->waitFor("btn_send"));
    }
    const auto lines = [](test::Player& player, int area) {
        std::shared_ptr<engine::ui::ListView> list;
        {
            const auto here = player.visit();
            auto window = screens::ChatScene::getInstance();
            list = area == 1 ? window->listWorld() : window->listOrganiz();
        }
        return test::rowTexts(player, list);
    };
    const auto say = [](test::Player& player, const std::string& text) {
        player.advance(0.3);
        std::shared_ptr<engine::ui::EditBox> input;
        {
            const auto here = player.visit();
            input = screens::ChatScene::getInstance()->input();
        }
        ASSERT_TRUE(player.tap(input));
        ASSERT_TRUE(player.type(text));
        ASSERT_TRUE(player.finishTyping());
        ASSERT_TRUE(player.tap("btn_send"));
    };
    // Each one's world lines reach the other, in order and once.
    say(first, "Morning from the east bank");
    say(first, "Anyone crossing today?");
    ASSERT_TRUE(second.waitFor([&] { return test::countOf(lines(second, 1), "Anyone crossing today?") == 1; },
                               "the first one's lines", 12));
    say(second, "Morning! I cross at noon");
    ASSERT_TRUE(first.waitFor([&] { return test::countOf(lines(first, 1), "Morning! I cross at noon") == 1; },
                              "the second one's line", 12));
    second.advance(9);
    first.advance(9);
    for (test::Player* player : {&first, &second}) {
        auto world = lines(*player, 1);
        std::vector<std::string> ours;
        for (const auto& text : world)
            if (text == "Morning from the east bank" || text == "Anyone crossing today?" ||
                text == "Morning! I cross at noon")
                ours.push_back(text);
        EXPECT_EQ(ours, (std::vector<std::string>{"Morning from the east bank", "Anyone crossing today?",
                                                  "Morning! I cross at noon"}));
    }
    // And in the guild.
    for (test::Player* player : {&first, &second}) {
        player->advance(0.3);
        ASSERT_TRUE(player->tap("btn_organiz"));
    }
    say(first, "Hall meeting at dusk");
    ASSERT_TRUE(second.waitFor([&] { return test::countOf(lines(second, 2), "Hall meeting at dusk") == 1; },
                               "the guild line", 12));
    second.screenshot("journey_two_players_guild_chat");
    // The second puts the first on the blacklist from its card; the first's later lines never reach it.
    {
        std::shared_ptr<screens::ChatItemGrid> row;
        {
            const auto here = second.visit();
            row = std::dynamic_pointer_cast<screens::ChatItemGrid>(
                screens::ChatScene::getInstance()->listOrganiz()->items().back());
        }
        ASSERT_TRUE(row);
        second.advance(0.5);
        ASSERT_TRUE(second.tap(row->head->iconBg));
    }
    ASSERT_TRUE(second.waitFor("black_list_btn"));
    second.advance(0.5);
    EXPECT_TRUE(test::cardShowsPowerOf(second, first));
    ASSERT_TRUE(second.tap("black_list_btn"));
    ASSERT_TRUE(second.waitFor("Aldric Stormvale is put on the blacklist"));
    say(first, "Did you hear that?");
    say(first, "Hello?");
    ASSERT_TRUE(first.waitFor([&] { return test::countOf(lines(first, 2), "Hello?") == 1; }, "the first's own line"));
    second.advance(0.5);
    say(second, "Quiet in here");
    ASSERT_TRUE(second.waitFor([&] { return test::countOf(lines(second, 2), "Quiet in here") == 1; },
                               "the second's own line", 12));
    second.advance(9);
    EXPECT_EQ(test::countOf(lines(second, 2), "Did you hear that?"), 0);
    EXPECT_EQ(test::countOf(lines(second, 2), "Hello?"), 0);
    ASSERT_TRUE(first.waitFor([&] { return test::countOf(lines(first, 2), "Quiet in here") == 1; },
                              "the second's line on the first screen", 12));
    first.screenshot("journey_two_players_chat");

    // With its chat closed, the first hears of the second's guild line on its next reply, and the line shows as
    // the guild chat toast over the town.
    {
        const auto here = first.visit();
        framework::WindowCtrl::getInstance().closeAllWin();
    }
    first.advance(1);
    say(second, "Boats leave at the bell");
    ASSERT_TRUE(second.waitFor([&] { return test::countOf(lines(second, 2), "Boats leave at the bell") == 1; },
                               "the second's guild line", 12));
    const auto toastShown = [&] {
        const auto here = first.visit();
        auto& toast = screens::GuildPopChatView::getInstance();
        return toast.parent() != nullptr && !toast.list().items().empty();
    };
    // Lines that came while its chat was open show first; the news comes with the heartbeat, a minute on.
    ASSERT_TRUE(first.waitFor([&] { return toastShown() && first.shows("Boats leave at the bell"); },
                              "the second's line in the toast", 75));
    first.advance(0.6);
    first.screenshot("journey_two_players_guild_toast");

    ASSERT_TRUE(test::hallCardShowsPowerOf(second, first));
    ASSERT_TRUE(test::warButtonOpensWarHall(first, second));

    // The server stops and starts again on its state: both come back, and a line said meanwhile arrives once.
    ASSERT_TRUE(journeys::comeBackAfterARestart(first, second));
}

}  // namespace
