#pragma once
// The player's formations, one per team kind: six battle slots, the standby slots that the Assist team skill
// opens, and a hero list with one entry per owned hero. It also keeps the team's base data and level table, the
// team skills (their configuration and the learned levels), asks the server for formations, applies the team
// records it sends, lets the team window edit a formation locally and sends it back, and works out each
// formation's standby bonus and fight capacity. Battles take their heroes from getBattleHeroList.
//
//   auto& team = model::TeamManager::getInstance();
//   team.reqLocalHandleHeroBattle(10001, true, TeamType::Arena_atk);   // a free slot of its line
//   team.reqChangeBattleHero(TeamType::Arena_atk);                     // sends team_update_req

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamVO.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

namespace pb {
class ext_info;
class role_info_rsp;
class role_transform_info_rsp;
class team_base_info;
class team_info_rsp;
class team_skill_upgrade_rsp;
class team_combat_info;
class team_standby_info;
class team_skill_info;
class team_update_rsp;
}  // namespace pb

namespace framework {
class AttachedChanges;
}

namespace tbl {
class ziv_pet_data;
class ziv_team_data;
}  // namespace tbl

namespace model {

class TeamManager : public base::Singleton<TeamManager>, public base::Owner, public framework::IManager {
public:
    static constexpr int MAX_BATTLE_HERO = 6;
    using SkillRecords = google::protobuf::RepeatedPtrField<pb::team_skill_info>;

    // --- configuration and server traffic -----------------------------------------------------------------------

    // Reads the team-level table and the team-skill rows once per run; later calls do nothing.
    void parseTeamData();
    // Reads them from tables already loaded (the first reading of either kind counts).
    void parseTeamData(const tbl::ziv_team_data& team, const tbl::ziv_pet_data& pet);

    void reqTeamAllInfo(TeamType teamType = TeamType::Normal, bool force = false);
    void _freshTeamInfoBySrv(TeamType type, const pb::team_base_info& base, const pb::team_combat_info& combat,
                             const pb::team_standby_info& standby, const SkillRecords& skills);
    // Applies a team base record; a rise above a known level raises the level-up events.
    void _initBaseData(const pb::team_base_info& base);
    void reqLocalHandleHeroBattle(int heroId, bool add, TeamType teamType);
    void reqLocalHandleHeroStandby(int heroId, bool add, TeamType teamType);
    // Sends the kind's formation when it changed locally since the server last accepted it, or when forced.
    // A given toast is shown once the server accepts the formation, or at once when there is nothing to send;
    // a refusal shows the code's text in its place.
    void reqChangeBattleHero(TeamType teamType, bool force = false, std::string successToast = {});
    [[nodiscard]] bool isTeamChanged(TeamType teamType) const;

    void updateTeamFc();
    void calcAllTeamStandByFc();
    void calcAllTeamBattleHeroFc();
    void _calcBattleHeroFight(TeamType teamType, bool withSprite = true);
    void _calcStandbyHeroAttrAdd(TeamType teamType);
    [[nodiscard]] int _onlyCalcFc(TeamType teamType, bool withSprite = true);

    // The snapshot's team record (the sprite is the pet's step); and the team part of the attached changes.
    void applySnapshotTeam(const pb::role_info_rsp& snapshot);
    void applyExtTeam(const pb::ext_info& ext);
    // After a role transformation the normal formation is asked for again.
    void applyTransformTeam(const pb::role_transform_info_rsp& transform);
    // Gives these heroes an entry in every built hero list that lacks one, and raises TEAM_ADD_HERO with their
    // ids. Nothing calls it: a newly owned hero comes one at a time through the hero list's push.
    void _pushHeroData(const std::vector<TeamHeroVO>& entries);

    // --- queries ------------------------------------------------------------------------------------------------

    [[nodiscard]] const TeamBaseVO& getBaseData() const { return _baseData; }
    [[nodiscard]] int getLevel() const { return _baseData.level; }
    [[nodiscard]] const TeamUpgradeVO* getUpgradeData(int level) const;
    // The experience from level lev - 1 to lev; 0 for a level the table lacks.
    [[nodiscard]] int getUpgradeExp(int lev) const;
    TeamBattleHeroData& getBattleData(TeamType teamType) { return *_battleHeroDataDict.at(teamType); }
    TeamStandbyHeroData& getStandbyData(TeamType teamType) { return *_standbyHeroDataDict.at(teamType); }
    // Battle position to hero id: the live map that battles take their heroes from.
    std::map<int, int>& getBattleHeroList(TeamType teamType = TeamType::Normal) {
        return getBattleData(teamType).getForCombatHeroDict();
    }
    [[nodiscard]] TeamHeroVO* getHeroData(int heroId, TeamType teamType);
    // The kind's entries of a line's heroes; every entry for Unlimit.
    [[nodiscard]] std::vector<TeamHeroVO*> getHeroList(int limitStand, TeamType teamType);
    [[nodiscard]] std::map<int, int> transHero2posList(TeamType teamType);
    [[nodiscard]] int isHeroInBattle(int heroId, TeamType teamType = TeamType::Normal);
    [[nodiscard]] int isHeroInStandBy(int heroId, TeamType teamType = TeamType::Normal);
    [[nodiscard]] TeamHeroVO* getTeamHeroVoByPos(int slot, TeamType teamType = TeamType::Normal);
    [[nodiscard]] static std::vector<int> limStand2TeamPos(int limitStand) {
        return TeamBattleHeroData::standSlots(limitStand);
    }
    struct StandHero {
        int hero_id = 0;
        int hero_pos = 0;  // the hero's line
        int team_pos = 0;  // its battle slot
        bool enable = true;
        int fc = 0;
    };
    // The battle heroes of a line; sortMode 1 the weakest first, 2 by slot from the highest.
    [[nodiscard]] std::vector<StandHero> getHeroIdByLimitStand(int limitStand, TeamType teamType = TeamType::Normal,
                                                               int sortMode = 1);
    [[nodiscard]] std::vector<StandHero> getStandHeroIdByPos(int limitStand, TeamType teamType = TeamType::Normal);
    [[nodiscard]] bool isDeadAllWithTeamType(TeamType teamType);
    // The hit points that a mode keeps of the player's heroes between its battles, a hero's or nothing without a
    // record: the Sky Altar's (TeamType::Glory) and the guild war attack's (TeamType::Guild_atk), each set by its
    // mode's registration; and how many heroes the guild war has told the points of (0 before it has).
    void setKeptHp(TeamType teamType, base::Callback<std::optional<double>(int heroId)> hpOf);
    void setWarHpLen(base::Callback<int()> told) { _warHpLen = std::move(told); }
    [[nodiscard]] TeamType getTeamType() const { return _teamType; }

