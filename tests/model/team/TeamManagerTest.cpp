/*
 * Exercises the slot containers alone and then the TeamManager singleton: a server record or a
 * local edit goes in, and slots, requests, toasts and notifications are read back. Server records
 * come in directly through apply() or as replies given to test::deliver, where an attached team
 * record passes through the step that SetUp registers. A local edit changes memory and marks its
 * kind as changed; reqChangeBattleHero sends the line, and the mark goes when an accepted reply
 * arrives. Skills are shared by the kinds, while slots, marks and hero entries belong to one kind.
 */
#include "model/team/TeamManager.h"

#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "framework/HelperErrors.h"
#include "framework/LogCapture.h"
#include "framework/Notifier.h"
#include "model/glory/GloryDataProxy.h"
#include "model/guild/GuildDataProxy.h"
#include "model/hero/HeroKeys.h"
#include "protocol/error_code.pb.h"
#include "protocol/team.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::TeamHeroBattleType;
using model::TeamHeroVO;
using model::TeamManager;
using model::TeamType;

// --- the slot containers ------------------------------------------------------------------------------------------

TEST(TeamSlotsTest, BattleSlotsPlaceByLineOrBySlotAndKeepTheCombatMap) {
    // A hero without a slot of its own is placed by the line in rawData: pos 1 is the front, which
    // fills slot 5 and then 6. The container works on the caller's own objects, so placing,
    // displacing and removing show up in the pos and battleType of a, c and named.
    model::HeroInfo front;
    front.pos = 1;
    model::TeamBattleHeroData battle;
    TeamHeroVO a{.heroId = 1, .rawData = &front};
    TeamHeroVO b{.heroId = 2, .rawData = &front};
    TeamHeroVO c{.heroId = 3, .rawData = &front};
    EXPECT_EQ(battle.addHero(a), 5);
    EXPECT_EQ(battle.addHero(b), 6);
    EXPECT_EQ(battle.addHero(c), std::nullopt) << "both front slots are taken";
    EXPECT_EQ(c.battleType, TeamHeroBattleType::NONE);
    EXPECT_EQ(battle.getForCombatHeroDict().at(1), 1) << "team slot 5 fights at the front";

    // Slot 7 lies beyond the battle slots, and the hero is refused. The bench differs here: there
    // a slot that is too high gives way to a free one.
    TeamHeroVO beyond{.pos = 7, .heroId = 4};
    EXPECT_EQ(battle.addHero(beyond), std::nullopt);
    TeamHeroVO named{.pos = 5, .heroId = 5};
    EXPECT_EQ(battle.addHero(named), 5) << "a slot number wins over the hero it held";
    EXPECT_EQ(a.battleType, TeamHeroBattleType::NONE) << "the displaced hero no longer stands anywhere";
    EXPECT_EQ(battle.getForCombatHeroDict().at(1), 5);

    EXPECT_EQ(battle.removeHero(5), 5);
    EXPECT_FALSE(battle.getForCombatHeroDict().contains(1));
    EXPECT_EQ(named.pos, 0);
    EXPECT_EQ(named.battleType, TeamHeroBattleType::NONE);
    EXPECT_EQ(battle.removeHero(99), std::nullopt);
}

TEST(TeamSlotsTest, StandbySlotsOpenUpToTheirLimit) {
    model::TeamStandbyHeroData bench;
    EXPECT_TRUE(bench.isFull()) << "no slot open and no hero";
    bench.setHeroLimit(3);
    // The open limit is capped by the hero limit already set, so 5 becomes 3. Once it is lowered
    // to 2, slot 3 is still within the hero limit and yet closed.
    bench.setOpenLimit(5);
    EXPECT_EQ(bench.getOpenLimit(), 3);
    bench.setOpenLimit(2);
    TeamHeroVO high{.pos = 3, .heroId = 1};
    EXPECT_EQ(bench.addHero(high), 1) << "a slot above the open limit gives way to the first free one";
    EXPECT_EQ(high.pos, 1);
    TeamHeroVO next{.heroId = 2};
    EXPECT_EQ(bench.addHero(next), 2);
    TeamHeroVO third{.heroId = 3};
    EXPECT_EQ(bench.addHero(third), std::nullopt);
    EXPECT_TRUE(bench.isFull());
}

