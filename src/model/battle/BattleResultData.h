#pragma once
// The settlement of the last battle as the server's result reply gave it: stars, what was won, the free and the
// paid settlement cards with the paid card's price, and the resource plundered. The result windows and the
// features that settle their progress read it.

#include <memory>
#include <vector>

#include "model/core/BattleAwardCard.h"
#include "model/item/Item.h"

namespace model {

struct BattleResContendData {
    int baseId = 0;
    int num = 0;
};

struct BattleResultData {
    int resultType = -1;     // the BattleResultType that the client sent
    int settlementType = 1;  // the definition's BattleSettlementType
    int numStars = 0;        // stars earned; on a treasure stage its grade
    int exp = 0;             // team experience won
    int gold = 0;
    int heroExp = 0;                              // experience of each hero of the formation
    std::vector<std::shared_ptr<Item>> itemList;  // the other items won
    std::vector<BattleAwardCardData> freeAwardList;
    std::vector<BattleAwardCardData> payAwardList;
    int payCardCostType = 1;  // 1 gold, otherwise diamonds
    int payCardCostValue = 0;
    int skillPoint = 0;
    bool isTreasureDungeon = false;
    BattleResContendData resContendData;
};

}  // namespace model
