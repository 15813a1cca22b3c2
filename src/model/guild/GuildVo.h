#pragma once
// The guild's records: plain values with their defaults, made by the guild store and filled by the record
// converters, the reply handlers and the configuration reader. Records shown as rows of a pooled list carry their
// row height and, in lists of two row kinds, the prefix of their rows' pool keys; the renderer adds their place
// (posX, posY) when it lays the list out.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/core/RoleId.h"
#include "model/hero/HeroHpVo.h"
#include "model/hero/OtherRoleInfo.h"

namespace model {

// The place that the list renderer gives a pooled row.
struct PooledRecord {
    int posX = 0;
    int posY = 0;
};

// --- a guild and its members -------------------------------------------------------------------------------------

struct GuildVo : PooledRecord {
    int id = 0;
    std::string name;
    int population = 0;
    int populationMax = 0;
    std::string desc;
    int freeLevel = 99;  // a player of this team level or more joins without approval
    int logoId = 0;
    int status = 0;  // a JoinStatus
    int isActive = 0;
    int donateTotal = 0;  // the guild's funds; the own hall's record only
    int donateTodayAdd = 0;
    int lev = 0;
    int mailNum = 0;  // group mails sent; the own hall's record only
    std::string declaration;
    int height = 140;
};

struct GuildHeroStars {
    int hero_id = 0;
    int stars = 0;
};

// A member of the own guild.
struct GuildPlayerVo : PooledRecord {
    // The member's place in the management list, which lays out the same records as the hall's list.
    int posEditX = 0;
    int posEditY = 0;
    std::string id;  // the role key
    RoleId role_id;
    int faceId = 0;
    std::string name;
    int level = 0;
    std::int64_t fightValue = 0;
    int clazz = 0;  // a ClazzType
    int worship = 0;
    int physicalStatus = 0;  // a PhysicalStatus
    std::string guild;
    int sex = 0;
    std::vector<GuildHeroStars> heroList;
    std::int64_t donateCur = 0;
    std::int64_t donateTotal = 0;
    std::int64_t historyLoginTime = 0;
    int height = 116;
};

// An applicant to the own guild; filled as a member is.
struct GuildApplyVo : GuildPlayerVo {
    GuildApplyVo() { height = 140; }
};

// --- the hall's single records -----------------------------------------------------------------------------------

struct WorshipChoiceVo {
    int free_physical = 15;
    int free_cost = 0;
    int coin_physical = 30;
    int coin_cost = 30000;
    int diamon_physical = 100;
    int diamon_cost = 150;
};

// The player's own worship summary.
struct WorshopDescVo {
    int coutWorship = 0;
    int rewardNum = 0;
    int surplusWorship = 0;
};

struct GivePhysicalVo {
    int getRewardNum = 0;
    int sendRewardNum = 0;
};

struct GuildDonatePanelVo {
    int coutCoin = 0;  // gold donated today
    int initCoin = 0;
    int coinAdd = 0;
    int donateMeAdd = 0;
    int donateGuildAdd = 0;
    int coutDiamon = 0;  // diamond donations today
};

// --- configuration rows ------------------------------------------------------------------------------------------

struct OrganizIconVo {
    int id = 0;
    std::string resId;
    std::string bgId;
};
struct GuildLevupCostVo {
    int lev = 0;
    int coin = 0;
};
struct GuildLevLimitVo {
    int lev = 0;
    int people = 0;
    int todayLimitDonate = 0;
};
struct GuildMailCostVo {
    int cout = 0;
    int cost = 0;
};
struct GuildDonateCostVo {
    int cout = 0;
    int cost = 0;
    int donate = 0;
};
struct GuildQuickJoinVo {
    int lev = 0;
    int id = 0;
};
struct GuildAuctionDataVo {
    int base_id = 0;
    int pass_left = 0;
    int low_bid = 0;
};
struct GuildFightCheerVo {
    int id = 0;
    int cheer_num = 0;
    int protection_limit = 0;
    int defence_limit = 0;
    int power_limit = 0;
    int act_addition = 0;
    int hp_addition = 0;
};
struct GuildFightColdVo {
    int combat_num = 0;
    int cd_time = 0;
};

// A guild skill at one level: a configured row, the guild's level of it, or the player's learned level.
struct GuildSkillVo : PooledRecord {
    int id = 0;
    std::string name;
    std::string desc;
    int lev = 0;
    int guild_lev = 0;
    int guild_donate_cost = 0;
    int me_donate_cost = 0;
    int cost_gold = 0;
    int height = 130;
};

// --- bosses and the auction of their drops -----------------------------------------------------------------------

struct GuildBossHurt {
    std::string name;
    RoleId role_id;
    std::int64_t att = 0;
    int id = 0;  // its rank, given when the ranking is drawn
};

struct GuildBossVo {
    int id = 0;  // the boss's monster base id
    std::vector<std::string> rewardList;
    std::vector<GuildBossHurt> hurtList;
    double hp = 0;
    int isActive = 0;
    int cost_donate = 0;
    int guild_lev = 0;
    int battle_id = 0;
    int active_num = 0;
    int scale = 0;
    std::vector<std::string> pos;
    int hadBeenFight = 0;
    std::string leftDay;
    int idx = 0;  // place among the bosses in ascending id, from 1
    std::string boss_img;
};

struct GuildAuctionVo : PooledRecord {
    int id = 0;
    int base_id = 0;
    int num = 0;
    int status = 0;  // an AuctionStatus
    int boss_id = 0;
    std::int64_t time = 0;
    int people = 0;
    int cost = 0;
    int top_price = 0;
    int height = 142;
};

struct GuildRecordVo : PooledRecord {
    int id = 0;
    int base_id = 0;
    int num = 0;
    std::int64_t time = 0;
    int cost = 0;
    std::string playerName;
    bool isCurPlayer = false;
    int boss_id = 0;
    int height = 110;
    std::string widget = "record_";
};

// --- the guild war -----------------------------------------------------------------------------------------------

struct GuildFightRound {
    int matches = 0;
    std::int64_t ready_start = 0;
    std::int64_t ready_end = 0;
    std::int64_t combat_start = 0;
    std::int64_t combat_end = 0;
};

struct GuildFightSceneVo {
    int signupCost = 0;
    int signupLev = 0;
    int curMoment = 0;
    int curScheId = 0;
    std::int64_t signup_start = 0;
    std::int64_t signup_end = 0;
    std::vector<GuildFightRound> scheduleList;
    int signupNum = 0;
    int isSignup = 0;
    int isCheer = 0;
    int isMissCurFight = 0;
    std::optional<GuildVo> enemyInfo;
    std::map<int, int> areaNumList;  // GuildFightArea to the teams placed there
    int mySessionScore = 0;
    int enemySessionScore = 0;
    int showMorrorArea = 0;

