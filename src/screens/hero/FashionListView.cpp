#include "screens/hero/FashionListView.h"

#include <cmath>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "widgets/ItemIcon.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/help/IntroTipsCfg.h"
#include "widgets/tips/FashionAdditionPanel.h"

namespace screens {

namespace {

constexpr const char* kPanelLayout = "ui/hero/fashion_list/fashion_list.ExportJson";
constexpr const char* kRowLayout = "ui/hero/fashion_list_item/fashion_list_item.ExportJson";
constexpr float kIconScale = 0.8F;
constexpr int kHelpWidthChar = 25;

std::string rowKey(int fashionId) {
    return base::formatText("fashion_%d", fashionId);
}

std::string bonusText(double value) {
    return base::formatText("+%d", static_cast<int>(std::llround(value)));
}

}  // namespace

// --- a row ---------------------------------------------------------------------------------------------------

std::shared_ptr<FashionListItem> FashionListItem::create(std::shared_ptr<engine::ui::Widget> widget) {
    auto row = std::make_shared<FashionListItem>();
    row->_widget = std::move(widget);
    row->_widget->setVisible(true);
    row->_widget->setPosition(0, 0);
    row->setContentSize(row->_widget->contentSize());
    row->addChildWidget(row->_widget);
    row->_icon = widgets::ItemIcon::create();
    row->_icon->setScale(kIconScale);
    auto cell = row->_widget->get<engine::ui::Widget>("cell");
    row->_icon->setPosition(cell->contentSize().width / 2, cell->contentSize().height / 2);
    cell->addChildWidget(row->_icon);
    row->panel_get = row->_widget->get<engine::ui::Widget>("panel_get");
    row->img_select = row->_widget->get<engine::ui::Widget>("img_select");
    row->lab_tips = row->_widget->get<engine::ui::Widget>("lab_tips");
    for (int i = 1; i <= kLines; ++i) {
        row->_names.at(std::size_t(i - 1)) = row->_widget->get<engine::ui::Label>(base::formatText("lab_attr%d", i));
        row->_values.at(std::size_t(i - 1)) = row->_widget->get<engine::ui::Label>(base::formatText("lab_attr_v%d", i));
    }
    row->_widget->get<engine::ui::Button>("btn_bg")->onTap({*row, "btn_bg", [raw = row.get()] { raw->onTap(); }});
    return row;
}

engine::ui::Label& FashionListItem::line(int i, bool value) const {
    return *(value ? _values : _names).at(std::size_t(i - 1));
}

void FashionListItem::setItem(const model::HeroInfo::OutfitEntry& vo, int slot, int heroBaseId) {
    _vo = vo;
    location = slot;
    hero_id = heroBaseId;
    setName(rowKey(vo.fashionId));
    const int baseId = vo.mode ? vo.mode->base_id : 0;
    _icon->setBaseId(baseId);
    _widget->get<engine::ui::Label>("lab_name")->setText(vo.mode ? vo.mode->name : std::string());
    _widget->get<engine::ui::Label>("lab_star")->setText(base::formatText("Grade %d", vo.stars));
    const auto bonuses = model::HeroManager::getInstance().getFashionBaseAddtion(baseId, vo.stars, heroBaseId);
    for (int i = 1; i <= kLines; ++i) {
        const bool shown = std::size_t(i) <= bonuses.size();
        line(i, false).setVisible(shown);
        line(i, true).setVisible(shown);
        if (!shown) continue;
        const auto& bonus = bonuses[std::size_t(i - 1)];
        line(i, false).setText(std::string(model::AttrHelper::getAttrNameByFlag(bonus.key)));
        line(i, true).setText(bonusText(bonus.value));
    }
    isGet = true;
    lab_tips->setVisible(false);
    panel_get->setVisible(true);
}

void FashionListItem::unGet() {
    isGet = false;
    lab_tips->setVisible(true);
    panel_get->setVisible(false);
    img_select->setVisible(false);  // an outfit not owned is never the one worn
}

bool FashionListItem::setSelect(std::optional<bool> flag) {
    const bool shown = flag.value_or(!isSelect());
    img_select->setVisible(shown);
    return shown;
}

bool FashionListItem::isSelect() const {
    return img_select->isVisible();
}

void FashionListItem::onTap() {
    if (isGet) {
        framework::Notifier::getInstance().dispatchCmd(CmdName::Fashion_Skin_Select_Item,
                                                       model::FashionSelect{_vo.fashionId, _vo.stars});
        return;
    }
    framework::WindowCtrl::getInstance().open(CmdName::FindEqmView, {.find_type = model::ItemHelper::find_type::fashion,
                                                                     .eqm_type = model::ItemHelper::itemType::Normal,
                                                                     .res_baseid = _vo.fashionId});
}

// --- the panel -----------------------------------------------------------------------------------------------

std::shared_ptr<FashionListView> FashionListView::create() {
    auto view = std::make_shared<FashionListView>();
    view->_layout = engine::ui::loadLayout(kPanelLayout);
    view->setContentSize(view->_layout->contentSize());
    view->addChildWidget(view->_layout);
    view->_template = engine::ui::loadLayout(kRowLayout);
    view->list_view = view->_layout->get<engine::ui::ListView>("list_view");
    view->panel_addition = view->_layout->get<engine::ui::Widget>("panel_addition");
    view->panel_addition->addTouchEventListener(view.get(), &FashionListView::onAdditionTouch);
    for (int i = 1; i <= kTotalLines; ++i) {
        view->_names.at(std::size_t(i - 1)) = view->_layout->get<engine::ui::Label>(base::formatText("lab_attr%d", i));
        view->_values.at(std::size_t(i - 1)) =
            view->_layout->get<engine::ui::Label>(base::formatText("lab_attr_v%d", i));
    }
    view->_layout->get<engine::ui::Button>("btn_desc")
        ->onTap({*view, "btn_desc", [] {
                     framework::WindowCtrl::getInstance().open(
                         CmdName::IntroTips,
                         widgets::IntroTipsParams{.txt = std::string(widgets::IntroTipsCfg::FashionTips),
                                                  .widthChar = kHelpWidthChar});
                 }});
    // Both stay for the panel's life, also while it is hidden.
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::Fashion_Skin_Select_Item, {view.get(), &FashionListView::onTouchItem});
    bus.regist(CmdName::Upadate_Fashion_Skin, {view.get(), &FashionListView::onWorn});
    return view;
}

