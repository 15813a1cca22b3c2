#pragma once
// The item model of the run: the item catalogue and gift contents, the gear and gem tables with the gear stat
// formula, the bag (the player's carried items, filled by the role snapshot and kept by every reply that grants
// or takes items), the worn-gear store with the forge's requests and replies, and the read-only questions over
// bag and store (better gear, candidates, feed items, shortcuts, enhance-all planning, advance checks).
//
//   auto& items = model::ItemManager::getInstance();
//   int tonics = items.getQuantityByBaseId(40001);
//   items.sendSellItemReq(stack->id, 3);                  // the reply updates the bag and toasts the gain
//   model::AttrMap stats = items.getEqmFinalAttrById(worn->id);
//
// The hero model owns the team positions that wear gear; it tells the item model about them through HeroSteps.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "model/core/AttrHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemModel.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}
namespace pb {
class bag_add_rsp;
class bag_sell_rsp;
class bag_use_item_rsp;
class hero_all_eqm_powered_rsp;
class hero_eqm_embed_off_rsp;
class hero_eqm_embed_on_rsp;
class hero_eqm_embed_upgrade_rsp;
class hero_eqm_enchant_rsp;
class hero_eqm_identify_rsp;
class hero_eqm_powered_rsp;
class hero_eqm_upgrade_rsp;
class hero_reset_eqm_identify_rsp;
class hero_info;
class role_info_bag;
class role_info_rsp;
class role_transform_info_rsp;
class item_del;
class item_info;
}  // namespace pb

namespace model {

class ItemManager : public base::Singleton<ItemManager>, public base::Owner {
public:
    using ItemPtr = std::shared_ptr<Item>;
    using ItemInfos = google::protobuf::RepeatedPtrField<pb::item_info>;
    using ItemDels = google::protobuf::RepeatedPtrField<pb::item_del>;
    using HeroInfos = google::protobuf::RepeatedPtrField<pb::hero_info>;

    struct GiftContent {
        int base_id = 0;
        int quantity = 0;
    };

    // A better-gear guide row: where gear of a stand and slot that leads to target_base_id is found.
    struct BetterEqmGuide {
        int hero_pos = 0;
        int eqm_type = 0;
        int target_base_id = 0;
    };

    // The hero and slot that an outfit item is worn in.
    struct FashionSlot {
        int heroId = 0;
        int pos = 0;
    };

    // What the item model needs of the hero model: the team positions that wear gear and the heroes on them.
    // Until the hero model fills a step, the store answers for itself: a hero holds a battle position while it
    // wears a piece, and its slot holds the worn piece of that hero and item type.
    struct HeroSteps {
        // Whether the hero stands on a position of the normal team.
        base::Callback<bool(int heroBaseId)> holdsBattlePosition;
        // The piece in a slot of the hero's position, or nothing.
        base::Callback<ItemPtr(int heroBaseId, int eqmPos)> battleSlotItem;
        // Puts a piece into a slot of the hero's position.
        base::Callback<void(int heroBaseId, int eqmPos, ItemPtr item)> setBattleSlotItem;
        // The hero whose soul stone this is; 0 for none.
        base::Callback<int(int soulStoneBaseId)> findHeroByGemId;
        // The level of an owned hero; 0 for a hero not owned.
        base::Callback<int(int heroBaseId)> heroLevel;
        // A hero's new record after an item acted on it.
        base::Callback<void(const pb::hero_info& hero)> updateHeroInfoByClient;
        // The heroes after enhance-all.
        base::Callback<void(const HeroInfos& heroes)> refreshAllHero;
        // The hero of the team that a bag piece would best go to; 0 for none.
        base::Callback<int(const Item& piece)> findFitHeroToEqmOn;
        // The better-gear guide rows of the player's team-level bracket for a stand and slot, and the row that
        // leads to a gear; none until the hero model's guide table is read.
        base::Callback<std::vector<BetterEqmGuide>(int stand, int itemType)> getBetterEqmGuideInfos;
        base::Callback<std::optional<BetterEqmGuide>(int gearBaseId)> getBetterEqmGuideInfoById;
        // The hero and slot of an outfit item, from the hero table's outfit rows; nothing for an item that no row
        // names, or until the hero model fills it.
        base::Callback<std::optional<FashionSlot>(int fashionBaseId)> fashionSlotOf;
    };
    [[nodiscard]] const HeroSteps& heroSteps() const { return _heroSteps; }
    void setHeroSteps(HeroSteps steps) { _heroSteps = std::move(steps); }