    // The round at position curScheId (the rounds come numbered 1 to n in order), or nothing for round 0.
    [[nodiscard]] const GuildFightRound* getCurScheInfo() const {
        if (curScheId < 1 || curScheId > static_cast<int>(scheduleList.size())) return nullptr;
        return &scheduleList[static_cast<std::size_t>(curScheId) - 1];
    }
    // The last round, or nothing.
    [[nodiscard]] const GuildFightRound* getMaxScheInfo() const {
        return scheduleList.empty() ? nullptr : &scheduleList.back();
    }
};

struct GuildFightTeamVo {
    int type = 0;
    int curNum = 0;
    int maxNum = 0;
};

// A hero of the player's attack team and the share of its hit points left.
struct GuildFightHeroVo : HeroHpVo {
    int id = 0;
    GuildFightHeroVo() { perc = 1; }
};

struct GuildFightScheItemVo : PooledRecord {
    int id = 0;
    int monent = 0;
    int session = 0;
    std::int64_t time = 0;
    int height = 116;
    std::string widget = "glorySche_";
};

struct GuildFightAreaTitleVo : PooledRecord {
    int t = 0;
    int addition = 0;
    int height = 80;
    std::string widget = "fightarea_";
};

struct GuildFightCombatRecordVo : PooledRecord {
    int id = 0;
    int isWin = 0;
    int guildId1 = 0;
    std::string name1;
    int lev1 = 0;
    int num1 = 0;
    int guildId2 = 0;
    std::string name2;
    int lev2 = 0;
    int num2 = 0;
    int logoId1 = 0;
    int logoId2 = 0;
    int height = 138;
    std::string widget;
};

struct GuildFightSituationTitleItemVo : PooledRecord {
    int id = 0;
    int height = 55;
    std::string widget = "fightAllCombatTitle_";
};

struct GuildFightCombatRankVo : PooledRecord {
    int rank = 0;
    int id = 0;
    std::string name;
    int lev = 0;
    int win_num = 0;
    int session_max = 0;
    int height = 82;
};

struct GuildFightScoreViewVo {
    int scoreTotal = 0;
    int win_num = 0;
    int session_max = 0;
    int lastRank = 0;
};

struct GuildFightPowerRankVo : PooledRecord {
    int rank = 0;
    int id = 0;
    int num = 0;
    int logoId = 0;
    std::string name;
    int lev = 0;
    int win_num = 0;
    int session_max = 1;
    int topRank = 0;
    int height = 95;
};
struct GuildFightCurRankVo : GuildFightPowerRankVo {
    GuildFightCurRankVo() { height = 62; }
};

struct GuildFightGlorySceneVo {
    int allotType = 1;
};

struct GuildFightGloryMemberVo : PooledRecord {
    int rank = 0;
    RoleId role_id;
    std::string id;
    int score = 0;
    int scoreTotal = 0;
    std::string name;
    int is_spoils = 0;
    int height = 82;
};

struct GuildFightGloryGiftVo : PooledRecord {
    int id = 0;
    int base_id = 0;
    int num = 0;
    std::int64_t create_time = 0;
    int height = 132;
};

struct GuildFightLogTitleItemVo : PooledRecord {
    std::int64_t id = 0;  // the local midnight that starts the day
    int height = 47;
    std::string widget = "gloryLogTitle_";
};

struct GuildFightLogItemVo : PooledRecord {
    int id = 0;
    std::int64_t time = 0;
    std::string base_name;
    std::string role_name;
    std::string gain_way;  // who or what allotted it, as the server words it
    std::int64_t create_time = 0;
    int height = 47;
    std::string widget = "gloryLog_";
};

// A guild-war team: the role with its heroes, and where and how it stands in the war. A team made for an empty
// place of an area is given its area alone, and its regional time stays later than any real one.
struct GuildFightRoleInfo : OtherRoleInfo, PooledRecord {
    static constexpr std::int64_t kNoRegionalTime = 9999999999;

