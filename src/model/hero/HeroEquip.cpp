// Gear on the six team positions: loading it, stamping the wearers, the red-dot status per position and slot,
// and the wear and exchange requests with their replies (outfits share the wear request).

#include <cmath>

#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/BagKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "protocol/CommandOf.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"

namespace model {
namespace {

// Keeps what is worn on each team position and how that compares with the bag. A full load fills
// battle_hero_eqm_list and stamps each worn piece with the hero standing there; wear and exchange
// replies then change single slots. battle_eqm_status holds, for each position and slot, the
// highest comparison result of the bag's pieces, and is built only once the game has started.
// Later bag additions can only raise an entry, while wearing a piece rebuilds the slot. Requests
// only register a reply handler and send; pieces, positions and status change when a successful
// reply arrives.
constexpr int kPositions = 6;

// Relies on the outfit item types being numbered from fashion_skin upwards, above the gear types 4
// to 11.
bool isOutfitSlot(int slot) {
    return slot >= ItemHelper::itemType::fashion_skin;
}

}  // namespace

void HeroManager::setHeroAllEqms(const StandEqms& eqms) {
    // Set before the lists are filled because resetEqmHeroId, called below, returns at once while
    // it is false.
    is_int_all_eqm = true;
    // Every position is emptied first: a piece that the new data no longer names is no longer worn.
    for (auto& [pos, list] : battle_hero_eqm_list)
        list = EquipListVo(pos);
    auto& items = ItemManager::getInstance();
    for (const auto& stand : eqms) {
        // Keeps the list of a known position and makes one, numbered with the position, for a new
        // one.
        auto [entry, made] = battle_hero_eqm_list.try_emplace(stand.pos(), stand.pos());
        for (const auto& eqm : stand.eqms()) {
            auto piece = items.addEqmItem(0, eqm.item());
            // When addEqmItem gives nothing back, the piece already stored under the id is used.
            // If that fails too, the slot gets a record without a piece, which does not count as
            // filled.
            if (!piece) piece = items.getEquipInfoById(eqm.item().id());
            entry->second.setSingleEquip(EquipVo::create(eqm.eqm_pos(), piece));
        }
    }
    // Runs after all lists are filled, since it walks them, and before the event, so listeners
    // find the wearers already stamped.
    resetEqmHeroId();
    framework::Notifier::getInstance().dispatchCmd(CmdName::InitBattleHeroEqm);
}

void HeroManager::reloadHeroAllEqms(const StandEqms& eqms) {
    // The outfit slots keep their items in the store, worn or empty; only gear is loaded again.
    auto& items = ItemManager::getInstance();
    // Has to come before both the outfit items and the new gear are stored, or it would throw them
    // away again.
    items.clearAllEqm();
    for (const auto& [baseId, hero] : HeroInfoDic)
        for (int slot : {ItemHelper::itemType::fashion_skin, ItemHelper::itemType::miracle})
            if (auto item = getFashionItemTab(slot, baseId)) items.setEquipItem(item);
    setHeroAllEqms(eqms);
    // Rebuilt only if it was built before; otherwise onGameStar does it later from the data loaded
    // here.
    if (_eqmStatusReady) initInitBattleEqmStatus();
}

// The wearer follows from the formation: the same piece gets another hero id when another hero
// takes its position. A position without a hero stamps 0, which sendHeroEqmOnReq reads as not worn
// by anyone.
void HeroManager::resetEqmHeroId() {
    if (!is_int_all_eqm) {
        framework::cclog("Gear Data not yet received");
        return;
    }
    auto& team = TeamManager::getInstance();
    for (int pos = 1; pos <= kPositions; ++pos) {
        auto found = battle_hero_eqm_list.find(pos);
        if (found == battle_hero_eqm_list.end()) continue;
        const auto* entry = team.getTeamHeroVoByPos(pos);
        const int heroId = entry ? entry->heroId : 0;
        for (const auto& [slot, equip] : found->second.getEquipList())
            if (equip.item) equip.item->setHeroId(heroId);
    }
}

EquipListVo* HeroManager::getPosEqmList(int pos) {
    auto found = battle_hero_eqm_list.find(pos);
    return found == battle_hero_eqm_list.end() ? nullptr : &found->second;
}

// Null has two meanings: the hero is not in the formation, which is silent, or its position has no
// gear list yet, which is logged. Callers have to check for it in both cases.
EquipListVo* HeroManager::getBattleHeroEqmList(int heroId, TeamType type) {
    const int pos = TeamManager::getInstance().isHeroInBattle(heroId, type);
    if (pos == 0) return nullptr;
    EquipListVo* list = getPosEqmList(pos);
    if (!list) framework::cclog("HeroManager:  sendHeroAllEqmReq()--Active, yet Gear Data not found, try again");
    return list;
}

void HeroManager::sendHeroAllEqmReq() {
    // The flag turns true only when gear data is applied, so after a refusal a later call can ask
    // again.
    if (is_int_all_eqm) return;
    // A refusal is only logged; the wear and exchange refusals are logged and shown as a toast.
    framework::awaitReply(this, &HeroManager::onGetHeroAllEqmRsp, framework::Ext::after, framework::Refusal::handler);
    framework::sendProto(pb::hero_all_eqm_req{});
}

void HeroManager::onGetHeroAllEqmRsp(const pb::hero_all_eqm_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::cclog("Check Active Hero's Gear Data Failed ~~%d", reply.ret());
        return;
    }
    setHeroAllEqms(reply.eqms());
}