// --- the manager ------------------------------------------------------------------------------------------------

class TeamManagerTest : public TeamFixture {
protected:
    // The base SetUp comes first because it writes the tables and installs the recording transport
    // before the manager is asked for anything. Clearing sent comes last: the request made here
    // would otherwise be counted by tests that expect one request or none.
    void SetUp() override {
        TeamFixture::SetUp();
        // The team records attached to replies reach the manager as they do in the game.
        auto& sender = framework::ComSender::getInstance();
        sender.setSteps({.isGameStarted = {owner, "started", [] { return true; }}});
        sender.extSteps().add(framework::ExtPlace::team_info, "_freshTeamInfoBySrv",
                              {&team(), &TeamManager::applyExtTeam});
        // The Sky Altar and the guild war tell the hit points they keep, as their registrations hand them over.
        team().setKeptHp(TeamType::Glory, {owner, "gloryHp", [](int heroId) -> std::optional<double> {
                                               const auto* hero =
                                                   model::GloryDataProxy::getInstance().getMyHeroVoById(heroId);
                                               // An empty result means that the mode has no record
                                               // of this hero, who may then fight, while 0 means
                                               // fallen. Returning 0 for a missing record would bar
                                               // Orin, whom neither mode has met.
                                               if (!hero) return std::nullopt;
                                               return hero->hp;
                                           }});
        team().setKeptHp(TeamType::Guild_atk, {owner, "guildAtkHp", [](int heroId) -> std::optional<double> {
                                                   const auto* hero =
                                                       model::GuildDataProxy::getInstance().getMyHeroVoById(heroId);
                                                   if (!hero) return std::nullopt;
                                                   return hero->hp;
                                               }});
        team().setWarHpLen({owner, "warHpLen", [] { return model::GuildDataProxy::getInstance().getSvrHpLen(); }});
        own({kLead, kBrann, kLyra, kOrin});
        team().reqTeamAllInfo();  // nothing loaded yet: goes to the server
        sent.clear();
    }

    static TeamManager& team() { return TeamManager::getInstance(); }

    // Hands a record straight to the manager without a reply, so no ret code is involved. The
    // team_info_rsp merely holds the repeated skills field for the length of the call. The team
    // level is fixed at 3.
    static void apply(TeamType type, const pb::team_combat_info& combat, const pb::team_standby_info& standby = {},
                      std::initializer_list<std::pair<int, int>> skills = {}) {
        pb::team_info_rsp record;
        for (auto [id, lev] : skills) {
            auto* skill = record.add_skills();
            skill->set_id(id);
            skill->set_lev(lev);
        }
        pb::team_base_info base;
        base.set_lev(3);
        team()._freshTeamInfoBySrv(type, base, combat, standby, record.skills());
    }
};

// Old places have to be cleared when a record is applied: Brann goes from slot 6 to 3, and if slot
// 6 kept him he would stand twice. The battle list is keyed by combat position, where slot 5 gives
// 1 and slot 3 gives 3. Lyra keeps her entry with battleType NONE, since entries follow the owned
// heroes and not the line.
TEST_F(TeamManagerTest, ATeamRecordIsTheWholeFormation) {
    apply(TeamType::Normal, line({{5, kLead}, {6, kBrann}, {1, kLyra}}));
    EXPECT_EQ(team().isHeroInBattle(kBrann), 6);
    // The next record moves Brann and drops Lyra: each stands where the record says, and nowhere else.
    apply(TeamType::Normal, line({{5, kLead}, {3, kBrann}}));
    EXPECT_EQ(team().isHeroInBattle(kBrann), 3);
    EXPECT_EQ(team().isHeroInBattle(kLyra), 0);
    EXPECT_EQ(team().getTeamHeroVoByPos(6), nullptr);
    const std::map<int, int> combat{{1, kLead}, {3, kBrann}};
    EXPECT_EQ(team().getBattleHeroList(), combat);
    EXPECT_EQ(team().getHeroData(kLyra, TeamType::Normal)->battleType, TeamHeroBattleType::NONE);
}