    // The rows of the item table that features above the bag keep, handed over one by one as the table is read:
    // an item that stands for a hero at a star count (the chest draws') and one that stands for a guard demon at
    // a star count (the resource dungeons'). Each feature's registration sets its own; until then none is kept.
    void setHeroItemRows(base::Callback<void(int itemId, int heroId, int heroStars)> keep) {
        _heroItemRows = std::move(keep);
    }
    void setGuardGoodsRows(base::Callback<void(int baseId, int guardId, int stars)> keep) {
        _guardGoodsRows = std::move(keep);
    }

    // --- the tables -----------------------------------------------------------------------------------------

    // Reads the item table once per run; a second call logs and changes nothing. The lookups below read it
    // on first use, so callers need not.
    void readItemData();
    // The catalogue row of a base id; nothing for an id that the item table lacks.
    [[nodiscard]] const ItemModel* getItemModelByBaseId(int baseId);
    // The same row, shared, for records that keep it.
    [[nodiscard]] std::shared_ptr<const ItemModel> getItemModel(int baseId);
    // The contents of a gift pack in row order, and as text: a line "<name>x<quantity>" per entry.
    [[nodiscard]] const std::vector<GiftContent>& giftRelationList(int giftBaseId);
    [[nodiscard]] std::string giftRelationListStr(int giftBaseId);

    // An advance row: the gear, the team level needed, the gear it becomes, the material and gold.
    struct UpgradeInfo {
        int base_id = 0;
        int team_lev = 0;
        int target_base_id = 0;
        int cost_base_id = 0;
        int cost_num = 0;
        int coin = 0;
    };
    struct IdentifyCost {
        int time = 0;
        int cost_diamond = 0;
        int cost_coin = 0;
    };
    struct IdentifyResetInfo {
        int pos = 0;
        int hero_id = 0;
        int base_id = 0;
        int piece_num = 0;
    };
    struct IdentifyLucky {
        int lucky = 0;
        int item_lev = 0;
        int min_stars = 0;
        int max_stars = 0;
    };

    // Reads the gear table once per run; a second call logs and changes nothing. The gear lookups read it on
    // first use.
    void readEqmData();
    [[nodiscard]] static std::string getEqmAttrKey(int stand, int pos, int lev, int eqmQuality);
    [[nodiscard]] static std::string getPoweredAttrKey(int a, int b);
    // The base stats of a gear piece for its stand, slot, level and grade; empty without a row.
    [[nodiscard]] AttrMap getEqmBaseAttr(int gearBaseId);
    // The base stats times the ratio of the gear's quality; each value rounded up unless round is false.
    [[nodiscard]] AttrMap getEqmBaseAttrAddQuality(int gearBaseId, bool round = true);
    // The ratio of a gear piece's quality in ten-thousandths; nothing for a quality without a row.
    [[nodiscard]] std::optional<double> qualityRatioOf(int gearBaseId);
    // The ratio of a quality (10000 in the table is 1.0); nothing for a quality without a row.
    [[nodiscard]] std::optional<double> getQualityRatio(int quality);
    // The increment per enhance level of the gear's stand and slot, and times a level.
    [[nodiscard]] AttrMap getEqmPoweredRatio(int gearBaseId);
    [[nodiscard]] AttrMap getEqmPoweredAttr(int gearBaseId, int poweredLev);
    // The outfit variants, by hero and outfit slot.
    [[nodiscard]] AttrMap getFashionPoweredRatio(int heroBaseId, int slotPos);
    [[nodiscard]] AttrMap getFashionPoweredAttr(int heroBaseId, int slotPos, int poweredLev);
    // The outfit enchant attributes above 0 of a hero's outfit slot.
    [[nodiscard]] AttrMap getFashionEnchantAttr(int heroBaseId, int slotPos);
    // Gold to enhance to a level; 0 without a row.
    [[nodiscard]] int getPoweredCostCoin(int poweredLev);
    [[nodiscard]] int getPoweredTeamLv(int poweredLev);
    // The enchant ratio of a level, 0 without a row; the energy from the level below; the team level needed.
    [[nodiscard]] double getEnchantRation(int enchantLev);
    [[nodiscard]] int getEnchantEnergyCost(int enchantLev);
    [[nodiscard]] std::optional<int> getEnchantTeamLv(int enchantLev);
    [[nodiscard]] std::optional<IdentifyCost> getIdentifyCostByTime(int n);
    [[nodiscard]] std::optional<UpgradeInfo> getEqmUpgradeInfo(int gearBaseId);
    // The advance rows that consume an item, in row order until a caller reorders them: the list is the shared one,
    // and keeps the order that a caller gave it for every later call. Empty for none.
    [[nodiscard]] std::vector<UpgradeInfo>& getEqmUpgradeInfoByResId(int costBaseId);
    [[nodiscard]] std::optional<IdentifyResetInfo> getEqmIdentifyResetInfo(int gearBaseId);
    [[nodiscard]] std::optional<IdentifyResetInfo> getFashionIdentifyResetInfo(int heroBaseId, int slotPos);
    [[nodiscard]] std::optional<IdentifyLucky> getEqmIdentifyLuckyInfo(int lucky, int itemLev, int itemType);
    // True from quality Purple on.
    [[nodiscard]] static bool canIdentify(const Item& item);
    // Enchant energy of one unit of a bag item; gear adds a bonus by the appraisals done.
    [[nodiscard]] int getEnchantEnergy(int bagItemId);

