/*
 * Answers whether to use a female picture: a sex that is given decides, and the player's own
 * counts when none is.
 */
#include "widgets/PlayerSex.h"

#include "framework/HelperEnums.h"
#include "model/role/CharacterManager.h"

namespace widgets {

bool playerIsFemale() {
    return model::CharacterManager::getInstance().getBaseData().getSex() ==
           static_cast<int>(framework::Helper::sex::female);
}

bool isFemale(std::optional<int> sex) {
    if (sex) return *sex == static_cast<int>(framework::Helper::sex::female);
    return playerIsFemale();
}

}  // namespace widgets