TEST_F(TeamManagerTest, ALoadedKindIsAnsweredFromMemoryUnlessForced) {
    int heard = -1;
    framework::Notifier::getInstance().regist(CmdName::TEAM_INIT_HERO,
                                              {owner, "heard", [&](const int& kind) { heard = kind; }});
    apply(TeamType::Arena_atk, line({{5, kBrann}}));
    // Reset after apply(), so that a notification raised by the record itself can't pass for the
    // answer from memory. That answer carries the number of the kind, 1 for Arena_atk. Forcing the
    // call skips memory and sends one request.
    heard = -1;
    team().reqTeamAllInfo(TeamType::Arena_atk);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(heard, 1);
    team().reqTeamAllInfo(TeamType::Arena_atk, true);
    ASSERT_EQ(sentOf<pb::team_info_req>().size(), 1u);
    EXPECT_EQ(sentOf<pb::team_info_req>()[0].type(), pb::arena_atk);
}

// kLead is the main hero and also the single hero in both lines, so the same removal meets a
// different rule in each kind: the normal team keeps its main hero, while the arena refuses to be
// left empty. Once Brann stands in slot 6 the arena lets kLead go, and slot 5 is free for the
// return.
TEST_F(TeamManagerTest, LocalEditsKeepTheMainHeroAndOneActiveHero) {
    apply(TeamType::Normal, line({{5, kLead}}));
    apply(TeamType::Arena_atk, line({{5, kLead}}));
    team().reqLocalHandleHeroBattle(kLead, false, TeamType::Normal);
    team().reqLocalHandleHeroBattle(kLead, false, TeamType::Arena_atk);
    EXPECT_EQ(toasts,
              (std::vector<std::string>{"The main hero is always active", "Must have at least one active hero"}));

    int failed = 0;
    framework::Notifier::getInstance().regist(CmdName::TEAM_ADD_HERO_BATTLE_FAIL, {owner, "fail", [&] { ++failed; }});
    team().reqLocalHandleHeroBattle(kBrann, true, TeamType::Arena_atk);
    EXPECT_EQ(team().isHeroInBattle(kBrann, TeamType::Arena_atk), 6);
    team().reqLocalHandleHeroBattle(kLead, false, TeamType::Arena_atk);
    EXPECT_EQ(team().isHeroInBattle(kLead, TeamType::Arena_atk), 0) << "the arena may leave the main hero out";
    team().reqLocalHandleHeroBattle(kLead, true, TeamType::Arena_atk);
    EXPECT_EQ(team().isHeroInBattle(kLead, TeamType::Arena_atk), 5);
    // A third front hero finds no front slot.
    own({kLead, kBrann, kLyra, kOrin, kSera});
    team().reqLocalHandleHeroBattle(kOrin, true, TeamType::Arena_atk);
    EXPECT_EQ(team().isHeroInBattle(kOrin, TeamType::Arena_atk), 3);
    EXPECT_EQ(failed, 0);
}

TEST_F(TeamManagerTest, EachKindRemembersItsOwnUnsavedEdit) {
    apply(TeamType::Normal, line({{5, kLead}}));
    apply(TeamType::Arena_atk, line({{5, kLead}}));
    team().reqLocalHandleHeroBattle(kLyra, true, TeamType::Normal);
    team().reqLocalHandleHeroBattle(kLyra, true, TeamType::Arena_atk);
    team().reqChangeBattleHero(TeamType::Arena_atk);
    pb::team_update_rsp accepted;
    accepted.set_ret(pb::msg_ret::success);
    // The type in the reply decides whose mark is cleared. The normal team was edited first and
    // not saved, so its mark must outlive this reply.
    accepted.set_type(pb::arena_atk);
    test::deliver(accepted);
    sent.clear();

    // With no mark set, a save sends nothing, which makes repeated calls harmless.
    team().reqChangeBattleHero(TeamType::Arena_atk);
    EXPECT_TRUE(sent.empty()) << "the arena's edit was saved";
    team().reqChangeBattleHero(TeamType::Normal);
    const auto saves = sentOf<pb::team_update_req>();
    ASSERT_EQ(saves.size(), 1u) << "the normal team's edit is still unsaved";
    EXPECT_EQ(saves[0].type(), pb::normal);
    // A save carries the whole line, not just the edit, in ascending slot order: Lyra in slot 1
    // comes before kLead in slot 5, though kLead was placed earlier. The numbers sent are team
    // slots, not combat positions.
    ASSERT_EQ(saves[0].combat_heroes_size(), 2);
    EXPECT_EQ(saves[0].combat_heroes(0).pos(), 1);
    EXPECT_EQ(saves[0].combat_heroes(0).hero_id(), kLyra);
}

