// The guild war's rows and windows in the real client, fed records by hand where the stand-in server would need a
// whole season: the attack's bonus of the defender's area, the hero bars of a team whose records lack hit points,
// the spoils selector's first way, the prize of a place without rewards, and the reward preview that no control
// opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Owner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/ComSender.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/core/AttrHelper.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamKeys.h"
#include "protocol/error_code.pb.h"
#include "protocol/guild_combat.pb.h"
#include "screens/glory/GloryHeroIcon.h"
#include "screens/guildwar/GuildFightBattle.h"
#include "screens/guildwar/GuildFightGloryAllotPanel.h"
#include "screens/guildwar/GuildFightGloryPanel.h"
#include "screens/guildwar/GuildFightPerpare.h"
#include "screens/guildwar/GuildFightPerviewGiftView.h"
#include "screens/guildwar/GuildFightRankView.h"
#include "screens/guildwar/GuildFightSchePanel.h"
#include "screens/guildwar/GuildFightScorePanel.h"
#include "screens/guildwar/GuildFightSignupList.h"
#include "screens/guildwar/GuildFightTeamList.h"
#include "support/Player.h"
#include "support/Replies.h"
#include "support/SentRequests.h"
#include "support/SignIn.h"
#include "widgets/ItemIcon.h"

namespace {

using model::GuildFightArea;

class GuildWarWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::signIn(player));
        player.advance(1);
    }

    static model::GuildFightRoleInfo enemy(int area, std::vector<model::HeroInfo> heroes = {}) {
        auto team = model::GuildFightRoleInfo::create();
        team.role_id.setData(900001, 1, 1);
        team.role_name = "Aldo Marsh";
        team.flag = model::GuildFightTeamStatus::EnemyTeam;
        team.setGuildFight(area, 0, model::GuildFightCombatStatus::Normal);
        team.heros = std::move(heroes);
        return team;
    }

    static model::HeroInfo hero(std::optional<double> now, std::optional<double> most) {
        model::HeroInfo record;
        record.setOtherHeroInfo(10001, 10, 1);
        if (now || most) record.attrs.emplace();
        if (now) (*record.attrs)[std::string(*model::AttrHelper::getAttrStrFlag(model::AttrHelper::hp_cur))] = *now;
        if (most) (*record.attrs)[std::string(*model::AttrHelper::getAttrStrFlag(model::AttrHelper::hp))] = *most;
        return record;
    }

    // The requests go nowhere and are kept here: the windows see no reply but those the test hands them.
    void holdReplies() {
        auto& sender = framework::ComSender::getInstance();
        sender.useClock(_sendClock);
        sender.useTransport({_owner, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 sent.push_back({command, bytes});
                                 _sendClock.advance(1000);  // past the repeat guard, which would hide a repeat
                             }});
    }

    test::Player player{{.role = "veteran"}};
    std::vector<test::SentRequest> sent;

private:
    base::Owner _owner;
    base::ManualClock _sendClock;
};

// The bonus favours the defender: it is the one the opponent's header of the target's area shows, whatever step
// the player's own guild has inspired to.
TEST_F(GuildWarWindows, AnAttackTakesTheBonusOfTheDefendersAreaFromTheOpponentsHeader) {
    auto& store = model::GuildDataProxy::getInstance();
    model::CharacterManager::getInstance().getGuildData()._cheerNum = 500;  // the own guild at its highest step
    for (const auto& [area, addition] : {std::pair{GuildFightArea::Power, 7},
                                         {GuildFightArea::Defense, 9},
                                         {GuildFightArea::Protect, 0},
                                         {GuildFightArea::Common, 0}}) {
        auto title = model::GuildFightData::createFightAreaVo();
        title.t = static_cast<int>(area);
        title.addition = addition;
        store.setFightEnemyAreaVo(title);
    }
    const auto* own = store.getCurCheerVo();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->act_addition, 7) << "the fixture needs the own step to differ from the opponent's";
    auto row = screens::GuildFightPlayerItem::create();
    struct Case {
        GuildFightArea area;
        int bonus;
    };
    for (const auto& c : {Case{GuildFightArea::Power, 7}, Case{GuildFightArea::Defense, 9},
                          Case{GuildFightArea::Protect, 0}, Case{GuildFightArea::Common, 0}}) {
        row->setData(enemy(static_cast<int>(c.area)));
        EXPECT_EQ(row->attackBonus(), c.bonus) << "area " << static_cast<int>(c.area);
    }
    // An opponent whose header has not come yet gives no bonus.
    store.getFightEnemyAreaVoList().clear();
    row->setData(enemy(static_cast<int>(GuildFightArea::Power)));
    EXPECT_EQ(row->attackBonus(), 0);
}

