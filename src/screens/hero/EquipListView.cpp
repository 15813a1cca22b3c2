/*
 * Lists the gear a hero can put in one slot and fills that list in batches from a timer. setData
 * stores the hero, slot and stand that refreshData reads, so it comes first; refreshData then sets
 * betterFound and hands the candidates to setItemList. That restarts the fill, and onTick turns
 * candidates into rows, taken from the pool while it has some. A tap reaches onSelect, which opens
 * the details, refuses with a toast or opens the confirmation window.
 */
#include "screens/hero/EquipListView.h"

#include <cmath>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/AttrHelper.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

namespace IH = model::ItemHelper;

constexpr const char* kEffectFile = "ui/hero/effect/tuijianzhuangbei/tuijianzhuangbei.ExportJson";
constexpr engine::Color3 kWearer{254, 74, 56};
// The recommended glow spreads over the whole row.
constexpr float kGlowScaleX = 5.2F;
constexpr float kGlowScaleY = 1.8F;

// Guided steps of the gear list: the list filled for the first and the second gear group, and the choice of
// the piece that each leads to.
constexpr int kGuideGearListStep = 10104;
constexpr int kGuideFirstGearStep = 10105;
constexpr int kGuideFirstGear = 11000;
constexpr int kGuideSecondGearListStep = 10609;
constexpr int kGuideSecondGearStep = 10610;
constexpr int kGuideSecondGear = 13010;

engine::Color4 opaque(engine::Color3 c) {
    return {c.r, c.g, c.b, 255};
}

int teamLevel() {
    return model::CharacterManager::getInstance().getTeamData().getLev();
}

// A piece's main value: the configured value of the slot's main attribute after its quality, rounded up.
int mainValue(const model::Item& item, int flag) {
    const auto attrs = model::ItemManager::getInstance().getEqmBaseAttrAddQuality(item.mode->base_id);
    const auto found = attrs.find(flag);
    // Rounding up turns 120.2 into 121; a piece without this attribute counts as 0.
    return found == attrs.end() ? 0 : static_cast<int>(std::ceil(found->second));
}

}  // namespace

int EquipListView::fillIndex = 1;
bool EquipListView::betterFound = false;

// --- a row ---------------------------------------------------------------------------------------------------

std::shared_ptr<EquipListOneItem> EquipListOneItem::create(const engine::ui::Widget& templ) {
    auto row = std::make_shared<EquipListOneItem>();
    row->_content = templ.clone();
    row->_content->setVisible(true);
    row->_content->setPosition(0, 0);
    row->setContentSize(row->_content->contentSize());
    row->addChildWidget(row->_content);
    row->item_icon = widgets::ItemIcon::create();
    auto cell = row->_content->get<engine::ui::Widget>("cell");
    row->item_icon->setPosition(cell->contentSize().width / 2, cell->contentSize().height / 2);
    cell->addChildWidget(row->item_icon);
    return row;
}

// The release pairs with the getArmature call in setGreenBgVisible, so a row that was never
// recommended has nothing to give back.
EquipListOneItem::~EquipListOneItem() {
    // At the end of a run the armature cache may be gone already, and the file with it.
    if (recom_effect && framework::AnimateManager::hasInstance())
        framework::AnimateManager::getInstance().releaseArmature(kEffectFile);
}

void EquipListOneItem::setItem(const std::shared_ptr<model::Item>& item, int slot, int heroId) {
    _item = item;
    location = slot;
    hero_id = heroId;
    // Without an item or its model the fields above still change, but the labels and icon keep
    // what they showed before.
    if (!item || !item->mode) return;
    setName(base::formatText("equip_row_%d", item->id));
    item_icon->setBaseId(item->mode->base_id);
    item_icon->isShowEqmLv(false);  // the row names the level itself
    auto name = _content->get<engine::ui::Label>("name_label");
    name->setText(item->mode->name);
    name->setTextColor(opaque(IH::getColorByQuality(item->mode->quality).value_or(IH::colors::white)));
    auto lev = _content->get<engine::ui::Label>("lev_label");
    lev->setText(base::formatText("%d", item->mode->limit_lev));
    // A required level equal to the team's stays yellow: 30 is yellow for a team at 30 and red at
    // 29. onSelect refuses a piece by the same comparison.
    lev->setTextColor(opaque(item->mode->limit_lev > teamLevel() ? IH::colors::red : IH::colors::yellow));
    auto wearer = _content->get<engine::ui::Label>("hero_name_label");
    // A wearer whose record isn't found gives a null hero and so a blank name, which keeps the
    // piece distinct from one that nobody wears.
    const auto* hero = item->hero_id > 0 ? model::HeroManager::getInstance().getHeroInfoById(item->hero_id) : nullptr;
    if (item->hero_id > 0) {
        wearer->setText(hero ? hero->name : std::string());
        wearer->setTextColor(opaque(kWearer));
    } else {
        wearer->setText("Unequipped Hero");
        wearer->setTextColor(opaque(IH::colors::yellow));
    }
    const int flag = IH::getAttrFlagByLocation(slot).value_or(0);
    _content->get<engine::ui::Label>("attr_label")
        ->setText(
            base::formatText("%s+%d", std::string(model::AttrHelper::getAttrNameByFlag(flag)), mainValue(*item, flag)));
}

