/*
 * Shows one outfit's bonus at two grades side by side, with what the next grade costs and how much
 * of it is held. The outfit comes from the parameters read in open, and changeContent redraws the
 * whole window from them, both on opening and on the two fashion notifications. It takes the grade
 * from the hero's record through grade, then lets fillColumn write each column through widget
 * names built from a side word. Two ids are in play: the slot item's id finds the record, the
 * growth data and the guide rows, while its mode's base id finds the bonuses, the icon and the
 * quantity held.
 */
#include "screens/hero/FashionUpgradePanel.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "framework/Notifier.h"
#include "framework/Utils.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

// Label colours need an alpha while the shared palette has none, so full opacity is added here.
engine::Color4 fashionUpgradePanelOpaque(engine::Color3 c) {
    return {c.r, c.g, c.b, 255};
}

}  // namespace

void FashionUpgradePanel::init() {
    is_dispose = true;
    _layout = engine::ui::loadLayout("ui/hero/fashion_upgrade/fashion_upgrade.ExportJson");
    createUiLayer().addWidget(_layout);
    _icon = widgets::ItemIcon::create();
    auto cell = _layout->get<engine::ui::Widget>("icon_cell");
    _icon->setPosition(cell->contentSize().width / 2, cell->contentSize().height / 2);
    cell->addChildWidget(_icon);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    _layout->get<engine::ui::Button>("btn_find")->onTap(this, &FashionUpgradePanel::onFind);
    for (const char* name : {"btn_ok", "btn_auto"}) {
        auto button = _layout->get<engine::ui::Button>(name);
        // The handler holds a raw pointer because a shared one, kept inside the button's own
        // handler, would make the button keep itself alive.
        button->onTap({*this, name, [raw = button.get()] { dimOnly(*raw); }});
    }
}

void FashionUpgradePanel::open() {
    _params = paramsOr<model::FashionUpgradeParams>();
    auto& bus = framework::Notifier::getInstance();
    // Both registrations are undone in close with the same command and method pair, so a command
    // added here needs its removal there.
    bus.regist(CmdName::Update_Fashion_Upgrade, {this, &FashionUpgradePanel::changeContent});
    bus.regist(CmdName::Update_Fashion_Star, {this, &FashionUpgradePanel::changeContent});
    changeContent();
    addOpenAnim();
}

void FashionUpgradePanel::close() {
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::Update_Fashion_Upgrade, {this, &FashionUpgradePanel::changeContent});
    bus.remove(CmdName::Update_Fashion_Star, {this, &FashionUpgradePanel::changeContent});
}

void FashionUpgradePanel::dimOnly(engine::ui::Button& button) {
    button.setBright(false);
    button.setTouchEnabled(false);
}

// Searches every slot of the hero for the outfit's id and gives the stars of the first match,
// raised to at least 1, so a record with 0 stars counts as grade 1. With no item, no hero or no
// match the answer is 1 as well, so callers can't tell an outfit not owned from one at grade 1.
int FashionUpgradePanel::grade() const {
    const auto& item = _params.item_data;
    if (!item) return 1;
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(item->hero_id);
    if (!hero) return 1;
    for (const auto& [slot, owned] : hero->getFashionSlotEquipsList())
        for (const auto& entry : owned)
            if (entry.fashionId == item->id) return std::max(entry.stars, 1);
    return 1;
}

