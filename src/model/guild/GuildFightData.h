#pragma once
// The guild war's half of the guild store: the war's lists (signed-up guilds, the hall's schedule rows, the own
// and the enemy teams with their area titles, round results, rankings, member scores, spoils and their log), the
// attack heroes' hit points, and the war's phase logic. The phase is worked out from the server clock and the
// week's rule only when the war hall's entrance reply comes; nothing recomputes it while time passes. The town's
// copy of the schedule comes from the rule that the server pushes, and shows or hides the war's button.
//
//   auto& store = model::GuildDataProxy::getInstance();          // the store is this class too
//   const auto [moment, round] = store.getCurMoment(store.getGuildFightSceneVo());

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/core/GuildFightArea.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildVo.h"

namespace pb {
class guild_combat_login_role;
class guild_session_info;
class guild_spoils_log_info;
}  // namespace pb

namespace model {

// The war's schedule as the town keeps it: the signup window and the rounds, round 1 starting 60 s later.
struct GuildFightRuleVo {
    std::int64_t signup_start = 0;
    std::int64_t signup_end = 0;
    std::vector<GuildFightRound> matches;
};

// A placeholder team for an empty place of the own guild's Protect, Power or Defense area: a team record whose role
// id has the area's account id (10000, 20000 or 30000), the place's number from 1 as its channel and zone 0, and
// no war fields but the area, so that it sorts after the real teams of Protect and before those of the others.
struct AreaHolderTeam {
    [[nodiscard]] static GuildFightRoleInfo create(GuildFightArea area, int place);
    // Recognised by the account id alone.
    [[nodiscard]] static bool is(const GuildFightRoleInfo& team);
};

class GuildFightData {
public:
    // Placeholder teams take these account ids, numbered up from them, with zone 0.
    static constexpr int kHolderUins[] = {10000, 20000, 30000};
    static constexpr int kMaxHolders = 20;
    // Round 1's preparation starts this much later than the server says.
    static constexpr std::int64_t kFirstRoundDelay = 60;

    // --- the signed-up guilds, by guild id ---
    void setFightSignupVo(GuildVo vo);
    [[nodiscard]] GuildVo* getFightSignupVoById(int id) { return find(fightSignupVoList, id); }
    [[nodiscard]] std::map<int, GuildVo>& getFightSignupVoList() { return fightSignupVoList; }
    void cleanFightSignupVoList() { fightSignupVoList.clear(); }

    // --- the hall's schedule rows, numbered from 1 in the order added ---
    [[nodiscard]] static GuildFightScheItemVo createFightScheItemVo() { return {}; }
    void setFightScheItemVo(GuildFightScheItemVo vo);
    [[nodiscard]] GuildFightScheItemVo* getFightScheItemVoById(int id);
    [[nodiscard]] std::vector<GuildFightScheItemVo>& getFightScheItemVoList() { return fightScheVoList; }
    void cleanFightScheVoList() { fightScheVoList.clear(); }