TEST_F(TeamManagerTest, ARefusedSaveSaysSoAndTakesTheServersRecord) {
    apply(TeamType::Normal, line({{5, kLead}}));
    team().reqLocalHandleHeroBattle(kBrann, true, TeamType::Normal);
    team().reqChangeBattleHero(TeamType::Normal);
    pb::team_update_rsp refused;
    refused.set_ret(pb::msg_ret::err_cfg_illegal);
    auto& record = *refused.mutable_ext()->mutable_team_info();
    // Marks the attached record as present. It then reaches the manager through the team_info step
    // added in SetUp, and its own type names the kind it belongs to.
    record.set_is_filled(1);
    record.set_type(pb::normal);
    record.mutable_base()->set_lev(3);
    *record.mutable_combat_info() = line({{5, kLead}});
    test::deliver(refused);
    EXPECT_EQ(toasts, std::vector<std::string>{framework::Helper::getErrStr(pb::msg_ret::err_cfg_illegal)});
    EXPECT_EQ(team().isHeroInBattle(kBrann), 0) << "the true record replaced the refused edit";
    // The line equals the server's again at this point, but the mark is not worked out by
    // comparing the two. The next reqChangeBattleHero therefore still finds a changed team.
    EXPECT_TRUE(team().isTeamChanged(TeamType::Normal)) << "the flag stays until the server accepts a save";

    // An accepted save takes none of what came attached to it: the server holds that for the next reply.
    team().reqChangeBattleHero(TeamType::Normal);
    pb::team_update_rsp accepted;
    accepted.set_ret(pb::msg_ret::success);
    accepted.set_type(pb::normal);
    *accepted.mutable_ext() = refused.ext();
    *accepted.mutable_ext()->mutable_team_info()->mutable_combat_info() = line({{5, kLead}, {1, kLyra}});
    test::deliver(accepted);
    // Lyra would stand in slot 1 if the attached record had been applied.
    EXPECT_EQ(team().isHeroInBattle(kLyra), 0);
    EXPECT_EQ(team().isHeroInBattle(kLead), 5);
    EXPECT_FALSE(team().isTeamChanged(TeamType::Normal));
}

// A refused save applies its attached changes before the power is told again; an accepted one raises its success
// and the power, and applies none.
TEST_F(TeamManagerTest, ASaveTellsItsOutcomeAndThePowerInOrder) {
    apply(TeamType::Normal, line({{5, kLead}}));
    test::HeardOrder order;
    order.hearChanges();
    order.hear(CmdName::TEAM_UPGRADE_HERO_SUCCESS, "saved");
    order.hear(CmdName::Team_Fc_Update, "power");
    struct Case {
        const char* name;
        int ret;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a refusal", pb::msg_ret::err_cfg_illegal, {"changes", "power"}},
        {"a success", pb::msg_ret::success, {"saved", "power"}},
    };
    for (const auto& c : cases) {
        // The refusal comes first and leaves the team marked as changed, so the second pass has
        // something to save even though Brann already stands in the line.
        team().reqLocalHandleHeroBattle(kBrann, true, TeamType::Normal);
        team().reqChangeBattleHero(TeamType::Normal);
        pb::team_update_rsp reply;
        reply.set_ret(c.ret);
        reply.set_type(pb::normal);
        // The attached part holds no team record, so applying it doesn't take Brann out again. It
        // is there so that the refusal has changes to announce.
        reply.mutable_ext()->mutable_system_info()->set_is_filled(1);
        // The local edit can raise events of its own, so the list is emptied right before the
        // reply and then holds what the reply caused.
        order.heard.clear();
        EXPECT_EQ(test::deliver(reply), 1u) << c.name;
        EXPECT_EQ(order.heard, c.heard) << c.name;
    }
}

