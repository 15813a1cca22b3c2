/*
 * Previews an enchantment before the server makes it: units picked in the feed grid become energy
 * that timer ticks pour into a bar, raising the level on show. onEnergy checks and books each
 * change, then addTick or subTick moves it in steps. The preview (cur_lv, ext_eg) can run ahead of
 * the piece's stored level and energy. Three sums keep the books: item_total_enegry for the units
 * chosen, real_total_enegry for what the bar took in, remain_enegry for what is still to move.
 * onEnchant sends the chosen units, and onSuccess starts the preview afresh.
 */
#include "screens/forge/EqmEnchantView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "framework/ComSender.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/SendProto.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/AttrHelper.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/item/BagKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterManager.h"
#include "protocol/hero.pb.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;
constexpr int kEnchantAdd = 1;
constexpr int kEnchantSub = 2;

// Whole percent, rounded down, so that 100 means a full bar: 199 of 200 gives 19900 / 200 = 99. A
// need of zero or less gives 0 and so does not count as full.
int enchantPercent(int shown, int need) {
    if (need <= 0) return 0;
    return std::clamp(shown * 100 / need, 0, 100);
}

}  // namespace

EqmEnchantView::EqmEnchantView() = default;

std::shared_ptr<ForgeTabPanel> EqmEnchantView::create() {
    auto tab = std::make_shared<EqmEnchantView>();
    tab->build();
    return tab;
}

void EqmEnchantView::build() {
    _layout = engine::ui::loadLayout(kLayout);
    addChildWidget(_layout);
    cur_lev_label = _layout->get<engine::ui::Label>("cur_lev_label");
    cur_attr_name_label = _layout->get<engine::ui::Label>("cur_attr_name_label");
    cur_attr_num_label = _layout->get<engine::ui::Label>("cur_attr_num_label");
    next_lev_label = _layout->get<engine::ui::Label>("next_lev_label");
    next_attr_name_label = _layout->get<engine::ui::Label>("next_attr_name_label");
    next_attr_num_label = _layout->get<engine::ui::Label>("next_attr_num_label");
    tips_label = _layout->get<engine::ui::Label>("tips_label");
    img_arrow = _layout->get<engine::ui::ImageView>("img_arrow");
    loading_bar = _layout->get<engine::ui::LoadingBar>("loading_bar");
    locading_bar_label = _layout->get<engine::ui::Label>("locading_bar_label");
    enchant_btn = _layout->get<engine::ui::Button>("enchant_btn");
    auto_add_btn = _layout->get<engine::ui::Button>("auto_add_btn");
    enchant_btn->onTap(this, &EqmEnchantView::onEnchant);
    auto_add_btn->onTap(this, &EqmEnchantView::onAutoAdd);

    _grid = widgets::BatchItemIcon::create();
    _grid->setIconScal(kIconScale);
    _layout->get<engine::ui::Widget>("feed_panel")->addChildWidget(_grid->getScView());
    _grid->setAdjustPos();
    framework::Notifier::getInstance().regist(
        CmdName::EqmEnchantEnergy,
        framework::Notifier::Stays<widgets::EnchantEnergyChange>{this, &EqmEnchantView::onEnergy});

    _guide.answer("forge_enchant_item1", [this] { return cellSpot(0); });
    _guide.answer("forge_enchant_item2", [this] { return cellSpot(1); });
    _guide.answer("enchant_btnenchant", enchant_btn);
    _guide.answer("enchant_exit", _layout);
}

// The spot of a cell in the first row. When the second column has no cell the first stands in;
// with no cell at all the guide event is finished by force, since there is nothing to point at.
std::optional<widgets::GuideSpot> EqmEnchantView::cellSpot(int column) const {
    auto cell = _grid->getItemIconByRowCol(0, column);
    if (!cell && column > 0) cell = _grid->getItemIconByRowCol(0, 0);
    if (!cell) {
        widgets::GuideRenderMgr::getInstance().forceFinishEvent();
        return std::nullopt;
    }
    return widgets::GuideSpot{_grid->getScView()->innerContainer(), cell->getRealPos(), {}};
}