void FashionUpgradePanel::fillColumn(const char* side, int columnGrade) {
    const auto& item = _params.item_data;
    // An item without a mode yields base id 0 rather than a null access.
    const int baseId = item && item->mode ? item->mode->base_id : 0;
    const auto bonuses =
        model::HeroManager::getInstance().getFashionAddtion(baseId, columnGrade, item ? item->hero_id : 0);
    _layout->get<engine::ui::Label>(base::formatText("lab_grade_%s", side))
        ->setText(base::formatText("Grade %s", framework::Utils::toChinese(columnGrade)));
    for (int i = 1; i <= kLines; ++i) {
        auto row = _layout->get<engine::ui::Widget>(base::formatText("row_%s_%d", side, i));
        // Widget names count from 1 and bonuses from 0. With three bonuses, rows 1 to 3 are filled
        // and rows 4 to 10 hidden; bonuses beyond kLines are not shown.
        const bool used = i <= static_cast<int>(bonuses.size());
        row->setVisible(used);
        if (!used) continue;
        const auto& bonus = bonuses[static_cast<std::size_t>(i - 1)];
        row->get<engine::ui::Label>(base::formatText("lab_%s_attr_%d", side, i))
            ->setText(std::string(model::AttrHelper::getAttrNameByFlag(bonus.key)));
        // Fractions are rounded up, so a bonus of 12.2 reads +13.
        row->get<engine::ui::Label>(base::formatText("lab_%s_attr_v_%d", side, i))
            ->setText(base::formatText("+%d", static_cast<int>(std::ceil(bonus.value))));
    }
}

void FashionUpgradePanel::changeContent() {
    const auto& item = _params.item_data;
    const int baseId = item && item->mode ? item->mode->base_id : 0;
    _icon->setBaseId(baseId);
    _layout->get<engine::ui::Label>("lab_name")->setText(item && item->mode ? item->mode->name : std::string());
    auto& heroes = model::HeroManager::getInstance();
    const int now = grade();
    fillColumn("cur", 1);
    // An outfit at grade 3 looks up the growth data of grade 4. Null means that there is no
    // further grade, or no item at all, and swaps the cost and the next column for the tip.
    const auto* next = item ? heroes.getFashionGrowData(item->id, now + 1) : nullptr;
    _layout->get<engine::ui::Widget>("col_next")->setVisible(next != nullptr);
    _layout->get<engine::ui::Widget>("img_arrow")->setVisible(next != nullptr);
    _layout->get<engine::ui::Widget>("panel_cost")->setVisible(next != nullptr);
    _layout->get<engine::ui::Widget>("lab_tips")->setVisible(next == nullptr);
    // Everything below reads the next grade's data, so this return must stay ahead of it.
    if (!next) return;
    fillColumn("next", now + 1);
    const int held = model::ItemManager::getInstance().getQuantityByBaseId(baseId);
    // Holding 15 of 20 pieces fills the bar to 75, and 30 of 20 is capped at 100 while the label
    // below still reads 30/20. A cost of zero shows a full bar and avoids the division.
    _layout->get<engine::ui::LoadingBar>("bar_cost")
        ->setPercent(next->cost_item > 0
                         ? std::min(100.0F, static_cast<float>(held) * 100 / static_cast<float>(next->cost_item))
                         : 100);
    _layout->get<engine::ui::Label>("lab_cost_num")->setText(base::formatText("%d/%d", held, next->cost_item));
    auto coin = _layout->get<engine::ui::Label>("lab_coin");
    coin->setText(std::to_string(next->cost_coin));
    const auto gold = model::CharacterManager::getInstance().getAssetData().getGold();
    // Red only when the cost exceeds the gold held; an exact match stays yellow.
    coin->setTextColor(fashionUpgradePanelOpaque(next->cost_coin > gold ? model::ItemHelper::colors::red
                                                                        : model::ItemHelper::colors::yellow));
}

void FashionUpgradePanel::onFind() {
    if (!_params.item_data) return;
    // FindEqmView passes res_baseid to the outfit guide getter for this find type, so it carries
    // the slot item's id, not the mode's base id.
    framework::WindowCtrl::getInstance().open(CmdName::FindEqmView, {.find_type = model::ItemHelper::find_type::fashion,
                                                                     .eqm_type = model::ItemHelper::itemType::Normal,
                                                                     .res_baseid = _params.item_data->id});
}

}  // namespace screens
