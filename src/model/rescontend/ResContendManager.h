#pragma once
// The resource dungeon contention's model. So far it holds the guard templates of the configuration, which the
// battles against a held dungeon copy, the album of the player's guard demons, which the feature fills (a player
// who has not met the feature owns no guard), and the live state of every resource dungeon, which the campaign
// map shows on its resource stages.

#include <map>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "model/item/AttrHelper.h"
#include "model/rescontend/ResGuardData.h"

namespace model {

// One of the player's guard demons.
struct GuardData {
    int id = 0;  // the guard's base id
    int stars = 0;
};

// An item that stands for a guard demon at a star count (a reward of the resource dungeons).
struct ResGuardGoods {
    int baseId = 0;
    int guardId = 0;
    int stars = 0;
};

namespace ResContendEnum {
// Who holds a resource dungeon.
namespace STATUS {
inline constexpr int NONE = 0;
inline constexpr int OUR = 1;
inline constexpr int ENEMY = 2;
}  // namespace STATUS
// What a resource dungeon produces.
namespace REWARD_TYPE {
inline constexpr int GOLD = 1;
inline constexpr int DIAMOND = 2;
inline constexpr int POTION = 3;
}  // namespace REWARD_TYPE
}  // namespace ResContendEnum

// One resource dungeon's live state.
struct ResDungeonData {
    int id = 0;
    int baseId = 0;  // its stage id
    int lev = 0;
    int status = ResContendEnum::STATUS::NONE;
    std::string ownerName;
};

class ResContendManager : public base::Singleton<ResContendManager>, public base::Owner {
public:
    // Asks for the live state of every resource dungeon; RES_CT_RSP_ALL_DUNGEON follows a successful reply.
    void reqAllBrifeInfo();
    [[nodiscard]] const std::vector<ResDungeonData>& getAllDungeonInfoList() const { return _allDungeons; }

    // The guard goods of the item table, by guard id and then stars; the item model fills it as it reads.
    [[nodiscard]] std::map<int, std::map<int, ResGuardGoods>>& getGuardGoodsDict() { return _guardGoods; }
    // The goods that stand for a guard at a star count, or nothing.
    [[nodiscard]] const ResGuardGoods* getGuardGoodsByGuardId(int guardId, int stars) const {
        auto guard = _guardGoods.find(guardId);
        if (guard == _guardGoods.end()) return nullptr;
        auto found = guard->second.find(stars);
        return found == guard->second.end() ? nullptr : &found->second;
    }
    // The template of that guard type, or nothing. Shared: whoever fights or shows a guard works on a copy.
    [[nodiscard]] ResGuardData* getGuardData(int baseId);
    // Reads the guard templates of the configuration, once a run.
    void parseData();

    // One bonus of the guard album, added to every battle hero.
    struct AlbumBonus {
        AttrMap attrs;
        [[nodiscard]] const AttrMap& getAttrs() const { return attrs; }
    };
    // The album's bonuses; a player who has gathered no guard set has none.
    [[nodiscard]] const std::vector<AlbumBonus>& getAcquireIsAttr() const { return _album; }

private:
    friend base::Singleton<ResContendManager>;
    ResContendManager() = default;
    void onAllBrifeInfo(const std::string& bytes);

    bool _isParseData = false;
    std::map<int, ResGuardData> _guardDataDict;
    std::vector<ResDungeonData> _allDungeons;
    std::map<int, std::map<int, ResGuardGoods>> _guardGoods;
    std::vector<AlbumBonus> _album;
};

}  // namespace model
