#pragma once
// What each kind of battle of the start request brings beyond a campaign stage, declared by the kind's feature
// from a file of its own, as its handlers are: the line it fights with, the hit points its heroes kept, its own
// refusals, what its start reply carries (the opposing player, the boss's hit points, the guards) and what its
// result settles. The battle's handlers ask the kind of the request and name no feature.
//
//   const standin::BattleKinds arenaBattleKind(pb::combat_info::arena, [] {
//       standin::BattleKind kind;
//       kind.team = kArenaAttackTeam;
//       kind.start = [](standin::BattleStart& s) { ... };
//       kind.settle = [](standin::BattleSettle& s) { ... };
//       return kind;
//   });

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/combat.pb.h"
#include "standin/server/arena/ArenaPlayers.h"
#include "standin/server/rescontend/ResContend.h"

namespace standin {

class Request;
class Role;

// The start of a battle, as a kind adds to it: the start reply, its mask, and the open battle that the role keeps
// until its result (the kind's own keys among the others).
struct BattleStart {
    Request& request;
    Role& role;
    const pb::combat_info& info;
    pb::combat_start_rsp& response;
    std::int64_t mask;
    nlohmann::json& open;
};

// The result of a battle, as a kind settles it.
struct BattleSettle {
    Request& request;
    Role& role;
    nlohmann::json& open;  // the battle as its start kept it
    const pb::combat_result_req_inner& outcome;
    int id;  // the battle definition
    bool won;
    const std::string& recordKey;
    pb::combat_result_rsp& response;
};

struct BattleKind {
    // The team kind whose line fights; 0 for the normal line.
    int team = 0;
    // The sub id of the battle's definition when the request names something else there (the Sky Altar's
    // station); nothing for the request's own.
    std::optional<int> definitionSubId;
    // A refusal of the start before anything is drawn (the tower's floor not reached).
    std::function<void(Request&, Role&, int id)> check;
    // The shares of their hit points that the line's heroes start with, by hero base id.
    std::function<std::map<int, HpShare>(Request&, const Role&)> keptShares;
    // A line whose heroes have all fallen cannot fight (err_combat_no_hero_set).
    bool refusesFallenLine = false;
    // What the start reply brings, after the line and the stones.
    std::function<void(BattleStart&)> start;
    // What the result settles, before its rewards.
    std::function<void(BattleSettle&)> settle;
    // A win moves the stage's progress on (not for a stage whose state is its holder's).
    bool keepsProgress = true;
};

// One feature's battle kind, declared when the program starts; a kind declared twice stops the program.
class BattleKinds {
public:
    BattleKinds(int kind, BattleKind (*declare)());

    // The declared kind, or null for a kind that brings nothing of its own (a campaign stage).
    [[nodiscard]] static const BattleKind* find(int kind);
};

// The battle's services for the kinds: the opposing player of a battle against another player (its card, rank,
// guild and line-up with masked attributes), the ladder's player that the request names (refused with
// err_combat_start when there is none, or without heroes), and a held dungeon's guards with masked attributes.
void addOpponent(Request& request, pb::combat_start_rsp& response, const MadeUpPlayer& player, std::int64_t mask,
                 std::map<int, HpShare> shares = {});
[[nodiscard]] MadeUpPlayer opponentOf(Request& request, const pb::combat_info& info);
void addGuards(pb::combat_start_rsp& response, const std::vector<DefendingGuard>& guards, std::int64_t mask);

}  // namespace standin