TEST_F(TeamManagerTest, OnlyASuccessfulTeamRecordReplyIsApplied) {
    apply(TeamType::Normal, line({{5, kLead}}));
    // A general failure and a specific error take the same path: the record is applied on success,
    // not merely when a known error is absent. Applying it here would put Lyra in slot 1 and drop
    // kLead, so both are checked.
    for (int code : {int(pb::msg_ret::failed), int(pb::msg_ret::err_cfg_illegal)}) {
        pb::team_info_rsp rsp;
        rsp.set_ret(code);
        rsp.set_type(pb::normal);
        *rsp.mutable_combat_info() = line({{1, kLyra}});
        EXPECT_EQ(test::deliver(rsp), 1u);
        EXPECT_EQ(team().isHeroInBattle(kLead), 5) << code;
        EXPECT_EQ(team().isHeroInBattle(kLyra), 0) << code;
    }
}

TEST_F(TeamManagerTest, HeroesOwnedLaterGetEntriesInEveryFormation) {
    // A later roster (a role transformation) that brings a hero without the one-hero push still gives it entries.
    own({kLead, kBrann, kLyra, kOrin, kSera});
    // Checked first, so that a missing entry below points to the team manager and not to the
    // roster.
    ASSERT_NE(model::HeroManager::getInstance().getHeroInfoById(kSera), nullptr);
    for (TeamType type : {TeamType::Normal, TeamType::Guild_atk})
        EXPECT_NE(team().getHeroData(kSera, type), nullptr) << static_cast<int>(type);
}

TEST_F(TeamManagerTest, PushedHeroesGetAnEntryOfTheirOwnInEveryFormation) {
    own({kLead, kBrann, kLyra, kOrin, kSera});
    std::vector<int> announced;
    framework::Notifier::getInstance().regist(CmdName::TEAM_ADD_HERO,
                                              {owner, "pushed", [&](const std::vector<int>& ids) { announced = ids; }});
    // Sera already has entries; the pushed one for hero 10099 is made anew in each formation.
    team()._pushHeroData({TeamHeroVO{.heroId = kSera}, TeamHeroVO{.heroId = 10099}});
    // The announcement repeats the pushed ids as they came, Sera included, although she already
    // had entries.
    EXPECT_EQ(announced, (std::vector<int>{kSera, 10099}));
    // Hero 10099 is in neither the roster nor the hero table, so its entries can come from the
    // push alone.
    auto* normal = team().getHeroData(10099, TeamType::Normal);
    auto* arena = team().getHeroData(10099, TeamType::Arena_atk);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(arena, nullptr);
    EXPECT_NE(normal, arena);
    // Writing through one pointer and reading through the other proves that the entries are
    // separate objects. A shared one would move the hero in both formations at once.
    normal->pos = 3;
    EXPECT_EQ(arena->pos, 0);
    // The five owned heroes and 10099 make 6; a second Sera would make 7.
    EXPECT_EQ(team().getHeroList(0, TeamType::Normal).size(), 6u) << "Sera is not listed twice";
}

// The Sky Altar's and the guild war's own records of the hit points that a hero keeps there: a share of its
// present maximum, 0 of 0 for one that has fallen.
void keep(TeamType type, int heroId, int molecular, int denominator) {
    // Both branches store the record under the hero's id, where the hooks from SetUp look it up,
    // and a later call for the same hero replaces the share. Call it before the team record or the
    // reqTeamAllInfo that is to take it into account.
    if (type == TeamType::Glory) {
        model::GloryHeroVo hero;
        hero.id = heroId;
        hero.setShare(molecular, denominator);
        model::GloryDataProxy::getInstance().setMyHeroVo(hero);
    } else {
        auto hero = model::GuildDataProxy::createHeroVo();
        hero.id = heroId;
        hero.molecular = molecular;
        hero.denominator = denominator;
        model::GuildDataProxy::getInstance().setMyHeroVo(hero);
    }
}

