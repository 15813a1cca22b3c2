/*
 * Shows what one more enhance level gives a worn item and what it costs, and sends the request for
 * it. setData and the success messages replace _item and call changeExtInfo, which works out the
 * texts and the button state from the item, the team level and the lock. A tap sets the lock
 * before sending, and the lock is released by a notifier message, by the second of two chained
 * timers or by closing the tab. The notifier handlers are attached in open and detached in close.
 */
#include "screens/forge/EqmPoweredView.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Loading.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/forge/ForgeKeys.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/item/BagKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;

// The gain table of a piece at a level: gear by its base id, an outfit slot by its hero and slot.
model::AttrMap poweredGainOf(const model::Item& item, int location, int level) {
    // The location, not the item, decides which table is read. Gear without a mode is looked up
    // under base id 0.
    auto& items = model::ItemManager::getInstance();
    if (IH::getEquipTypeWithItemType(location) == IH::equipType::equip)
        return items.getEqmPoweredAttr(item.mode ? item.mode->base_id : 0, level);
    return items.getFashionPoweredAttr(item.hero_id, location, level);
}

// An attribute missing from the table counts as 0, so its label reads "+0".
double poweredValueOf(const model::AttrMap& gains, int flag) {
    const auto found = gains.find(flag);
    return found == gains.end() ? 0 : found->second;
}

}  // namespace

EqmPoweredView::EqmPoweredView() = default;

std::shared_ptr<ForgeTabPanel> EqmPoweredView::create() {
    auto tab = std::make_shared<EqmPoweredView>();
    tab->build();
    return tab;
}

void EqmPoweredView::build() {
    _layout = engine::ui::loadLayout(kLayout);
    addChildWidget(_layout);
    panel_one = _layout->get<engine::ui::Widget>("panel_one");
    cur_lev_label = _layout->get<engine::ui::Label>("cur_lev_label");
    next_lev_label = _layout->get<engine::ui::Label>("next_lev_label");
    cur_attr_name_label = _layout->get<engine::ui::Label>("cur_attr_name_label");
    cur_value_label = _layout->get<engine::ui::Label>("cur_value_label");
    next_attr_name_label = _layout->get<engine::ui::Label>("next_attr_name_label");
    next_value_label = _layout->get<engine::ui::Label>("next_value_label");
    tips_label_one = _layout->get<engine::ui::Label>("tips_label_one");
    cost_label = _layout->get<engine::ui::Label>("cost_label");
    powered_btn = _layout->get<engine::ui::Button>("powered_btn");
    batch_powered_btn = _layout->get<engine::ui::Button>("batch_powered_btn");
    // The text never changes, so it is set once; changeExtInfo only shows or hides it.
    tips_label_one->setText("Gear is fully enhanced, raise team \nlevel to raise its max potential");
    powered_btn->onTap(this, &EqmPoweredView::onPowered);
    batch_powered_btn->onTap(this, &EqmPoweredView::onBatch);
    _guide.answer("forge_strongbtn", powered_btn);
    _guide.answer("power_exit", _layout);
}

// Level 0 without an item lets setCoseLabelColor run from an asset message before any piece is
// set; it then prices level 1.
int EqmPoweredView::level() const {
    return _item ? _item->powered_lev : 0;
}

// The lock is left as it is: it belongs to the tab's pending request, not to the piece, so
// choosing another piece does not free the button.
void EqmPoweredView::setData(std::shared_ptr<const model::Item> item, int loc) {
    _item = std::move(item);
    location = loc;
    // Starts from the location's usual attribute, or attack if it has none, so the flag of the
    // piece shown before does not carry over. changeExtInfo replaces it if the gain table has a
    // positive entry.
    attr_flag = IH::getAttrFlagByLocation(location).value_or(model::AttrHelper::atk);
    changeExtInfo();
}

void EqmPoweredView::open() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::EqmPoweredSuccess, framework::Notifier::Stays<int>{this, &EqmPoweredView::onSuccess});
    bus.regist(CmdName::Eqm_UnLocked, framework::Notifier::Stays<void>{this, &EqmPoweredView::_onUnlock});
    bus.regist(CmdName::EqmBatchPoweredSucc, framework::Notifier::Stays<void>{this, &EqmPoweredView::onBatchSuccess});
    bus.regist(CmdName::RSP_UPDATE_ROLE_ASSET, framework::Notifier::Stays<void>{this, &EqmPoweredView::onAsset});
    _guide.showLazy();
}

// Unlocking comes first: it cancels both timers and takes down the busy overlay, so neither
// outlives the open tab.
void EqmPoweredView::close() {
    _onUnlock();
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::EqmPoweredSuccess, framework::Notifier::Stays<int>{this, &EqmPoweredView::onSuccess});
    bus.remove(CmdName::Eqm_UnLocked, framework::Notifier::Stays<void>{this, &EqmPoweredView::_onUnlock});
    bus.remove(CmdName::EqmBatchPoweredSucc, framework::Notifier::Stays<void>{this, &EqmPoweredView::onBatchSuccess});
    bus.remove(CmdName::RSP_UPDATE_ROLE_ASSET, framework::Notifier::Stays<void>{this, &EqmPoweredView::onAsset});
    success_animation.dispose();
    model::guide::finishStep("exit_power", {10508});
}

