// The item model's worn-gear store and the forge's requests and replies: enhance, enhance-all, enchant, appraise,
// appraisal reset, gem insert, removal and upgrade, and advance.

#include <algorithm>

#include "framework/HelperErrors.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"

#include <algorithm>
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"

namespace model {
namespace {

framework::Notifier& itemGearBus() {
    return framework::Notifier::getInstance();
}

// Does nothing for a reply without assets, so a handler can call it unconditionally and the role's
// stored assets stay as they were. It works for any reply type that has has_assets() and assets().
void applyAssets(const auto& reply) {
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
}

// For a handler that hears its refusals: a refused reply's text as a toast.
bool refused(const auto& reply) {
    // True tells the handler to stop. The text is already on screen by then, so the caller shows
    // nothing more of its own.
    if (reply.ret() == pb::msg_ret::success) return false;
    framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
    return true;
}

// A request about one worn slot: the hero, the slot and the piece in it.
template <class Request>
Request slotRequest(int heroId, int eqmPos, int itemId) {
    Request request;
    request.set_hero_id(heroId);
    request.set_eqm_pos(eqmPos);
    request.set_item_id(itemId);
    return request;
}

// The worn piece that a forge reply names. A piece that the store does not hold is logged and the reply's
// attached changes are applied alone.
ItemManager::ItemPtr forgedPiece(const ItemManager& items, int id) {
    ItemManager::ItemPtr item = items.getEquipInfoById(id);
    if (item) return item;
    framework::cclog("no worn item for this id %d", id);
    return nullptr;
}

}  // namespace

// --- the store ------------------------------------------------------------------------------------------------

ItemManager::ItemPtr ItemManager::addEqmItem(int heroBaseId, const pb::item_info& info) {
    // A known id is turned away with null, and the stored piece keeps its old values. To put a new
    // version of a piece in under the same id, remove the old entry first, as onEquipUpgradeRsp
    // does.
    if (equipItemTab.contains(info.id())) {
        framework::cclog("Gear Details Updated");
        return nullptr;
    }
    auto item = std::make_shared<Item>();
    item->setItemInfo(info.id(), info.base_id(), info.quantity());
    const auto& eqm = info.eqm_info();
    item->setPoweredLev(eqm.powered_lev());
    item->setEnchantLev(eqm.enchant_lev());
    item->setEnchantEnergy(eqm.enchant_energy());
    // An absent count means the full kIdentifyTimes, while a count sent as 0 stays 0. Reading the
    // field without the presence test would merge the two cases.
    item->setIdentifyInfo(eqm.has_identify_left_num() ? eqm.identify_left_num() : Item::kIdentifyTimes,
                          eqm.identify_lucky());
    item->setIdentifyAttrs(Item::identifyLinesOf(eqm));
    item->setGems(Item::gemsOf(eqm));
    item->setHeroId(heroBaseId);
    equipItemTab[item->id] = item;
    setEqmAttrIsChange(item->id, true);
    return item;
}

// Files the piece under its current id and replaces whatever stood there. Set item->id before the
// call, because the sweep below compares each key with it. A null item is ignored.
void ItemManager::setEquipItem(const ItemPtr& item) {
    if (!item) return;
    // An item stands in the store once: an outfit slot that changes its outfit, or a piece that the server gives
    // a new id, leaves its old entry, which would otherwise be counted (and enhanced for) twice.
    std::erase_if(equipItemTab, [&](const auto& entry) { return entry.second == item && entry.first != item->id; });
    setEqmAttrIsChange(item->id, true);
    equipItemTab[item->id] = item;
}

// Erases by the id the piece has now, so call it before changing item->id. The piece itself lives
// on as long as someone else holds a pointer to it, and null is accepted, which lets callers pass
// a lookup's result straight in.
void ItemManager::delEquipItem(const ItemPtr& item) {
    if (item) equipItemTab.erase(item->id);
}

ItemManager::ItemPtr ItemManager::getEquipInfoById(int id) const {
    const auto found = equipItemTab.find(id);
    return found == equipItemTab.end() ? nullptr : found->second;
}

// With several matching pieces, the first in the table's own order wins. Pieces without a model
// row and pieces whose hero_id is 0 are passed over.
ItemManager::ItemPtr ItemManager::getOneEquipInfoByBaseId(int baseId) const {
    for (const auto& [id, item] : equipItemTab)
        if (item->mode && item->mode->base_id == baseId && item->hero_id != 0) return item;
    return nullptr;
}

// Empties the worn store alone. The outfit slots keep their pointers, so getFashionItemTab still
// answers with the same pieces afterwards.
void ItemManager::clearAllEqm() {
    equipItemTab.clear();
}

// True when the store holds at least one piece that is not also in an outfit slot. Pieces are
// matched by pointer, not by id. For example, two stored outfits that both fill slots give false,
// and one weapon added to them gives true. An empty store gives false.
bool ItemManager::hasEqm() const {
    return std::ranges::any_of(equipItemTab, [this](const auto& entry) {
        return std::ranges::none_of(fashionItemTab, [&](const auto& slot) { return slot.second == entry.second; });
    });
}

// Touches the outfit slot only: the worn store learns of the piece through setEquipItem. The key
// must be built from the same two values in the same order as in getFashionItemTab, or the lookup
// misses.
void ItemManager::setFashionItemTab(int slotPos, int heroBaseId, ItemPtr item) {
    fashionItemTab[getPoweredAttrKey(slotPos, heroBaseId)] = std::move(item);
}

// Null stands both for a slot that was never set and for one that was set to null.
ItemManager::ItemPtr ItemManager::getFashionItemTab(int slotPos, int heroBaseId) const {
    const auto found = fashionItemTab.find(getPoweredAttrKey(slotPos, heroBaseId));
    return found == fashionItemTab.end() ? nullptr : found->second;
}

// The hero model's positions, or the store's own answer until it fills its steps.
bool ItemManager::holdsBattlePosition(int heroId) {
    if (_heroSteps.holdsBattlePosition) return _heroSteps.holdsBattlePosition(heroId);
    // Without this test, hero 0 would match pieces whose hero_id is 0, which
    // getOneEquipInfoByBaseId treats as belonging to no hero. In this fallback a hero counts as
    // placed only while at least one stored piece carries the hero's id.
    if (heroId <= 0) return false;
    for (const auto& [id, item] : equipItemTab)
        if (item->hero_id == heroId) return true;
    return false;
}

// The fallback works because a piece's item type is also its slot number: slot 4 finds the hero's
// piece of type Weapon, which is 4. A piece without a model row has no known slot and is skipped.
ItemManager::ItemPtr ItemManager::battleSlotItem(int heroId, int eqmPos) {
    if (_heroSteps.battleSlotItem) return _heroSteps.battleSlotItem(heroId, eqmPos);
    for (const auto& [id, item] : equipItemTab)
        if (item->hero_id == heroId && item->mode && item->mode->item_type == eqmPos) return item;
    return nullptr;
}

// Without the step there is nothing to write, since battleSlotItem then searches the store itself
// and finds a piece by its hero_id and type.
void ItemManager::setBattleSlotItem(int heroId, int eqmPos, const ItemPtr& item) {
    if (_heroSteps.setBattleSlotItem) _heroSteps.setBattleSlotItem(heroId, eqmPos, item);
}

// The slot is read from the model row's item type, and a piece without a row is announced with
// location 0.
void ItemManager::slotUpdate(const Item& item) {
    itemGearBus().dispatchCmd(CmdName::EqmInfoUpdate,
                              EqmSlotRef{.hero_id = item.hero_id, .location = item.mode ? item.mode->item_type : 0});
}

// --- requests -------------------------------------------------------------------------------------------------

void ItemManager::sendPoweredReq(int heroId, int eqmPos, int itemId) {
    // A refusal, with its own text for a team level too low, still unlocks the forge's buttons.
    framework::awaitReply(this, &ItemManager::onPoweredRsp, framework::Ext::after, framework::Refusal::handler);
    framework::sendProto(slotRequest<pb::hero_eqm_powered_req>(heroId, eqmPos, itemId));
}

void ItemManager::sendIdentifyReq(int heroId, int eqmPos, int itemId) {
    // The handler is registered before the request goes out, so a reply cannot come while nobody
    // waits for it. Refusal::handler is needed because onIdentifyRsp must send Eqm_UnLocked after
    // a refusal too.
    framework::awaitReply(this, &ItemManager::onIdentifyRsp, framework::Ext::after, framework::Refusal::handler);
    framework::sendProto(slotRequest<pb::hero_eqm_identify_req>(heroId, eqmPos, itemId));
}

void ItemManager::sendEquipIdentifyReset(const IdentifyResetReq& req) {
    // onIdentifyResetRsp does not test ret(), so refusals have to be dealt with before it.
    // Changing this to Refusal::handler would call for a check at the top of that handler.
    framework::awaitReply(this, &ItemManager::onIdentifyResetRsp, framework::Ext::before, framework::Refusal::toast);
    auto request = slotRequest<pb::hero_reset_eqm_identify_req>(req.hero_id, req.eqm_pos, req.item_id);
    for (const auto& [id, count] : req.cost_arr) {
        // Entries with a zero or negative count are left out of the request. Costs of {7: 2, 8:
        // 0}, for instance, send one entry, id 7 with quantity 2.
        if (count <= 0) continue;
        auto& entry = *request.add_items();
        entry.set_id(id);
        entry.set_quantity(count);
    }
    framework::sendProto(request);
}

void ItemManager::sendEquipUpgradeReq(const EquipUpgradeReq& req) {
    // As with the appraisal reset, the reply's handler has no ret() check and counts on
    // Refusal::toast.
    framework::awaitReply(this, &ItemManager::onEquipUpgradeRsp, framework::Ext::before, framework::Refusal::toast);
    framework::sendProto(slotRequest<pb::hero_eqm_upgrade_req>(req.hero_id, req.eqm_pos, req.item_id));
}

void ItemManager::sendBatchPoweredReq(int destLev) {
    framework::awaitReply(this, &ItemManager::onBatchPoweredRsp, framework::Ext::after, framework::Refusal::toast);
    pb::hero_all_eqm_powered_req request;
    request.set_dest_lev(destLev);
    framework::sendProto(request);
}

// --- replies --------------------------------------------------------------------------------------------------

void ItemManager::onPoweredRsp(const pb::hero_eqm_powered_rsp& reply) {
    // Sent before any return, so the forge's buttons come free after a refusal or an unknown piece
    // as well.
    itemGearBus().dispatchCmd(CmdName::Eqm_UnLocked);
    if (reply.ret() != pb::msg_ret::success) {
        if (reply.ret() == pb::msg_ret::err_not_enough_team_lev)
            framework::ToastSink::getInstance().show(
                "Unable to enhance; Gear's max level increases with the Team level");
        else
            framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
        return;
    }
    const ItemPtr item = forgedPiece(*this, reply.item().id());
    if (!item) return;
    framework::ToastSink::getInstance().show("Gear Enhanced");
    // The level is taken from the reply as an absolute value, not counted up here, so handling the
    // same reply twice gives the same level.
    item->setPoweredLev(reply.item().eqm_info().powered_lev());
    applyAssets(reply);
    setEqmAttrIsChange(item->id, true);
    // The events come after the piece and the assets are updated, so a listener that reads either
    // one finds the new values.
    itemGearBus().dispatchCmd(CmdName::EqmPoweredSuccess, item->id);
    slotUpdate(*item);
}

void ItemManager::onEnchantRsp(const pb::hero_eqm_enchant_rsp& reply) {
    itemGearBus().dispatchCmd(CmdName::Eqm_UnLocked);
    if (refused(reply)) return;
    const ItemPtr item = forgedPiece(*this, reply.item().id());
    if (!item) return;
    framework::ToastSink::getInstance().show("Gear Enchanted ");
    // Kept because a success may raise only the energy. If the level stays at 3, EnchantSuccess is
    // sent alone; if it goes from 3 to 4, slotUpdate follows too.
    const int before = item->enchant_lev;
    item->setEnchantLev(reply.item().eqm_info().enchant_lev());
    item->setEnchantEnergy(reply.item().eqm_info().enchant_energy());
    applyAssets(reply);
    for (const auto& del : reply.items())
        changeDataByClient(del.id(), 0, del.quantity(), ItemHelper::change_type::sub);
    setEqmAttrIsChange(item->id, true);
    itemGearBus().dispatchCmd(CmdName::EnchantSuccess, item->id);
    if (item->enchant_lev != before) slotUpdate(*item);
}

void ItemManager::onIdentifyRsp(const pb::hero_eqm_identify_rsp& reply) {
    itemGearBus().dispatchCmd(CmdName::Eqm_UnLocked);
    if (refused(reply)) return;
    // Looked up by item_id, the id the store knows. The piece inside the reply may already carry a
    // new one.
    ItemPtr item = forgedPiece(*this, reply.item_id());
    if (!item) return;
    framework::ToastSink::getInstance().show("Appraised ");
    // The server may give an appraised piece a new id. If 501 becomes 777, the entry under 501 is
    // erased while the piece still has that id, then the id changes, then the same object is filed
    // under 777. Other holders of the pointer keep a valid piece, and everything below uses the
    // new id.
    if (reply.item().id() != reply.item_id()) {
        delEquipItem(item);
        item->id = reply.item().id();
        setEquipItem(item);
    }
    const auto& eqm = reply.item().eqm_info();
    item->setIdentifyInfo(eqm.identify_left_num(), eqm.identify_lucky());
    item->setIdentifyAttrs(Item::identifyLinesOf(eqm));
    applyAssets(reply);
    setEqmAttrIsChange(item->id, true);
    itemGearBus().dispatchCmd(CmdName::IdentifySuccess, item->id);
    slotUpdate(*item);
}

void ItemManager::onIdentifyResetRsp(const pb::hero_reset_eqm_identify_rsp& reply) {
    const int heroId = reply.hero_id();
    const int pos = reply.eqm_pos();
    ItemPtr item;
    // The reply names a hero and a slot, not an item id, so the piece is found through the slot.
    // Any slot that is neither gear nor the outfit slot is ignored.
    if (isEqm(pos)) {
        if (!holdsBattlePosition(heroId)) {
            framework::cclog("eqms is nil, hero inactive %d", heroId);
            return;
        }
        item = battleSlotItem(heroId, pos);
    } else if (pos == kFashionPos) {
        // The outfit slot belongs to the hero whether or not the hero stands on a position.
        item = getFashionItemTab(pos, heroId);
    } else {
        return;
    }
    if (!item) {
        framework::cclog("no item in slot %d of hero %d", pos, heroId);
        return;
    }
    // Only the number of appraisals left is refilled. The appraised lines stay, so no attribute
    // change is flagged here.
    item->identify_left_num = Item::kIdentifyTimes;
    applyAssets(reply);
    updateOrDelMultiItems(reply.cost_items());
    framework::WindowCtrl::getInstance().close("EqmIdentifyResetPanel");
    // Built from the reply's own hero and slot, where slotUpdate would take the slot from the
    // model row.
    itemGearBus().dispatchCmd(CmdName::EqmInfoUpdate, EqmSlotRef{.hero_id = heroId, .location = pos});
    itemGearBus().dispatchCmd(CmdName::IdentifyResesSuc, item->id);
    framework::ToastSink::getInstance().show("Appraisal Reset");
}

void ItemManager::onGetEmbedOnRsp(const pb::hero_eqm_embed_on_rsp& reply) {
    itemGearBus().dispatchCmd(CmdName::Eqm_UnLocked);
    if (refused(reply)) return;
    const ItemPtr item = forgedPiece(*this, reply.item().id());
    if (!item) return;
    framework::ToastSink::getInstance().show("Gem Inserted");
    // The reply carries the piece's whole gem set, which replaces the old one, so there is no
    // single socket to patch.
    item->setGems(Item::gemsOf(reply.item().eqm_info()));
    for (const auto& del : reply.cost_items())
        changeDataByClient(del.id(), 0, del.quantity(), ItemHelper::change_type::sub);
    addMultiItem(reply.add_items());
    setEqmAttrIsChange(item->id, true);
    itemGearBus().dispatchCmd(CmdName::GemSuccess, item->id);
    slotUpdate(*item);
}

// Does not test ret(), so whoever registers this handler has to leave refusals to the framework,
// as sendEquipUpgradeReq does.
void ItemManager::onGetEmbedOffRsp(const pb::hero_eqm_embed_off_rsp& reply) {
    const ItemPtr item = forgedPiece(*this, reply.item().id());
    if (!item) return;
    framework::ToastSink::getInstance().show("Gem Removed");
    item->setGems(Item::gemsOf(reply.item().eqm_info()));
    addMultiItem(reply.add_items());
    setEqmAttrIsChange(item->id, true);
    itemGearBus().dispatchCmd(CmdName::GemSuccess, item->id);
    slotUpdate(*item);
}

void ItemManager::onGetEmbedUpgradeRsp(const pb::hero_eqm_embed_upgrade_rsp& reply) {
    itemGearBus().dispatchCmd(CmdName::Eqm_UnLocked);
    if (refused(reply)) return;
    const ItemPtr item = forgedPiece(*this, reply.item().id());
    if (!item) return;
    framework::ToastSink::getInstance().show("Gem Upgraded ");
    item->setGems(Item::gemsOf(reply.item().eqm_info()));
    for (const auto& del : reply.cost_items())
        changeDataByClient(del.id(), 0, del.quantity(), ItemHelper::change_type::sub);
    setEqmAttrIsChange(item->id, true);
    itemGearBus().dispatchCmd(CmdName::GemSuccess, item->id);
    slotUpdate(*item);
}

void ItemManager::onEquipUpgradeRsp(const pb::hero_eqm_upgrade_rsp& reply) {
    const int heroId = reply.hero_id();
    const int pos = reply.eqm_pos();
    // Stops before any change, so for a hero without a position the costs, the store and the
    // assets are all left alone.
    if (!holdsBattlePosition(heroId)) {
        framework::cclog("eqms is nil, hero inactive %d", heroId);
        return;
    }
    updateOrDelMultiItems(reply.cost_items());
    // The old piece goes first: if the advanced one kept its id, addEqmItem would find that id
    // taken and return null, and the slot would then be set to null. An empty slot is harmless
    // here, because delEquipItem ignores null.
    delEquipItem(battleSlotItem(heroId, pos));
    const ItemPtr item = addEqmItem(heroId, reply.item());
    setBattleSlotItem(heroId, pos, item);
    framework::WindowCtrl::getInstance().close(CmdName::ItemUpgradeView);
    applyAssets(reply);
    itemGearBus().dispatchCmd(CmdName::EqmInfoUpdate, EqmSlotRef{.hero_id = heroId, .location = pos});
    itemGearBus().dispatchCmd(CmdName::EqmUpgradeSuc, EqmUpgradeResult{.item = item, .location = pos});
    // Runs after the costs, the new piece and the assets are in place, so that it judges the state
    // after the advance.
    checkHasCanUpgradeEqm();
    framework::ToastSink::getInstance().show("Gear Advanced");
}

void ItemManager::onBatchPoweredRsp(const pb::hero_all_eqm_powered_rsp& reply) {
    for (const auto& position : reply.eqms()) {
        for (const auto& entry : position.eqms()) {
            // Entries without an item are skipped, and so are ids that the store does not hold.
            // One unknown piece does not stop the rest from being updated.
            if (!entry.has_item()) continue;
            const ItemPtr item = getEquipInfoById(entry.item().id());
            if (!item) continue;
            item->setPoweredLev(entry.item().eqm_info().powered_lev());
            framework::cclog("Item enhance~~%d", item->powered_lev);
        }
    }
    _heroSteps.refreshAllHero(reply.heroes());
    // One reset for the whole store takes the place of a setEqmAttrIsChange call per piece in the
    // loops above.
    resetAllEqmAttrIsChange();
    applyAssets(reply);
    itemGearBus().dispatchCmd(CmdName::EqmBatchPoweredSucc);
    framework::WindowCtrl::getInstance().close("EqmBatchPoweredView");
}

}  // namespace model
