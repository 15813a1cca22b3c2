/*
 * Picks the star image for a hero's star count; counts outside 2 to 5, zero and negatives
 * included, fall back to white.
 */
#include "model/item/HeroHelper.h"

namespace model::HeroHelper {

std::string_view getStarResPath(int stars) {
    switch (stars) {
        case 5:
            return "orange_star.png";
        case 4:
            return "purple_star.png";
        case 3:
            return "blue_star.png";
        case 2:
            return "green_star.png";
        default:
            return "white_star.png";
    }
}

}  // namespace model::HeroHelper
