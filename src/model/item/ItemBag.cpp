// The item model's bag: adding, taking and removing stacks, the bag's order and tabs, the quantity queries, and
// the sale, use and pushed additions with their replies.

#include <algorithm>

#include "base/Format.h"

#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/HelperErrors.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/PushRegistry.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuideProgress.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/bag.pb.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "protocol/role.pb.h"

namespace model {
namespace {

framework::Notifier& bus() {
    return framework::Notifier::getInstance();
}

// The sort band of a base id: higher bands come first.
int bandOf(int baseId) {
    // The bands do not follow the numbers: 100001 comes first, then 40010, 44002 and 12000, and an
    // id outside these ranges, such as 46001, comes last.
    if (baseId >= 100000 && baseId <= 109999) return 500;
    if (baseId >= 40000 && baseId <= 40999) return 400;
    if (baseId >= 44000 && baseId <= 44999) return 300;
    if (baseId >= 10000 && baseId <= 39999) return 200;
    return 100;
}

int baseIdOf(const Item& item) {
    // 0 stands for an item without a catalogue row. It lies in none of the id ranges used here, so
    // such an item sorts into the last band and falls under the consumables tab.
    return item.mode ? item.mode->base_id : 0;
}

bool isShard(const Item& item) {
    return item.mode && item.mode->item_type == ItemHelper::itemType::equip_fragment;
}

}  // namespace

ItemManager::ItemManager() {
    using framework::Ext;
    using framework::Refusal;
    // Additions arrive as a push without a request, so this handler is registered once for the
    // manager's life, unlike the sale reply, which sendSellItemReq awaits for each request.
    framework::PushRegistry::getInstance().on<pb::bag_add_rsp>({this, &ItemManager::onBagAddRsp}, Ext::after,
                                                               Refusal::quiet);
    // Refusals with their own text, or that unlock the forge's buttons, are the handlers' own.
    framework::bindReply(this, &ItemManager::onUseRsp, Ext::after, Refusal::handler);
    framework::bindReply(this, &ItemManager::onEnchantRsp, Ext::after, Refusal::handler);
    framework::bindReply(this, &ItemManager::onGetEmbedOnRsp, Ext::after, Refusal::handler);
    framework::bindReply(this, &ItemManager::onGetEmbedOffRsp, Ext::after, Refusal::toast);
    framework::bindReply(this, &ItemManager::onGetEmbedUpgradeRsp, Ext::after, Refusal::handler);
    // The advance list is built from worn gear, bag quantities and the team level, so it is
    // computed at game start and again whenever one of the handlers here sees an input change.
    bus().regist(CmdName::GameStar, framework::Notifier::MayLeave<void>{*this, "advance list", [this] {
                                                                            onGameStar();
                                                                            return true;
                                                                        }});
    bus().regist(CmdName::CHARACTER_RSP_UPDATE_TEAM,
                 framework::Notifier::Stays<void>{this, &ItemManager::onTeamUpdate});
}

void ItemManager::onGameStar() {
    checkHasCanUpgradeEqm();
}

void ItemManager::onTeamUpdate() {
    // The team level is one of the two conditions in isCanEqmUpgradeByBaseId, so a new level can
    // make gear ready to advance without any change in the bag.
    checkHasCanUpgradeEqm();
}

int ItemManager::heroOfSoulStone(int baseId) {
    return _heroSteps.findHeroByGemId(baseId);
}

// --- adding ---------------------------------------------------------------------------------------------------

ItemManager::ItemPtr ItemManager::addBagItem(const pb::item_info& info, bool notify) {
    ItemPtr item;
    bool isNew = false;
    // The instance id decides whether this is a known stack. A held one keeps its object, so
    // holders of the pointer see the new quantity: 3 held and 2 added become 5 in the same Item.
    if (auto held = backpackItemTab.find(info.id()); held != backpackItemTab.end()) {
        item = held->second;
        item->quantity += info.quantity();
    } else {
        item = std::make_shared<Item>();
        item->setItemInfo(info.id(), info.base_id(), info.quantity());
        // The id list carries the bag's order and must hold the same ids as the table. A new id
        // goes to the end here, and the callers sort once after their last addition.
        backpackItemIdArr.push_back(info.id());
        isNew = true;
    }
    // Appraisal data replaces what a held piece had, and a record without gear info leaves it
    // untouched.
    if (info.has_eqm_info()) {
        item->setIdentifyInfo(info.eqm_info().identify_left_num(), info.eqm_info().identify_lucky());
        item->setIdentifyAttrs(Item::identifyLinesOf(info.eqm_info()));
    }
    // The item is stored before any event goes out, so a listener that looks it up by id finds it.
    backpackItemTab[info.id()] = item;
    // The first fill of the bag passes notify as false, which keeps gear the player already owned
    // from being announced as new.
    if (notify && isNew && item->mode && isEqm(item->mode->item_type))
        bus().dispatchCmd(CmdName::BagAddNewEqmItem, item);
    const int baseId = info.base_id();
    if (ItemHelper::isSoulStone(baseId)) {
        // A running count per soul stone saves a walk over the bag. Every path that changes a
        // stack's quantity through this function, updateItem or delItem has to change it by the
        // same amount; the first access starts it at 0.
        int& count = soul_stone_nums[baseId];
        count += info.quantity();
        framework::cclog("Increased Souls Type~~~%s, increased by %d, increased to~~%d",
                         item->mode ? item->mode->name : std::string(), info.quantity(), count);
        bus().dispatchCmd(CmdName::UpdateGreenTipsPoint, std::vector<int>{heroOfSoulStone(baseId)});
    }
    if (isShard(*item)) {
        // The check counts shards through the bag table, so it has to come after the item was
        // stored with its new quantity.
        checkHasCanUpgradeEqm();
    } else if (item->mode && item->mode->func_type == ItemHelper::func_type::gift_card) {
        // The creation time is needed by Item::getLeftTime for packs whose validity counts from
        // it.
        item->setGiftInfo(info);
    } else if (item->mode && (item->mode->func_type == ItemHelper::func_type::pet_levup ||
                              item->mode->func_type == ItemHelper::func_type::pet_upgrade)) {
        bus().dispatchCmd(PetEvent::Update_items);
    }
    return item;
}

bool ItemManager::bagOrderBefore(int baseA, int baseB) {
    const int a = bandOf(baseA);
    const int b = bandOf(baseB);
    // The higher band wins, and inside a band the lower base id comes first. Equal base ids give
    // false both ways, as std::sort requires of its comparison.
    if (a != b) return a > b;
    return baseA < baseB;
}

void ItemManager::sortBag() {
    // at() throws for an id that the table lacks, so the list and the table must be in step before
    // this runs. Stacks with the same base id may end up in either order, since std::sort does not
    // keep the order of equals.
    std::sort(backpackItemIdArr.begin(), backpackItemIdArr.end(), [this](int a, int b) {
        return bagOrderBefore(baseIdOf(*backpackItemTab.at(a)), baseIdOf(*backpackItemTab.at(b)));
    });
}

bool ItemManager::hasItemRow(int baseId) {
    if (getItemModelByBaseId(baseId)) return true;
    // An id that the item table lacks could never be shown or used.
    framework::cclog("no item row for %d, not added", baseId);
    return false;
}

void ItemManager::initBackPackData(const ItemInfos& items) {
    // addBagItem adds to stacks that are already held, so this is meant for filling an empty bag;
    // replaceBag is the path that clears it first. Sorting and the bag's own event wait until all
    // records are in.
    for (const auto& info : items)
        if (hasItemRow(info.base_id())) addBagItem(info, false);
    sortBag();
    bus().dispatchCmd(CmdName::BACKPACK_INIT);
}

bool ItemManager::isVirtualItem(int baseId) {
    const ItemModel* m = getItemModelByBaseId(baseId);
    // An unknown id is not virtual. addMultiItem then drops it through hasItemRow, which also logs
    // it.
    if (!m) return false;
    // The range test relies on the numeric order of the item types: a type placed between team_exp
    // and hero_card becomes virtual too and no longer enters the bag.
    return (m->item_type >= ItemHelper::itemType::team_exp && m->item_type <= ItemHelper::itemType::hero_card) ||
           m->item_type == ItemHelper::itemType::guard_card;
}

void ItemManager::addMultiItem(const ItemInfos& items) {
    // Keyed by instance id, so two records for one stack are both added to its quantity but appear
    // once in the event. Records of 2 and 3 for the same id raise the stack by 5 and leave one
    // entry.
    std::map<int, ItemPtr> added;
    for (const auto& info : items) {
        // The virtual test comes first, so items that are not kept in the bag are skipped without
        // reaching the missing-row log.
        if (isVirtualItem(info.base_id()) || !hasItemRow(info.base_id())) continue;
        added[info.id()] = addBagItem(info, true);
    }
    sortBag();
    bus().dispatchCmd(CmdName::BACKPACK_ADD, added);
}

void ItemManager::addSingleItem(int id, int baseId, int quantity) {
    // Wrapping the values in a protocol record sends them through addBagItem, so counts, events
    // and checks match those of a server addition. The record has no gear info, so appraisal
    // values stay as they are.
    pb::item_info info;
    info.set_id(id);
    info.set_base_id(baseId);
    info.set_quantity(quantity);
    std::map<int, ItemPtr> added;
    if (hasItemRow(baseId)) added[id] = addBagItem(info, true);
    sortBag();
    bus().dispatchCmd(CmdName::BACKPACK_ADD, added);
}

void ItemManager::setBagItem(const ItemPtr& item) {
    // An id already in the bag is left alone: unlike addBagItem, this neither merges quantities
    // nor replaces the object.
    if (!item || backpackItemTab.contains(item->id)) return;
    // The given object itself goes in, so its forge levels, gems and appraisal lines come along.
    // It is placed at the end of the order until the next sortBag.
    backpackItemTab[item->id] = item;
    backpackItemIdArr.push_back(item->id);
    bus().dispatchCmd(CmdName::BACKPACK_ADD, std::map<int, ItemPtr>{{item->id, item}});
}

// --- taking ---------------------------------------------------------------------------------------------------

void ItemManager::updateItem(int id, int amount) {
    const ItemPtr item = getItemById(id);
    if (!item) {
        framework::cclog("no item for this id %d", id);
        return;
    }
    // Only the amount is reduced here. A stack that would reach 0 has to go through delItem, and
    // updateOrDelMultiItems and changeDataByClient make that choice before calling.
    item->quantity -= amount;
    const int baseId = baseIdOf(*item);
    if (ItemHelper::isSoulStone(baseId)) {
        int& count = soul_stone_nums[baseId];
        count -= amount;
        framework::cclog("Decreased Souls Type~~%s, decreased by %d~~~decreased to~~~%d",
                         item->mode ? item->mode->name : std::string(), amount, count);
        bus().dispatchCmd(CmdName::UpdateGreenTipsPoint, std::vector<int>{heroOfSoulStone(baseId)});
    }
    // Fewer shards can take a hero off the advance list, so the check runs after the quantity was
    // lowered.
    if (isShard(*item)) checkHasCanUpgradeEqm();
}

void ItemManager::updateMultiItem(const std::vector<std::pair<int, int>>& amounts) {
    std::vector<int> ids;
    for (const auto& [id, amount] : amounts) {
        updateItem(id, amount);
        // An id without an item is only logged by updateItem, but it is still named in the event,
        // so listeners have to cope with an id that finds nothing.
        ids.push_back(id);
    }
    bus().dispatchCmd(CmdName::BACKPACK_UPDATE, ids);
}

void ItemManager::updateSingleItem(int id, int amount) {
    updateItem(id, amount);
    bus().dispatchCmd(CmdName::BACKPACK_UPDATE, std::vector<int>{id});
}

void ItemManager::delItem(int id) {
    // This copy of the pointer keeps the item alive after it leaves the table, which the shard
    // test at the end depends on.
    const ItemPtr item = getItemById(id);
    if (!item) return;
    const int baseId = baseIdOf(*item);
    if (ItemHelper::isSoulStone(baseId)) {
        int& count = soul_stone_nums[baseId];
        // The whole stack goes, so the count falls by its full quantity: 12 stones in all with a
        // stack of 5 deleted leaves 7.
        count -= item->quantity;
        framework::cclog("Deleted Souls Type~~%s, deleted amount %d~~~deleted to~~~%d",
                         item->mode ? item->mode->name : std::string(), item->quantity, count);
        bus().dispatchCmd(CmdName::UpdateGreenTipsPoint, std::vector<int>{heroOfSoulStone(baseId)});
    }
    // Both containers lose the id together; one left in the list would make sortBag throw.
    backpackItemTab.erase(id);
    std::erase(backpackItemIdArr, id);
    // The check has to follow the erase, or getQuantityByBaseId would still count the shards of
    // the deleted stack.
    if (isShard(*item)) checkHasCanUpgradeEqm();
}

void ItemManager::delMultiItem(const std::vector<int>& ids) {
    // One event follows for the whole list, after the last removal, so listeners see the final
    // bag. An empty list sends none.
    for (int id : ids)
        delItem(id);
    if (!ids.empty()) bus().dispatchCmd(CmdName::BACKPACK_DEL, ids);
}

void ItemManager::delSingleItem(int id) {
    delItem(id);
    bus().dispatchCmd(CmdName::BACKPACK_DEL, std::vector<int>{id});
}

void ItemManager::updateOrDelMultiItems(const ItemDels& dels) {
    // The entries are sorted into two lists first, and the bag changes only afterwards, so each
    // kind of change gets one event. From a stack of 5, an entry of 3 goes to reduced and leaves
    // 2, while an entry of 5 or more goes to removed.
    std::vector<std::pair<int, int>> reduced;
    std::vector<int> removed;
    for (const auto& del : dels) {
        const ItemPtr item = getItemById(del.id());
        if (!item) {
            framework::cclog("no item for this id %d", del.id());
            continue;
        }
        // A stack that loses at least what it holds leaves the bag: it never goes below nothing.
        if (del.quantity() >= item->quantity)
            removed.push_back(del.id());
        else
            reduced.emplace_back(del.id(), del.quantity());
    }
    updateMultiItem(reduced);
    delMultiItem(removed);
}

void ItemManager::changeDataByClient(int id, int baseId, int quantity, int changeType) {
    // Any type other than add is treated as taking. Here the base id matters only when adding,
    // since taking finds the stack by its instance id.
    if (changeType == ItemHelper::change_type::add) {
        addSingleItem(id, baseId, quantity);
        return;
    }
    const ItemPtr item = getItemById(id);
    if (!item) {
        framework::cclog("no item for this id");
        return;
    }
    // A stack must keep at least 1 to stay: 5 minus 3 is an update, 3 minus 3 or 3 minus 4 deletes
    // it.
    if (item->quantity - quantity > 0)
        updateSingleItem(id, quantity);
    else
        delSingleItem(id);
}

void ItemManager::replaceBag(const ItemInfos& items) {
    // The ids are copied first because delItem erases from the table, which must not happen while
    // it is being walked.
    std::vector<int> ids;
    ids.reserve(backpackItemTab.size());
    for (const auto& [id, item] : backpackItemTab)
        ids.push_back(id);
    // Deleting item by item rather than clearing the table keeps the soul stone counts and the
    // advance list right. Listeners get a deletion event when the bag held something, then an
    // addition event.
    delMultiItem(ids);
    addMultiItem(items);
}

void ItemManager::applySnapshotBag(const pb::role_info_rsp& snapshot) {
    // The snapshot fills the bag through the init path, with BACKPACK_INIT as its closing event,
    // whereas the transform and repair records below replace what is held.
    initBackPackData(snapshot.bag_info().items());
}

void ItemManager::applyTransformBag(const pb::role_transform_info_rsp& push) {
    replaceBag(push.items());
}

void ItemManager::applyRepairBag(const pb::role_info_bag& bag) {
    replaceBag(bag.items());
}

// --- queries --------------------------------------------------------------------------------------------------

ItemManager::ItemPtr ItemManager::getItemById(int id) const {
    const auto found = backpackItemTab.find(id);
    return found == backpackItemTab.end() ? nullptr : found->second;
}

bool ItemManager::isItemInBag(int id) const {
    return backpackItemTab.contains(id);
}

const ItemModel* ItemManager::getItemModleById(int id) const {
    const ItemPtr item = getItemById(id);
    // The pointer does not own the row. It stays valid only while an item or another holder keeps
    // the row alive, so it should not be stored. Null means either no such item or an item without
    // a row.
    return item ? item->mode.get() : nullptr;
}

int ItemManager::getQuantityByBaseId(int baseId) const {
    // Several stacks can share a base id, so all of them are summed: stacks of 99 and 20 give 119.
    int total = 0;
    for (const auto& [id, item] : backpackItemTab)
        if (baseIdOf(*item) == baseId) total += item->quantity;
    return total;
}

int ItemManager::getSoulStoneNum(int baseId) {
    // Reading through [] creates a 0 entry for a stone not seen before, which is why this query is
    // not const.
    return soul_stone_nums[baseId];
}

std::vector<ItemManager::ItemPtr> ItemManager::getItemArrByItemType(int itemType) const {
    std::vector<ItemPtr> items;
    // The result follows the table's order, not the sorted order of the bag, so a caller that
    // shows it has to sort it.
    for (const auto& [id, item] : backpackItemTab)
        if (item->mode && item->mode->item_type == itemType) items.push_back(item);
    return items;
}

std::vector<int> ItemManager::getItemArrByIdInterval(int tab) const {
    auto in = [](int b, int lo, int hi) { return b >= lo && b <= hi; };
    std::vector<int> ids;
    for (const auto& [id, item] : backpackItemTab) {
        const int b = baseIdOf(*item);
        const bool gear = in(b, 10000, 39999);
        const bool soul = in(b, 44000, 44999);
        const bool shard = in(b, 46000, 46999);
        // Consumables are defined as whatever the three id ranges leave over, so a new range needs
        // its own flag here and in that condition. Id 12000 is gear, 46001 a shard, and 40010 a
        // consumable. An unknown tab gives an empty list.
        bool take = false;
        switch (tab) {
            case tabGear:
                take = gear;
                break;
            case tabSoul:
                take = soul;
                break;
            case tabShard:
                take = shard;
                break;
            case tabConsumable:
                take = !gear && !soul && !shard;
                break;
            default:
                break;
        }
        if (take) ids.push_back(id);
    }
    return ids;
}

// --- sale -----------------------------------------------------------------------------------------------------

void ItemManager::sendSellItemReq(int itemId, int quantity) {
    // A refused sale still unlocks the bag's buttons.
    framework::awaitReply(this, &ItemManager::onSellRsp, framework::Ext::after, framework::Refusal::handler);
    // The handler is in place before the request leaves, so no reply can arrive ahead of it. The
    // bag stays unchanged until the server confirms.
    pb::bag_sell_req request;
    auto& entry = *request.add_items();
    entry.set_id(itemId);
    entry.set_quantity(quantity);
    framework::sendProto(request);
}

void ItemManager::onSellRsp(const pb::bag_sell_rsp& reply) {
    // Unlocking comes before the result is looked at, because the refusal path returns early and
    // the buttons would otherwise stay locked.
    bus().dispatchCmd(CmdName::Eqm_UnLocked);
    if (reply.ret() != pb::msg_ret::success) {
        framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
        return;
    }
    updateOrDelMultiItems(reply.items());
    auto& assets = CharacterManager::getInstance().getAssetData();
    // The balances are read before updateRoleAssets, because assets is a reference and shows the
    // new values afterwards. Gold going from 100 to 350 is reported as 250 earned.
    const auto gold = assets.getGold();
    const auto diamond = assets.getDiamond();
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    auto& windows = framework::WindowCtrl::getInstance();
    windows.close(CmdName::BACKPACK_SELL_VIEW);
    windows.close(CmdName::BatchUseItemView);
    // One toast is shown per sale, and gold goes first: a rise in both is reported as gold alone.
    // With no rise in either there is no toast.
    if (assets.getGold() > gold) {
        framework::ToastSink::getInstance().show(
            base::formatText("You've earned %d gold from the sale", assets.getGold() - gold));
    } else if (assets.getDiamond() > diamond) {
        const auto rise = assets.getDiamond() - diamond;
        framework::ToastSink::getInstance().show(
            base::formatText("You've earned %d Diamonds and %d VIP EXP", rise, rise));
    }
    // A sale during the first guided groups may take the item that the guide points at.
    const auto& guide = GuideProgress::getInstance();
    const auto group = guide.nowGroupId();
    // The group can be absent, so it is tested before its value is read.
    if (group && (*group == 1 || *group == 2 || *group == 4)) guide.forceFinishEvent();
}

// --- use ------------------------------------------------------------------------------------------------------

bool ItemManager::sendItemUseReq(int useType, int id, int quantity, int targetId) {
    // With use type 1 the id names a stack in the bag, which must exist; with other types it is
    // taken as the base id itself and no check is made here.
    if (useType == 1) {
        const ItemPtr item = getItemById(id);
        if (!item) {
            framework::ToastSink::getInstance().show("Insufficient items");
            return false;
        }
        // The base id is remembered now because the reply handler needs it, and by then the stack
        // may have been used up and left the bag.
        _usingBaseId = baseIdOf(*item);
    } else {
        _usingBaseId = id;
    }
    // onUseRsp reads this to leave out the hero experience event when more than one item was used
    // at once.
    _usingMany = quantity > 1;
    pb::bag_use_item_req request;
    request.set_use_type(static_cast<std::uint32_t>(useType));
    request.set_item_id(static_cast<std::uint32_t>(id));
    request.set_quantity(static_cast<std::uint32_t>(quantity));
    request.set_target_id(static_cast<std::uint32_t>(targetId));
    framework::sendProto(request);
    return true;
}

void ItemManager::onUseRsp(const pb::bag_use_item_rsp& reply) {
    // A refusal ends here, before the bag, the hero or the assets are touched.
    if (reply.ret() != pb::msg_ret::success) {
        if (reply.ret() == pb::msg_ret::err_not_enough_team_lev)
            framework::ToastSink::getInstance().show("Hero level can't exceed the team level");
        else
            framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
        return;
    }
    updateOrDelMultiItems(reply.items());
    if (reply.has_hero() && reply.hero().id() > 0) {
        const auto& hero = reply.hero();
        // The old level has to be read before updateHeroInfoByClient writes the new one, or a
        // level gain could not be told apart. Level 10 to 11 gives play type 1, and staying at 10
        // gives 2.
        const int oldLev = _heroSteps.heroLevel(hero.id());
        if (!_usingMany)
            bus().dispatchCmd(CmdName::HeroAddExpSuc,
                              HeroAddExp{.hero_id = hero.id(), .play_type = hero.lev() > oldLev ? 1 : 2});
        _heroSteps.updateHeroInfoByClient(hero);
    }
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    if (_usingBaseId == kSkillStoneId) framework::ToastSink::getInstance().show("Skill points increased");
    // Listeners hear of the success after the used items, the hero and the assets were updated,
    // but before the gained items enter the bag below.
    bus().dispatchCmd(CmdName::UseItemSuccess, _usingBaseId);
    if (!reply.gain_items().empty()) {
        RewardItemsParams params;
        for (const auto& info : reply.gain_items()) {
            // The reward list gets items of its own, so it shows what was gained and not the total
            // of a stack: 2 gained on top of 8 held shows 2. Items without a catalogue row are
            // left out.
            auto item = std::make_shared<Item>();
            item->setItemInfo(info.id(), info.base_id(), info.quantity());
            if (item->mode) params.reward_list.push_back(item);
        }
        if (const ItemModel* used = getItemModelByBaseId(_usingBaseId)) params.reward_title = used->name;
        framework::WindowCtrl::getInstance().openByName("Reward_MuilItemPanel", params);
        // The full reply goes to the bag, where virtual items are filtered out; the reward window
        // still shows those that have a row.
        addMultiItem(reply.gain_items());
    }
    // The windows that a use may come from; the reward and hero features are above this one, so they go by name.
    auto& windows = framework::WindowCtrl::getInstance();
    windows.close(CmdName::BatchUseItemView);
    windows.close("Reward_MultGiftPanel");
    windows.close("GetSkillPointView");
}

// A push that the server marks as failed carries nothing to take.
void ItemManager::onBagAddRsp(const pb::bag_add_rsp& reply) {
    // The items take the same path as gains from a use, so virtual ones are dropped and the bag is
    // sorted once for the whole push.
    addMultiItem(reply.items());
}

int ItemManager::teamLev() const {
    // Read afresh from the role data at each call, so the comparisons and advance checks here
    // follow a level gain without a copy to keep up to date.
    return CharacterManager::getInstance().getTeamData().getLev();
}

}  // namespace model
