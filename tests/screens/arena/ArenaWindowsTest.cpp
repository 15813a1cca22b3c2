// The arena's and the Sky Altar's windows and models in the real client, signed in to the stand-in server as the
// champion, fed records by hand where the server would not send them: the prize of every rank and of none, the
// purchase texts past their table, the combined button's three faces and the VIP's free cooldown, lists that
// shrink or have a gap, the Sky Altar's state as it applies, and the hit-point icon's bar.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "framework/AdaptScrollView.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/arena/ArenaKeys.h"
#include "model/arena/ArenaManager.h"
#include "model/glory/GloryDataProxy.h"
#include "model/glory/GloryKeys.h"
#include "model/glory/GloryNetTask.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/glory.pb.h"
#include "screens/arena/ArenaLists.h"
#include "screens/arena/ArenaPurchase.h"
#include "screens/arena/ArenaView.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/glory/GloryEnemy.h"
#include "screens/glory/GloryHeroIcon.h"
#include "screens/glory/GloryRank.h"
#include "screens/glory/GloryScene.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/OpenWindows.h"
#include "support/Player.h"
#include "support/Replies.h"
#include "support/SignIn.h"

namespace {

using model::ArenaManager;

class ArenaWindows : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::signIn(player)); }

    template <class Window>
    std::shared_ptr<Window> opened(std::string_view key) {
        return std::dynamic_pointer_cast<Window>(framework::WindowCtrl::getInstance().cachedWin(key));
    }

    static pb::other_role_info card(int uin, int rank, const std::string& name) {
        pb::other_role_info info;
        info.mutable_id()->set_uin(static_cast<std::uint64_t>(uin));
        info.mutable_id()->set_channel_id(1);
        info.mutable_id()->set_zone_id(3);
        info.set_name(name);
        info.set_team_lev(30);
        info.set_rank(rank);
        info.set_face_id(10001);
        return info;
    }

    test::Player player{{.role = "champion"}};
};

TEST_F(ArenaWindows, ThePrizeOfEveryRankAndOfNone) {
    struct Case {
        int rank;
        int diamonds;
        int merits;
        bool paid;
    };
    for (const auto& c : {Case{1, 300, 1500, true}, Case{100, 95, 474, true}, Case{10000, 30, 150, true},
                          Case{10001, 0, 0, false}, Case{0, 0, 0, false}}) {
        SCOPED_TRACE(c.rank);
        const auto prize = model::ArenaHelper::prizeOfRank(c.rank);
        EXPECT_EQ(prize.diamonds, c.diamonds);
        EXPECT_EQ(prize.merits, c.merits);
        EXPECT_EQ(prize.line.starts_with("Maintain your current rank"), c.paid);
    }
    // The purchase texts: one per purchase made, the last for nine and more.
    EXPECT_EQ(screens::arena::vipPurchaseText(1), "VIP 4 members can reset arena challenges 2 times per day");
    EXPECT_EQ(screens::arena::vipPurchaseText(9), "VIP 15 members can reset arena challenges 9 times per day");
    EXPECT_EQ(screens::arena::vipPurchaseText(12), screens::arena::vipPurchaseText(8));
}