    // --- team skills --------------------------------------------------------------------------------------------

    [[nodiscard]] const TeamSkillVO* getConfigSkillData(int id, int level) const;
    [[nodiscard]] std::vector<const TeamSkillVO*> getConfigSkillList(int id) const;
    [[nodiscard]] const std::vector<int>& getConfigSkillIdList() const { return _teamSkillIdConfigList; }
    [[nodiscard]] const std::vector<const TeamSkillAssistVO*>& getAllAssistHeroList() const {
        return _allAssistHeroList;
    }
    [[nodiscard]] const std::map<int, std::unique_ptr<TeamSkillVO>>& getSkillDataDict() const {
        return _teamSkillDataDict;
    }
    [[nodiscard]] const TeamSkillVO* getTeamSkillData(int id) const;
    [[nodiscard]] bool isHasBeenUpSkill() const;
    // For the sprite (PetDataProxy::TeamSkillSteps): the first skill in display order that a sprite of this level
    // lets learn and that is not learned; the learned skills it lets advance, then the unlearned ones it lets
    // learn; the power that the learned skills add.
    [[nodiscard]] std::optional<std::string> petActivateSkillName(int petLevel);
    [[nodiscard]] std::vector<int> petUpgradeSkillIds(int petLevel);
    [[nodiscard]] int petSkillFcAddition();
    [[nodiscard]] int getPetExtFc();
    [[nodiscard]] int maxTeamSkill() const { return MAX_TEAM_SKILL; }
    [[nodiscard]] int getOpenStandbyCount() const { return _openStandbyCount; }
    void reqUpgradeTeamSkill(int id);
    void _initSkillData(const SkillRecords& skills);
    void _initOpenAssistHeroList();

    // The replies.
    void onTeamInfoRsp(const pb::team_info_rsp& reply);
    void onTeamUpdateRsp(const pb::team_update_rsp& reply, framework::AttachedChanges& changes);
    void onSkillUpgradeRsp(const pb::team_skill_upgrade_rsp& reply, framework::AttachedChanges& changes);

private:
    friend base::Singleton<TeamManager>;
    TeamManager();

    void buildHeroList(TeamType teamType);
    void appendMissingHeroes(TeamType teamType);
    void refreshFallenMarks(TeamType teamType);
    void dropFallenBattleHeroes(TeamType teamType);
    // The hit points that a Sky Altar or guild-war attack hero keeps in that mode; none without a record.
    [[nodiscard]] std::optional<double> keptHp(TeamType teamType, int heroId) const;
    void onHeroInfoInit();
    void onNewHero(int heroId);
    void readSkills(const tbl::ziv_pet_data& pet);

    bool _parsed = false;
    base::Callback<std::optional<double>(int)> _gloryHp;
    base::Callback<std::optional<double>(int)> _guildAtkHp;
    base::Callback<int()> _warHpLen;
    TeamBaseVO _baseData;
    std::map<int, TeamUpgradeVO> _upgradeDataConfigDict;
    std::map<TeamType, std::unique_ptr<TeamBattleHeroData>> _battleHeroDataDict;
    std::map<TeamType, std::unique_ptr<TeamStandbyHeroData>> _standbyHeroDataDict;
    std::map<TeamType, std::vector<std::unique_ptr<TeamHeroVO>>> _teamHeroDataList;
    std::map<TeamType, bool> _isHeroInitArr;
    std::map<TeamType, bool> is_get_team_data;
    TeamType _teamType = TeamType::Normal;
    // Kept per kind: a save of one kind must not forget another kind's unsaved edit.
    std::map<TeamType, bool> _isUpdateBattleHero;
    // The toasts of the saves sent and not answered yet, in sending order (empty text: none).
    std::deque<std::string> _saveToasts;

    std::map<int, std::vector<std::unique_ptr<TeamSkillVO>>> _teamSkillConfigDict;
    std::vector<int> _teamSkillIdConfigList;
    int MAX_TEAM_SKILL = 6;
    std::vector<const TeamSkillAssistVO*> _allAssistHeroList;
    std::map<int, std::unique_ptr<TeamSkillVO>> _teamSkillDataDict;
    int _openStandbyCount = 0;
};

}  // namespace model