int EqmEnchantView::teamLev() const {
    return model::CharacterManager::getInstance().getTeamData().getLev();
}

// A level with no listed team level counts as out of reach, as does one that asks for more than
// the team has.
bool EqmEnchantView::canReach(int level) const {
    const auto needed = model::ItemManager::getInstance().getEnchantTeamLv(level);
    return needed.has_value() && *needed <= teamLev();
}

void EqmEnchantView::setData(std::shared_ptr<const model::Item> item, int loc) {
    _item = std::move(item);
    location = loc;
    changeExtInfo();
    freshFeedItem();
}

void EqmEnchantView::open() {
    framework::Notifier::getInstance().regist(CmdName::EnchantSuccess,
                                              framework::Notifier::Stays<int>{this, &EqmEnchantView::onSuccess});
    stopTicks();
    // The sums count one opening only: what an earlier one chose must not weigh in
    // calcRealSubEnergy.
    remain_enegry = 0;
    real_total_enegry = 0;
    item_total_enegry = 0;
    cur_lv = _item ? _item->enchant_lev : 0;
    cur_lv_max_enegry = model::ItemManager::getInstance().getEnchantEnergyCost(cur_lv + 1);
    _guide.showLazy();
}

void EqmEnchantView::close() {
    stopTicks();
    remain_enegry = 0;
    isShowProgBarAnim(false);
    is_show_prog_anim = false;
    framework::Notifier::getInstance().remove(CmdName::EnchantSuccess,
                                              framework::Notifier::Stays<int>{this, &EqmEnchantView::onSuccess});
    success_animation.dispose();
    // The call above stops and detaches the armature but keeps it for another full bar; here it is
    // let go, and its file is cleared after that.
    if (prog_bar_animation) {
        prog_bar_animation->getAnimation().stop();
        prog_bar_animation->removeFromParent();
        prog_bar_animation.reset();
        framework::AnimateManager::getInstance().clear(kFullFile);
    }
}

// Shows the piece as it is stored and takes the preview back to it: ext_eg, cur_lv and the bar's
// limit are set in all three cases below. With the team at 30 and a piece at 2 stars, a third star
// that asks for team level 35 leaves just the tip and the bar.
void EqmEnchantView::changeExtInfo() {
    if (!_item) return;
    auto& items = model::ItemManager::getInstance();
    const int lev = _item->enchant_lev;
    cur_lev_label->setText(base::formatText("Enchant:  %d ☆", lev));
    cur_attr_num_label->setText(base::formatText("+%d%%", static_cast<int>(items.getEnchantRation(lev) * 100)));
    const auto nextTeam = items.getEnchantTeamLv(lev + 1);
    const auto emptyLabels = [this] {
        for (const auto& label : {cur_lev_label, cur_attr_num_label, next_lev_label, next_attr_num_label,
                                  cur_attr_name_label, next_attr_name_label})
            label->setText("");
        img_arrow->setVisible(false);
    };
    if (!nextTeam) {
        tips_label->setText("Your gear is enchanted to max level");
        emptyLabels();
    } else if (*nextTeam > teamLev()) {
        tips_label->setText(base::formatText(
            "Max enchant level reached, upgrade team to lv%d to enchant gear to %d stars", *nextTeam, lev + 1));
        emptyLabels();
    } else {
        tips_label->setText("");
        next_lev_label->setText(base::formatText("Enchant:  %d ☆", lev + 1));
        next_attr_num_label->setText(
            base::formatText("+%d%%", static_cast<int>(items.getEnchantRation(lev + 1) * 100)));
        // Without a mode the base id is 0; where no attribute flag is found both names are empty,
        // without the colon.
        const auto flag = IH::getAttrFlagById(_item->mode ? _item->mode->base_id : 0);
        const std::string name = flag ? std::string(model::AttrHelper::getAttrNameByFlag(*flag)) + ":" : std::string();
        cur_attr_name_label->setText(name);
        next_attr_name_label->setText(name);
        img_arrow->setVisible(true);
    }
    ext_eg = _item->enchant_energy;
    cur_lv = lev;
    cur_lv_max_enegry = items.getEnchantEnergyCost(lev + 1);
    showBar();
}

