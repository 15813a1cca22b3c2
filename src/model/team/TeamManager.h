#pragma once
// The player's team formations and the team table. For now it holds what the player cards need of it (the
// formation of a team type with the hero in each occupied battle slot) and the experience of each team level,
// read from the team table when it is made. Formations are filled once the team feature reads them from the
// role; until then every formation is empty, as for a player who has not arranged a team.

#include <map>

#include "base/Run.h"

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

class TeamManager : public base::Singleton<TeamManager> {
public:
    [[nodiscard]] const TeamBattleData& getBattleData(TeamType type) { return _teams[type]; }
    // The experience from level lev - 1 to lev; 0 for a level the table lacks.
    [[nodiscard]] int getUpgradeExp(int lev) const;

private:
    friend base::Singleton<TeamManager>;
    // Reads "ziv_team_data.dat".
    TeamManager();
    std::map<TeamType, TeamBattleData> _teams;
    std::map<int, int> _upgradeExp;
};

}  // namespace model