engine::ui::Label& FashionListView::totalLine(int i, bool value) const {
    return *(value ? _values : _names).at(std::size_t(i - 1));
}

std::optional<int> FashionListView::wornId() const {
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(cur_hero_id);
    if (!hero || !hero->getFashionCurWearItem(location)) return std::nullopt;
    const auto& worn = hero->getFashionCurWearList();
    const auto found = worn.find(location);
    if (found == worn.end()) return std::nullopt;
    return found->second.fashionId;
}

void FashionListView::setData(int heroBaseId, int slot) {
    cur_hero_id = heroBaseId;
    location = slot;
    selectIdx_ = wornId();
}

std::shared_ptr<FashionListItem> FashionListView::getCacheItem() {
    for (auto& cached : voCacheWidget)
        if (!cached.inUse) {
            cached.inUse = true;
            return cached.row;
        }
    auto row = FashionListItem::create(_template->clone());
    voCacheWidget.push_back({row, true});
    return row;
}

void FashionListView::makeCleanNormalList() {
    for (auto& cached : voCacheWidget)
        cached.inUse = false;
}

FashionListItem* FashionListView::rowOf(int fashionId) const {
    const auto found = dic.find(rowKey(fashionId));
    if (found == dic.end()) return nullptr;
    return found->second.lock().get();
}