// --- the red-dot status ----------------------------------------------------------------------------------------

void HeroManager::raiseEntry(int pos, int slot, int result) {
    // Keeps the highest result, so the order of the candidates does not matter: 1, 3 and 2 leave
    // 3. The first result is stored whatever its value, and an entry never goes down here;
    // lowering one means erasing it first.
    auto& entries = battle_eqm_status[pos];
    auto found = entries.find(slot);
    if (found == entries.end() || found->second < result) entries[slot] = result;
}

// One piece can count for several positions, because its stand may cover more than one. Things
// that are not gear are skipped here, which lets callers pass the whole bag. A position without a
// gear list gets no entry.
void HeroManager::compareIntoStatus(const Item& candidate) {
    if (!candidate.mode || !ItemManager::isEqm(candidate.mode->item_type)) return;
    const int stand = candidate.mode->limit_stand;
    const int slot = candidate.mode->item_type;
    auto& items = ItemManager::getInstance();
    for (int pos : TeamManager::limStand2TeamPos(stand)) {
        const EquipListVo* list = getPosEqmList(pos);
        if (!list) continue;
        const auto worn = list->getItem(slot);
        // An empty slot is compared as a null pointer, not skipped, so a piece for it still gets a
        // result.
        raiseEntry(pos, slot, items.eqmComp(stand, slot, candidate, worn.get()));
    }
}

void HeroManager::initInitBattleEqmStatus() {
    _eqmStatusReady = true;
    battle_eqm_status.clear();
    // The bare index creates an empty entry, so each position is present even when no piece in the
    // bag fits it.
    for (int pos = 1; pos <= kPositions; ++pos)
        battle_eqm_status[pos];
    for (const auto& [id, item] : ItemManager::getInstance().getAllBagItems())
        compareIntoStatus(*item);
}

void HeroManager::onGameStar() {
    if (!_eqmStatusReady) initInitBattleEqmStatus();
}

void HeroManager::onBagAddNewEqm(const std::shared_ptr<Item>& item) {
    // Before the status is built nothing is lost by returning: the first build goes through the
    // whole bag and meets this piece there.
    if (!_eqmStatusReady || !item || !item->mode) return;
    compareIntoStatus(*item);
    std::vector<int> heroes;
    for (const auto& entry : TeamManager::getInstance().getHeroIdByLimitStand(item->mode->limit_stand))
        heroes.push_back(entry.hero_id);
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateGreenTipsPoint, heroes);
}

