#pragma once
// The player's team formations and the team's base record. For now it holds what the player cards need of it
// (the formation of a team type with the hero in each occupied battle slot), the experience of each team level,
// and the team level that it knows, so that a rise raises the unlock events. Formations are filled once the team
// feature reads them from the role; until then every formation is empty, as for a player who has not arranged a
// team.

#include <map>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"

namespace pb {
class role_info_rsp;
class team_base_info;
}  // namespace pb

namespace model {

enum class TeamType { Normal = 0, Arena_atk = 1, Arena_def = 2, Glory = 3, Guild_def = 4, Guild_atk = 5 };

// One formation: battle slot (1 to 6) to the hero standing there.
class TeamBattleData {
public:
    struct Slot {
        int heroId = 0;
    };
    [[nodiscard]] const std::map<int, Slot>& getHeroList() const { return _heroes; }
    void setHero(int slot, int heroId) { _heroes[slot] = {heroId}; }

private:
    std::map<int, Slot> _heroes;
};

class TeamManager : public base::Singleton<TeamManager>, public base::Owner {
public:
    [[nodiscard]] const TeamBattleData& getBattleData(TeamType type) { return _teams[type]; }
    // The battle slot (1 to 6) that the hero holds in the formation; 0 when it is not on the battle line.
    [[nodiscard]] int isHeroInBattle(int heroId, TeamType type = TeamType::Normal);
    // The hero standing on a battle slot of the normal formation; 0 for an empty slot.
    [[nodiscard]] int getTeamHeroVoByPos(int slot);
    // The two battle slots of a stand's row: back 1 and 2, middle 3 and 4, front 5 and 6; none for Unlimit.
    [[nodiscard]] static std::vector<int> slotsOfStand(int stand);
    // The heroes on the two slots of a stand's row in the normal formation, weaker first.
    struct StandHero {
        int hero_id = 0;
        int team_pos = 0;
    };
    [[nodiscard]] std::vector<StandHero> getHeroIdByLimitStand(int stand);
    // The standby bonus of a formation: what it adds to hp, atk and pdef of its battle heroes. Standby slots
    // open with the Assist team skill, which a player without team skills has not learned: no bonus.
    struct StandbyData {
        [[nodiscard]] std::vector<double> getAttrAddition() const { return {0, 0, 0}; }
    };
    [[nodiscard]] StandbyData getStandbyData(TeamType /*type*/) const { return {}; }
    // The combat power of a formation's battle heroes; 0 while the team feature has not filled the formations.
    [[nodiscard]] int _onlyCalcFc(TeamType type);
    // The experience from level lev - 1 to lev; 0 for a level the table lacks.
    [[nodiscard]] int getUpgradeExp(int lev) const;

    // Applies a team base record from the server: the role's team record, and on a rise above a known level the
    // unlock events of the levels reached. The first record of a run only sets the known level.
    void _initBaseData(const pb::team_base_info& base);
    // The snapshot's team record: the known level and the normal formation's battle slots, raising nothing.
    void applySnapshotTeam(const pb::role_info_rsp& snapshot);
    [[nodiscard]] int getLevel() const { return _level; }

private:
    friend base::Singleton<TeamManager>;
    // Reads "ziv_team_data.dat".
    TeamManager();
    std::map<TeamType, TeamBattleData> _teams;
    std::map<int, int> _upgradeExp;
    int _level = 0;
};

}  // namespace model
