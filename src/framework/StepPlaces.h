#pragma once
// The places of the sender's ordered records, in their running order. A feature declares each of its steps at
// one of these places (framework/OrderedSteps.h); a feature not built yet has its places here already, so that
// it slots in by naming them. Moving a value moves every step declared there: the order test of the registrations
// holds these orders against the game's design.

#include <cstdint>

namespace framework {

// The attached changes of a reply (ComSender::dealExtInfo), sub-record by sub-record. Where several features
// apply parts of one sub-record, the sub-record has one place for each part, in its order.
enum class ExtPlace : std::uint8_t {
    task_info,            // quests updated or added (updateTaskStatus)
    notify_mail,          // news: unread mail
    notify_chat,          // news: chat areas with new lines (makeChatNewTips, the guild chat asked for)
    notify_gm,            // news: a GM chat line
    notify_rolling,       // news: the rolling notices (makeScrolCacheList)
    notify_arena,         // news: the arena
    notify_mystery,       // news: the Black Market merchant
    notify_notices,       // news: server notices (makeNoticeBySvr, checkPopNotice)
    notify_gift,          // news: a VIP gift pack
    notify_signin,        // news: sign-in rewards
    notify_guild,         // news: guild war, guild auction, guild-war spoils (checkGuildNewsTips)
    notify_first_charge,  // news: the first-recharge reward
    combat_rule,          // the guild's guild-war standing (saveGuildFightRule)
    activitie_info,       // login days (the reward centre)
    guild_info,           // a guild event concerning a role
    dungeon_info,         // open resource dungeons and one stage's progress (initResDungeonSchedule)
    dungeon_res_contend,  // one resource dungeon, new guards, plundered dungeons (the resource dungeons)
    hero_info,            // heroes gained or changed (addHerosBySrv)
    team_info,            // one team's formation (_freshTeamInfoBySrv)
    arena_info,           // arena standing (refreshArenaInfoBySrv)
    glory_info,           // Sky Altar hit points (handleGloryInfoBySvr)
    combat,               // guild-war hit points (handleGuildFightHpBySvr)
    system_info,          // server time and open day (the framework's own)
    global_info,          // the daily reset (the framework's own: resetNewDayData)
    vip_info,             // VIP level and experience (updateVIPdata)
    charge_pay,           // recharge: the card (updatePayData)
    charge_goods,         // recharge: the goods offered (updatePayGoodsList)
    charge_assets,        // recharge: the assets (updateRoleAssets)
};

// The daily reset (ComSender::resetNewDayData).
enum class ResetPlace : std::uint8_t {
    glory,     // Sky Altar resets (refreshGlory)
    physical,  // gold and energy purchases (refreshBuyCoinPhysical)
    dungeon,   // stage purchases and clears (refreshDungeon)
    sign,      // sign-in to be fetched again (refreshSign)
    lottery,   // free chest draws (refreshLottery)
    tower,     // tower resets (refreshTower)
    guild,     // guild-boss fights (refreshCharacter)
    arena,     // arena counters (refreshNewDayData)
    task,      // the day's quest lists (initTaskInfo)
};

// The role transform push, which replaces the role's holdings. Every step runs on every successful push.
enum class TransformPlace : std::uint8_t {
    heroes,  // the hero list, skills included (initHeroList)
    eqms,    // the worn gear (clearAllEqm, setHeroAllEqms)
    team,    // the normal team asked for again (reqTeamAllInfo)
    assets,  // the assets (updateRoleAssets)
    bag,     // the bag emptied and filled again
};

}  // namespace framework