TEST_F(TeamManagerTest, FallenHeroesLeaveTheLinesThatKeepHitPointsAndAreRefused) {
    int heard = -1;
    framework::Notifier::getInstance().regist(CmdName::TEAM_INIT_HERO,
                                              {owner, "fallen", [&](const int& kind) { heard = kind; }});
    for (TeamType type : {TeamType::Glory, TeamType::Guild_atk}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Brann fell, Lyra kept a third, Orin has never met the mode.
        keep(type, kBrann, 0, 0);
        keep(type, kLyra, 1, 3);
        // The server's line still names Brann. The manager takes him out while applying it, so its
        // line now differs from the server's, and that is why the kind counts as changed without a
        // local edit.
        apply(type, line({{5, kLead}, {6, kBrann}, {1, kLyra}}));
        EXPECT_EQ(team().isHeroInBattle(kBrann, type), 0) << "a fallen hero stays in the line";
        EXPECT_EQ(team().isHeroInBattle(kLyra, type), 1);
        EXPECT_FALSE(team().getHeroData(kBrann, type)->enabled);
        EXPECT_TRUE(team().getHeroData(kLyra, type)->enabled);
        EXPECT_TRUE(team().getHeroData(kOrin, type)->enabled);
        EXPECT_TRUE(team().isTeamChanged(type)) << "the line without him is to be saved";
        // Another kind keeps him.
        EXPECT_TRUE(team().getHeroData(kBrann, TeamType::Normal)->enabled);

        // Emptied before each attempt, so that the comparison sees the toast of that attempt
        // alone.
        toasts.clear();
        team().reqLocalHandleHeroBattle(kBrann, true, type);
        EXPECT_EQ(team().isHeroInBattle(kBrann, type), 0);
        EXPECT_EQ(toasts, std::vector<std::string>{"Fallen heroes can't fight"});

        // Lyra falls in a later battle: answered from memory, the line loses her too, and one who is whole again
        // (after the ladder's reset) may fight.
        keep(type, kLyra, 0, 0);
        keep(type, kBrann, 1, 1);
        heard = -1;
        // The kind is loaded and the call is not forced, so no new record arrives; the kept hit
        // points are looked up again all the same. Without that, Lyra would stay in slot 1 and
        // Brann would stay barred. He is merely allowed again, not put back: his place has to be
        // asked for below.
        team().reqTeamAllInfo(type);
        EXPECT_EQ(heard, static_cast<int>(type));
        EXPECT_EQ(team().isHeroInBattle(kLyra, type), 0);
        // Compares the stored power with one calculated now. A value left over from before Lyra
        // was taken out would be too high.
        EXPECT_EQ(team().getBattleData(type).getFightCapacity(), team()._onlyCalcFc(type))
            << "the power still counts her";
        EXPECT_FALSE(team().getHeroData(kLyra, type)->enabled);
        EXPECT_TRUE(team().getHeroData(kBrann, type)->enabled);
        toasts.clear();
        team().reqLocalHandleHeroBattle(kLyra, false, type);
        EXPECT_EQ(toasts, std::vector<std::string>{"Fallen heroes can't fight"}) << "refused for removing too";
        team().reqLocalHandleHeroBattle(kBrann, true, type);
        // kLead still holds slot 5, so Brann takes the other front slot.
        EXPECT_EQ(team().isHeroInBattle(kBrann, type), 6);
    }
}

