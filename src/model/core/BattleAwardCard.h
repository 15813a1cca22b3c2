#pragma once
// One settlement card of a battle's result: a prize (isAward AWARD of BattleCardAwardType) or an item only shown
// (SHOW). The battle's settlement holds two rows of them, and the campaign's clearance window shows them again.

#include <memory>

namespace model {

class Item;

struct BattleAwardCardData {
    int isAward = 0;
    std::shared_ptr<Item> itemData;  // none when the item's configuration is missing
};

}  // namespace model
