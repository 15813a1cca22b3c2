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

private:
    friend base::Singleton<PetDataProxy>;
    PetDataProxy() = default;
};

}  // namespace model