TEST_F(ArenaWindows, TheCombinedButtonBuysClearsOrRefreshesAndTheVipClearsForNothing) {
    auto& windows = framework::WindowCtrl::getInstance();
    windows.open(CmdName::Arena_View);
    auto& arena = ArenaManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return arena.enemy_list.size() == 3; }, "the opponents"));
    player.advance(1);
    const auto view = opened<screens::ArenaView>(CmdName::Arena_View.name);
    const auto title = [&] {
        return std::dynamic_pointer_cast<engine::ui::Button>(view->uiLayer->find("reset_btn"))->titleText();
    };
    EXPECT_EQ(title(), "Refresh");
    EXPECT_FALSE(view->uiLayer->find("diamon_bg")->isVisible());

    // A cooldown: "Refresh now", and the box that clears it, for diamonds below VIP 6 and free from it.
    arena.end_cold_date = framework::ServerTimerManager::getInstance().getCurTime() + 120;
    view->changeContent();
    EXPECT_EQ(title(), "Refresh now");
    EXPECT_TRUE(view->uiLayer->find("diamon_bg")->isVisible());
    ASSERT_TRUE(player.tap("reset_btn"));
    ASSERT_TRUE(player.waitFor("In cooldown, spend 10 diamonds to begin a challenge"));
    windows.close("Comm_MsgBox");
    player.advance(1);
    auto& base = model::CharacterManager::getInstance().getBaseData();
    const int vip = base._vip_lv;
    base._vip_lv = 6;
    ASSERT_TRUE(player.tap("reset_btn"));
    ASSERT_TRUE(
        player.waitFor("Your VIP benefits allow you to immediately reset the challenge CD timer. You may reset the "
                       "CD timer now."));
    player.advance(0.5);
    player.screenshot("Arena_vip_cooldown_box");
    windows.close("Comm_MsgBox");
    base._vip_lv = vip;
    player.advance(1);

    // No free challenge: "Purchases" even in the cooldown; with every purchase of the VIP level made, the toast
    // that names the level of the next.
    arena.remain_num = 0;
    arena.arena_reset_num = 2;
    view->changeContent();
    EXPECT_EQ(title(), "Purchases");
    ASSERT_TRUE(player.tap("reset_btn"));
    EXPECT_TRUE(player.waitFor("VIP 7 members can reset arena challenges 3 times per day", 2));
    player.advance(0.3);  // the toast settles
    player.screenshot("Arena_purchase_refused");
    player.advance(3);
    arena.arena_reset_num = 0;
    ASSERT_TRUE(player.tap("reset_btn"));
    ASSERT_TRUE(player.waitFor("No more free arena challenges left; spend 10 diamonds to buy 1 challenge"));
    player.advance(0.5);
    player.screenshot("Arena_purchase_box");
    // Confirmed, the server refuses it: it still counts five free challenges. Its reason shows in a box.
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return test::isOpen("Comm_MsgBox"); }, "the refusal"));
    player.advance(0.5);
    player.screenshot("Arena_purchase_server_refused");
}

// The longest date and time of a record, and the longest name, stand clear of the replay button and of each other.
TEST_F(ArenaWindows, ARecordsTimeStandsClearOfItsReplayButton) {
    const auto rowTemplate = engine::ui::loadLayout("ui/arena/arena_record_item/arena_record_item.ExportJson");
    const auto row = screens::ArenaRecordItem::create(*rowTemplate);
    auto record = model::ArenaRecordData::create();
    record.setData(1, 12, 1798761599, card(900001, 3, "Jessamy Greymantle"), "key");  // 2026-12-31 23:59:59 UTC
    row->setData(record);
    const auto time = row->find<engine::ui::Label>("time_label");
    const auto name = row->find<engine::ui::Label>("name_label");
    const auto button = row->find<engine::ui::Widget>("record_btn");
    ASSERT_TRUE(time && name && button);
    const float timeLeft = time->worldBoundingBox().minX();
    const float timeRight = timeLeft + time->measuredSize().width;
    EXPECT_LE(timeRight, button->worldBoundingBox().minX()) << time->text();
    const auto nameBox = name->worldBoundingBox();
    const float nameBottom = nameBox.center().y - name->measuredSize().height / 2;
    const float timeTop = time->worldBoundingBox().center().y + time->measuredSize().height / 2;
    EXPECT_LE(timeTop, nameBottom) << "the time stands below the name";
}

