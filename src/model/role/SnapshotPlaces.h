#pragma once
// The places of the role snapshot's fan-out, in their running order (framework/OrderedSteps.h). The role declares
// its own steps at theirs (the server clock, the energy status, the base info, the event last); each feature
// declares its model's step at its place, and a feature not built yet has its place here already.

#include <cstdint>

namespace model {

// The snapshot's reply (CharacterManager::onRoleInfoRsp), after it has read as a success.
enum class SnapshotPlace : std::uint8_t {
    physicalGetTime,  // the quests' timed free-energy claim (setPhysicalGetTime)
    srvTime,          // the server clock (setSrvTime; the role's own)
    openDay,          // the zone's open day (setOpenDay; the role's own)
    phyStatus,        // today's energy purchases and the regeneration clock (setPhyStatus; the role's own)
    roleBaseInfo,     // the base info (setRoleBaseInfo; the role's own)
    backPack,         // the bag (initBackPackData)
    tasks,            // the quest lists (initTaskInfo)
    heroes,           // the hero roster (initHeroList)
    team,             // the formation (_freshTeamInfoBySrv)
    pet,              // the team sprite (makeRefreshPet)
    eqms,             // the worn gear (setHeroAllEqms)
    resDungeon,       // the open resource dungeons (initResDungeonSchedule)
    dungeon,          // the stages' progress (initDungeonSchedule)
    illustrate,       // the guard album (initIllustrateAttr)
    battleEqmStatus,  // the better-gear marks (initInitBattleEqmStatus)
    notices,          // the server notices (makeNoticeBySvr)
    fetchResetTime,   // the pause after which the daily reset is asked for (setFetchRestInfoTime)
    settings,         // the device settings (initAllSetting)
    roleInfoEvent,    // RSP_GET_ROLE_INFO, on which the town is built (the role's own, last)
};

// The base info within the snapshot (CharacterManager::setRoleBaseInfo).
enum class BaseInfoPlace : std::uint8_t {
    baseRecord,       // name, sex, face, VIP, card, unlocks, guide lists, flag (the role's own)
    teamRecord,       // team level and experience, without an event (the role's own)
    lotteryTips,      // the free-draw timers of the chests (setNewsTipBoxs)
    chatTips,         // the chat areas with unread lines (makeChatNewTips)
    guildSpoilsNews,  // new guild-war spoils waiting (fight_reward_news; the guild's part of the red dots)
    redDots,          // the red dots and the first-recharge icon (the role's own; the mail dot asks the mail)
    signTips,         // the sign-in dot (hasNewTips)
    guideLotteryBox,  // whether the guided chest draw was taken (the role's own)
    assets,           // the assets (updateRoleAssets; the role's own)
    reward,           // the reward centre's activity (saveRewardInfo)
    robResDun,        // the plundered resource dungeons (setBeRobResDun)
    guildRecord,      // the player's guild (the role's own)
    guildFightCheer,  // the guild-war inspire flag (isCheer)
    guildSkills,      // the guild's skills (makeMeGuildSkillBySvr)
    guildFightRule,   // the guild-war entry (saveGuildFightRule)
};

}  // namespace model
