/*
 * Fills a window with three icons, a cost and a confirm button for turning one piece of gear into
 * another, and sends the request for it. init builds the layout and binds the taps once the icons
 * exist. open then settles three shared values, the item, base_id and upgrade_info, and show draws
 * from the last two, so both must be set before it runs. The tap handlers read the same values
 * later and return early when what they need is absent.
 */
#include "screens/bag/ItemUpgradeView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;

// An id without a model clears the text but leaves the label's colour as it was. A quality without
// a colour falls back to white.
void nameInQuality(engine::ui::Label& label, int baseId) {
    const model::ItemModel* m = model::ItemManager::getInstance().getItemModelByBaseId(baseId);
    label.setText(m ? m->name : std::string());
    if (m) label.setTextColor(engine::Color4(IH::getColorByQuality(m->quality).value_or(IH::colors::white)));
}

// The layout must hold a widget of this name, since the result of the lookup is used unchecked.
std::shared_ptr<widgets::ItemIcon> iconAt(engine::ui::Widget& layout, std::string_view place) {
    auto icon = widgets::ItemIcon::create();
    layout.get<engine::ui::Widget>(place)->addChildWidget(icon);
    return icon;
}

}  // namespace

void ItemUpgradeView::init() {
    framework::ComResMgr::getInstance().loadOtherRes();
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _gear = iconAt(*_layout, "p_1");
    _material = iconAt(*_layout, "p_2");
    _target = iconAt(*_layout, "p_3");
    _gear->getClickImg()->onTap(this, &ItemUpgradeView::onGear);
    _material->getClickImg()->onTap(this, &ItemUpgradeView::onMaterial);
    // The target needs the separate press and release events, which show and hide its panel, so it
    // takes a touch listener where the other two take a tap.
    _target->getClickImg()->addTouchEventListener(this, &ItemUpgradeView::onTargetTouch);
    _layout->get<engine::ui::Button>("btn_ok")->onTap(this, &ItemUpgradeView::onOk);
    _layout->get<engine::ui::Button>("btn_close")->onTap(this, &ItemUpgradeView::onClose);
}

void ItemUpgradeView::open() {
    auto& items = model::ItemManager::getInstance();
    const auto params = paramsOr<model::ItemUpgradeParams>();
    _item = params.item;
    // Cleared first, so that an opening without a usable item leaves no earlier row for the
    // material and target handlers to act on.
    upgrade_info.reset();
    base_id = 0;
    if (_item && _item->mode && _item->mode->item_type == IH::itemType::equip_fragment) {
        // Sorted in place: the shared list keeps the order, so a later opening's default is its highest row.
        auto& rows = items.getEqmUpgradeInfoByResId(_item->mode->base_id);
        if (!rows.empty()) {
            base_id = rows.front().base_id;
            std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.team_lev > b.team_lev; });
            // The first row that passes wins. With team levels 20, 60 and 40 the sort gives 60,
            // 40, 20; if 60 fails and 40 passes, base_id becomes that of the 40 row. If none
            // passes, base_id stays at the row that stood first before the sort.
            for (const auto& row : rows)
                if (items.isCanEqmUpgradeByBaseId(row.base_id).first) {
                    base_id = row.base_id;
                    break;
                }
        }
        // The advance applies to a piece of that gear that someone wears.
        _item = items.getOneEquipInfoByBaseId(base_id);
        upgrade_info = items.getEqmUpgradeInfo(base_id);
        show();
        // From here _item is the worn piece and no longer the shard, or null when nobody wears
        // one; the hero lookup depends on that check.
        const bool worn = _item != nullptr;
        const auto* hero = worn ? model::HeroManager::getInstance().getHeroInfoByBaseId(_item->hero_id) : nullptr;
        _layout->get<engine::ui::Label>("lab_hero")->setText(hero ? hero->name : std::string());
        _layout->get<engine::ui::Label>("lab_fix")->setText(worn ? "Equipped to:  " : "");
    } else if (_item && _item->mode) {
        // Here _item stays the piece that was passed in, so onOk sends its own id and hero.
        base_id = _item->mode->base_id;
        upgrade_info = items.getEqmUpgradeInfo(base_id);
        show();
        _layout->get<engine::ui::Label>("lab_hero")->setText("");
        _layout->get<engine::ui::Label>("lab_fix")->setText("");
    }
    addOpenAnim();
}