// While the server still reports the player's cooldown after it has run out here, the list is asked for again
// once a tick of the window's timer, never straight from the reply that still reports it.
TEST_F(GuildWarWindows, AStillColdReplyAsksAgainOnlyOnTheTimersTick) {
    base::Owner owner;
    base::ManualClock clock;
    std::vector<test::SentRequest> sent;
    auto& sender = framework::ComSender::getInstance();
    sender.useClock(clock);
    sender.useTransport({owner, "wire", [&](std::uint32_t command, const std::string& bytes, int) {
                             sent.push_back({command, bytes});
                             clock.advance(1000);  // past the repeat guard, which would hide a repeat
                         }});
    auto mine = model::GuildFightRoleInfo::create();
    mine.role_id = model::CharacterManager::getInstance().getRoleId();
    mine.setGuildFight(static_cast<int>(GuildFightArea::Common), 0, model::GuildFightCombatStatus::Cold);
    mine.guild_fight_coldtime = 1;  // long run out
    mine.combat_num = 1;
    model::GuildDataProxy::getInstance().setFightMyTeamVo(mine);
    auto window = std::dynamic_pointer_cast<screens::GuildFightBattle>(screens::GuildFightBattle::create());
    ASSERT_TRUE(window);
    window->init();
    window->open();
    const auto asked = [&sent] { return test::requestsOf<pb::guild_dekaron_req>(sent).size(); };
    EXPECT_EQ(asked(), 1U) << "the opening asks once";
    for (int i = 0; i < 3; ++i)
        framework::Notifier::getInstance().dispatchCmd(OrganizEvent::MSG_UPDATE_FIGHT_ENEMY_LIST);
    EXPECT_EQ(asked(), 1U) << "replies that still report the cooldown ask nothing by themselves";
    window->tick();
    EXPECT_EQ(asked(), 2U) << "the tick asks again";
    window->close();
}

