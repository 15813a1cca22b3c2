#pragma once
// One player's role on the stand-in server: what the client sees of it, kept as the role snapshot that the
// client receives, and what only the server knows (daily counters, id allotment), kept as JSON in `state`.
// Handlers change a role in place; the request saves it when it succeeds.

#include <nlohmann/json.hpp>

#include <compare>
#include <cstdint>

#include "protocol/role.pb.h"

namespace standin {

// A role is an account's character in one zone.
struct RoleKey {
    std::int64_t account = 0;
    int zone = 0;
    friend auto operator<=>(const RoleKey&, const RoleKey&) = default;
};

// The channel of the game's own accounts, the only one that the stand-in serves.
inline constexpr int kChannel = 1;

// The reward items that stand for amounts and never enter the bag.
inline constexpr std::int32_t kTeamExpItem = 50001;
inline constexpr std::int32_t kGoldItem = 50002;
inline constexpr std::int32_t kDiamondItem = 50003;
inline constexpr std::int32_t kHeroExpItem = 50004;
inline constexpr std::int32_t kSkillPointItem = 50005;

// Gear pieces have base ids in this range; each piece is an item of its own.
inline constexpr std::int32_t kFirstGearId = 10000;
inline constexpr std::int32_t kLastGearId = 39999;
bool isGear(std::int32_t baseId);

// Every hero record names both outfit slots (100 skin, 101 artifact), owned outfits or not: each slot is forged
// like a gear slot, and the client keeps its forge state with the slot's record.
void nameOutfitSlots(pb::hero_info& hero);

// The snapshot names the gear of all six team positions, the empty ones too, in order: the client keeps worn gear
// only for the positions that it is told of.
void nameTeamPositions(pb::role_info_rsp& snapshot);

class Role {
public:
    RoleKey key;
    // The client's view: every part of role_info_rsp but ret, ext and the server's time.
    pb::role_info_rsp snapshot;
    // The server's own counters, an object. Features keep theirs under a key of their own.
    nlohmann::json state = nlohmann::json::object();

    [[nodiscard]] pb::role_id id() const;
    pb::role_assets& assets() { return *snapshot.mutable_base_info()->mutable_assets(); }
    // All ten balances, each one set: receivers replace their balances with what they get.
    [[nodiscard]] pb::role_assets fullAssets() const;

    // Takes gold (the coin balance) or diamonds (the gold balance). A role that holds less, or an amount below
    // 0, is refused with the shortage's code.
    void payCoin(std::int64_t amount);
    void payDiamonds(std::int64_t amount);

    // A fresh id for an owned thing (items, mails ...), never given out twice for this role.
    std::int32_t allotId();

    // The item of this id in the bag, or nullptr.
    pb::item_info* findItem(std::int32_t id);
    // Adds count of base id to the bag: to the first entry of that base id, or as a new entry (a gear piece is
    // always count new entries). Returns the entry that changed last.
    pb::item_info& addItem(std::int32_t baseId, std::int32_t count);
};

}  // namespace standin