void EquipListOneItem::setClickItem(TouchCallback fn) {
    _content->get<engine::ui::Widget>("bg_button")->addTouchEventListener(std::move(fn));
}

// Can be called repeatedly in either state. The parent check keeps a second call with true from
// adding the effect twice; that call just restarts the animation.
void EquipListOneItem::setGreenBgVisible(bool visible) {
    _recommended = visible;
    if (visible) {
        if (!recom_effect) {
            recom_effect = framework::AnimateManager::getInstance().getArmature(kEffectFile, "tuijianzhuangbei");
            recom_effect->setPosition(contentSize().width / 2, contentSize().height / 2);
            recom_effect->setScale(kGlowScaleX, kGlowScaleY);
        }
        // Over the row: its own background is opaque, and the glow is added light.
        if (!recom_effect->parent()) addChild(recom_effect, 1);
        recom_effect->getAnimation().playWithIndex(0);
    } else if (recom_effect) {
        // The effect leaves the row but recom_effect still holds it, so a pooled row that is
        // recommended again reuses it instead of loading another.
        recom_effect->getAnimation().stop();
        recom_effect->removeFromParent();
    }
}

// --- the list ------------------------------------------------------------------------------------------------

std::shared_ptr<EquipListView> EquipListView::create() {
    auto view = std::make_shared<EquipListView>();
    view->_layout = engine::ui::loadLayout("ui/hero/eqm_list_view/eqm_list_view.ExportJson");
    view->setContentSize(view->_layout->contentSize());
    view->addChildWidget(view->_layout);
    view->listview = view->_layout->get<engine::ui::ListView>("eqm_list");
    // Serves as the template that rows are cloned from and isn't added to the panel itself.
    view->list_item_widget = engine::ui::loadLayout("ui/hero/equip_list_item/equip_list_item.ExportJson");
    view->tips_label = view->_layout->get<engine::ui::Label>("tips_label");
    // The callback takes a raw pointer because _guide is a member of the view: a shared pointer
    // held there would keep the view alive through itself.
    view->_guide.answer("eqm_item", [raw = view.get()]() -> std::optional<widgets::GuideSpot> {
        // The step is read when the guide asks, not when the answer is registered. At step 10105,
        // for example, the row with base id 11000 is the answer; until that row has been added
        // there is none.
        const int step = model::GuideDataProxy::getInstance().nowMainTutroialEventId;
        for (const auto& row : raw->_rows) {
            const int baseId = row->item() && row->item()->mode ? row->item()->mode->base_id : 0;
            if ((step == kGuideSecondGearStep && baseId == kGuideSecondGear) ||
                (step == kGuideFirstGearStep && baseId == kGuideFirstGear))
                return widgets::GuideSpot{row, std::nullopt, {}};
        }
        return std::nullopt;
    });
    return view;
}

// The timer entry refers to this view by plain pointer, so it has to go before the view does. The
// instance check avoids reaching for a timer manager that no longer exists.
EquipListView::~EquipListView() {
    if (framework::TimerManager::hasInstance())
        framework::TimerManager::getInstance().removeTimer({this, &EquipListView::onTick});
}

void EquipListView::close() {
    stopFill();
}

// Only the title changes here; the rows stay as they are until refreshData runs with the stored
// values.
void EquipListView::setData(int heroBaseId, int slot, int stand) {
    cur_hero_id = heroBaseId;
    location = slot;
    limitStand = stand;
    _layout->get<engine::ui::Label>("equip_title")->setText(std::string(IH::getTypeName(slot)));
}

void EquipListView::refreshData() {
    auto& heroes = model::HeroManager::getInstance();
    auto& items = model::ItemManager::getInstance();
    const auto* gear = heroes.getBattleHeroEqmList(cur_hero_id);
    // Null both when the hero has no gear list and when the slot is empty; the two cases are
    // treated alike below.
    const auto worn = gear ? gear->getItem(location) : nullptr;
    const auto* hero = heroes.getHeroInfoByBaseId(cur_hero_id);
    // Set before setItemList, because onTick reads it when it marks the first row. A hero that
    // isn't found is looked up with position 0.
    betterFound = items.findCanExcEqm(hero ? hero->pos : 0, location, worn.get()) != IH::exc_eqm_status::normal;
    setItemList(items.findFitEquipFromBackPack(limitStand, location, worn != nullptr), location);
}