TEST_F(ArenaWindows, ShorterListsTakeTheirLastRowsAwayAndAGapEndsTheRanking) {
    auto& windows = framework::WindowCtrl::getInstance();
    auto& arena = ArenaManager::getInstance();
    windows.open(CmdName::Arena_Record_View);
    ASSERT_TRUE(player.waitFor([&] { return test::isOpen(CmdName::Arena_Record_View.name); }, "the records"));
    player.advance(1);
    const auto records = opened<screens::ArenaRecordView>(CmdName::Arena_Record_View.name);
    EXPECT_TRUE(records->rows().empty()) << "a new player has fought nobody";
    EXPECT_TRUE(player.shows("No arena battles fought yet"));
    player.screenshot("Arena_Record_View_empty");
    arena.record_list.clear();
    for (int i = 0; i < 3; ++i) {
        auto record = model::ArenaRecordData::create();
        record.setData(i % 2, i == 0 ? -12 : 0, 1767225600 + i, card(900001 + i, 3, "Maren Ashgrove"),
                       "key-" + std::to_string(i));
        arena.record_list.push_back(record);
    }
    framework::Notifier::getInstance().dispatchCmd(CmdName::Arena_record_update);
    ASSERT_EQ(records->rows().size(), 3U);
    EXPECT_EQ(test::labelOf(CmdName::Arena_Record_View.name, "rank_change_label"), "12") << "a fall without its sign";
    arena.record_list.resize(1);
    framework::Notifier::getInstance().dispatchCmd(CmdName::Arena_record_update);
    EXPECT_EQ(records->rows().size(), 1U) << "the rows past the shorter list's end are gone";
    windows.close(CmdName::Arena_Record_View);
    player.advance(1);

    windows.open(CmdName::Arena_Rank_View);
    ASSERT_TRUE(
        player.waitFor([&] { return opened<screens::ArenaRankView>(CmdName::Arena_Rank_View.name)->filled() == 50; },
                       "the ranking", 10));
    const auto ranking = opened<screens::ArenaRankView>(CmdName::Arena_Rank_View.name);
    arena.rank_list.erase(7);
    framework::Notifier::getInstance().dispatchCmd(CmdName::Arena_rank_update);
    player.advance(2);
    EXPECT_EQ(ranking->filled(), 6) << "a gap ends the fill";
    EXPECT_EQ(ranking->rows().size(), 6U) << "and the rows past it are gone";
    arena.rank_list.clear();
    framework::Notifier::getInstance().dispatchCmd(CmdName::Arena_rank_update);
    player.advance(1);
    EXPECT_TRUE(ranking->rows().empty());
    EXPECT_TRUE(player.shows("No one is ranked yet"));
    player.screenshot("Arena_Rank_View_empty");
}

TEST_F(ArenaWindows, TheSkyAltarsStateAppliesAsTheServerTellsIt) {
    framework::WindowCtrl::getInstance().open(CmdName::Glory_Scene);
    auto& altar = model::GloryDataProxy::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return altar.getGlorySceneVo() != nullptr; }, "the Sky Altar"));
    player.advance(1);
    model::GloryNetTask::getInstance();  // binds the replies
    const auto stations = [&] {
        pb::glory_info_rsp reply;
        reply.set_ret(0);
        for (int pass = 1; pass <= 12; ++pass) {
            auto& entry = *reply.add_targets();
            entry.set_pass(pass);
            *entry.mutable_targets() = card(900100 + pass, 0, "Keeper");
            auto& hp = *entry.add_other_hp();
            hp.set_hero_id(10001);
            hp.set_molecular(400);
            hp.set_denominator(900);
        }
        return reply;
    };
    // Station 5 to fight: the four before it beaten, the rest as sent; a hero without a share at full health and one
    // with 0 of 750 fallen.
    auto reply = stations();
    reply.set_now_pass(5);
    // Station 9's guardian fields a hero with a share and one that the reply gives none for.
    for (const int hero : {10001, 10002}) {
        auto& fielded = *reply.mutable_targets(8)->mutable_targets()->add_heroes();
        fielded.set_base_id(hero);
        fielded.set_lev(10);
        fielded.set_stars(1);
        fielded.set_pos(hero == 10001 ? 5 : 6);  // the team slots of battle positions 1 and 2
    }
    reply.add_hero_id()->set_id(10000);
    reply.add_hero_id()->set_id(10001);
    auto& fallen = *reply.add_my_hp();
    fallen.set_hero_id(10001);
    fallen.set_molecular(0);
    fallen.set_denominator(750);
    test::deliver(reply);
    EXPECT_EQ(altar.getGlorySceneVo()->nowStation, 5);
    EXPECT_EQ(altar.getEnemyHeroVoById(4, 10001)->denominator, 0);
    EXPECT_EQ(altar.getEnemyHeroVoById(4, 10001)->maxHp, 900) << "the maximum stays";
    EXPECT_DOUBLE_EQ(altar.getEnemyHeroVoById(5, 10001)->hp, 400);
    EXPECT_EQ(altar.getMyHeroVoList().at(10000).molecular, 1);
    EXPECT_EQ(altar.getMyHeroVoList().at(10001).denominator, 0);
    EXPECT_EQ(altar.getMyHeroVoById(10001)->hp, 0);
    EXPECT_EQ(altar.getMyHeroVoById(424242), nullptr);
    player.advance(1);
    EXPECT_TRUE(player.shows("5/12"));
    player.screenshot("Glory_Scene_station_5");

    // The panel of a later station answers that it is not open; a guardian hero that the model does not hold
    // stands at full health.
    framework::WindowCtrl::getInstance().open(CmdName::Glory_Scene_Enemy, {.id = 9});
    ASSERT_TRUE(player.waitFor([&] { return test::isOpen(CmdName::Glory_Scene_Enemy.name); }, "station 9"));
    player.advance(1);
    const auto panel = opened<screens::GloryEnemy>(CmdName::Glory_Scene_Enemy.name);
    EXPECT_FALSE(panel->mayFight());
    ASSERT_TRUE(panel->heroIcons()[0]->isVisible() && panel->heroIcons()[1]->isVisible());
    EXPECT_EQ(static_cast<int>(panel->heroIcons()[0]->bar().percent()), 44) << "400 of 900";
    EXPECT_EQ(panel->heroIcons()[1]->bar().percent(), 100) << "no share: full health";
    EXPECT_FALSE(panel->heroIcons()[1]->kia().isVisible());
    EXPECT_FALSE(panel->heroIcons()[2]->isVisible()) << "an empty position";
    ASSERT_TRUE(player.tap("btn_start"));
    EXPECT_TRUE(player.waitFor("This stage will open after clearing the previous stage", 2));
    framework::WindowCtrl::getInstance().close(CmdName::Glory_Scene_Enemy);
    player.advance(2);

    // Cleared: station 12 at the front whatever the station said.
    reply = stations();
    reply.set_now_pass(13);
    reply.set_clearance(1);
    test::deliver(reply);
    EXPECT_EQ(altar.getGlorySceneVo()->nowStation, 12);
    EXPECT_EQ(altar.getGlorySceneVo()->isFinish, 1);

    // A VIP rise adds the difference of allowances, up to the new allowance.
    auto& run = *altar.getGlorySceneVo();
    run.leftReset = 0;
    auto& base = model::CharacterManager::getInstance().getBaseData();
    const int before = base._vip_lv;
    base._vip_lv = 12;
    framework::Notifier::getInstance().dispatchCmd(CmdName::VIP_INFO_UPDATE, model::VipChange{.oldVipLev = before});
    EXPECT_EQ(run.leftReset, std::min(model::GloryDataProxy::allowance(),
                                      std::abs(model::GloryDataProxy::allowance() -
                                               model::VipDataProxy::getInstance().getPrivilegeValueByLev(
                                                   model::VipPrivilegeType::ResetGloryLimit, before))));
    base._vip_lv = before;
}

