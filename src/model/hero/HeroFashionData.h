#pragma once
// One outfit row of the hero table, and one grade row of an outfit.

#include <vector>

#include "model/core/AttrHelper.h"

namespace model {

struct HeroFashionData {
    int heroId = 0;  // the hero who wears it
    int sex = 0;     // the player's sex the row is for: 0 female, 1 male, 2 either
    int fashionId = 0;
    int actionId = 0;  // the model the hero shows while wearing it
    int star = 0;      // not filled from the table
    int baseId = 0;    // the outfit's item
    int pos = 0;       // the slot: item type fashion_skin 100 or miracle 101
    AttrMap attrs;     // before the grade's ratios

    static HeroFashionData create() { return {}; }
    void setOneAttr(int flag, double value) { attrs[flag] = value; }
    void setData(int flag, double value) { setOneAttr(flag, value); }
    [[nodiscard]] const AttrMap& getAttr() const { return attrs; }
    // The flags whose value is above 0, ascending.
    [[nodiscard]] std::vector<int> getAttrKeys() const;
};

// One attribute bonus of an outfit: the flag and a whole value.
struct FashionBonus {
    int key = 0;
    double value = 0;
};

struct FashionGrowData {
    int fashionId = 0;
    int star = 0;  // the grade
    int cost_item = 0;
    int cost_coin = 0;
    double grow_ration_one = 0;  // the table's value over 10000
    double grow_ration_two = 0;

    static FashionGrowData create() { return {}; }
};

}  // namespace model