    // A gem's row of the gem table.
    struct GemInfo {
        int baseId = 0;
        int gemLev = 0;
        int gemType = 0;   // hp 0, atk 1, pdef 2
        int attrType = 0;  // the attribute flag that the gem raises
        int val = 0;
        int energy = 0;  // what the gem is worth when spent on another of its kind
    };
    static constexpr int kMaxGemLev = 20;
    // Reads the gem table once per run; later calls change nothing.
    void readGemData();
    // The gem row of a base id; nothing for an id that the gem table lacks (the table is read on first use).
    [[nodiscard]] const GemInfo* getGemInfo(int baseId);
    // The energy that raises a gem to a level; 0 without a row.
    [[nodiscard]] int getGemUpgradeEnergy(int gemLev);

    // The final stats of a worn piece, unrounded: base with quality, enhance where the base is above 0, enchant
    // on every value above 0, then appraisal lines and gems. Cached until the piece's changed flag is set.
    [[nodiscard]] AttrMap getEqmFinalAttrById(int wornItemId);
    void setEqmAttrIsChange(int itemId, bool flag);
    void resetAllEqmAttrIsChange();
    [[nodiscard]] bool getEqmAttrIsChange(int itemId) const;

    // --- the bag --------------------------------------------------------------------------------------------

    // The bag's sort bands and the window's tabs.
    enum BagTab : int { tabAll = 1, tabGear = 2, tabConsumable = 3, tabSoul = 4, tabShard = 5 };

    void initBackPackData(const ItemInfos& items);
    void addMultiItem(const ItemInfos& items);
    void addSingleItem(int id, int baseId, int quantity);
    void setBagItem(const ItemPtr& item);
    void updateMultiItem(const std::vector<std::pair<int, int>>& amounts);
    void updateSingleItem(int id, int amount);
    void updateItem(int id, int amount);
    void delMultiItem(const std::vector<int>& ids);
    void delSingleItem(int id);
    // Takes consumed amounts: a stack whose amount is at least what it holds leaves the bag, the others shrink.
    // An id that the bag lacks is logged and skipped.
    void updateOrDelMultiItems(const ItemDels& dels);
    // change type: ItemHelper::change_type add or sub.
    void changeDataByClient(int id, int baseId, int quantity, int changeType);
    // Empties the bag and fills it with the list (the holdings push and the bag repair).
    void replaceBag(const ItemInfos& items);
    // The role snapshot's bag, the holdings push's bag and the bag repair's.
    void applySnapshotBag(const pb::role_info_rsp& snapshot);
    void applyTransformBag(const pb::role_transform_info_rsp& push);
    void applyRepairBag(const pb::role_info_bag& bag);

    [[nodiscard]] ItemPtr getItemById(int id) const;
    [[nodiscard]] bool isItemInBag(int id) const;
    [[nodiscard]] const ItemModel* getItemModleById(int id) const;
    [[nodiscard]] const std::unordered_map<int, ItemPtr>& getAllBagItems() const { return backpackItemTab; }
    [[nodiscard]] const std::vector<int>& getBagOrder() const { return backpackItemIdArr; }
    [[nodiscard]] int getQuantityByBaseId(int baseId) const;
    [[nodiscard]] int getSoulStoneNum(int baseId);
    [[nodiscard]] std::vector<ItemPtr> getItemArrByItemType(int itemType) const;
    [[nodiscard]] std::vector<int> getItemArrByIdInterval(int tab) const;
    // Gear is exactly the item types Weapon (4) to Ring (11).
    [[nodiscard]] static bool isEqm(int itemType);
    // The item types that rewards carry but the bag never holds.
    [[nodiscard]] bool isVirtualItem(int baseId);
    // The bag's order of two base ids: true when a goes before b.
    [[nodiscard]] static bool bagOrderBefore(int baseA, int baseB);

