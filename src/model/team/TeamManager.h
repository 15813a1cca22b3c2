#pragma once
// The player's team formations and the team's base record. For now it holds what the player cards need of it
// (the formation of a team type with the hero in each occupied battle slot), the experience of each team level,
// and the team level that it knows, so that a rise raises the unlock events. Formations are filled once the team
// feature reads them from the role; until then every formation is empty, as for a player who has not arranged a
// team.

#include <map>

#include "base/Owner.h"
#include "base/Run.h"

namespace pb {
class role_info_rsp;
class team_base_info;
}  // namespace pb

namespace model {

enum class TeamType { Normal = 0 };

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
    // The combat power of a formation's battle heroes; 0 while the team feature has not filled the formations.
    [[nodiscard]] int _onlyCalcFc(TeamType type);
    // The experience from level lev - 1 to lev; 0 for a level the table lacks.
    [[nodiscard]] int getUpgradeExp(int lev) const;

    // Applies a team base record from the server: the role's team record, and on a rise above a known level the
    // unlock events of the levels reached. The first record of a run only sets the known level.
    void _initBaseData(const pb::team_base_info& base);
    // The snapshot's team record: the known level, raising nothing.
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
