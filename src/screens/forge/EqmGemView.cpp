/*
 * Shows the three gem slots of a piece with the bag's gems that fit, and sends requests to fit,
 * remove and upgrade. Selecting a slot rebuilds the list, and a tap on a row sends at once. A
 * request changes no gem on screen: the slots are redrawn when GemSuccess brings the piece's id
 * and the piece has been fetched again. Meanwhile gem_special_slot_pos in the item manager holds
 * the slot in which the success effect is to play. setData must run before open, which picks a
 * slot by the gems it finds.
 */
#include "screens/forge/EqmGemView.h"

#include <algorithm>

#include "engine/armature/Armature.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/SendProto.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/forge/ForgeKeys.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/item/BagKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "protocol/hero.pb.h"
#include "screens/forge/GemIconSlot.h"
#include "screens/forge/GemItemIcon.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;
// Must match the last value of kOpenLevs: from this team level on no slot is left to unlock, so
// open need not listen for team updates.
constexpr int kGemAllSlotsOpen = 40;

// Returns 0 both for an empty slot and for a piece that has no gem table at all.
int gemIn(const model::Item& piece, int slot) {
    if (!piece.gems) return 0;
    const auto found = piece.gems->find(slot);
    return found == piece.gems->end() ? 0 : found->second;
}

// The fit, remove and upgrade requests share these three fields, so one template fills them; the
// caller adds the slot. The position is 0 for a piece without a mode.
template <class Request>
Request gemRequest(const model::Item& piece) {
    Request request;
    request.set_hero_id(piece.hero_id);
    request.set_eqm_pos(piece.mode ? piece.mode->item_type : 0);
    request.set_item_id(piece.id);
    return request;
}

}  // namespace

EqmGemView::EqmGemView() = default;

std::shared_ptr<ForgeTabPanel> EqmGemView::create() {
    auto tab = std::make_shared<EqmGemView>();
    tab->build();
    return tab;
}

void EqmGemView::build() {
    _layout = engine::ui::loadLayout(kLayout);
    addChildWidget(_layout);
    gem_list = _layout->get<engine::ui::ListView>("gem_list");
    // Positions run from 1 and the arrays from 0: slot 1 opens at level 30, slot 3 at 40. The
    // handlers copy pos, so each keeps its own slot after the loop ends.
    for (int pos = 1; pos <= 3; ++pos) {
        auto made = GemIconSlot::create(kOpenLevs[static_cast<std::size_t>(pos - 1)], pos);
        made->setAnchorPoint({0.5F, 0.5F});
        made->setTouchEvent({*this, "gemSlot", [this, pos] { selectSlot(pos); }});
        made->setRemoveEvent({*this, "gemRemove", [this, pos] { onRemove(pos); }});
        made->setUpgradeEvent({*this, "gemUpgrade", [this, pos] { onUpgrade(pos); }});
        _layout->get<engine::ui::Widget>("p_slot_" + std::to_string(pos))->addChildWidget(made);
        _slots[static_cast<std::size_t>(pos - 1)] = made;
    }
}

// When the window switches tabs, close has already set the selected slot to 0, so this fills the
// slots but empties the list; open then selects a slot and fills it.
void EqmGemView::setData(std::shared_ptr<const model::Item> item, int loc) {
    _item = std::move(item);
    location = loc;
    changeExtInfo();
}

void EqmGemView::open() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::GemSuccess, framework::Notifier::Stays<int>{this, &EqmGemView::onSuccess});
    bus.regist(CmdName::SimuClickOnGemSlot, framework::Notifier::Stays<int>{this, &EqmGemView::onSimuClick});
    // The answer is stored because the level can rise while the tab is open. A team that opens it
    // at 38 and reaches 40 must still be unregistered in close, where a fresh test of the level
    // would say no.
    _hearsTeam = model::CharacterManager::getInstance().getTeamData().getLev() < kGemAllSlotsOpen;
    if (_hearsTeam)
        bus.regist(CmdName::CHARACTER_RSP_UPDATE_TEAM, framework::Notifier::Stays<void>{this, &EqmGemView::onTeam});
    // Locks come first, since the choice of a slot asks each one whether it is open.
    evaluateLocks();
    autoSelGemSlot();
}

// Leaves the selection at 0 and the animation gone, so a repeated call skips both steps.
void EqmGemView::close() {
    if (_selectedSlot > 0) slot(_selectedSlot)->setSelect(false);
    _selectedSlot = 0;
    for (const auto& made : _slots)
        made->close();
    dropSuccessAnim();
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::GemSuccess, framework::Notifier::Stays<int>{this, &EqmGemView::onSuccess});
    bus.remove(CmdName::SimuClickOnGemSlot, framework::Notifier::Stays<int>{this, &EqmGemView::onSimuClick});
    if (_hearsTeam)
        bus.remove(CmdName::CHARACTER_RSP_UPDATE_TEAM, framework::Notifier::Stays<void>{this, &EqmGemView::onTeam});
    _hearsTeam = false;
}

