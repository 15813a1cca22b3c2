#pragma once
// The teams' events and windows.

#include "framework/EventKey.h"

namespace model {

struct TeamHeroVO;

// What the formation window opens on.
struct TeamViewParams {
    int tabar_idx = 2;  // the tab: 1 the team's information, 2 the battle line
    int team_type = 0;  // the formation (Normal)
};

// A hero placed in a slot, and the slot.
struct TeamSlotPayload {
    int slot = 0;
    TeamHeroVO* entry = nullptr;
};

// A hero that left a standby slot.
struct TeamStandbyLeftPayload {
    int slot = 0;
    int heroId = 0;
};

}  // namespace model

namespace CmdName {

// The formation window.
inline constexpr WindowKey<model::TeamViewParams> Team_View{"Team_View"};

// A team record was applied, or a formation answered from memory: the team kind.
inline constexpr Event<int> TEAM_INIT_HERO{"CmdName.TEAM_INIT_HERO"};
inline constexpr Event<> TEAM_INIT_SKILL{"CmdName.TEAM_INIT_SKILL"};
inline constexpr Event<> TEAM_INIT_BASE{"CmdName.TEAM_INIT_BASE"};
// Newly owned heroes got their entries.
inline constexpr Event<std::vector<int>> TEAM_ADD_HERO{"CmdName.TEAM_ADD_HERO"};
inline constexpr Event<model::TeamSlotPayload> TEAM_ADD_HERO_BATTLE{"CmdName.TEAM_ADD_HERO_BATTLE"};
inline constexpr Event<> TEAM_ADD_HERO_BATTLE_FAIL{"CmdName.TEAM_ADD_HERO_BATTLE_FAIL"};
inline constexpr Event<int> TEAM_REMOVE_HERO_BATTLE{"CmdName.TEAM_REMOVE_HERO_BATTLE"};
inline constexpr Event<model::TeamSlotPayload> TEAM_ADD_HERO_STANDBY{"CmdName.TEAM_ADD_HERO_STANDBY"};
inline constexpr Event<> TEAM_ADD_HERO_STANDBY_FAIL{"CmdName.TEAM_ADD_HERO_STANDBY_FAIL"};
inline constexpr Event<model::TeamStandbyLeftPayload> TEAM_REMOVE_HERO_STANDBY{"CmdName.TEAM_REMOVE_HERO_STANDBY"};
// The server accepted a formation: its team kind.
inline constexpr Event<int> TEAM_UPGRADE_HERO_SUCCESS{"CmdName.TEAM_UPGRADE_HERO_SUCCESS"};
// A team skill level was learned: the skill id.
inline constexpr Event<int> TEAM_UPGRADE_SKILL_RSP{"CmdName.TEAM_UPGRADE_SKILL_RSP"};
// A formation's fight capacity may have changed.
inline constexpr Event<> Team_Fc_Update{"CmdName.Team_Fc_Update"};
inline constexpr Event<> Team_View_Close{"CmdName.Team_View_Close"};

}  // namespace CmdName