    int flag = 0;  // a GuildFightTeamStatus
    int guild_fight_area = 0;
    int guild_fight_islock = 0;
    int guild_fight_combat_status = 0;  // a GuildFightCombatStatus
    std::int64_t guild_fight_coldtime = 0;
    int guild_fight_isConfirmTeam = 0;  // 1 once the attack team is confirmed
    std::int64_t guild_fight_regional_time = kNoRegionalTime;
    int combat_num = 0;  // attacks made in this war
    int height = 90;
    std::string widget = "fightplayer_";

    static GuildFightRoleInfo create() { return {}; }
    // The war fields, in the order that the wire record gives them: area, lock, combat status, cold time, attack
    // team confirmed, regional time, attacks made. Only the area is needed; the others stay as they are when not
    // given, so a placeholder keeps the regional time that sorts it after every real team.
    void setGuildFight(int area, std::optional<int> lock = std::nullopt, std::optional<int> status = std::nullopt,
                       std::optional<std::int64_t> coldTime = std::nullopt,
                       std::optional<int> changeTeam = std::nullopt,
                       std::optional<std::int64_t> regionalTime = std::nullopt,
                       std::optional<int> combatNum = std::nullopt) {
        guild_fight_area = area;
        if (lock) guild_fight_islock = *lock;
        if (status) guild_fight_combat_status = *status;
        if (coldTime) guild_fight_coldtime = *coldTime;
        if (changeTeam) guild_fight_isConfirmTeam = *changeTeam;
        if (regionalTime) guild_fight_regional_time = *regionalTime;
        if (combatNum) combat_num = *combatNum;
    }
};

}  // namespace model