// A hero without hit points counts none, and one whose most is 0 or missing shows an empty bar without dividing
// by it.
TEST_F(GuildWarWindows, HeroBarsOfRecordsWithoutHitPointsAreEmpty) {
    auto row = screens::GuildFightPlayerItem::create();
    row->setData(enemy(static_cast<int>(GuildFightArea::Common),
                       {hero(std::nullopt, std::nullopt), hero(0, 0), hero(40, std::nullopt), hero(40, 100)}));
    struct Case {
        float percent;
        bool fallen;
    };
    const Case cases[] = {{0, true}, {0, true}, {0, true}, {40, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto& icon = row->heroIcon(i);
        EXPECT_FLOAT_EQ(icon.bar().percent(), cases[i].percent) << "hero " << i;
        EXPECT_EQ(icon.kia().isVisible(), cases[i].fallen) << "hero " << i;
    }
    EXPECT_FALSE(row->heroIcon(4).bar().isVisible()) << "a place without a hero shows no bar";
}

// Before any spoils list the selector shows and would send the way the store holds, never way 0.
TEST_F(GuildWarWindows, TheSpoilsSelectorStartsAtTheStoredWay) {
    auto& glory = model::GuildDataProxy::getInstance().getFightGlorySceneVo();
    EXPECT_EQ(glory.allotType, 1) << "the stored way starts at 1";
    for (const int way : {1, 2, 3}) {
        glory.allotType = way;
        auto window = std::dynamic_pointer_cast<screens::GuildFightGloryPanel>(screens::GuildFightGloryPanel::create());
        ASSERT_TRUE(window);
        window->init();
        EXPECT_EQ(window->selectAllotIdx(), way);
    }
}

// A place below 1 has no rewards and opens no prize window; places 4 and 5 share a tier, and every place from 6.
TEST_F(GuildWarWindows, APlaceWithoutRewardsOpensNoPrize) {
    auto row = screens::GuildRankCurItem::create();
    const auto prizeOf = [&row](int rank) {
        auto record = model::GuildFightData::createFightCurRankVo();
        record.rank = rank;
        record.name = "Ember Court";
        row->setData(record);
        return row->prize();
    };
    EXPECT_FALSE(prizeOf(0));
    EXPECT_FALSE(prizeOf(-3));
    const auto ids = [](const model::RewardGuildGiftParams& prize) {
        std::vector<std::pair<int, int>> list;
        for (const auto& item : prize.reward_list)
            list.emplace_back(item->mode->base_id, item->quantity);
        return list;
    };
    const auto fourth = prizeOf(4);
    const auto fifth = prizeOf(5);
    const auto sixth = prizeOf(6);
    const auto fortieth = prizeOf(40);
    ASSERT_TRUE(fourth && fifth && sixth && fortieth);
    EXPECT_FALSE(fourth->reward_list.empty());
    EXPECT_EQ(fourth->reward_title, "Prizes");
    EXPECT_EQ(fifth->rank, 5);
    EXPECT_EQ(ids(*fourth), ids(*fifth));
    EXPECT_EQ(ids(*sixth), ids(*fortieth));
    EXPECT_NE(ids(*fourth), ids(*sixth));
}

// The reward preview that nothing in the game opens: its icons come one by one, four to a row, and go with it.
TEST_F(GuildWarWindows, TheRewardPreviewShowsItsItemsFourToARowAndLetsThemGo) {
    auto& windows = framework::WindowCtrl::getInstance();
    windows.open(CmdName::Guild_View_PerviewGiftView,
                 {.reward_list = {{50002, 3000}, {40011, 2}, {40003, 5}, {50002, 800}, {40011, 1}, {40003, 9}}});
    std::shared_ptr<screens::GuildFightPerviewGiftView> view;
    ASSERT_TRUE(player.waitFor(
        [&] {
            view = std::dynamic_pointer_cast<screens::GuildFightPerviewGiftView>(
                windows.cachedWin(CmdName::Guild_View_PerviewGiftView.name));
            return view && view->icons().size() == 6;
        },
        "the six icons", 3));
    player.advance(0.5);
    const auto& icons = view->icons();
    EXPECT_EQ(icons[0]->position().y, icons[3]->position().y);
    EXPECT_GT(icons[0]->position().y, icons[4]->position().y) << "the fifth item starts the second row";
    EXPECT_LT(icons[0]->position().x, icons[1]->position().x);
    EXPECT_TRUE(player.shows("3000"));
    player.screenshot("Guild_View_PerviewGiftView");
    std::vector<std::shared_ptr<widgets::ItemIcon>> shown(icons.begin(), icons.end());
    ASSERT_TRUE(player.tap("btn_close"));
    ASSERT_TRUE(player.waitFor([&] { return !windows.hasOpeningWinByName(CmdName::Guild_View_PerviewGiftView.name); },
                               "the preview closed"));
    for (const auto& icon : shown)
        EXPECT_EQ(icon->parent(), nullptr);
}

// The hall's spoils dot answers the key that the event names, and no other.
TEST_F(GuildWarWindows, TheHallShowsTheDotOfTheEventsKey) {
    holdReplies();
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_FightScene);
    player.advance(0.5);
    auto spoils = player.find("btn_guild");
    ASSERT_TRUE(spoils);
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(OrganizEvent::GUILD_FIGHT_NEW_TIPS_SHOW, std::string(model::NewTipsEnum::guild));
    EXPECT_FALSE(spoils->childByTag(2866)) << "another key's dot";
    bus.dispatchCmd(OrganizEvent::GUILD_FIGHT_NEW_TIPS_SHOW, std::string(model::NewTipsEnum::guild_fight_reward));
    EXPECT_TRUE(spoils->childByTag(2866));
    bus.dispatchCmd(OrganizEvent::GUILD_FIGHT_NEW_TIPS_HIDE, std::string(model::NewTipsEnum::guild_fight_reward));
    EXPECT_FALSE(spoils->childByTag(2866));
}