// Before the server has told the guardians, a station's panel stays empty; a ranking that comes back empty shows
// no row.
TEST_F(ArenaWindows, TheSkyAltarsPanelBeforeItsGuardiansAndAnEmptyRanking) {
    auto& windows = framework::WindowCtrl::getInstance();
    auto& altar = model::GloryDataProxy::getInstance();
    windows.open(CmdName::Glory_Scene);
    ASSERT_TRUE(player.waitFor([] { return test::isOpen(CmdName::Glory_Scene.name); }, "the Sky Altar"));
    ASSERT_TRUE(player.waitFor([&] { return altar.getGlorySceneVo() != nullptr; }, "the guardians", 6));
    player.advance(0.5);
    ASSERT_TRUE(altar.getStationVoById(3)) << "the stations of the configuration";
    // A state that told no guardian for the third station, as one told before the guardians were drawn.
    altar.getStationVoById(3)->enemyVo.reset();
    altar.getStationVoById(3)->battleVo.reset();
    windows.open(CmdName::Glory_Scene_Enemy, {.id = 3});
    ASSERT_TRUE(player.waitFor([] { return test::isOpen(CmdName::Glory_Scene_Enemy.name); }, "the empty panel"));
    player.advance(0.5);
    const auto panel = opened<screens::GloryEnemy>(CmdName::Glory_Scene_Enemy.name);
    for (const auto& icon : panel->heroIcons())
        EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(panel->rewards().empty());
    EXPECT_EQ(test::labelOf(CmdName::Glory_Scene_Enemy.name, "lab_name"), "") << "no guardian shown";
    EXPECT_FALSE(test::in(CmdName::Glory_Scene_Enemy.name, "img_hasget")->isVisible()) << "nothing shown cleared";
    // Nor the layout's samples: no power figure, no empty level or guild, no fight button.
    EXPECT_FALSE(player.shows("123456"));
    for (const char* name : {"lab_level_title", "lab_organiz_title", "img_fig", "btn_start"})
        EXPECT_FALSE(test::in(CmdName::Glory_Scene_Enemy.name, name)->isVisible()) << name;
    // Its wells say why they are bare.
    EXPECT_TRUE(player.shows("No guardian has been seen at this station yet"));
    EXPECT_TRUE(player.shows("No rewards to show"));
    player.screenshot("Glory_Scene_Enemy_empty");
    windows.close(CmdName::Glory_Scene_Enemy);
    player.advance(1);

    windows.open(CmdName::Glory_RankPanel);
    ASSERT_TRUE(player.waitFor([&] { return !altar.getRankVoList().empty(); }, "the ranking"));
    player.advance(0.5);
    pb::glory_rank_info_rsp none;
    none.set_ret(0);
    test::deliver(none);
    player.advance(0.5);
    const auto ranking = opened<screens::GloryRankPanel>(CmdName::Glory_RankPanel.name);
    EXPECT_TRUE(altar.getRankVoList().empty());
    EXPECT_TRUE(ranking->list().innerContainer()->children().empty()) << "no row bound";
    EXPECT_TRUE(player.shows("No one is ranked yet"));
    player.screenshot("Glory_RankPanel_empty");
}