void EqmEnchantView::showBar() {
    loading_bar->setPercent(static_cast<float>(enchantPercent(ext_eg, cur_lv_max_enegry)));
    locading_bar_label->setText(base::formatText("%d/%d", std::max(ext_eg, 0), cur_lv_max_enegry));
}

// Writes the labels for cur_lv, which the ticks can carry past the piece's own level. addTick sets
// isMax when no team level is listed for the level after cur_lv, and the next level's texts then
// give way to the message; subTick passes false, having just come down from a higher level.
void EqmEnchantView::changeLvInfo(bool isMax) {
    auto& items = model::ItemManager::getInstance();
    const auto colour = engine::Color4(IH::getEnchantColor(cur_lv));
    cur_lev_label->setText(base::formatText("Enchant:  %d ☆", cur_lv));
    cur_lev_label->setTextColor(colour);
    next_lev_label->setTextColor(colour);
    cur_attr_num_label->setText(base::formatText("+%d%%", static_cast<int>(items.getEnchantRation(cur_lv) * 100)));
    if (isMax) {
        next_attr_name_label->setVisible(false);
        next_lev_label->setText("\nYour gear is enchanted to max level");
        next_attr_num_label->setText("");
        return;
    }
    next_attr_name_label->setVisible(true);
    next_lev_label->setText(base::formatText("Enchant:  %d ☆", cur_lv + 1));
    next_attr_num_label->setText(base::formatText("+%d%%", static_cast<int>(items.getEnchantRation(cur_lv + 1) * 100)));
}

// The order of feed_item_list is the order in which auto-add spends the items. The record of
// counted units is emptied with the refill, as it belongs to the choice made before.
void EqmEnchantView::freshFeedItem() {
    feed_item_list.clear();
    for (const auto& item : model::ItemManager::getInstance().findEnchantItem())
        feed_item_list.push_back(item);
    _counted.clear();
    _grid->setData(feed_item_list);
    model::guide::finishStep("click_btnenchant", {10805});
}

// Handles one unit more, one unit back, or the sum of an auto-add. An auto-add brings no
// view_item: findAutoFeedItems has already moved the cells and recorded the units, so just the
// sums and the bar are left. A unit back skips the level checks.
void EqmEnchantView::onEnergy(const widgets::EnchantEnergyChange& change) {
    if (!_item) return;
    auto& items = model::ItemManager::getInstance();
    const bool add = change.change_type == kEnchantAdd;
    int energy = 0;
    if (change.is_auto_add)
        energy = change.auto_eg_num;
    else if (change.view_item)
        energy = items.getEnchantEnergy(change.view_item->getItemId());
    cur_lv_max_enegry = items.getEnchantEnergyCost(cur_lv + 1);
    if (add) {
        const auto nextTeam = items.getEnchantTeamLv(cur_lv + 1);
        if (!nextTeam) {
            framework::ToastSink::getInstance().show("Max enchantment level");
            return;
        }
        if (teamLev() < *nextTeam) {
            framework::ToastSink::getInstance().show(base::formatText("Requires team Lv.%d", *nextTeam));
            return;
        }
        // Filling the bar of cur_lv leads to cur_lv + 1, so energy beyond a full bar would count
        // towards cur_lv + 2. With a full bar at 3 stars, more is accepted just when 5 stars are
        // within the team's reach.
        if (enchantPercent(ext_eg, cur_lv_max_enegry) >= 100 && !canReach(cur_lv + 2)) {
            framework::ToastSink::getInstance().show("Enchantment energy is full, you do not need to add more items");
            return;
        }
    }
    if (change.view_item) {
        const int id = change.view_item->getItemId();
        if (add) {
            // A unit that the cell refuses is neither recorded nor counted as energy.
            if (!change.view_item->changeContent(kEnchantAdd)) return;
            _counted[id].push_back(energy);
        } else {
            // Each item id keeps a stack of the energies its units were counted at, and a unit
            // back takes the latest, so the sums lose what that unit had brought. With an empty
            // stack the test returns before the cell is touched.
            auto& counted = _counted[id];
            if (counted.empty() || !change.view_item->changeContent(kEnchantSub)) return;
            energy = counted.back();
            counted.pop_back();
        }
    }
    if (!add) {
        // The opposite tick is settled first, so that the two never share what is still to move.
        if (_adding) settle();
        // From here energy is just the part that the bar has to give up; at 0 the full-bar
        // animation stays.
        energy = calcRealSubEnergy(energy);
        remain_enegry += energy;
        if (energy > 0) isShowProgBarAnim(false);
        startRemoving();
        return;
    }
    if (_removing) settle();
    item_total_enegry += energy;
    remain_enegry += energy;
    startAdding();
    model::guide::finishStep("click_enchant_item", {10806, 10807});
}