// Wearing a piece can make the best result fall, which raiseEntry cannot express. The slot is
// therefore erased on each position of the stand and compared again from the bag. The bag and the
// position's list must already hold the new state when this is called.
void HeroManager::UpdateSingleBattleEqmStatus(const Item& worn) {
    if (!worn.mode) return;
    const int stand = worn.mode->limit_stand;
    const int slot = worn.mode->item_type;
    const auto positions = TeamManager::limStand2TeamPos(stand);
    for (int pos : positions)
        battle_eqm_status[pos].erase(slot);
    for (const auto& [id, item] : ItemManager::getInstance().getAllBagItems())
        if (item->mode && item->mode->item_type == slot && item->mode->limit_stand == stand) compareIntoStatus(*item);
    std::vector<int> heroes;
    for (const auto& entry : TeamManager::getInstance().getHeroIdByLimitStand(stand))
        heroes.push_back(entry.hero_id);
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateGreenTipsPoint, heroes);
}

// After an exchange the two positions have traded pieces while the bag is the same, so their
// results trade places and no new comparison is needed. With a stand that does not cover exactly
// two positions only the event is sent.
void HeroManager::excBattleEqmStatus(int stand, int slot, int heroId1, int heroId2) {
    const auto positions = TeamManager::limStand2TeamPos(stand);
    if (positions.size() == 2) {
        auto& a = battle_eqm_status[positions[0]];
        auto& b = battle_eqm_status[positions[1]];
        // An absent entry must stay distinct from a stored 0: with 2 on the first position and
        // none on the second, the first ends with none and the second with 2.
        std::optional<int> left;
        std::optional<int> right;
        if (auto found = a.find(slot); found != a.end()) left = found->second;
        if (auto found = b.find(slot); found != b.end()) right = found->second;
        a.erase(slot);
        b.erase(slot);
        if (right) a[slot] = *right;
        if (left) b[slot] = *left;
    }
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateGreenTipsPoint, std::vector<int>{heroId1, heroId2});
}

// --- wearing and exchanging ------------------------------------------------------------------------------------

void HeroManager::sendHeroEqmOnReq(int heroId, int location, const Item& item) {
    // A piece that a hero already wears is traded through the exchange request. Outfits go through
    // the wear request even when their item carries a hero id.
    if (item.hero_id > 0 && !isOutfitSlot(location)) {
        const EquipListVo* mine = getBattleHeroEqmList(heroId);
        const auto current = mine ? mine->getItem(location) : nullptr;
        framework::awaitReply(this, &HeroManager::onEqmSwitchRsp, framework::Ext::after, framework::Refusal::handler);
        pb::hero_eqm_switch_req request;
        request.set_hero_id_1(heroId);
        request.set_eqm_pos_1(location);
        // 0 tells the server that the hero has nothing in this slot.
        request.set_item_id_1(current ? current->id : 0);
        request.set_hero_id_2(item.hero_id);
        request.set_eqm_pos_2(location);
        request.set_item_id_2(item.id);
        framework::sendProto(request);
        return;
    }
    framework::awaitReply(this, &HeroManager::onGetHeroEqmOnRsp, framework::Ext::before, framework::Refusal::handler);
    pb::hero_eqm_on_req request;
    request.set_hero_id(heroId);
    request.set_eqm_pos(location);
    request.set_item_id(item.id);
    framework::sendProto(request);
}

