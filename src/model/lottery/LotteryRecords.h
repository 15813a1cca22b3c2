#pragma once
// One entry of what a chest draw or a first-charge reward gives: an item ("normal"), a new hero ("hero") or a
// hero already owned and turned into its soul stones ("stone").

#include <string>

namespace model {

struct LotteryRewardVo {
    std::string t;     // "normal", "hero" or "stone"
    int baseId = 0;    // the item's base id
    int heroId = 0;    // the hero's base id, for "hero" and "stone"
    int heroStar = 0;  // the stars the hero comes at, for "stone"
    int quality = 0;   // the count of the item; for "stone" the soul stones given
};

}  // namespace model
