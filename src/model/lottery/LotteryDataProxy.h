#pragma once
// The chest draw's free draws. Chest draws are not in the game yet: no free-draw state is held, so there is no
// red dot on the summon circle and no reminder of a free chest.

#include <map>

#include "base/Run.h"

namespace model {

// An item that the chest draw shows as a hero at a star count.
struct LotteryHeroItemVo {
    int itemId = 0;
    int heroId = 0;
    int heroStars = 0;
};

class LotteryDataProxy : public base::Singleton<LotteryDataProxy> {
public:
    // The summon circle's red dot, checked every 30 s while the town lives.
    static void progressSchedule() {}
    // The reminder of the next free gold chest.
    void isCanAddOneOffNotice() {}

    // The hero items of the item table, which the item model hands in as it reads, by item id.
    [[nodiscard]] static LotteryHeroItemVo createLotteryHeroItemVo(int itemId, int heroId, int heroStars) {
        return {itemId, heroId, heroStars};
    }
    void setLotteryHeroItemVo(const LotteryHeroItemVo& vo) { _heroItems[vo.itemId] = vo; }
    [[nodiscard]] const LotteryHeroItemVo* getLotteryHeroItemVo(int itemId) const {
        const auto found = _heroItems.find(itemId);
        return found == _heroItems.end() ? nullptr : &found->second;
    }

private:
    friend base::Singleton<LotteryDataProxy>;
    LotteryDataProxy() = default;
    std::map<int, LotteryHeroItemVo> _heroItems;
};

}  // namespace model
