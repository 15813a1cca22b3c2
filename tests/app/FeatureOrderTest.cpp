// The orders in which the features' steps run, held against the game's design: the attached changes of a reply,
// the daily reset, the holdings push, the role snapshot and its base info. Each table lists every place of its
// record in the designed order, with the operation that runs there and whether a feature of today's game
// declares it. A step declared at the wrong place, a place moved in its enum, or a feature's step left out fails.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RegisteredFeatures.h"
#include "framework/ComSender.h"
#include "framework/SpecialErrCodeMgr.h"
#include "model/role/CharacterManager.h"

namespace {

// One line of a designed order. The rows of a table must be written in running order, as
// expectOrder compares each with the one before it.
template <class Place>
struct PlaceRow {
    // The enum value itself is what sorts the steps, so its position in the enum is under test
    // too.
    Place place;
    // Must match the name that the feature declares, letter for letter, odd spellings included.
    const char* operation;
    bool built;  // declared by a feature of today's game
};

// Holds the declared steps of one record against its designed order.
template <class Place>
void expectOrder(const std::vector<PlaceRow<Place>>& designed,
                 const std::vector<std::pair<Place, std::string>>& declared) {
    // Checks the enum against the table, whatever is declared. Strictly less, so a place listed
    // twice fails as well. With rows a, b and c at values 0, 2 and 1, a before b passes and b
    // before c fails, because 2 is not less than 1.
    for (std::size_t i = 1; i < designed.size(); ++i) {
        EXPECT_LT(designed[i - 1].place, designed[i].place)
            << designed[i].operation << " runs before " << designed[i - 1].operation << ": its place moved";
    }
    // The names expected and the names found, both in running order, for the comparison at the
    // end.
    std::vector<std::string> want;
    std::vector<std::string> got;
    // A row that is not built keeps its place in the order check above but is not expected among
    // the declared steps. If a feature does declare it, the final comparison fails until the row
    // is marked built.
    for (const auto& row : designed)
        if (row.built) want.emplace_back(row.operation);
    // Looks up each declared step by its place, not by its name, so the failure can say whose
    // place was taken. These are EXPECT checks, so one run reports every mismatch.
    for (const auto& [place, name] : declared) {
        got.push_back(name);
        bool known = false;
        for (const auto& row : designed) {
            if (row.place != place) continue;
            known = true;
            EXPECT_EQ(name, row.operation) << "a step declared at the place of " << row.operation;
        }
        // Reached with known still false when no row has this place, as when a new enum value is
        // used without a row being added here.
        EXPECT_TRUE(known) << name << " is declared at a place that the design does not have";
    }
    // Catches what the loop over declared steps cannot see: a step that is missing, or one
    // declared twice. If want is a, b, c and only a and c are declared, both pass the loop above
    // but the lists differ here.
    EXPECT_EQ(got, want) << "the steps in running order";
}

// Adds nothing to its base. The tests register no steps themselves; they read lists held by
// singletons, so the features' registrations must be in place before a test body runs.
class FeatureOrderTest : public test::RegisteredFeatures {};

// The notify places follow the quests as one block, and the three charge places close the order. A
// new step needs a row at its own place in this table, not at the end.
TEST_F(FeatureOrderTest, AttachedChangesRunSubRecordBySubRecordWithTheQuestsFirst) {
    using P = framework::ExtPlace;
    expectOrder<P>(
        {
            {P::task_info, "updateTaskStatus", true},
            {P::notify_mail, "has_new_mail", true},
            {P::notify_chat, "makeChatNewTips", true},
            {P::notify_gm, "getChatNews", true},
            {P::notify_rolling, "makeScrolCacheList", true},
            {P::notify_arena, "arena_reduce", true},
            {P::notify_mystery, "isCanFreshMystery", true},
            {P::notify_notices, "makeNoticeBySvr", true},
            {P::notify_gift, "has_gift", true},
            {P::notify_signin, "hasNewTips", true},
            {P::notify_guild, "checkGuildNewsTips", true},
            {P::notify_first_charge, "activitie_is_charge", true},
            {P::combat_rule, "saveGuildFightRule", true},
            {P::activitie_info, "_totalLoginDay", true},
            {P::guild_info, "handleDescWorshipBySvr", true},
            {P::dungeon_info, "initResDungeonSchedule", true},
            {P::dungeon_res_contend, "initDungeonData", true},
            {P::hero_info, "addHerosBySrv", true},
            {P::team_info, "_freshTeamInfoBySrv", true},
            {P::arena_info, "refreshArenaInfoBySrv", true},
            {P::glory_info, "handleGloryInfoBySvr", true},
            {P::combat, "handleGuildFightHpBySvr", true},
            {P::system_info, "setSrvTime", true},
            {P::global_info, "resetNewDayData", true},
            {P::vip_info, "updateVIPdata", true},
            {P::charge_pay, "updatePayData", true},
            {P::charge_goods, "updatePayGoodsList", true},
            {P::charge_assets, "updateRoleAssets", true},
        },
        framework::ComSender::getInstance().extSteps().order());
}

// Checks three separate records, the third being the repair steps of SpecialErrCodeMgr. Each has
// an enum of its own, so a failure in one table says nothing about the others.
TEST_F(FeatureOrderTest, TheDailyResetAndTheHoldingsPushRunInTheirOrder) {
    using R = framework::ResetPlace;
    expectOrder<R>(
        {
            {R::glory, "refreshGlory", true},
            {R::physical, "refreshBuyCoinPhysical", true},
            {R::dungeon, "refreshDungeon", true},
            {R::sign, "refreshSign", true},
            {R::lottery, "refreshLottery", true},
            {R::tower, "refreshTower", true},
            {R::guild, "refreshCharacter", true},
            {R::arena, "refreshNewDayData", true},
            {R::task, "initTaskInfo", true},
        },
        framework::ComSender::getInstance().resetSteps().order());
    using T = framework::TransformPlace;
    // Heroes come before their gear here, as they do in the role snapshot, and the bag comes last.
    expectOrder<T>(
        {
            {T::heroes, "initHeroList", true},
            {T::eqms, "setHeroAllEqms", true},
            {T::team, "reqTeamAllInfo", true},
            {T::assets, "updateRoleAssets", true},
            {T::bag, "replaceBag", true},
        },
        framework::ComSender::getInstance().transformSteps().order());
    using F = framework::RepairType;
    // Shares replaceBag and setHeroAllEqms with the table above but in the opposite order: the bag
    // is first here. The order of one record can't be copied to another.
    expectOrder<F>(
        {
            {F::bag, "replaceBag", true},
            {F::gear, "setHeroAllEqms", true},
            {F::quests, "initTaskInfo", true},
        },
        framework::SpecialErrCodeMgr::getInstance().repairSteps().order());
}

// Covers two lists of the same CharacterManager, the nineteen snapshot steps and the fifteen base
// info steps.
TEST_F(FeatureOrderTest, TheRoleSnapshotFillsTheModelsInItsNineteenSteps) {
    using S = model::SnapshotPlace;
    auto& role = model::CharacterManager::getInstance();
    // RSP_GET_ROLE_INFO holds the last place, so the other eighteen steps come before it. A new
    // step that fills a model belongs above that row, both here and in the enum.
    expectOrder<S>(
        {
            {S::physicalGetTime, "setPhysicalGetTime", true},
            {S::srvTime, "setSrvTime", true},
            {S::openDay, "setOpenDay", true},
            {S::phyStatus, "setPhyStatus", true},
            {S::roleBaseInfo, "setRoleBaseInfo", true},
            {S::backPack, "initBackPackData", true},
            {S::tasks, "initTaskInfo", true},
            {S::heroes, "initHeroList", true},
            {S::team, "_freshTeamInfoBySrv", true},
            {S::pet, "makeRefreshPet", true},
            {S::eqms, "setHeroAllEqms", true},
            {S::resDungeon, "initResDungeonSchedule", true},
            {S::dungeon, "initDungeonSchedule", true},
            {S::illustrate, "initIllustrateAttr", true},
            {S::battleEqmStatus, "initInitBattleEqmStatus", true},
            {S::notices, "makeNoticeBySvr", true},
            {S::fetchResetTime, "setFetchRestInfoTime", true},
            {S::settings, "initAllSetting", true},
            {S::roleInfoEvent, "RSP_GET_ROLE_INFO", true},
        },
        role.snapshotSteps().order());
    using B = model::BaseInfoPlace;
    // Several operations here also appear in the attached changes, at other positions:
    // updateRoleAssets is last there but ninth of fifteen here, and saveGuildFightRule closes this
    // list. Moving a step in one record therefore leaves the other table as it is.
    expectOrder<B>(
        {
            {B::baseRecord, "baseRecord", true},
            {B::teamRecord, "teamRecord", true},
            {B::lotteryTips, "setNewsTipBoxs", true},
            {B::chatTips, "makeChatNewTips", true},
            {B::guildSpoilsNews, "fight_reward_news", true},
            {B::redDots, "redDots", true},
            {B::signTips, "hasNewTips", true},
            {B::guideLotteryBox, "_isGetGuideLotteryBox", true},
            {B::assets, "updateRoleAssets", true},
            {B::reward, "saveRewardInfo", true},
            {B::robResDun, "setBeRobResDun", true},
            {B::guildRecord, "guildRecord", true},
            {B::guildFightCheer, "isCheer", true},
            {B::guildSkills, "makeMeGuildSkillBySvr", true},
            {B::guildFightRule, "saveGuildFightRule", true},
        },
        role.baseInfoSteps().order());
}

}  // namespace