// A ranking tab puts its panel above the other's; pressing the current tab again asks nothing.
TEST_F(GuildWarWindows, ARankingTabPutsItsPanelOnTop) {
    holdReplies();
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_RankView);
    player.advance(0.5);
    auto world = player.find("panel_rank_all");
    auto season = player.find("panel_rank_cur");
    ASSERT_TRUE(world && season);
    const auto asked = [this] {
        return std::pair{test::requestsOf<pb::guild_combat_world_rank_req>(sent).size(),
                         test::requestsOf<pb::guild_combat_this_season_req>(sent).size()};
    };
    EXPECT_EQ(asked(), (std::pair<std::size_t, std::size_t>{1, 0})) << "the opening asks for the world";
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(player.tap("btn_rank_cur"));
        player.advance(0.2);
        EXPECT_TRUE(season->isVisible());
        EXPECT_FALSE(world->isVisible());
        EXPECT_GT(season->localZOrder(), world->localZOrder());
    }
    EXPECT_EQ(asked(), (std::pair<std::size_t, std::size_t>{1, 1})) << "the season once, for two presses";
    ASSERT_TRUE(player.tap("btn_rank_all"));
    player.advance(0.2);
    EXPECT_TRUE(world->isVisible());
    EXPECT_GT(world->localZOrder(), season->localZOrder());
    EXPECT_EQ(asked(), (std::pair<std::size_t, std::size_t>{2, 1}));
}

// The signup list writes its count from the reply, not the one stored before it; the keyless second list window
// shows the same list.
TEST_F(GuildWarWindows, TheSignupListsCountComesWithItsReply) {
    holdReplies();
    model::GuildDataProxy::getInstance().getGuildFightSceneVo().signupNum = 7;
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_SignupList);
    player.advance(0.5);
    EXPECT_EQ(test::requestsOf<pb::guild_signup_name_list_req>(sent).size(), 1U);
    EXPECT_FALSE(player.shows("7")) << "the stored count before the reply";
    pb::guild_signup_name_list_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    for (const auto& [id, name] : {std::pair{7001, "Ember Court"}, {7002, "Ironwood Lodge"}}) {
        auto* guild = reply.add_lists();
        guild->set_id(id);
        guild->set_name(name);
        guild->mutable_guild_combat()->set_declaration("We hold the ford");
        guild->set_members_size(12);
        guild->set_lev(3);
        guild->set_icon(1);
    }
    EXPECT_EQ(test::deliver(reply), 1U);
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Guilds applied:  2"));
    EXPECT_TRUE(player.shows("Ironwood Lodge"));
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.5);

    auto scene = std::dynamic_pointer_cast<screens::GuildSignupScene>(screens::GuildSignupScene::create());
    ASSERT_TRUE(scene);
    scene->init();
    framework::GameLayerMgr::getInstance().getWinLayer()->addChild(scene);
    scene->open();
    EXPECT_EQ(test::requestsOf<pb::guild_signup_name_list_req>(sent).size(), 2U) << "it asks for the list";
    EXPECT_EQ(test::deliver(reply), 1U);
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Ember Court"));
    EXPECT_TRUE(player.shows("Guilds applied:  2"));
    player.fixtureScreenshot("GuildSignupScene");
    scene->removeFromParent();
    scene->dispose();
}

// A guild already signed up that applies again is told so: the server's code for it has the client's own text,
// shown over the dialog, which stays open and leaves the guild's standing as it was.
TEST_F(GuildWarWindows, ASecondSignupIsRefusedInItsOwnWords) {
    holdReplies();
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    guild._id = 7003;
    guild._name = "Lanternfolk";
    guild._logoId = 4;
    guild._lev = 3;
    guild._curnum = 12;
    auto& scene = model::GuildDataProxy::getInstance().getGuildFightSceneVo();
    scene.isSignup = 1;
    scene.signupNum = 4;
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_SignupView);
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_signup"));
    player.advance(0.1);
    ASSERT_EQ(test::requestsOf<pb::guild_combat_signup_req>(sent).size(), 1U);
    pb::guild_combat_signup_rsp reply;
    reply.set_ret(pb::msg_ret::err_guild_signed_up);
    reply.set_signup_num(9);
    EXPECT_EQ(test::deliver(reply), 1U);
    ASSERT_TRUE(player.waitFor("This guild has already applied for this Guild War"));
    player.screenshot("Guild_View_SignupView_applied_refused");
    EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Guild_View_SignupView.name));
    EXPECT_EQ(scene.isSignup, 1);
    EXPECT_EQ(scene.signupNum, 4);
}

