#pragma once
// The chest draws' model: the chest kinds and draw kinds, the price rows and the six chest cells of the chest
// table (read once by LotteryLocalReader), the free draws with their countdowns and the chests' red dot, the
// 48-hour reminder of the gold chest, the daily reset of the free counts, the last draw's result, and the map from
// hero items to heroes that the item table fills and the draw's reply reads.
//
//   auto& lottery = model::LotteryDataProxy::getInstance();
//   const auto* cell = lottery.getBoxViewVoById(1);   // the bronze chest's cell, after the window's first opening

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "model/core/LotteryRecords.h"

namespace pb {
class box_type_time;
class ext_info_global_reset;
class role_info_base;
}  // namespace pb

namespace model {

// The chest kinds; 5 is sent only as the newcomer's guided gold draw.
namespace LotteryBoxType {
inline constexpr int Copper = 1;  // the bronze chest
inline constexpr int Gold = 2;
inline constexpr int Dead = 3;  // the undead chest
inline constexpr int Eqmuip = 4;
inline constexpr int Guide = 5;
inline constexpr int Rare = 6;
}  // namespace LotteryBoxType

// The draw kinds.
namespace LotteryBuyType {
inline constexpr int BuyOne = 1;
inline constexpr int BuyOneFree = 2;
inline constexpr int BuyTen = 3;
inline constexpr int GuideBuy = 4;
}  // namespace LotteryBuyType

// The chest kinds' names by position 1 to 4; nothing reads them.
inline constexpr std::array<std::string_view, 4> LotteryBoxTypeName{"Bronze Chest", "Gold Chest", "Undead Chest",
                                                                    "Treasure Chests"};

// Seconds between free draws.
inline constexpr std::int64_t kBronzeFreePeriod = 600;
inline constexpr std::int64_t kGoldFreePeriod = 172800;

// One price row: a chest kind's draw kind and what it costs.
struct LotteryBoxVo {
    int id = 0;
    int type = 0;      // chest kind
    int buyType = 0;   // draw kind
    int currency = 0;  // MoneyType
    int cost = 0;
    int isDiscount = 0;
    int titleType = 0;
    int rewardType = 0;
};

// One chest cell of the chest window.
struct LotteryBoxViewVo {
    int id = 0;                        // cell number, 1 to 6
    int boxId = 0;                     // the price row it shows; the row's type is the cell's chest kind
    std::vector<std::string> rewards;  // preview item base ids
    int isFirstBuy = 0;                // 0 while the first-purchase bonus is open
    int freeMax = 0;
    int freeUse = 0;
    std::int64_t startFreeTime = 0;  // server time of the last free draw; 0 for none
    std::int64_t lastFreeTime = 0;   // seconds to the next free draw; 0 when one is ready
};

// The free-draw state that drives the red dot: 1 bronze, 2 gold.
struct LotteryTipsBoxVo {
    std::int64_t startFreeTime = 0;
    int freeMax = 0;
    int freeUse = 0;
    std::int64_t lastFreeTime = 0;
};

struct LotterySceneVo {
    int choiceType = 0;         // the selected cell, 0 before the first selection
    int isHasGetFreashMan = 0;  // 1 once the newcomer's guided gold draw is taken
};

// The last draw's result: what the reveal shows, and the guaranteed items.
struct LotteryResultVo {
    std::vector<LotteryRewardVo> rewards;
    std::vector<LotteryRewardVo> must;
    int buyType = 0;
    int type = 0;
};

// An item that the chest draw shows as a hero at a star count.
struct LotteryHeroItemVo {
    int itemId = 0;
    int heroId = 0;
    int heroStars = 0;
    int baseId = 0;
};

struct LotteryStoneHeroVo {
    int baseId = 0;
    int goodsId = 0;
};

class LotteryDataProxy : public base::Singleton<LotteryDataProxy>, public base::Owner {
public:
    [[nodiscard]] static LotteryBoxVo createBoxVo() { return {}; }
    [[nodiscard]] static LotteryBoxViewVo createBoxViewVo() { return {}; }
    [[nodiscard]] static LotteryHeroItemVo createLotteryHeroItemVo(int itemId, int heroId, int heroStars) {
        return {itemId, heroId, heroStars, 0};
    }
    [[nodiscard]] static LotteryStoneHeroVo createLotteryStoneHeroVo() { return {}; }
    [[nodiscard]] static LotteryTipsBoxVo createLotteryTipsBoxVo() { return {}; }