// SetUp registers hit point hooks for Glory and Guild_atk, and a kind without such a hook has no
// fallen heroes. Brann's 0 of 0 in both modes therefore leaves him in slot 6 here. Guild_def
// matters most: it belongs to the same war as Guild_atk and must still not take over its hit
// points.
TEST_F(TeamManagerTest, TheOtherLinesKnowNoFallenHeroes) {
    keep(TeamType::Glory, kBrann, 0, 0);
    keep(TeamType::Guild_atk, kBrann, 0, 0);
    for (TeamType type : {TeamType::Normal, TeamType::Arena_atk, TeamType::Guild_def}) {
        apply(type, line({{5, kLead}, {6, kBrann}}));
        EXPECT_EQ(team().isHeroInBattle(kBrann, type), 6) << static_cast<int>(type);
        EXPECT_TRUE(team().getHeroData(kBrann, type)->enabled) << static_cast<int>(type);
    }
}

// --- team skills ------------------------------------------------------------------------------------------------

TEST_F(TeamManagerTest, AssistTiersOpenStandbySlotsInEveryFormation) {
    // A tier is the first level at which the number of slots grows, so levels 2 and 3, which still
    // give 1, are left out. The hero limit comes from the table and holds before Assist is
    // learned, while the open limit depends on the learned level.
    const auto& tiers = team().getAllAssistHeroList();
    ASSERT_EQ(tiers.size(), 4u);
    EXPECT_EQ(tiers[0]->level, 1);
    EXPECT_EQ(tiers[1]->level, 4);
    EXPECT_EQ(tiers[2]->level, 7);
    EXPECT_EQ(tiers[3]->level, 10);
    EXPECT_EQ(team().getStandbyData(TeamType::Normal).getHeroLimit(), 4);
    EXPECT_EQ(team().getStandbyData(TeamType::Normal).getOpenLimit(), 0) << "no Assist, no slot";

    // Assist at level 5 opens 2 slots. The record belongs to the normal team, but the skills in it
    // count for the player as a whole, so the limit has to reach the bench of each kind.
    apply(TeamType::Normal, line({{5, kLead}}), {}, {{11000, 5}});
    for (TeamType type : model::kAllTeamTypes)
        EXPECT_EQ(team().getStandbyData(type).getOpenLimit(), 2) << static_cast<int>(type);

    pb::team_skill_upgrade_rsp learned;
    learned.set_ret(pb::msg_ret::success);
    learned.set_id(11000);
    // The new level is taken from the reply and not found by adding one: 5 goes straight to 7,
    // which opens the third slot.
    learned.set_lev(7);
    team().reqUpgradeTeamSkill(11000);
    ASSERT_EQ(sentOf<pb::team_skill_upgrade_req>().size(), 1u);
    EXPECT_EQ(test::deliver(learned), 1u);
    EXPECT_EQ(team().getStandbyData(TeamType::Arena_def).getOpenLimit(), 3);
    EXPECT_EQ(team().getTeamSkillData(11000)->level, 7);

    // A standby hero lends its share of attributes: 550 per 10000 of its 1000 hit points.
    team().reqLocalHandleHeroStandby(kOrin, true, TeamType::Normal);
    EXPECT_EQ(team().isHeroInStandBy(kOrin), 1);
    // At level 7 the share is 5.5%, which makes 55 of 1000 hit points and 2.75 of 50 defence. The
    // percentage cancels out in the ratio, 55 / 2.75 = 20. Shares must stay unrounded for this,
    // since 55 / 3 would miss it. Index 0 holds hit points and index 2 defence.
    const auto share = team().getStandbyData(TeamType::Normal).getAttrAddition();
    EXPECT_GT(share[0], 0);
    EXPECT_DOUBLE_EQ(share[0] / share[2], 1000.0 / 50.0) << "hit points then defence, in proportion";
}