void EqmPoweredView::changeExtInfo() {
    if (!_item) return;
    const int lev = level();
    cur_lev_label->setText(base::formatText("lv.%d", lev));
    next_lev_label->setText(base::formatText("lv.%d", lev + 1));
    const auto gains = poweredGainOf(*_item, location, lev);
    // The first positive gain in the map's order becomes the attribute shown. If there is none, as
    // when a level 0 piece gains nothing yet, attr_flag keeps its value and both columns still
    // have a name.
    for (const auto& [flag, value] : gains)
        if (value > 0) {
            attr_flag = flag;
            break;
        }
    // The next level is read with the flag chosen from the current one, so both columns compare
    // the same attribute.
    const auto nextGains = poweredGainOf(*_item, location, lev + 1);
    const std::string name(model::AttrHelper::getAttrNameByFlag(attr_flag));
    cur_attr_name_label->setText(name);
    next_attr_name_label->setText(name);
    cur_value_label->setText(base::formatText("+%d", static_cast<int>(poweredValueOf(gains, attr_flag))));
    next_value_label->setText(base::formatText("+%d", static_cast<int>(poweredValueOf(nextGains, attr_flag))));
    cost_label->setText(std::to_string(model::ItemManager::getInstance().getPoweredCostCoin(lev + 1)));
    setCoseLabelColor();
    // A piece may reach the team level but not pass it. With a team level of 30, a piece at 29 can
    // still go to 30, while one at 30 is capped, as 30 < 31.
    const bool capped = model::CharacterManager::getInstance().getTeamData().getLev() < lev + 1;
    tips_label_one->setVisible(capped);
    panel_one->setVisible(!capped);
    // The lock only dims the button here, and touch depends on the cap alone. A tap during the
    // lock still arrives and is turned away by isLock in onPowered.
    powered_btn->setBright(!capped && !isLock);
    powered_btn->setTouchEnabled(!capped);
}

// Red means that the price is above the gold owned; an exact match stays yellow. It is split from
// changeExtInfo so that a change of gold can recolour the price without redrawing the rest.
void EqmPoweredView::setCoseLabelColor() {
    const int cost = model::ItemManager::getInstance().getPoweredCostCoin(level() + 1);
    const auto gold = model::CharacterManager::getInstance().getAssetData().getGold();
    cost_label->setTextColor(engine::Color4(cost > gold ? IH::colors::red : IH::colors::yellow));
}

void EqmPoweredView::onAsset() {
    setCoseLabelColor();
}

// The lock lets one request out at a time. It is set before sending, so that even a reply handled
// at once finds a lock to release.
void EqmPoweredView::onPowered() {
    if (!model::ActivateDataProxy::getInstance().isCanOpen(model::ActivateCfg::Forge)) return;
    if (isLock || !_item) return;
    lock();
    model::ItemManager::getInstance().sendPoweredReq(_item->hero_id, location, _item->id);
}

void EqmPoweredView::onBatch() {
    framework::WindowCtrl::getInstance().open(CmdName::EqmBatchPoweredView);
}

// First stage of the wait: after kLockMs without an unlock, onLockTimeout takes over.
void EqmPoweredView::lock() {
    isLock = true;
    powered_btn->setBright(false);
    framework::TimerManager::getInstance().addTimer(kLockMs, {this, &EqmPoweredView::onLockTimeout});
}

// The second timer starts only now, so the two waits add up: 3000 ms and then 7000 ms free the
// button 10 s after the tap.
void EqmPoweredView::onLockTimeout() {
    framework::Loading::getInstance().show();
    framework::TimerManager::getInstance().addTimer(kOverlayMs, {this, &EqmPoweredView::onOverlayTimeout});
}

void EqmPoweredView::onOverlayTimeout() {
    _onUnlock();
}

// The single way out of the lock, for the unlock message, the last timeout and close. Both timers
// are removed because either may be the one pending. isLock is read before it is cleared, so that
// a close with no request under way leaves the shared busy overlay alone.
void EqmPoweredView::_onUnlock() {
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &EqmPoweredView::onLockTimeout});
    timers.removeTimer({this, &EqmPoweredView::onOverlayTimeout});
    if (isLock) framework::Loading::getInstance().hide();
    isLock = false;
    powered_btn->setBright(true);
}

// Results for other pieces are dropped by id. The handler does not touch the lock, which ends
// through _onUnlock, and changeExtInfo dims the button for as long as isLock is still set.
void EqmPoweredView::onSuccess(const int& itemId) {
    if (!_item || itemId != _item->id) return;
    success_animation.play(*this, engine::Vec2{kIconX, kIconY});
    if (auto fresh = model::ItemManager::getInstance().getEquipInfoById(itemId)) _item = fresh;
    changeExtInfo();
    model::guide::finishStep("click_strongbtn", {10505});
}

// This message carries no item id, so the piece shown is fetched again by its own id, and no
// animation is played.
void EqmPoweredView::onBatchSuccess() {
    if (!_item) return;
    if (auto fresh = model::ItemManager::getInstance().getEquipInfoById(_item->id)) _item = fresh;
    changeExtInfo();
}

}  // namespace screens