// Runs before a new fill, at the end of a finished one and on close. Putting fillIndex back to 1
// keeps the rule that it rests there while nothing is being filled.
void EquipListView::stopFill() {
    framework::TimerManager::getInstance().removeTimer({this, &EquipListView::onTick});
    _filling = false;
    fillIndex = 1;
}

void EquipListView::setItemList(std::vector<std::shared_ptr<model::Item>> list, int slot) {
    // Comes first so that a fill still under way can't carry its timer or its place over into the
    // new candidates.
    stopFill();
    // The rows move to the pool before the list view lets go of them, so they survive
    // removeAllItems. Moving leaves null pointers in _rows, hence the clear that follows.
    for (auto& row : _rows)
        itemArr.push_back(std::move(row));
    _rows.clear();
    listview->removeAllItems();
    _candidates = std::move(list);
    location = slot;
    // An empty result starts no timer, so onTick doesn't run for it and its guide steps aren't
    // reported.
    if (_candidates.empty()) {
        std::string text;
        if (slot == IH::itemType::Ring)
            text = "At the Arena's Merit Shop you can \ntrade for Purple Rings.";
        else if (slot == IH::itemType::Necklace)
            text = "Trade Merits earned on the Road\nto Glory for Purple Necklaces.";
        else
            text =
                base::formatText("Challenging Hell Dungeon\ncan earn Purple%s. ", std::string(IH::getTypeName(slot)));
        tips_label->setText(text);
        tips_label->setVisible(true);
        return;
    }
    tips_label->setVisible(false);
    fillIndex = 1;
    _filling = true;
    framework::TimerManager::getInstance().addTimer(kTickMs, {this, &EquipListView::onTick}, true);
}

// Adds up to kPerTick rows and carries on from fillIndex at the next tick. With 25 candidates the
// ticks add 11, 11 and 3; fillIndex is then 26, past the count, and the fill stops. With 22 it
// stops within the second tick, at 23.
void EquipListView::onTick() {
    const int count = static_cast<int>(_candidates.size());
    for (int added = 0; added < kPerTick && fillIndex <= count; ++added, ++fillIndex) {
        std::shared_ptr<EquipListOneItem> row;
        if (itemArr.empty()) {
            row = EquipListOneItem::create(*list_item_widget);
            // The listener is attached once, when the row is made, and stays with it through the
            // pool. It takes the row as a raw pointer, since the row's own button holds the
            // callback.
            row->setClickItem(
                {*this, "row", [this, raw = row.get()](engine::ui::Widget&, engine::ui::TouchEventType t) {
                     if (t == engine::ui::TouchEventType::Ended) onSelect(*raw);
                 }});
        } else {
            row = itemArr.back();
            itemArr.pop_back();
        }
        // Called with false as well, because a row from the pool may still carry the mark of an
        // earlier list.
        row->setGreenBgVisible(fillIndex == 1 && betterFound);
        // fillIndex counts from 1 and the vector from 0, so place 1 is element 0.
        row->setItem(_candidates[static_cast<std::size_t>(fillIndex - 1)], location, cur_hero_id);
        listview->pushBackItem(row);
        _rows.push_back(row);
    }
    // Tested before stopFill, which sets fillIndex back to 1. The guide hears of the list once all
    // its rows exist, and for the weapon slot alone.
    if (fillIndex > count) {
        stopFill();
        if (location == IH::itemType::Weapon) {
            model::guide::finishStep("click_eqmgrid", {kGuideGearListStep});
            model::guide::finishStep("click_eqmex", {kGuideSecondGearListStep});
        }
    }
}

void EquipListView::onSelect(EquipListOneItem& row) {
    const auto& item = row.item();
    if (!item || !item->mode) return;
    // Checked ahead of the level, so a piece the hero wears opens its details even if its required
    // level is above the team's.
    if (item->hero_id == cur_hero_id) {
        framework::Notifier::getInstance().dispatchCmd(
            CmdName::CtrlRoleLeftPanel, std::vector<int>{model::HeroHelper::leftPanelType::equipAttrView, location});
        return;
    }
    if (item->mode->limit_lev > teamLevel()) {
        framework::ToastSink::getInstance().show(
            base::formatText("Your team level is not yet %d, keep fighting for it!", item->mode->limit_lev));
        return;
    }
    framework::WindowCtrl::getInstance().open(CmdName::EqmOnConfirmView,
                                              {.hero_id = cur_hero_id, .location = location, .item = item});
    // Reached when the confirmation has been asked for; a tap that ended in the details or the
    // toast doesn't finish the step.
    model::guide::finishStep("click_eqm", {kGuideFirstGearStep, kGuideSecondGearStep});
}

}  // namespace screens