// Gives back chosen energy and returns how much of it the bar must lose. Energy chosen but not
// taken in goes first: with 100 chosen and 80 in the bar, giving back 15 leaves 85 and returns 0,
// while giving back 30 leaves 70, returns 10 and brings both sums to 70.
int EqmEnchantView::calcRealSubEnergy(int energy) {
    const int left = item_total_enegry - energy;
    if (left >= real_total_enegry) {
        item_total_enegry = left;
        return 0;
    }
    const int taken = real_total_enegry - left;
    item_total_enegry = left;
    real_total_enegry = left;
    return taken;
}

void EqmEnchantView::startAdding() {
    _adding = true;
    auto& timers = framework::TimerManager::getInstance();
    // A timer still running is removed before the new one is added, so that repeated taps do not
    // pile up ticks and speed the bar.
    timers.removeTimer({this, &EqmEnchantView::addTick});
    timers.addTimer(kTickMs, {this, &EqmEnchantView::addTick}, true);
}

void EqmEnchantView::startRemoving() {
    _removing = true;
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &EqmEnchantView::subTick});
    timers.addTimer(kTickMs, {this, &EqmEnchantView::subTick}, true);
}

// Stops both directions and leaves remain_enegry as it is, unlike settle, which runs the ticks
// through in one go.
void EqmEnchantView::stopTicks() {
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &EqmEnchantView::addTick});
    timers.removeTimer({this, &EqmEnchantView::subTick});
    _adding = false;
    _removing = false;
}

void EqmEnchantView::settle() {
    // Each tick moves energy or stops; a bounded loop guards against a table that never lets it stop.
    for (int guard = 0; guard < 100000 && (_adding || _removing); ++guard) {
        if (_adding)
            addTick();
        else
            subTick();
    }
}