    void setBoxVo(const LotteryBoxVo& vo) { boxVoList[vo.id] = vo; }
    void setBoxViewVo(const LotteryBoxViewVo& vo) { boxViewVoList[vo.id] = vo; }
    void setLotteryHeroItemVo(const LotteryHeroItemVo& vo) { itemHeroVoList[vo.itemId] = vo; }
    void setLotteryStoneHeroVo(const LotteryStoneHeroVo& vo) { stoneHeroVoList[vo.baseId] = vo; }

    [[nodiscard]] LotteryBoxVo* getBoxVoById(int id) { return find(boxVoList, id); }
    [[nodiscard]] LotteryBoxViewVo* getBoxViewVoById(int id) { return find(boxViewVoList, id); }
    [[nodiscard]] const LotteryHeroItemVo* getLotteryHeroItemVoById(int itemId) const {
        const auto found = itemHeroVoList.find(itemId);
        return found == itemHeroVoList.end() ? nullptr : &found->second;
    }
    [[nodiscard]] const LotteryHeroItemVo* getLotteryHeroItemVo(int itemId) const {
        return getLotteryHeroItemVoById(itemId);
    }
    [[nodiscard]] LotteryStoneHeroVo* getLotteryStoneHeroById(int baseId) { return find(stoneHeroVoList, baseId); }
    [[nodiscard]] LotteryTipsBoxVo* getLotteryTipsBoxVoById(int index) { return find(newsTipBoxList, index); }
    [[nodiscard]] const std::map<int, LotteryBoxVo>& getBoxVoList() const { return boxVoList; }
    [[nodiscard]] const std::map<int, LotteryBoxViewVo>& getBoxViewVoList() const { return boxViewVoList; }
    [[nodiscard]] const std::map<int, LotteryTipsBoxVo>& getLotteryTipsBoxVoList() const { return newsTipBoxList; }
    // The bronze and the gold free-draw states.
    [[nodiscard]] std::pair<LotteryTipsBoxVo*, LotteryTipsBoxVo*> getNewsTipBox() {
        return {getLotteryTipsBoxVoById(1), getLotteryTipsBoxVoById(2)};
    }
    // The price row of a chest kind's draw kind.
    [[nodiscard]] const LotteryBoxVo* getBoxVoByKind(int type, int buyType) const;

    // The one result record: made on the first call, emptied by the later ones.
    LotteryResultVo& createResultVo();
    [[nodiscard]] const LotteryResultVo* getResultVo() const { return resultVo ? &*resultVo : nullptr; }
    [[nodiscard]] LotterySceneVo& getLotterySceneVo() { return sceneVo; }
    [[nodiscard]] bool isCostDiamon(int rowId) const;

    // The login's free-draw states; only the first snapshot of a run counts.
    void setNewsTipBoxs(const pb::box_type_time& bronze, const pb::box_type_time& gold);
    void applySnapshotTips(const pb::role_info_base& baseInfo);
    // The server time at which the gold chest is free again; now when it is free already.
    std::int64_t getLottery48HTargetTime();
    // Schedules the gold chest's reminder at that time, unless it is now.
    void isCanAddOneOffNotice();
    // The chests' red dot on the town, by the free draws ready; also run every 30 s by the town.
    static void progressSchedule();
    // The daily reset: the cells' free draws used, and the red-dot records' too.
    void refreshLottery(const pb::ext_info_global_reset& reset);

private:
    friend base::Singleton<LotteryDataProxy>;
    LotteryDataProxy() = default;

    template <class Map>
    static typename Map::mapped_type* find(Map& map, int key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    std::map<int, LotteryBoxVo> boxVoList;
    std::map<int, LotteryBoxViewVo> boxViewVoList;
    std::map<int, LotteryTipsBoxVo> newsTipBoxList;
    std::map<int, LotteryHeroItemVo> itemHeroVoList;
    std::map<int, LotteryStoneHeroVo> stoneHeroVoList;
    std::optional<LotteryResultVo> resultVo;
    LotterySceneVo sceneVo;
};

}  // namespace model