    // --- the own guild's round results, by round ---
    [[nodiscard]] static GuildFightCombatRecordVo createFightCombatRecordVo() { return {}; }
    void setMyCombatRecordVo(GuildFightCombatRecordVo vo) { fightMyCombatRecord.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildFightCombatRecordVo* getMyCombatRecordVoById(int id) { return find(fightMyCombatRecord, id); }
    [[nodiscard]] std::map<int, GuildFightCombatRecordVo>& getMyCombatRecordVoList() { return fightMyCombatRecord; }
    // The round with the highest number, or nothing.
    [[nodiscard]] GuildFightCombatRecordVo* getMyCombatRecordLastVo();
    void cleanMyCombatRecordVoList() { fightMyCombatRecord.clear(); }

    // --- the final all-guild ranking of the last war, by guild id ---
    [[nodiscard]] static GuildFightCombatRankVo createFightCombatRankVo() { return {}; }
    void setAllCombatRankVo(GuildFightCombatRankVo vo) { fightAllCombatRank.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildFightCombatRankVo* getAllCombatRankVoById(int id) { return find(fightAllCombatRank, id); }
    [[nodiscard]] std::map<int, GuildFightCombatRankVo>& getAllCombatRankVoList() { return fightAllCombatRank; }
    void cleanAllCombatRankVoList() { fightAllCombatRank.clear(); }

    // --- both sides' team counts, by side (GuildFightTeamStatus) ---
    [[nodiscard]] static GuildFightTeamVo createFightTeamVo() { return {}; }
    void setGuildFightTeamVo(GuildFightTeamVo vo) { guildFightTeamVoList.insert_or_assign(vo.type, vo); }
    [[nodiscard]] GuildFightTeamVo* getGuildFightTeamVoById(int type) { return find(guildFightTeamVoList, type); }

    // --- the teams, by role key ---
    void setFightMyTeamVo(GuildFightRoleInfo vo);
    [[nodiscard]] GuildFightRoleInfo* getFightMyTeamVoById(const std::string& key) {
        return find(fightMyTeamVoList, key);
    }
    [[nodiscard]] std::map<std::string, GuildFightRoleInfo>& getFightMyTeamVoList() { return fightMyTeamVoList; }
    void cleanFightMyTeamVoList() { fightMyTeamVoList.clear(); }
    void setFightEnemyVo(GuildFightRoleInfo vo);
    [[nodiscard]] GuildFightRoleInfo* getFightEnemyVoById(const std::string& key) {
        return find(fightEnemyVoList, key);
    }
    [[nodiscard]] GuildFightRoleInfo* getFightEnemyVoByRoleId(const RoleId& id) {
        return getFightEnemyVoById(id.getKeyIdx());
    }
    [[nodiscard]] std::map<std::string, GuildFightRoleInfo>& getFightEnemyVoList() { return fightEnemyVoList; }
    void cleanFightEnemyVoList() { fightEnemyVoList.clear(); }

    // --- the area titles of each side, by area ---
    [[nodiscard]] static GuildFightAreaTitleVo createFightAreaVo() { return {}; }
    void setFightMyAreaVo(GuildFightAreaTitleVo vo) { fightMyAreaVoList.insert_or_assign(vo.t, vo); }
    [[nodiscard]] GuildFightAreaTitleVo* getFightMyAreaVoById(int t) { return find(fightMyAreaVoList, t); }
    [[nodiscard]] std::map<int, GuildFightAreaTitleVo>& getFightMyAreaVoList() { return fightMyAreaVoList; }
    void setFightEnemyAreaVo(GuildFightAreaTitleVo vo) { fightEnemyAreaVoList.insert_or_assign(vo.t, vo); }
    [[nodiscard]] GuildFightAreaTitleVo* getFightEnemyAreaVoById(int t) { return find(fightEnemyAreaVoList, t); }
    [[nodiscard]] std::map<int, GuildFightAreaTitleVo>& getFightEnemyAreaVoList() { return fightEnemyAreaVoList; }

    // --- the attack heroes' hit points, by hero id; added to, never emptied ---
    [[nodiscard]] static GuildFightHeroVo createHeroVo() { return {}; }
    void setMyHeroVo(GuildFightHeroVo vo) { fightMyHeroVoList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] std::map<int, GuildFightHeroVo>& getMyHeroVoList() { return fightMyHeroVoList; }
    // The hero's record with its share worked out afresh against its current final hit points, or nothing.
    [[nodiscard]] GuildFightHeroVo* getMyHeroVoById(int heroId);
    [[nodiscard]] int getSvrHpLen() const { return svrHpLen; }

    // --- a guild's battle report, by round ---
    void setFightScoreItemVo(GuildFightCombatRecordVo vo) { fightScoreVoList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildFightCombatRecordVo* getFightScoreItemVoById(int id) { return find(fightScoreVoList, id); }
    [[nodiscard]] std::map<int, GuildFightCombatRecordVo>& getFightScoreList() { return fightScoreVoList; }
    void clearFightScoreList() { fightScoreVoList.clear(); }

    // --- every pairing of the war, in the order added, and one title per round ---
    void setAllCombatRecordVo(GuildFightCombatRecordVo vo);
    [[nodiscard]] GuildFightCombatRecordVo* getAllCombatRecordById(int position);
    [[nodiscard]] std::vector<GuildFightCombatRecordVo>& getAllCombatRecordVoList() { return fightAllCombatRecord; }
    void cleanAllCombatRecordVoList() {
        fightAllCombatRecord.clear();
        fightAllCombatRecordTitle.clear();
    }
    [[nodiscard]] static GuildFightSituationTitleItemVo createAllCombatRecordTitle() { return {}; }
    void setAllCombatRecordTitle(GuildFightSituationTitleItemVo vo) {
        fightAllCombatRecordTitle.insert_or_assign(vo.id, vo);
    }
    [[nodiscard]] GuildFightSituationTitleItemVo* getAllCombatRecordTitleById(int id) {
        return find(fightAllCombatRecordTitle, id);
    }
    [[nodiscard]] std::map<int, GuildFightSituationTitleItemVo>& getAllCombatRecordTitleVoList() {
        return fightAllCombatRecordTitle;
    }

    // --- member war scores, by role key ---
    [[nodiscard]] static GuildFightGloryMemberVo createFightGloryMember() { return {}; }
    void setFightGloryMember(GuildFightGloryMemberVo vo) { fightGloryRankList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildFightGloryMemberVo* getFightGloryMemberById(const std::string& key) {
        return find(fightGloryRankList, key);
    }
    [[nodiscard]] std::map<std::string, GuildFightGloryMemberVo>& getFightGloryMemberList() {
        return fightGloryRankList;
    }
    void cleanGloryMemberList() { fightGloryRankList.clear(); }

    // --- spoils waiting, by spoil id ---
    [[nodiscard]] static GuildFightGloryGiftVo createFightGloryGiftVo() { return {}; }
    void setFightGloryGiftVo(GuildFightGloryGiftVo vo) { fightGloryGiftList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildFightGloryGiftVo* getFightGloryGiftVoById(int id) { return find(fightGloryGiftList, id); }
    [[nodiscard]] std::map<int, GuildFightGloryGiftVo>& getFightGloryGiftVoList() { return fightGloryGiftList; }
    void cleanFightGloryGiftVoList() { fightGloryGiftList.clear(); }

    // --- the spoils log, numbered from 1 in the order added, and one title per local day ---
    [[nodiscard]] static GuildFightLogItemVo createFightGloryLogVo() { return {}; }
    void setFightGloryLogVo(GuildFightLogItemVo vo);
    [[nodiscard]] GuildFightLogItemVo* getFightGloryLogVoById(int id);
    [[nodiscard]] std::vector<GuildFightLogItemVo>& getFightGloryLogVoList() { return fightGloryLogList; }
    void cleanFightGloryLogVoList() {
        fightGloryLogList.clear();
        fightGloryLogTitleList.clear();
    }
    [[nodiscard]] static GuildFightLogTitleItemVo createFightGloryLogTitleVo() { return {}; }
    void setFightGloryLogTitleVo(GuildFightLogTitleItemVo vo) { fightGloryLogTitleList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildFightLogTitleItemVo* getFightGloryLogTitleVoById(std::int64_t id) {
        return find(fightGloryLogTitleList, id);
    }
    [[nodiscard]] std::map<std::int64_t, GuildFightLogTitleItemVo>& getFightGloryLogTitleVoList() {
        return fightGloryLogTitleList;
    }

    // --- the rankings, by guild id: of every war so far, and of this season ---
    [[nodiscard]] static GuildFightPowerRankVo createFightPowerRankVo() { return {}; }
    void setPowerRankVo(GuildFightPowerRankVo vo) { fightPowerRankList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildFightPowerRankVo* getPowerRankVoById(int id) { return find(fightPowerRankList, id); }
    [[nodiscard]] std::map<int, GuildFightPowerRankVo>& getPowerRankVoList() { return fightPowerRankList; }
    void cleanPowerRankVoList() { fightPowerRankList.clear(); }
    [[nodiscard]] static GuildFightCurRankVo createFightCurRankVo() { return {}; }
    void setCurRankVo(GuildFightCurRankVo vo) { fightCurRankList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildFightCurRankVo* getCurRankVoById(int id) { return find(fightCurRankList, id); }
    [[nodiscard]] std::map<int, GuildFightCurRankVo>& getCurRankVoList() { return fightCurRankList; }
    void cleanCurRankVoList() { fightCurRankList.clear(); }

    // --- the rank rewards, tiers 1 to 5, filled by the configuration reader ---
    [[nodiscard]] std::map<int, std::vector<GuildRankReward>>& getRankRewardList() { return fightRankRewardList; }
    // Place 1, 2 and 3 take tiers 1 to 3, places 4 and 5 tier 4, every place from 6 tier 5; nothing below 1.
    [[nodiscard]] const std::vector<GuildRankReward>* getRankRewardByRank(int rank) const;

    // --- the phase ---
    // The moment (GuildFightMoment) and the round (0 outside every round window) of now on the server clock, for
    // the scene's signup window, rounds and signup; sets the scene's miss flag.
    [[nodiscard]] std::pair<int, int> getCurMoment(GuildFightSceneVo& scene);
    // The id of the schedule row that the current moment and round point at, or -1.
    [[nodiscard]] int getFightCurFocusScheId();

    // --- the town's schedule ---
    // A pushed rule: the entrance news and signup are always taken; the schedule only for a signed-up guild with
    // an opponent.
    void saveGuildFightRule(const pb::guild_combat_login_role& rule);
    void makeGuildFightRule();
    // Shows the war's button while a preparation or battle window holds now (its picture by the window), and its
    // red dot once per pushed news; hides both otherwise; then the guild's own red dot.
    void runGuildFightSchedule();
    // The town's guild red dot: war news for a guild not signed up, an outbid bid or spoils waiting.
    void checkGuildNewsTips();
    [[nodiscard]] const std::vector<GuildFightRound>& getGuildFightScheduleList() const {
        return guildFightScheduleList;
    }
    // The button's picture prefix of the window last met.
    [[nodiscard]] const std::string& getCurGuildFightViewRes() const { return curGuildFightViewRes; }

    // --- areas, placeholders and inspiring ---
    // Fills the free places of the own Protect, Power and Defense areas with placeholder teams, after removing
    // the earlier ones, and rebuilds the own area titles.
    void checkMakeHolderVo();
    [[nodiscard]] static bool isHolder(const GuildFightRoleInfo& team);
    void makeAreaVoList(int cheerCount, std::map<int, GuildFightAreaTitleVo>& target);
    // The inspire step that a count of inspirations reaches; 1 when even the first step needs more.
    [[nodiscard]] int getCheerStep(int count) const;
    // The own guild's inspire step record, or nothing.
    [[nodiscard]] const GuildFightCheerVo* getCurCheerVo() const;
    [[nodiscard]] int getFightTeamAreaHeight(int area, int side);

    // --- the cooldown after an attack ---
    // The seconds that the attack team cools down after its n-th battle: a count below 1 takes the first row, and
    // a count beyond the table its last (the table need not reach every count); 0 with no table.
    [[nodiscard]] std::int64_t coldTimeFor(int combatNum) const;

    // --- the attack team ---
    [[nodiscard]] bool isConfirmFightPos();
    void setConfirmFightPos(int flag);
    // False only while the guild fights with the attack team confirmed.
    [[nodiscard]] bool isCanChangeTeam();

    // --- titles of the grouped lists ---
    void makeAllCombatTitleVoList(const std::vector<GuildFightCombatRecordVo>& records);
    void makeLogTitleVoList(const std::vector<GuildFightLogItemVo>& entries);

    // --- red-dot flags ---
    int svrHpLen = 0;
    int short_fight_news_enter = 0;
    int myauction_news = 0;
    int fight_reward_news = 0;
    int short_fight_news = 0;
    std::optional<int> short_fight_issignup;  // unset until the first rule arrives
    GuildFightRuleVo short_fightRule;
    int curFocusScheId = -1;

protected:
    GuildFightData() = default;
    ~GuildFightData() = default;

    template <class Map, class Key>
    static auto find(Map& map, const Key& key) -> decltype(&map.begin()->second) {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }

    GuildFightSceneVo _fightScene;
    GuildFightScoreViewVo _scoreView;
    GuildFightGlorySceneVo _glorySceneVo;
    std::map<int, std::vector<GuildRankReward>> fightRankRewardList;

private:
    std::map<int, GuildVo> fightSignupVoList;
    std::vector<GuildFightScheItemVo> fightScheVoList;
    std::map<int, GuildFightCombatRecordVo> fightMyCombatRecord;
    std::map<int, GuildFightCombatRankVo> fightAllCombatRank;
    std::map<int, GuildFightTeamVo> guildFightTeamVoList;
    std::map<std::string, GuildFightRoleInfo> fightMyTeamVoList;
    std::map<std::string, GuildFightRoleInfo> fightEnemyVoList;
    std::map<int, GuildFightAreaTitleVo> fightMyAreaVoList;
    std::map<int, GuildFightAreaTitleVo> fightEnemyAreaVoList;
    std::map<int, GuildFightHeroVo> fightMyHeroVoList;
    std::map<int, GuildFightCombatRecordVo> fightScoreVoList;
    std::vector<GuildFightCombatRecordVo> fightAllCombatRecord;
    std::map<int, GuildFightSituationTitleItemVo> fightAllCombatRecordTitle;
    std::map<std::string, GuildFightGloryMemberVo> fightGloryRankList;
    std::map<int, GuildFightGloryGiftVo> fightGloryGiftList;
    std::vector<GuildFightLogItemVo> fightGloryLogList;
    std::map<std::int64_t, GuildFightLogTitleItemVo> fightGloryLogTitleList;
    std::map<int, GuildFightPowerRankVo> fightPowerRankList;
    std::map<int, GuildFightCurRankVo> fightCurRankList;
    std::vector<GuildFightRound> guildFightScheduleList;
    std::string curGuildFightViewRes = "i18n_guild_fight_perpareing";
};

}  // namespace model