    // Sells a number of a bag stack; the reply updates the bag, closes the sale windows and toasts the gain.
    void sendSellItemReq(int itemId, int quantity);
    // Uses items: use type 1 with a bag id, 2 with a base id. A bag id that the bag lacks toasts "Insufficient
    // items" and sends nothing.
    bool sendItemUseReq(int useType, int id, int quantity, int targetId);

    // Loads the item picture sheet "ui/common/item_icon.plist" the first time in a run (the resource manager
    // keeps the once).
    void loadItemIconPlist();

    static constexpr const char* kItemIconPlist = "ui/common/item_icon.plist";
    static constexpr const char* kItemIconTexture = "ui/common/item_icon.pvr.ccz";
    static constexpr int kSkillStoneId = 40011;

    // --- the worn gear --------------------------------------------------------------------------------------

    static constexpr int kFashionPos = 100;

    ItemPtr addEqmItem(int heroBaseId, const pb::item_info& info);
    void setEquipItem(const ItemPtr& item);
    void delEquipItem(const ItemPtr& item);
    [[nodiscard]] ItemPtr getEquipInfoById(int id) const;
    [[nodiscard]] ItemPtr getOneEquipInfoByBaseId(int baseId) const;
    void clearAllEqm();
    // Whether any hero wears a piece of gear; the outfit slots that share the store, worn or empty, are not gear.
    [[nodiscard]] bool hasEqm() const;
    [[nodiscard]] const std::map<int, ItemPtr>& getAllEquipItems() const { return equipItemTab; }
    // The outfit-slot items of the heroes, under "<slot>_<hero>".
    void setFashionItemTab(int slotPos, int heroBaseId, ItemPtr item);
    [[nodiscard]] ItemPtr getFashionItemTab(int slotPos, int heroBaseId) const;
    int gem_special_slot_pos = 0;

    void sendPoweredReq(int heroId, int eqmPos, int itemId);
    void sendIdentifyReq(int heroId, int eqmPos, int itemId);
    struct IdentifyResetReq {
        int hero_id = 0;
        int eqm_pos = 0;
        int item_id = 0;
        std::map<int, int> cost_arr;  // bag item id to count
    };
    void sendEquipIdentifyReset(const IdentifyResetReq& req);
    struct EquipUpgradeReq {
        int hero_id = 0;
        int item_id = 0;
        int eqm_pos = 0;
    };
    void sendEquipUpgradeReq(const EquipUpgradeReq& req);
    void sendBatchPoweredReq(int destLev);

    // --- comparisons and checks ------------------------------------------------------------------------------

    // Statuses are ItemHelper::exc_eqm_status.
    [[nodiscard]] int eqmComp(int stand, int slot, const Item& candidate, const Item* worn) const;
    [[nodiscard]] int findCanExcEqm(int stand, int slot, const Item* worn) const;
    [[nodiscard]] std::vector<ItemPtr> findFitEquipFromBackPack(int stand, int slot, bool includeWorn);
    [[nodiscard]] std::vector<ItemPtr> findEnchantItem() const;
    [[nodiscard]] std::vector<ItemPtr> findGemItems(const std::vector<int>& types);
    [[nodiscard]] bool isEnoughGemEnergy(int gemBaseId);
    [[nodiscard]] ItemPtr getFitEqmToPowered() const;
    [[nodiscard]] ItemPtr getFitEqmToEnchant() const;
    [[nodiscard]] ItemPtr getFitEqmToIdentity() const;
    [[nodiscard]] ItemPtr getFitEqmToGem(int gemBaseId);
    [[nodiscard]] int getMinPowerLv() const;
    [[nodiscard]] std::int64_t getAllEqmPoweredCost(int destLev);
    [[nodiscard]] std::pair<int, std::int64_t> getFitMoneyPowered(int highest);
    void checkHasCanUpgradeEqm();
    [[nodiscard]] bool isCanEqmUpgrade(const Item* item);
    struct UpgradeConditions {
        bool teamLev = false;
        bool resNum = false;
    };
    [[nodiscard]] std::pair<bool, std::optional<UpgradeConditions>> isCanEqmUpgradeByBaseId(int gearBaseId);
    [[nodiscard]] const std::vector<int>& getCanUpgradeHeroList() const { return _canUpgradeHeroList; }
    [[nodiscard]] bool isCanUpgradeByHeroId(int heroBaseId) const;
    [[nodiscard]] std::optional<IdentifyResetInfo> isCanResetIdentify(const Item& item);
    [[nodiscard]] std::optional<IdentifyResetInfo> isCanFashionResetIdentify(const Item& item);
    [[nodiscard]] bool eqmHasDoSth(int forgeTab) const;