// A team record attached to a skill upgrade comes after the upgrade's own steps and has the last word; a refused
// upgrade is logged and shown and applies nothing of what it carries.
TEST_F(TeamManagerTest, ATeamRecordAttachedToASkillUpgradeHasTheLastWord) {
    apply(TeamType::Normal, line({{5, kLead}}), {}, {{10000, 1}});
    pb::team_skill_upgrade_rsp reply;
    reply.set_id(10000);
    // The reply says level 1 and the attached record says level 2, so the final level tells which
    // was applied last. In the opposite order the reply's own level would overwrite the 2.
    reply.set_lev(1);
    auto& record = *reply.mutable_ext()->mutable_team_info();
    record.set_is_filled(1);
    record.set_type(pb::normal);
    *record.mutable_combat_info() = line({{5, kLead}});
    auto* skill = record.add_skills();
    skill->set_id(10000);
    skill->set_lev(2);
    // The same message is delivered twice with nothing but ret changed, so the different outcome
    // can come from ret alone.
    reply.set_ret(pb::msg_ret::err_not_enough_coin);
    team().reqUpgradeTeamSkill(10000);
    LogCapture log;
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_NE(log.text().find("Team Skill upgrade failure:  " + std::to_string(pb::msg_ret::err_not_enough_coin)),
              std::string::npos)
        << log.text();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(team().getTeamSkillData(10000)->level, 1);
    reply.set_ret(pb::msg_ret::success);
    team().reqUpgradeTeamSkill(10000);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(team().getTeamSkillData(10000)->level, 2);
}

TEST_F(TeamManagerTest, SkillConfigurationKeepsDisplayOrderAndFillsOnlyItsOwnPlaceholders) {
    EXPECT_EQ(team().getConfigSkillIdList(), (std::vector<int>{10001, 10000, 11000}));
    // The table has 13 skill rows (2 + 1 + 10) for three ids; the count is of skills, not of
    // levels.
    EXPECT_EQ(team().maxTeamSkill(), 3);
    // The levels of a skill are linked, each to the next, by pointers into the same configuration.
    // Asking past the last level gives null and not the highest level, so callers have to check.
    EXPECT_EQ(team().getConfigSkillData(10000, 1)->nextData, team().getConfigSkillData(10000, 2));
    EXPECT_EQ(team().getConfigSkillData(10000, 3), nullptr);
    EXPECT_EQ(team().getConfigSkillData(10000, 2)->desc, "Storage two") << "each storage level keeps its own text";
    EXPECT_EQ(team().getConfigSkillData(11000, 1)->desc, "Opens 1; gives 15.0%, stray %x %n %s %d");
    // Level 2 has num_hero 1 and attr_percent 550, hence 1 and 5.5%. The text can't simply be used
    // as a printf format: %x, %n and the second %s and %d would read arguments that were not
    // passed.
    EXPECT_EQ(team().getConfigSkillData(11000, 2)->desc, "Opens 1; gives 5.5%, stray %x %n %s %d")
        << "every Assist level takes the first row's text, filled with its own values";
}

TEST_F(TeamManagerTest, LearnedSkillsAddTheirPowerAndARefusalChangesNothing) {
    EXPECT_FALSE(team().isHasBeenUpSkill());
    // Skill 10001 has a row for level 1 alone, so level 9 finds no configuration, and level 0
    // stands for not learned. Neither entry may stop 10000, from the same list, from being taken.
    apply(TeamType::Normal, line({{5, kLead}}), {}, {{10000, 2}, {10001, 0}, {10001, 9}});
    EXPECT_TRUE(team().isHasBeenUpSkill());
    EXPECT_EQ(team().getTeamSkillData(10001), nullptr) << "level 0 and an unknown level learn nothing";
    // The second argument decides whether skills count, so the difference is their share: 20 from
    // level 2 of skill 10000, without the 10 of level 1.
    EXPECT_EQ(team()._onlyCalcFc(TeamType::Normal, true) - team()._onlyCalcFc(TeamType::Normal, false), 20);

    team().reqUpgradeTeamSkill(10001);
    pb::team_skill_upgrade_rsp refused;
    // No id or level is set in the refusal, so the toast has to be made from ret alone.
    refused.set_ret(pb::msg_ret::err_not_enough_coin);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(toasts, std::vector<std::string>{framework::Helper::getErrStr(pb::msg_ret::err_not_enough_coin)});
    EXPECT_EQ(team().getTeamSkillData(10001), nullptr);
}

}  // namespace
}  // namespace test