void EqmGemView::dropSuccessAnim() {
    if (!success_animation) return;
    success_animation->getAnimation().stop();
    success_animation->removeFromParent();
    // The last hold on the animation goes before its file is cleared from the manager. The next
    // success loads it anew.
    success_animation.reset();
    framework::AnimateManager::getInstance().clear(kSuccessFile);
}

void EqmGemView::evaluateLocks() {
    for (const auto& made : _slots)
        made->setIsOpen();
}

// Only the locks are worked out again; the selected slot and the list stay as they are.
void EqmGemView::onTeam() {
    evaluateLocks();
}

// Redraws the slots from _item and brings the list in line with the selected slot, since a gem
// fitted or removed changes which types that slot accepts.
void EqmGemView::changeExtInfo() {
    for (int pos = 1; pos <= 3; ++pos)
        slot(pos)->setData(_item ? gemIn(*_item, pos) : 0, _item);
    if (_selectedSlot == 0)
        clearGemItems();
    else
        freshGemItem(_selectedSlot);
}

// Keeps the rule of one gem of each type per piece. A filled slot takes only the type it holds; an
// empty one takes the types that no other slot has. With hp in slot 1, nothing in slot 2 and pdef
// in slot 3, slot 2 gets atk and slot 1 gets hp. Without a slot all three types are returned.
std::vector<int> EqmGemView::findGemTypes(int pos) const {
    auto& items = model::ItemManager::getInstance();
    if (pos <= 0) return {IH::gem_type::hp, IH::gem_type::atk, IH::gem_type::pdef};
    const int held = _item ? gemIn(*_item, pos) : 0;
    if (held > 0) {
        const auto* gem = items.getGemInfo(held);
        // A gem without a record gives no types, so the list offers nothing for that slot.
        return gem ? std::vector<int>{gem->gemType} : std::vector<int>{};
    }
    std::vector<int> types{IH::gem_type::hp, IH::gem_type::atk, IH::gem_type::pdef};
    for (int other = 1; other <= 3; ++other) {
        if (other == pos || !_item) continue;
        if (const auto* gem = items.getGemInfo(gemIn(*_item, other))) std::erase(types, gem->gemType);
    }
    return types;
}

// Rows go into the pool before the list drops them, so they survive and freshGemItem can use them
// again. The highlight is taken off too, or a reused row would come back looking selected.
void EqmGemView::clearGemItems() {
    for (const auto& row : gem_list->items())
        if (auto gemRow = std::dynamic_pointer_cast<GemItemIcon>(row)) _pool.push_back(gemRow);
    gem_list->removeAllItems();
    if (_selectedRow) _selectedRow->setSelect(false);
    _selectedRow.reset();
}

void EqmGemView::freshGemItem(int pos) {
    clearGemItems();
    for (const auto& bagItem : model::ItemManager::getInstance().findGemItems(findGemTypes(pos))) {
        std::shared_ptr<GemItemIcon> row;
        if (!_pool.empty()) {
            row = _pool.back();
            _pool.pop_back();
        } else {
            row = GemItemIcon::create();
        }
        row->setData(bagItem);
        // The row stores this handler, so a strong pointer in it would make the row hold itself
        // and never be freed.
        std::weak_ptr<GemItemIcon> weak = row;
        row->setTouchEvent({*this, "gemRow", [this, weak] {
                                if (auto tapped = weak.lock()) tapRow(tapped);
                            }});
        gem_list->pushBackItem(row);
    }
    gem_list->refreshView();
}

std::vector<std::shared_ptr<GemItemIcon>> EqmGemView::rows() const {
    std::vector<std::shared_ptr<GemItemIcon>> shown;
    for (const auto& row : gem_list->items())
        if (auto gemRow = std::dynamic_pointer_cast<GemItemIcon>(row)) shown.push_back(gemRow);
    return shown;
}

// Picks the first open slot without a gem. With slots 1 and 2 open and a gem in slot 1 it picks 2;
// with gems in both it falls back to 1.
void EqmGemView::autoSelGemSlot() {
    int chosen = 0;
    bool anyOpen = false;
    for (int pos = 1; pos <= 3; ++pos) {
        if (!slot(pos)->getIsOpen()) continue;
        anyOpen = true;
        if (slot(pos)->gemBaseId() == 0) {
            chosen = pos;
            break;
        }
    }
    // Slot 1 is open whenever any slot is, as it has the lowest level in kOpenLevs.
    if (chosen == 0 && anyOpen) chosen = 1;
    if (chosen == 0) {
        clearGemItems();
        return;
    }
    selectSlot(chosen);
}