TEST_F(ArenaWindows, TheHitPointIconRedrawsForAnotherHeroOrMaximumAndGreysAtNothing) {
    auto icon = screens::GloryHeroIcon::create();
    auto& heroes = model::HeroManager::getInstance();
    ASSERT_TRUE(heroes.getHeroInfoByBaseId(10000) && heroes.getHeroInfoByBaseId(10001));
    const model::HeroInfo first = *heroes.getHeroInfoByBaseId(10000);
    const model::HeroInfo second = *heroes.getHeroInfoByBaseId(10001);
    icon->setOtherHeroInfo(&first);
    icon->setHp(290, 1000);
    EXPECT_EQ(icon->bar().percent(), 29);
    icon->setHp(300, 1000);
    EXPECT_EQ(icon->bar().percent(), 30);
    // The same hit points of another maximum, and of another hero, draw anew.
    icon->setHp(300, 600);
    EXPECT_EQ(icon->bar().percent(), 50);
    icon->setOtherHeroInfo(&second);
    icon->setHp(300, 600);
    EXPECT_EQ(icon->bar().percent(), 50);
    icon->setHp(0, 600);
    EXPECT_TRUE(icon->kia().isVisible());
    EXPECT_EQ(icon->bar().percent(), 0);
    icon->setHp(600, 600);
    EXPECT_FALSE(icon->kia().isVisible());
    icon->setHp(1, 0);
    EXPECT_EQ(icon->bar().percent(), 0) << "no maximum: an empty bar";
}

