#pragma once
// The resource dungeon contention's model: the guard templates and tables of the configuration, which the battles
// against a held dungeon copy; the player's guard demons with their stars and cards, and their placement on each
// held dungeon with its attributes and power; the last known state of each resource dungeon (who holds it, its
// level, its guards, what its holder has gathered), which the server decides; the battle records of a dungeon; the
// list of the player's dungeons that others plundered; and the album of the owned guard types, whose bonus every
// battle hero gets.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "model/core/AttrHelper.h"
#include "model/core/ResDungeonBaseData.h"
#include "model/core/RoleId.h"
#include "model/hero/OtherRoleInfo.h"
#include "model/rescontend/ResGuardData.h"

namespace framework {
class AttachedChanges;
}

namespace pb {
class ext_info;
class res_dungeon_all_info_rsp;
class res_dungeon_assign_guards_rsp;
class res_dungeon_change_rsp;
class res_dungeon_combat_info;
class res_dungeon_combat_rsp;
class res_dungeon_idle_guards_rsp;
class res_dungeon_info;
class res_dungeon_info_rsp;
class res_dungeon_pick_rsp;
class res_dungeon_upgrade_rsp;
}  // namespace pb

namespace model {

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

// One battle fought over a resource dungeon.
struct ResRecordData {
    int time = 0;    // server time of the battle
    int camp = 0;    // the player's side: 0 defended, otherwise attacked
    int result = 0;  // 1 when the player's side won
    OtherRoleInfo target;
    std::string recordKey;
    int dunId = 0;
    int res = 0;  // resources won, or lost (negative) when the battle was lost
    static ResRecordData create() { return {}; }
};

class ResContendManager : public base::Singleton<ResContendManager>, public base::Owner {
public:
    // The configuration of a resource dungeon by its base id, from the dungeon table; the campaign's registration
    // sets it, and until then a dungeon has none.
    void setResDungeonBase(base::Callback<const ResDungeonBaseData*(int baseId)> find) {
        _resDungeonBase = std::move(find);
    }

    // Requests. Each one waits for its own reply and stops waiting once it came; a refusal shows its error text and
    // changes nothing.
    // The state of one dungeon: RES_CT_RSP_DUNGEON_DATA and RES_CT_RSP_ALL_DUNGEON follow.
    void reqDungeonInfo(int dunId);
    // Gathers what a held dungeon produced: the assets, the items and the new state, then RES_CT_UPDATE_GATHER.
    void reqGatherRes(int dunId);
    // The owned guards, and for a dungeon (0 for none) its placement and level: RES_CT_INIT_GUARD follows.
    void reqAcquireGuard(int dunId);
    // Sends the dungeon's placement when it changed since it was last sent.
    void reqSetGuard(int dunId);
    // Raises a guard's stars; the star-up window shows the guard before and after.
    void reqUpgradeGuard(int guardId);
    // The battle records of a dungeon: RES_CT_UPDATE_RECORD follows.
    void reqRecord(int dunId);
    // Asks for another opponent, where the dungeon's state allows it.
    void reqChangeDungeon(int dunId);
    // Asks for the live state of every resource dungeon; RES_CT_RSP_ALL_DUNGEON follows a successful reply.
    void reqAllBrifeInfo();

    // Edits one dungeon's placement: PUT_ON places the guard of that base id on the first free position (or the
    // first position, displacing its guard, when all six are taken); GET_OFF takes the guard off that position.
    void reqUpdateGuard(int dunId, int value, int action);
    // Applies one dungeon's state: it is kept, replaces that dungeon's entry of the all-dungeon list (which never
    // grows here), and is announced.
    void initDungeonData(const pb::res_dungeon_info& info);
    // The attached changes of a reply: one dungeon's state, new guards, plundered dungeons.
    void applyExtResContend(const pb::ext_info& ext);
    // Rebuilds the album from the owned guard types.
    void initIllustrateAttr(const std::vector<int>& guardIds);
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
    // The owned guard of that type, or nothing.
    [[nodiscard]] ResGuardData* getAcquireGuard(int guardId);
    [[nodiscard]] const std::map<int, ResGuardData>& getAcquireGuardDict() const { return _acquireGuardDict; }
    [[nodiscard]] const std::vector<int>& getAcquireGuardIdList() const { return _acquireGuardIdList; }
    // The power of the guards placed on that dungeon; 0 when none was computed.
    [[nodiscard]] int getGuardFC(int dunId) const;
    // The star row of that star count, or nothing.
    [[nodiscard]] const GuardUpgradeCostData* getUpgradeData(int stars) const;
    // The growth of that star count in whole per cent, from the table's whole number; nothing without a star row.
    [[nodiscard]] std::optional<int> growthPercent(int stars) const;
    // The records of the last records reply; nothing before the first.
    [[nodiscard]] const std::optional<std::vector<ResRecordData>>& getRecordList() const { return _recordList; }
    // The album bonus of each owned guard type.
    [[nodiscard]] const std::map<int, ResGuardAttrData>& getAcquireIsAttr() const { return _acquireIsAttrDict; }
    // Each album entry's bonuses, for the heroes' final attributes.
    [[nodiscard]] std::vector<AttrMap> albumAttrs() const;
    // Their sum; nothing before the album was first built.
    [[nodiscard]] const std::optional<ResGuardAttrData>& getAllAcquireIsAttr() const { return _isAllAttrData; }