void HeroManager::onGetHeroEqmOnRsp(const pb::hero_eqm_on_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        framework::cclog("hero dress eqm fail,i don't know why.error_code_id:%d", reply.ret());
        return;
    }
    auto& items = ItemManager::getInstance();
    auto& bus = framework::Notifier::getInstance();
    const int heroId = reply.hero_id();
    const int slot = reply.eqm_pos();
    if (isOutfitSlot(slot)) {
        HeroInfo* hero = getHeroInfoById(heroId);
        if (!hero) return;
        hero->setFashionId(slot, reply.off_item_id());
        hero->setFashionId(slot, reply.on_item_id());
        // With 0 the outfit was only taken off: the slot's item stays as it is, but the event
        // below is still sent.
        if (reply.on_item_id() > 0) {
            const HeroFashionData* row = getCfgFashionDataById(reply.on_item_id());
            auto item = getFashionItemTab(slot, heroId);
            if (row && item) {
                item->setItemInfo(row->fashionId, row->baseId, 1);
                items.setEquipItem(item);
                items.setEqmAttrIsChange(row->fashionId, true);
            }
        }
        bus.dispatchCmd(CmdName::Upadate_Fashion_Skin, FashionSkinPayload{reply.on_item_id(), reply.off_item_id()});
        return;
    }
    EquipListVo* list = getBattleHeroEqmList(heroId);
    if (!list) {
        framework::cclog("eqms is nil, hero inactive %d", heroId);
        return;
    }
    // The list and the piece are both checked before the first change, so a failed lookup leaves
    // store, bag and slot untouched.
    auto piece = items.getItemById(reply.on_item_id());
    if (!piece) {
        framework::cclog("wear: no bag item %d", reply.on_item_id());
        return;
    }
    items.setEquipItem(piece);
    piece->setHeroId(heroId);
    items.delSingleItem(piece->id);
    // off_item_id 0 means that the slot was empty: nothing is replaced, whatever the store holds under 0.
    if (reply.off_item_id() != 0)
        if (auto old = items.getEquipInfoById(reply.off_item_id())) {
            // The enhancement stays with the slot, not with the piece: a new piece replacing one
            // with powered_lev 12 takes over the 12, and the old one returns to the bag with 0.
            // The copying has to come before the resets below. Without an old piece the new one
            // keeps its own values.
            piece->setEnchantEnergy(old->enchant_energy);
            piece->setPoweredLev(old->powered_lev);
            piece->setEnchantLev(old->enchant_lev);
            piece->setGems(old->gems);
            old->setHeroId(0);
            old->setPoweredLev(0);
            old->setEnchantLev(0);
            old->setEnchantEnergy(0);
            old->setGems(std::nullopt);
            items.delEquipItem(old);
            items.setBagItem(old);
        }
    EquipVo* record = list->getSingleEquip(slot);
    EquipVo equip = record ? *record : EquipVo{};
    equip.setInfo(slot, piece);
    list->setSingleEquip(std::move(equip));
    // Makes isHeroAttrChange answer true until the hero's final attributes are next worked out.
    setHeroAttrChange(heroId, true);
    bus.dispatchCmd(CmdName::EqmInfoUpdate, EqmSlotRef{heroId, slot});
    // Placed after the bag and the list are updated, because it compares what is left in the bag
    // with the piece now worn.
    UpdateSingleBattleEqmStatus(*piece);
    framework::WindowCtrl::getInstance().close(CmdName::EqmOnConfirmView);
}

void HeroManager::onEqmSwitchRsp(const pb::hero_eqm_switch_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        framework::cclog("eqm switch fail,i don't know why-----%d", reply.ret());
        return;
    }
    auto& items = ItemManager::getInstance();
    EquipListVo* list1 = getBattleHeroEqmList(reply.hero_id_1());
    EquipListVo* list2 = getBattleHeroEqmList(reply.hero_id_2());
    // The reply's first item is the piece that the first hero wears from now on, and the second
    // item goes to the second hero.
    auto piece1 = items.getEquipInfoById(reply.item_id_1());
    auto piece2 = items.getEquipInfoById(reply.item_id_2());
    if (!list1 || !list2 || !piece1 || !piece2) {
        framework::cclog("eqm switch: a piece or a position is unknown");
        return;
    }
    // Trading the values along with the pieces leaves each position's enhancement where it was: if
    // the incoming pieces carry powered_lev 5 and 12, they end with 12 and 5.
    std::swap(piece1->powered_lev, piece2->powered_lev);
    std::swap(piece1->enchant_lev, piece2->enchant_lev);
    std::swap(piece1->enchant_energy, piece2->enchant_energy);
    std::swap(piece1->gems, piece2->gems);
    piece1->setHeroId(reply.hero_id_1());
    piece2->setHeroId(reply.hero_id_2());
    list1->setSingleEquip(EquipVo::create(reply.eqm_pos_1(), piece1));
    list2->setSingleEquip(EquipVo::create(reply.eqm_pos_2(), piece2));
    setHeroAttrChange(reply.hero_id_1(), true);
    setHeroAttrChange(reply.hero_id_2(), true);
    // The values of both pieces have changed, so the pieces are marked as well as their heroes.
    items.setEqmAttrIsChange(piece1->id, true);
    items.setEqmAttrIsChange(piece2->id, true);
    framework::Notifier::getInstance().dispatchCmd(CmdName::EqmInfoUpdate,
                                                   EqmSlotRef{reply.hero_id_1(), reply.eqm_pos_1()});
    if (piece1->mode)
        excBattleEqmStatus(piece1->mode->limit_stand, piece1->mode->item_type, reply.hero_id_1(), reply.hero_id_2());
    framework::WindowCtrl::getInstance().close(CmdName::EqmOnConfirmView);
}