void EqmEnchantView::addTick() {
    auto& items = model::ItemManager::getInstance();
    const int move = std::min(kStep, remain_enegry);
    remain_enegry -= move;
    ext_eg += move;
    real_total_enegry += move;
    // A step that overshoots is put back: at 95 of 100 a move of 10 gives 105, so the excess of 5
    // returns to remain_enegry and leaves real_total_enegry, and the bar stands at exactly 100.
    if (cur_lv_max_enegry > 0 && ext_eg > cur_lv_max_enegry) {
        const int excess = ext_eg - cur_lv_max_enegry;
        remain_enegry += excess;
        real_total_enegry -= excess;
        ext_eg = cur_lv_max_enegry;
    }
    showBar();
    if (cur_lv_max_enegry > 0 && enchantPercent(ext_eg, cur_lv_max_enegry) >= 100) {
        if (!canReach(cur_lv + 2)) {
            remain_enegry = 0;
            framework::TimerManager::getInstance().removeTimer({this, &EqmEnchantView::addTick});
            _adding = false;
            isShowProgBarAnim(true);
        }
        ++cur_lv;
        ext_eg = 0;
        cur_lv_max_enegry = items.getEnchantEnergyCost(cur_lv + 1);
        showBar();
        changeLvInfo(!items.getEnchantTeamLv(cur_lv + 1).has_value());
    }
    // Ends when nothing is left to move, and also when the level has no cost, since there is no
    // bar to fill.
    if (remain_enegry <= 0 || cur_lv_max_enegry <= 0) {
        remain_enegry = std::max(remain_enegry, 0);
        framework::TimerManager::getInstance().removeTimer({this, &EqmEnchantView::addTick});
        _adding = false;
    }
}

void EqmEnchantView::subTick() {
    auto& items = model::ItemManager::getInstance();
    // Takes the least of the step, the bar's content and what is still to go: with 30 to go, 8 in
    // the bar and a step of 10 it takes 8 and leaves 22 for later ticks.
    const int take = remain_enegry > kStep ? std::min(kStep, ext_eg) : std::min(ext_eg, remain_enegry);
    ext_eg -= std::max(take, 0);
    remain_enegry -= std::max(take, 0);
    showBar();
    // The piece's stored level and energy are the floor of the preview: on reaching them the tick
    // drops whatever is left and stops.
    const bool atPiece = _item && cur_lv == _item->enchant_lev && ext_eg == _item->enchant_energy;
    if (atPiece || remain_enegry <= 0) {
        remain_enegry = 0;
        framework::TimerManager::getInstance().removeTimer({this, &EqmEnchantView::subTick});
        _removing = false;
    }
    // Down a level only once the bar is empty above the piece's own level.
    if (ext_eg == 0 && _item && cur_lv > _item->enchant_lev) {
        // An empty bar at one level equals a full one at the level below: 4 stars with 0 of 200
        // become 3 stars with 150 of 150, if the fourth star costs 150.
        --cur_lv;
        cur_lv_max_enegry = items.getEnchantEnergyCost(cur_lv + 1);
        ext_eg = cur_lv_max_enegry;
        showBar();
        changeLvInfo(false);
    } else if (ext_eg <= 0 && cur_lv == 0) {
        remain_enegry = 0;
        ext_eg = 0;
    }
}

// The flag also tells onAutoAdd that the bar is full, so it is set before the armature is fetched
// and holds even when there is none to play. A repeated call with the same value changes nothing.
void EqmEnchantView::isShowProgBarAnim(bool show) {
    if (show == is_show_prog_anim) return;
    is_show_prog_anim = show;
    if (show) {
        if (!prog_bar_animation)
            prog_bar_animation = framework::AnimateManager::getInstance().getArmature(kFullFile, "fumoman");
        if (!prog_bar_animation) return;
        const auto size = loading_bar->contentSize();
        prog_bar_animation->setPosition(size.width / 2, size.height / 2);
        if (!prog_bar_animation->parent()) loading_bar->addChild(prog_bar_animation, 5);
        prog_bar_animation->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend,
                                                         engine::Loop::Forever);
    } else if (prog_bar_animation) {
        prog_bar_animation->getAnimation().stop();
        prog_bar_animation->removeFromParent();
    }
}

