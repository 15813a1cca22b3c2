#pragma once
// The team sprite's model. So far it tells which figure the player's team sprite wears; a player who has not
// met the team sprite has none.

#include <optional>
#include <string>

#include "base/Run.h"

namespace model {

// An armature file and the figure in it.
struct PetRes {
    std::string file;
    std::string name;
};

class PetDataProxy : public base::Singleton<PetDataProxy> {
public:
    // The figure of the player's current team sprite, or nothing.
    [[nodiscard]] std::optional<PetRes> getCurPetRes() const { return std::nullopt; }

    // What the current team sprite adds to each battle hero: hit points, attack and defence.
    struct AttrAddition {
        double hp = 0;
        double act = 0;
        double def = 0;
    };
    // A player without an active team sprite gets nothing from it.
    [[nodiscard]] AttrAddition getAttrAddition() const { return {}; }
    // The bonus of a sprite at a star and level. The sprite's level and star tables are read with the sprite
    // feature; until then no sprite gives a bonus.
    [[nodiscard]] AttrAddition getAttrAddition(int /*star*/, int /*level*/) const { return {}; }

private:
    friend base::Singleton<PetDataProxy>;
    PetDataProxy() = default;
};

}  // namespace model