    // The reply handlers, bound to their commands as the requests go out (or for the model's life).
    void onSellRsp(const pb::bag_sell_rsp& reply);
    void onUseRsp(const pb::bag_use_item_rsp& reply);
    // The server's push of items added to the bag.
    void onBagAddRsp(const pb::bag_add_rsp& reply);
    void onPoweredRsp(const pb::hero_eqm_powered_rsp& reply);
    void onEnchantRsp(const pb::hero_eqm_enchant_rsp& reply);
    void onIdentifyRsp(const pb::hero_eqm_identify_rsp& reply);
    void onIdentifyResetRsp(const pb::hero_reset_eqm_identify_rsp& reply);
    void onGetEmbedOnRsp(const pb::hero_eqm_embed_on_rsp& reply);
    void onGetEmbedOffRsp(const pb::hero_eqm_embed_off_rsp& reply);
    void onGetEmbedUpgradeRsp(const pb::hero_eqm_embed_upgrade_rsp& reply);
    void onEquipUpgradeRsp(const pb::hero_eqm_upgrade_rsp& reply);
    void onBatchPoweredRsp(const pb::hero_all_eqm_powered_rsp& reply);

private:
    friend base::Singleton<ItemManager>;
    void onGameStar();
    void onTeamUpdate();

    ItemManager();

    void readOnce();
    void readEqmOnce();
    ItemPtr addBagItem(const pb::item_info& info, bool notify);
    // Whether the item table has a row for the base id; an addition without one is logged and dropped.
    bool hasItemRow(int baseId);
    void delItem(int id);
    void sortBag();
    int heroOfSoulStone(int baseId);
    bool holdsBattlePosition(int heroId);
    ItemPtr battleSlotItem(int heroId, int eqmPos);
    void setBattleSlotItem(int heroId, int eqmPos, const ItemPtr& item);
    [[nodiscard]] int teamLev() const;
    void slotUpdate(const Item& item);

    HeroSteps _heroSteps;
    base::Callback<void(int, int, int)> _heroItemRows;
    base::Callback<void(int, int, int)> _guardGoodsRows;

    bool _itemDataRead = false;
    bool _eqmDataRead = false;
    bool _gemDataRead = false;
    std::unordered_map<int, std::shared_ptr<const ItemModel>> _allItemDataTab;
    std::unordered_map<int, std::vector<GiftContent>> gift_relation_list;

    std::unordered_map<int, GemInfo> gem_info_tab;
    std::unordered_map<int, int> gem_upgrade_tab;
    std::unordered_map<int, double> quality_ratios;                  // as the table writes them: 10000 is 1.0
    std::unordered_map<std::string, AttrMap> eqm_base_attrs;         // "<stand>_<pos>_<lev>_<eqm_quality>"
    std::unordered_map<std::string, AttrMap> eqm_powered_attrs;      // "<stand>_<pos>"
    std::unordered_map<std::string, AttrMap> fashion_powered_attrs;  // "<pos>_<hero>"
    std::unordered_map<std::string, AttrMap> fashion_enchant_attrs;  // "<hero>_<pos>"
    std::map<int, std::pair<int, int>> eqm_powered_cost;             // level to (team level, gold)
    std::map<int, double> eqm_enchant_attr;                          // level to ratio as the table writes it
    std::map<int, std::pair<int, int>> eqm_enchant_cost;             // level to (team level, energy)
    std::map<int, IdentifyCost> eqm_identify_cost;
    std::map<int, UpgradeInfo> eqm_upgrade_cost;
    std::map<int, std::vector<UpgradeInfo>> eqm_upgrade_cost_res;
    std::vector<UpgradeInfo> none;  // the list of an item that advances nothing
    std::map<int, IdentifyResetInfo> eqm_identify_reset_cost;
    std::map<std::string, IdentifyResetInfo> fashion_identify_reset_cost;  // "<hero>_<pos>"
    std::map<int, std::map<int, IdentifyLucky>> eqm_identify_lucky_list;
    std::map<int, IdentifyLucky> fashion_identify_lucky_list;

    std::unordered_map<int, AttrMap> eqm_final_attrs;
    std::unordered_map<int, bool> eqm_attr_ischange;

    std::unordered_map<int, ItemPtr> backpackItemTab;
    std::vector<int> backpackItemIdArr;
    std::unordered_map<int, int> soul_stone_nums;
    int _usingBaseId = 0;
    bool _usingMany = false;

    std::map<int, ItemPtr> equipItemTab;
    std::unordered_map<std::string, ItemPtr> fashionItemTab;
    std::vector<int> _canUpgradeHeroList;
};

}  // namespace model