bool HeroManager::holdsBattlePosition(int heroId) {
    return TeamManager::getInstance().isHeroInBattle(heroId) > 0;
}

std::shared_ptr<Item> HeroManager::battleSlotItem(int heroId, int slot) {
    const EquipListVo* list = getBattleHeroEqmList(heroId);
    return list ? list->getItem(slot) : nullptr;
}

// Does nothing for a hero without a position or gear list; a null item leaves a record with an
// empty slot.
void HeroManager::setBattleSlotItem(int heroId, int slot, std::shared_ptr<Item> item) {
    if (EquipListVo* list = getBattleHeroEqmList(heroId)) list->setSingleEquip(EquipVo::create(slot, std::move(item)));
}

// 0 stands for both an unknown hero and one that is not owned.
int HeroManager::heroLevel(int heroId) {
    const HeroInfo* hero = getHeroInfoById(heroId);
    return hero && hero->isOwned() ? hero->cur_lev : 0;
}

void HeroManager::applyHeroRecord(const pb::hero_info& record) {
    updateHeroInfoByClient(record.id(), record.lev(), record.exp(), starsOf(record), &record.pos_models());
}

// Picks who should wear a piece: 0 if its stand has no hero, the only hero if there is one, else
// the one with the empty slot. When both slots are filled, the hero whose worn piece has the lower
// main attribute gets it. The new piece itself is not compared with what is worn.
int HeroManager::findFitHeroToEqmOn(const Item& item) {
    if (!item.mode) return 0;
    const auto heroes = TeamManager::getInstance().getHeroIdByLimitStand(item.mode->limit_stand);
    if (heroes.empty()) return 0;
    if (heroes.size() == 1) return heroes[0].hero_id;
    const auto& weak = heroes[0];
    const auto& strong = heroes[1];
    const int slot = item.mode->item_type;
    const auto wornAt = [&](int pos) {
        const EquipListVo* list = getPosEqmList(pos);
        return list ? list->getItem(slot) : nullptr;
    };
    const auto a = wornAt(weak.team_pos);
    const auto b = wornAt(strong.team_pos);
    if (!a && !b) return weak.hero_id;
    if (a && !b) return strong.hero_id;
    if (!a && b) return weak.hero_id;
    auto& items = ItemManager::getInstance();
    // A slot without a main attribute of its own is judged by hit points.
    const int flag = ItemHelper::getAttrFlagByLocation(slot).value_or(AttrHelper::hp);
    const auto mainOf = [&](const Item& piece) {
        if (!piece.mode) return 0.0;
        const auto attrs = items.getEqmBaseAttrAddQuality(piece.mode->base_id);
        auto found = attrs.find(flag);
        // Rounded up before comparing, so 99.2 and 99.8 both count as 100 and make a tie.
        return found == attrs.end() ? 0.0 : std::ceil(found->second);
    };
    // A tie goes to the first hero: 120 against 100 picks the second, 100 against 100 the first.
    return mainOf(*a) > mainOf(*b) ? strong.hero_id : weak.hero_id;
}

}  // namespace model
