#pragma once
// The resource dungeon contention's model: the guard templates of the configuration, which the battles against a
// held dungeon copy; the last known state of each resource dungeon (who holds it, its level, its guards, what its
// holder has gathered), which the server decides and the dungeon window and the campaign map show; the list of the
// player's dungeons that others plundered; and the album of the player's guard demons.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "model/dungeon/DungeonRecords.h"
#include "model/item/AttrHelper.h"
#include "model/rescontend/ResGuardData.h"
#include "model/role/RoleId.h"

namespace pb {
class ext_info;
class res_dungeon_info;
}  // namespace pb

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
// What a local placement edit does.
inline constexpr int PUT_ON = 1;
inline constexpr int GET_OFF = 2;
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
// The sprite frame of the produced resource, or an empty name for a type that has none.
[[nodiscard]] constexpr std::string_view REWARD_ASSET(int rewardType) {
    switch (rewardType) {
        case REWARD_TYPE::GOLD:
            return "gold.png";
        case REWARD_TYPE::DIAMOND:
            return "diamond.png";
        case REWARD_TYPE::POTION:
            return "icon_exp_potion.png";
        default:
            return "";
    }
}
}  // namespace ResContendEnum

// One resource dungeon's live state, as the server last reported it.
struct ResDungeonData {
    const ResDungeonBaseData* baseData = nullptr;  // its configuration; none when the stage is no resource dungeon
    int id = 0;
    int baseId = 0;  // its stage id
    int level = 0;   // rises each time a player takes it
    int status = ResContendEnum::STATUS::NONE;
    RoleId ownerId;  // all zeros while nobody holds it
    std::string ownerName;
    int ownerLevel = 0;
    int numContendRes = 0;               // what a successful plunder takes
    std::map<int, ResGuardData> guards;  // battle position to guard
    int ownTime = 0;                     // seconds held
    int canGainsRes = 0;                 // ready to be gathered
    int remainTime = 0;                  // seconds until the store is full; 0 when full
    int maxFullTime = 0;                 // the longest production time, in seconds
    bool canChangeOppo = false;
    int produceSpeed = 0;  // per hour

    static ResDungeonData create() { return {}; }
};

class ResContendManager : public base::Singleton<ResContendManager>, public base::Owner {
public:
    // Requests. Each one waits for its own reply and stops waiting once it came; a refusal shows its error text and
    // changes nothing.
    // The state of one dungeon: RES_CT_RSP_DUNGEON_DATA and RES_CT_RSP_ALL_DUNGEON follow.
    void reqDungeonInfo(int dunId);
    // Gathers what a held dungeon produced: the assets, the items and the new state, then RES_CT_UPDATE_GATHER.
    void reqGatherRes(int dunId);
    // Asks for another opponent, where the dungeon's state allows it.
    void reqChangeDungeon(int dunId);
    // Asks for the live state of every resource dungeon; RES_CT_RSP_ALL_DUNGEON follows a successful reply.
    void reqAllBrifeInfo();

    // Applies one dungeon's state: it is kept, replaces that dungeon's entry of the all-dungeon list (which never
    // grows here), and is announced.
    void initDungeonData(const pb::res_dungeon_info& info);
    // The attached changes of a reply: one dungeon's state, new guards, plundered dungeons.
    void applyExtResContend(const pb::ext_info& ext);
    // Replaces the list of the player's dungeons that others plundered; each new list carries a new version.
    void setBeRobResDun(const std::vector<int>& ids);
    // Shows newly won guards, once no queued window stands in the way.
    void addNewGuardIds(const std::vector<int>& ids);

    [[nodiscard]] const std::vector<ResDungeonData>& getAllDungeonInfoList() const { return _allDungeonInfoList; }
    // The last state received for that dungeon alone, or nothing.
    [[nodiscard]] const ResDungeonData* getDungeonInfo(int dunId) const;
    // Pairs {version, dungeon base id}; nothing before the first list.
    [[nodiscard]] const std::optional<std::vector<std::pair<int, int>>>& getBeRobIds() const { return _beRobIds; }
    // The player's placement on that dungeon (battle position to guard), or nothing.
    [[nodiscard]] const std::map<int, ResGuardData>* getPutOnGuards(int dunId) const;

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
    void onDungeonInfoRsp(const std::string& bytes);
    void onGatherResRsp(const std::string& bytes);
    void onChangeDungeonRsp(const std::string& bytes);
    void onAllBrifeInfoRsp(const std::string& bytes);
    // A dungeon record made from the server's message; a guard whose type has no template is left out.
    ResDungeonData makeDungeonData(const pb::res_dungeon_info& info);

    bool _isParseData = false;
    std::map<int, ResGuardData> _guardDataDict;
    std::map<int, ResDungeonData> _dungeonDataDict;
    std::vector<ResDungeonData> _allDungeonInfoList;
    std::map<int, std::map<int, ResGuardData>> _putOnDict;
    std::optional<std::vector<std::pair<int, int>>> _beRobIds;
    int _beRobIdVersion = 1;
    std::vector<int> _newGuardIds;
    std::map<int, std::map<int, ResGuardGoods>> _guardGoods;
    std::vector<AlbumBonus> _album;
};

}  // namespace model