void FashionListView::refreshData() {
    makeCleanNormalList();
    list_view->removeAllItems();
    dic.clear();
    for (int i = 1; i <= kTotalLines; ++i) {
        totalLine(i, false).setVisible(false);
        totalLine(i, true).setVisible(false);
    }
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(cur_hero_id);
    static const std::map<int, std::vector<model::HeroInfo::OutfitEntry>> kNone;
    const auto& ownedBySlot = hero ? hero->getFashionSlotEquipsList() : kNone;
    const auto owned = ownedBySlot.find(location);
    const bool hasOwned = owned != ownedBySlot.end();
    std::size_t rows = 0;
    // The hint panel stands where the totals go; hidden, it takes the press that shows the bonus popup.
    panel_addition->setVisible(!hasOwned);
    panel_addition->setTouchEnabled(hasOwned);
    if (hasOwned) {
        for (const auto& entry : owned->second) {
            auto row = getCacheItem();
            dic[rowKey(entry.fashionId)] = row;
            row->setItem(entry, location, cur_hero_id);
            // A reused row keeps the mark it had: every row is marked anew, only the chosen one shown.
            row->setSelect(selectIdx_ == entry.fashionId);
            list_view->pushBackItem(row);
            ++rows;
        }
        const auto totals = hero->getFashionSlotEquipAddition(location);
        // Nine lines hold the totals; a slot whose outfits raise more attributes shows the first nine by flag.
        for (std::size_t i = 0; i < totals.size() && i < std::size_t(kTotalLines); ++i) {
            auto& name = *_names.at(i);
            auto& value = *_values.at(i);
            name.setText(std::string(model::AttrHelper::getAttrNameByFlag(totals[i].key)));
            value.setText(bonusText(totals[i].value));
            name.setVisible(true);
            value.setVisible(true);
        }
    }
    _layout->get<engine::ui::Widget>("lab_addition")->setVisible(hasOwned);
    const auto* others = hero ? hero->getUnGetFashionList(location) : nullptr;
    for (const char* hint : {"Label_2541_Copy0", "Label_2541_Copy1"})
        _layout->get<engine::ui::Widget>(hint)->setVisible(others != nullptr);
    if (others)
        for (const auto& entry : *others) {
            auto row = getCacheItem();
            dic[rowKey(entry.fashionId)] = row;
            row->setItem(entry, location, cur_hero_id);
            row->unGet();
            list_view->pushBackItem(row);
            ++rows;
        }
    _layout->get<engine::ui::Widget>("no_fashion_tips")->setVisible(rows == 0);
}

void FashionListView::onTouchItem(const model::FashionSelect& vo) {
    auto* tapped = rowOf(vo.fashionId);
    if (!tapped) return;
    selectIdx_ = vo.fashionId;
    for (const auto& [key, weak] : dic)
        if (auto row = weak.lock(); row && row.get() != tapped && row->owned()) row->setSelect(false);
    auto item = std::make_shared<model::Item>();
    item->hero_id = 0;
    if (tapped->isSelect()) {
        selectIdx_.reset();
        item->id = 0;  // the worn outfit comes off
    } else {
        item->id = vo.fashionId;
    }
    // The model's own binding shows a refusal and applies the attached changes; the list only hears it.
    framework::awaitReply(this, &FashionListView::onRefused, framework::Ext::none, framework::Refusal::handler);
    framework::Notifier::getInstance().dispatchCmd(CmdName::ChangeItemStorage,
                                                   model::ChangeItemStoragePayload{cur_hero_id, location, item});
}

void FashionListView::onRefused(const pb::hero_eqm_on_rsp& reply) {
    if (reply.ret() == pb::msg_ret::success) return;
    // A refusal changed nothing: the choice and the marks return to the outfit really worn.
    selectIdx_ = wornId();
    refreshData();
}

void FashionListView::updateOnOffEqm(const model::FashionSkinPayload& change) {
    if (auto* off = rowOf(change.off)) off->setSelect(false);
    if (auto* on = rowOf(change.on)) on->setSelect(true);
}

void FashionListView::onWorn(const model::FashionSkinPayload& change) {
    updateOnOffEqm(change);
    refreshData();
}

void FashionListView::onAdditionTouch(engine::ui::Widget&, engine::ui::TouchEventType type) {
    switch (type) {
        case engine::ui::TouchEventType::Began:
            widgets::FashionAdditionPanel::show(cur_hero_id);
            break;
        case engine::ui::TouchEventType::Ended:
        case engine::ui::TouchEventType::Cancelled:
            widgets::FashionAdditionPanel::hide();
            break;
        default:
            break;
    }
}

}  // namespace screens