// What nothing in the game reaches yet, run here: the arena's rules window with the prize of the rank, its
// day rewards by band, the opponent card of the arena's own layout, the defence icon, the ranking filled at once,
// the model's look-ups, and the stars of a Sky Altar station.
TEST_F(ArenaWindows, TheDormantPiecesWork) {
    auto& arena = ArenaManager::getInstance();
    auto& windows = framework::WindowCtrl::getInstance();
    windows.open(CmdName::Arena_View);
    ASSERT_TRUE(player.waitFor([&] { return arena.enemy_list.size() == 3 && arena.arena_rank > 0; }, "the arena"));
    player.advance(1);

    arena.readArenaData();
    ASSERT_TRUE(arena.getDayRewardData(1));
    EXPECT_EQ(arena.getDayRewardData(1)->diamond, 300);
    EXPECT_EQ(arena.getDayRewardData(7)->rank_from, 4) << "the band that holds the rank";
    EXPECT_EQ(arena.getDayRewardData(0), nullptr);
    EXPECT_EQ(arena.getDayRewardData(10001), nullptr);
    EXPECT_EQ(arena.getRestNum(), arena.arena_reset_num);
    const auto& first = arena.enemy_list.at(1);
    EXPECT_EQ(arena.getEnemyInfo(first->role_id), first);
    model::RoleId nobody;
    nobody.setData(1, 1, 1);
    EXPECT_EQ(arena.getEnemyInfo(nobody), nullptr);
    int updates = 0;
    framework::Notifier::getInstance().regist(CmdName::Arena_Base_Update,
                                              {screens::RegistrationOwner::getInstance(), "t", [&] { ++updates; }});
    arena.end_cold_date = 4102444800;
    arena.cleanCdTimeByClient();
    EXPECT_EQ(arena.end_cold_date, 0);
    EXPECT_GE(updates, 1);

    windows.open(CmdName::Arena_Rule_View);
    ASSERT_TRUE(player.waitFor([] { return test::isOpen(CmdName::Arena_Rule_View.name); }, "the rules window"));
    player.advance(1);
    const auto prize = model::ArenaHelper::prizeOfRank(arena.arena_rank);
    EXPECT_EQ(test::labelOf(CmdName::Arena_Rule_View.name, "rank_label"), prize.line);
    EXPECT_EQ(test::labelOf(CmdName::Arena_Rule_View.name, "diamond_label"), "x" + std::to_string(prize.diamonds));
    EXPECT_NE(test::labelOf(CmdName::Arena_Rule_View.name, "rule_txt_label").find("at 5 am."), std::string::npos);
    player.screenshot("Arena_Rule_View");
    windows.close(CmdName::Arena_Rule_View);
    player.advance(1);

    // The opponent card of the arena's own layout, opened over the arena under a row of this test's own, as no key
    // opens it: the opponent is its whole parameter; a touch anywhere closes it.
    constexpr framework::WindowKey<std::shared_ptr<const model::OtherRoleInfo>> kEnemyCard{"ArenaEnemyInfoView"};
    framework::WindowRegistry::getInstance().add<screens::ArenaEnemyInfoView>(
        kEnemyCard, framework::ContainerType::right, framework::WindowHelper::WinType::second_unfull);
    windows.open(CmdName::Arena_View);
    ASSERT_TRUE(player.waitFor([] { return test::isOpen(CmdName::Arena_View.name); }, "the arena"));
    player.advance(1);
    windows.open(kEnemyCard, std::shared_ptr<const model::OtherRoleInfo>(first));
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("ArenaEnemyInfoView"); }, "the opponent's card"));
    player.advance(1);
    EXPECT_EQ(test::labelOf("ArenaEnemyInfoView", "name_label"), first->role_name);
    EXPECT_EQ(test::labelOf("ArenaEnemyInfoView", "rank_label"), std::to_string(first->rank));
    EXPECT_EQ(test::labelOf("ArenaEnemyInfoView", "win_num_label"), std::to_string(first->win_num));
    EXPECT_EQ(test::labelOf("ArenaEnemyInfoView", "fc_label"), std::to_string(first->fight_capacity));
    player.screenshot("ArenaEnemyInfoView");
    ASSERT_TRUE(player.tap("Panel_326"));
    ASSERT_TRUE(player.waitFor([] { return !test::isOpen("ArenaEnemyInfoView"); }, "the card closed", 2));
    windows.close(CmdName::Arena_View);
    player.advance(1);
    auto defence = screens::ArenaDefIcon::create();
    defence->setHeroId(10000);
    EXPECT_EQ(defence->heroId(), 10000);

    // The ranking filled at once stops at its first gap.
    windows.open(CmdName::Arena_Rank_View);
    ASSERT_TRUE(player.waitFor([&] { return arena.rank_list.size() >= 50; }, "the ranking"));
    const auto ranking = opened<screens::ArenaRankView>(CmdName::Arena_Rank_View.name);
    arena.rank_list.erase(12);
    ranking->showRankList();
    EXPECT_EQ(ranking->filled(), 11);
    EXPECT_EQ(ranking->rows().size(), 11u) << "the rows past the gap go";
    windows.close(CmdName::Arena_Rank_View);

    // A Sky Altar station takes three hidden stars; a keeper is found by his role id.
    windows.open(CmdName::Glory_Scene);
    auto& altar = model::GloryDataProxy::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return altar.getGlorySceneVo() != nullptr; }, "the Sky Altar"));
    auto station = engine::ui::Widget::create();
    screens::GloryScene::makeStar(*station);
    for (int i = 1; i <= 3; ++i) {
        const auto star = station->find("img_star" + std::to_string(i));
        ASSERT_TRUE(star);
        EXPECT_FALSE(star->isVisible());
    }
    const auto keeper = altar.getStationVoById(3)->battleVo;
    EXPECT_EQ(altar.getEnemyInfo(keeper->role_id), keeper);
    EXPECT_NE(altar.getEnemyHpInfo(keeper->role_id), nullptr);
    EXPECT_EQ(altar.getEnemyInfo(nobody), nullptr);
}

}  // namespace