void EqmGemView::selectSlot(int pos) {
    // The position can also come from a notifier message, so it is checked before it indexes the
    // slots.
    if (pos < 1 || pos > 3) return;
    // A locked slot only brings up the message; the former selection and its list remain.
    if (!slot(pos)->getIsOpen()) {
        framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox,
                                                  {.txt = "Current team level too low, fight to level up"});
        return;
    }
    if (_selectedSlot > 0) slot(_selectedSlot)->setSelect(false);
    _selectedSlot = pos;
    slot(pos)->setSelect(true);
    freshGemItem(pos);
}

void EqmGemView::onSimuClick(const int& pos) {
    selectSlot(pos);
}

void EqmGemView::tapRow(const std::shared_ptr<GemItemIcon>& row) {
    if (_selectedRow) _selectedRow->setSelect(false);
    _selectedRow = row;
    row->setSelect(true);
    // Without a slot the send is called just for its message, ahead of the gate test, so that a
    // missing slot is what the player hears about.
    if (_selectedSlot == 0) {
        onSendGemReq();
        return;
    }
    if (!model::ActivateDataProxy::getInstance().isCanOpen(model::ActivateCfg::Inlay)) return;
    onSendGemReq();
}

void EqmGemView::onSendGemReq() {
    auto& windows = framework::WindowCtrl::getInstance();
    if (_selectedSlot == 0) {
        windows.open(CmdName::Comm_MsgBox, {.txt = "No insert position currently selected"});
        return;
    }
    if (!_selectedRow || !_selectedRow->bagItem() || !_selectedRow->bagItem()->mode) {
        windows.open(CmdName::Comm_MsgBox, {.txt = "No gem currently selected"});
        return;
    }
    if (!_item) return;
    // Noted before sending, because onSuccess reads it to place the effect.
    model::ItemManager::getInstance().gem_special_slot_pos = _selectedSlot;
    auto request = gemRequest<pb::hero_eqm_embed_on_req>(*_item);
    auto& gem = *request.add_gems();
    gem.set_pos(_selectedSlot);
    // The gem is named by its base id, the kind of gem, and not by its record in the bag.
    gem.set_item_base_id(_selectedRow->bagItem()->mode->base_id);
    framework::sendProto(request);
}

void EqmGemView::onRemove(int pos) {
    if (!_item) return;
    // With 0 here onSuccess still redraws the slots but plays no effect after a removal.
    model::ItemManager::getInstance().gem_special_slot_pos = 0;
    auto request = gemRequest<pb::hero_eqm_embed_off_req>(*_item);
    request.set_pos(pos);
    framework::sendProto(request);
}

void EqmGemView::onUpgrade(int pos) {
    if (!_item) return;
    // Selects the slot through onSimuClick, so the list shows the gems of the slot being raised.
    framework::Notifier::getInstance().dispatchCmd(CmdName::SimuClickOnGemSlot, pos);
    model::ItemManager::getInstance().gem_special_slot_pos = pos;
    auto request = gemRequest<pb::hero_eqm_embed_upgrade_req>(*_item);
    request.set_pos(pos);
    framework::sendProto(request);
}

void EqmGemView::onSuccess(const int& itemId) {
    // Results for other pieces are ignored.
    if (!_item || itemId != _item->id) return;
    // The held record may be out of date, so the piece is fetched again before the slots are drawn
    // from it.
    if (auto fresh = model::ItemManager::getInstance().getEquipInfoById(itemId)) _item = fresh;
    changeExtInfo();
    const int pos = model::ItemManager::getInstance().gem_special_slot_pos;
    if (pos < 1 || pos > 3) return;
    if (!success_animation)
        success_animation = framework::AnimateManager::getInstance().getArmature(kSuccessFile, "baoshixiangqian");
    if (!success_animation) return;
    auto& target = *slot(pos);
    // The animation may still be in another slot if the last effect has not ended.
    if (success_animation->parent()) success_animation->removeFromParent();
    success_animation->setPosition(60, 110);
    target.addChild(success_animation, 10);
    // Set before playing, so the end of the run is not missed. The start event is passed over,
    // since acting on it would stop the effect at once; a later event detaches the node but keeps
    // it for the next success.
    success_animation->getAnimation().setMovementHandler({*this, "gemPlayed", [this](const engine::MovementEvent& e) {
                                                              if (e.type == engine::MovementEventType::Start) return;
                                                              if (!success_animation) return;
                                                              success_animation->getAnimation().stop();
                                                              success_animation->removeFromParent();
                                                          }});
    success_animation->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
    target.playScalAction();
}

}  // namespace screens
