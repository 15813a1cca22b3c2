#pragma once
// The teams' events and windows.

#include <optional>
#include <string>

#include "framework/EventKey.h"
#include "model/core/RoleId.h"

namespace model {

struct TeamHeroVO;

// What the formation window opens on. Without an id the confirm button only saves the formation; with one it
// saves and then starts that battle, handing the battle's options on as given.
struct TeamViewParams {
    int tabar_idx = 2;             // the tab: 1 the team's information, 2 the battle line, 3 the support slots
    int team_type = 0;             // the formation (Normal); a kind that TeamType lacks counts as Normal
    std::optional<int> id;         // the battle definition to start on confirm
    int subId = 0;                 // the battle's sub id (difficulty, or 1)
    std::optional<RoleId> roleId;  // the opponent (arena, Sky Altar, guild war)
    int level = 0;                 // the Sky Altar station
    int bossId = 0;
    double bossHp = 0;
    int fightArea = 0;           // the guild-war area attacked
    int cheerPerc = 0;           // the guild-war inspire bonus in per cent
    int showGuildFightTips = 0;  // 1: the guild-war defence set-up
    int notips = 0;              // 1: no toast on confirm
    std::string btnOkTitle;      // given by some openers; the confirm buttons keep their own captions
};

// The team level-up window's numbers, all worked out by the team manager.
struct TeamLevUpParams {
    int old_lev = 0;
    int new_lev = 0;
    int old_phy = 0;  // the energy before the rise: the current energy less what the new levels granted
    int new_phy = 0;
    int old_max_phy = 0;
    int new_max_phy = 0;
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
// The popup of a team level rise.
inline constexpr WindowKey<model::TeamLevUpParams> TeamLevUpView{"TeamLevUpView"};
// The avatar picker: one head for every owned hero.
inline constexpr WindowKey<> ChangeHeadView{"ChangeHeadView"};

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
