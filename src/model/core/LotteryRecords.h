#pragma once
// One entry of what a chest draw or a first-charge reward gives: an item ("normal"), a new hero ("hero"), a hero
// already owned and turned into its soul stones ("stone"), or a guaranteed item ("must").

#include <string>

namespace model {

struct LotteryRewardVo {
    std::string t;     // "normal", "hero", "stone" or "must"
    int sortIdx = 0;   // 1 normal, 2 hero, 3 stone; 0 for must
    int baseId = 0;    // the item's base id; for a hero, the item that stands for it
    int heroId = 0;    // the hero's base id, for "hero" and "stone"
    int heroStar = 0;  // the stars the hero comes at, for "hero" and "stone"
    int quality = 0;   // the count of the item; for "stone" the soul stones given
};

}  // namespace model