// Takes single units in list order until the need is met, so the last one can go past it: a need
// of 25 from units of 10 takes three, counted as 30. An item is done when setFeedNum answers
// anything but 1. Each unit is recorded as in onEnergy, so that it can be given back later.
void EqmEnchantView::findAutoFeedItems(int need) {
    if (need <= 0) {
        framework::ToastSink::getInstance().show("Enchant energy is full, please begin enchanting");
        return;
    }
    const auto nextTeam = model::ItemManager::getInstance().getEnchantTeamLv(cur_lv + 1);
    if (nextTeam && *nextTeam > teamLev()) {
        framework::ToastSink::getInstance().show(base::formatText("Requires team Lv.%d", *nextTeam));
        return;
    }
    int counted = 0;
    for (const auto& item : feed_item_list) {
        if (counted >= need) break;
        auto cell = _grid->getIconByItemId(item->id);
        if (!cell) continue;
        const int unit = item->mode ? item->mode->enchant_energy : 0;
        while (counted < need && cell->setFeedNum() == 1) {
            counted += unit;
            _counted[item->id].push_back(unit);
        }
    }
    if (counted <= 0) return;
    onEnergy({.view_item = nullptr, .change_type = kEnchantAdd, .is_auto_add = true, .auto_eg_num = counted});
}

void EqmEnchantView::onAutoAdd() {
    if (feed_item_list.empty()) {
        framework::ToastSink::getInstance().show("No enchanting items in Inventory");
        return;
    }
    if (is_show_prog_anim) {
        framework::ToastSink::getInstance().show("Enchant energy is full, please begin enchanting");
        return;
    }
    findAutoFeedItems(cur_lv_max_enegry - ext_eg);
}

// Checks in turn that the feature is open, that a unit is chosen, and that no chosen item is above
// blue quality; in that last case the sending waits for the player's OK in the message box.
void EqmEnchantView::onEnchant() {
    if (!model::ActivateDataProxy::getInstance().isCanOpen(model::ActivateCfg::Enchant)) return;
    bool any = false;
    bool precious = false;
    for (const auto& item : feed_item_list) {
        auto cell = _grid->getIconByItemId(item->id);
        if (!cell || !cell->isFeed()) continue;
        any = true;
        if (item->mode && item->mode->quality > IH::itemQuality::Blue) precious = true;
    }
    if (!any) {
        framework::ToastSink::getInstance().show("Enchant energy insufficient, please add more energy");
        return;
    }
    if (precious) {
        framework::WindowCtrl::getInstance().open(
            CmdName::Comm_MsgBox, {.txt = "You've chosen an item of purple quality or above for enchantment. This "
                                          "item will disappear after enchanting",
                                   .okFunc = {this, &EqmEnchantView::send}});
        return;
    }
    send();
}

// Builds the request from the cells as they stand at the call, which after the message box is
// later than the check in onEnchant. Items with no unit chosen are left out, and the preview stays
// as it is until onSuccess.
void EqmEnchantView::send() {
    if (!_item) return;
    pb::hero_eqm_enchant_req request;
    request.set_hero_id(_item->hero_id);
    request.set_eqm_pos(location);
    request.set_item_id(_item->id);
    for (const auto& item : feed_item_list) {
        auto cell = _grid->getIconByItemId(item->id);
        if (!cell || !cell->isFeed()) continue;
        auto& entry = *request.add_items();
        entry.set_id(item->id);
        entry.set_quantity(cell->getFeedNum());
    }
    framework::sendProto(request);
}

void EqmEnchantView::onSuccess(const int& itemId) {
    if (!_item || itemId != _item->id) return;
    // The ticks stop first, or a late one would move the energy that changeExtInfo is about to set
    // from the piece.
    stopTicks();
    remain_enegry = 0;
    item_total_enegry = 0;
    real_total_enegry = 0;
    isShowProgBarAnim(false);
    success_animation.play(*this, engine::Vec2{kIconX, kIconY});
    // The piece is fetched again because changeExtInfo reads level and energy from _item; if it is
    // not found, the one held stays.
    if (auto fresh = model::ItemManager::getInstance().getEquipInfoById(itemId)) _item = fresh;
    changeExtInfo();
    freshFeedItem();
    model::guide::finishStep("finish_enchant", {10808});
}

}  // namespace screens
