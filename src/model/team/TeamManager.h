#pragma once
// The player's team formations. For now it holds what the player cards need of it: the formation of a team
// type with the hero in each occupied battle slot. Formations are filled once the team feature reads them from
// the role; until then every formation is empty, as for a player who has not arranged a team.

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

private:
    friend base::Singleton<TeamManager>;
    TeamManager() = default;
    std::map<TeamType, TeamBattleData> _teams;
};

}  // namespace model