    // The guard goods of the item table, by guard id and then stars; the item model fills it as it reads.
    [[nodiscard]] std::map<int, std::map<int, ResGuardGoods>>& getGuardGoodsDict() { return _guardGoodsDict; }
    // The goods that stand for a guard at a star count, or nothing.
    [[nodiscard]] const ResGuardGoods* getGuardGoodsByGuardId(int guardId, int stars) const {
        auto guard = _guardGoodsDict.find(guardId);
        if (guard == _guardGoodsDict.end()) return nullptr;
        auto found = guard->second.find(stars);
        return found == guard->second.end() ? nullptr : &found->second;
    }
    // The template of that guard type, or nothing. Shared: whoever fights or shows a guard works on a copy.
    [[nodiscard]] ResGuardData* getGuardData(int baseId);
    // Reads the guard templates and tables of the configuration, once a run.
    void parseData();

    // The attributes of an owned guard away from any dungeon: the base ones times its star ratio, the flat ones as
    // they stand. Nothing when the guard is not owned.
    [[nodiscard]] std::optional<AttrMap> cardAttrs(int guardId) const;
    // The attributes of an owned guard placed in a dungeon of that level, which grow with the dungeon's level.
    // Nothing when the guard is not owned or the dungeon has no growth row.
    [[nodiscard]] std::optional<AttrMap> placedAttrs(int guardId, int dunId, int level) const;
    // The bonus in per cent that a dungeon of that level gives its guards' hp, atk and pdef.
    [[nodiscard]] std::map<int, double> levelBonus(int dunId, int level) const;

private:
    friend base::Singleton<ResContendManager>;
    ResContendManager() = default;
    // The replies, each awaited by its request.
    void onDungeonInfoRsp(const pb::res_dungeon_info_rsp& reply);
    void onGatherResRsp(const pb::res_dungeon_pick_rsp& reply);
    void onAcquireGuardRsp(const pb::res_dungeon_idle_guards_rsp& reply);
    void onSetGuardRsp(const pb::res_dungeon_assign_guards_rsp& reply, framework::AttachedChanges& changes);
    void onUpgradeGuardRsp(const pb::res_dungeon_upgrade_rsp& reply);
    void onRecordRsp(const pb::res_dungeon_combat_rsp& reply);
    void onChangeDungeonRsp(const pb::res_dungeon_change_rsp& reply);
    void onAllBrifeInfoRsp(const pb::res_dungeon_all_info_rsp& reply);
    // A dungeon record made from the server's message; a guard whose type has no template is left out.
    ResDungeonData makeDungeonData(const pb::res_dungeon_info& info);
    // Sets an owned guard's star cost from its star row; a star count without a row costs nothing.
    void applyStarRow(ResGuardData& guard) const;
    // Recomputes the power of a dungeon's placement.
    void updateGuardFC(int dunId);
    // Rebuilds the album as initIllustrateAttr does and, when its guard types changed, works out the formations'
    // power again, which the album raises for every hero on a battle line.
    void rebuildAlbum(const std::vector<int>& guardIds);
    [[nodiscard]] int levelOf(int dunId) const;

    bool _isParseData = false;
    std::map<int, ResGuardData> _guardDataDict;
    std::map<int, ResGuardAttrData> _guardBaseAttrDict;
    std::map<int, ResGuardAttrData> _guardGrowAttrDict;
    std::map<int, GuardUpgradeCostData> _guardUpgradeDict;
    std::map<int, ResGuardAttrData> _guardIsAttrDict;
    // The table's whole numbers behind the ratios: star count to its growth in per cent, dungeon to its hp, atk
    // and pdef growth in 1/10000.
    std::map<int, int> _growPercent;
    std::map<int, std::map<int, int>> _growColumns;
    std::map<int, ResGuardData> _acquireGuardDict;
    std::vector<int> _acquireGuardIdList;
    // Battle position to a copy of an owned guard; the same guard type may stand on several positions.
    std::map<int, std::map<int, ResGuardData>> _putOnDict;
    bool _isUpdatePutOnGuard = false;
    std::map<int, int> _guardFCDict;
    std::map<int, ResDungeonData> _dungeonDataDict;
    std::vector<ResDungeonData> _allDungeonInfoList;
    std::optional<std::vector<ResRecordData>> _recordList;
    std::optional<std::vector<std::pair<int, int>>> _beRobIds;
    int _beRobIdVersion = 1;
    std::vector<int> _newGuardIds;
    int _newGuardListeners = 0;  // names the listeners that wait for the queued windows to close
    std::map<int, std::map<int, ResGuardGoods>> _guardGoodsDict;
    base::Callback<const ResDungeonBaseData*(int)> _resDungeonBase;
    std::map<int, ResGuardAttrData> _acquireIsAttrDict;
    std::optional<ResGuardAttrData> _isAllAttrData;
};

}  // namespace model