// Opened twice without a close between, the preparation window still asks for the own list once per closing of
// the team window, and not at all after it closes.
TEST_F(GuildWarWindows, ThePreparationListensToTheTeamWindowOnce) {
    holdReplies();
    auto window = std::dynamic_pointer_cast<screens::GuildFightPerpare>(screens::GuildFightPerpare::create());
    ASSERT_TRUE(window);
    window->init();
    window->open();
    window->open();
    const auto asked = [this] { return test::requestsOf<pb::guild_change_team_req>(sent).size(); };
    ASSERT_EQ(asked(), 2U);
    framework::Notifier::getInstance().dispatchCmd(CmdName::Team_View_Close);
    EXPECT_EQ(asked(), 3U);
    window->close();
    framework::Notifier::getInstance().dispatchCmd(CmdName::Team_View_Close);
    EXPECT_EQ(asked(), 3U);
}

// The enemy list's key has its row but no window: opening it tells the player that it is not open yet.
TEST_F(GuildWarWindows, TheEnemyListsRowOpensNoWindow) {
    auto& windows = framework::WindowCtrl::getInstance();
    ASSERT_NE(framework::WindowRegistry::getInstance().find(CmdName::Guild_View_FightEnemyList.name), nullptr);
    windows.open(CmdName::Guild_View_FightEnemyList);
    EXPECT_TRUE(player.waitFor("This feature is not yet unlocked, please stay tuned."));
    EXPECT_FALSE(windows.cachedWin(CmdName::Guild_View_FightEnemyList.name));
}

// The edit window greys what may not be pressed and still draws it: every area of a locked team, and the lock
// for anyone but the President; an unlocked team's own area is hidden.
TEST_F(GuildWarWindows, TheEditWindowDrawsWhatItGreys) {
    auto& store = model::GuildDataProxy::getInstance();
    auto team = model::GuildFightRoleInfo::create();
    team.role_id.setData(900001, 1, 1);
    team.role_name = "Aldo Marsh";
    team.flag = model::GuildFightTeamStatus::MyTeam;
    const auto key = team.role_id.getKeyIdx();
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    auto& windows = framework::WindowCtrl::getInstance();
    struct Case {
        int locked;
        int post;
    };
    for (const auto& c : {Case{1, model::ClazzType::Deputy}, Case{0, model::ClazzType::Master}}) {
        SCOPED_TRACE(c.locked);
        team.setGuildFight(static_cast<int>(GuildFightArea::Common), c.locked, model::GuildFightCombatStatus::Normal);
        store.setFightMyTeamVo(team);
        guild._post = c.post;
        windows.open(CmdName::Guild_View_FightEdit, {.id = key});
        player.advance(0.5);
        for (const char* area : {"btn_protect", "btn_defense", "btn_power", "btn_comm"}) {
            SCOPED_TRACE(area);
            const auto button = player.find<engine::ui::Button>(area);
            ASSERT_TRUE(button);
            const bool own = std::string(area) == "btn_comm";
            EXPECT_EQ(button->isDrawn(), c.locked == 1 || !own);
            EXPECT_EQ(button->isBright(), c.locked == 0);
            EXPECT_EQ(static_cast<bool>(player.touchPoint(*button)), c.locked == 0 && !own);
        }
        const auto lock = player.find<engine::ui::Button>("btn_lock");
        ASSERT_TRUE(lock);
        EXPECT_TRUE(lock->isDrawn());
        const bool president = c.post == model::ClazzType::Master;
        EXPECT_EQ(lock->isBright(), president);
        EXPECT_EQ(static_cast<bool>(player.touchPoint(*lock)), president);
        EXPECT_EQ(lock->titleText(), c.locked == 1 ? "Unlock this area" : "Lock this area");
        player.fixtureScreenshot(c.locked == 1 ? "Guild_View_FightEdit_locked_vice" : "Guild_View_FightEdit_president");
        windows.close(CmdName::Guild_View_FightEdit);
        player.advance(0.5);
    }
}

}  // namespace