void ItemUpgradeView::show() {
    auto& items = model::ItemManager::getInstance();
    const bool hasRow = upgrade_info.has_value();
    // Without a row a default one is drawn, and hasRow keeps the confirm button off whatever the
    // manager's check says.
    const auto row = upgrade_info.value_or(model::ItemManager::UpgradeInfo{});
    _target->setBaseId(row.target_base_id);
    _gear->setBaseId(base_id);
    _material->setBaseId(row.cost_base_id);
    auto cost = _layout->get<engine::ui::Label>("lab_cost");
    cost->setText(std::to_string(row.coin));
    nameInQuality(*_layout->get<engine::ui::Label>("lab_costname"), row.cost_base_id);
    nameInQuality(*_layout->get<engine::ui::Label>("lab_name"), base_id);
    const int held = items.getQuantityByBaseId(row.cost_base_id);
    auto num = _layout->get<engine::ui::Label>("lab_num");
    num->setText(base::formatText("%d/%d", held, row.cost_num));
    // Holding exactly the cost is enough: 5/5 is yellow, 4/5 is red.
    num->setTextColor(engine::Color4(held < row.cost_num ? IH::colors::red : IH::colors::yellow));
    const auto [can, conditions] = items.isCanEqmUpgradeByBaseId(base_id);
    auto ok = _layout->get<engine::ui::Button>("btn_ok");
    ok->setBright(can && hasRow);
    ok->setTouchEnabled(can && hasRow);
    // The required level itself counts, so a row for level 30 hides the tip at 30 and shows it at
    // 29. The same test decides whether the gear icon can be tapped.
    const bool levelEnough = model::CharacterDataProxy::getInstance().getTeamLev() >= row.team_lev;
    _layout->get<engine::ui::Widget>("panel_tip")->setVisible(!levelEnough);
    _layout->get<engine::ui::Label>("lab_tiplev")->setText(std::to_string(row.team_lev));
    _gear->getClickImg()->setTouchEnabled(levelEnough);
    const auto gold = model::CharacterManager::getInstance().getAssetData().getGold();
    cost->setTextColor(engine::Color4(gold < row.coin ? IH::colors::red : IH::colors::yellow));
}

// The panel stays up while the finger is down. Cancelled must hide it too, or a touch that is
// interrupted would leave it open.
void ItemUpgradeView::onTargetTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    if (!upgrade_info) return;
    if (type == engine::ui::TouchEventType::Began)
        widgets::ItemInfoPanel::show(upgrade_info->target_base_id);
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        widgets::ItemInfoPanel::hide();
}

void ItemUpgradeView::onGear() {
    const auto guide = model::ItemManager::getInstance().heroSteps().getBetterEqmGuideInfoById(base_id);
    if (!guide) return;
    framework::WindowCtrl::getInstance().open(
        CmdName::FindEqmView,
        {.find_type = IH::find_type::better_eqm, .eqm_type = guide->eqm_type, .hero_pos = guide->hero_pos});
}

void ItemUpgradeView::onMaterial() {
    if (!upgrade_info) return;
    framework::WindowCtrl::getInstance().open(CmdName::FindEqmView, {.find_type = IH::find_type::upgrade_res,
                                                                     .eqm_type = IH::itemType::equip_fragment,
                                                                     .res_baseid = upgrade_info->cost_base_id});
}

void ItemUpgradeView::onOk() {
    // Without a worn piece (a shard whose gear nobody wears) there is nothing to advance.
    if (!_item || !_item->mode) return;
    // The slot sent as eqm_pos is the piece's item type.
    model::ItemManager::getInstance().sendEquipUpgradeReq(
        {.hero_id = _item->hero_id, .item_id = _item->id, .eqm_pos = _item->mode->item_type});
}

void ItemUpgradeView::onClose() {
    framework::WindowCtrl::getInstance().close(CmdName::ItemUpgradeView);
}

}  // namespace screens
