#include "screens/hero/FashionAdditionView.h"

#include <cmath>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"

namespace screens {

namespace {

constexpr float kRowWidth = 360;
constexpr float kTitleHeight = 34;
constexpr float kLineHeight = 28;
constexpr engine::Color4 kTitleColour{251, 241, 160, 255};
constexpr engine::Color4 kNameColour{203, 184, 140, 255};
constexpr engine::Color4 kValueColour{142, 240, 106, 255};
constexpr engine::Color4 kOutline{27, 18, 32, 255};

std::string rounded(double value) {
    return base::formatText("+%d", static_cast<int>(std::ceil(value)));
}

}  // namespace

void FashionAdditionView::init() {
    _layout = engine::ui::loadLayout("ui/hero/fashion_addition/fashion_addition.ExportJson");
    createUiLayer().addWidget(_layout);
    list_view = _layout->get<engine::ui::ListView>("list_view");
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

void FashionAdditionView::open() {
    if (const auto* params = paramsAs<model::FashionAdditionParams>()) setData(params->location, params->hero_id);
}

void FashionAdditionView::addTitle(const std::string& text) {
    auto row = engine::ui::Widget::create();
    row->setContentSize({kRowWidth, kTitleHeight});
    auto label = engine::ui::Label::create(
        text, {.font = "title", .size = 21, .color = kTitleColour, .outline = kOutline, .outlineWidth = 1.5F});
    label->setName("row_text");
    label->setAnchorPoint({0, 0.5F});
    label->setPosition(6, kTitleHeight / 2);
    row->addChildWidget(label);
    list_view->pushBackItem(row);
}

void FashionAdditionView::addLine(const std::string& name, const std::string& value) {
    auto row = engine::ui::Widget::create();
    row->setContentSize({kRowWidth, kLineHeight});
    auto key =
        engine::ui::Label::create(name, {.size = 18, .color = kNameColour, .outline = kOutline, .outlineWidth = 1});
    key->setName("row_text");
    key->setAnchorPoint({0, 0.5F});
    key->setPosition(24, kLineHeight / 2);
    row->addChildWidget(key);
    auto number =
        engine::ui::Label::create(value, {.size = 18, .color = kValueColour, .outline = kOutline, .outlineWidth = 1});
    number->setName("row_value");
    number->setAnchorPoint({1, 0.5F});
    number->setPosition(kRowWidth - 16, kLineHeight / 2);
    row->addChildWidget(number);
    list_view->pushBackItem(row);
}

void FashionAdditionView::setData(int location, int heroBaseId) {
    list_view->removeAllItems();
    auto& heroes = model::HeroManager::getInstance();
    auto& items = model::ItemManager::getInstance();
    const auto* hero = heroes.getHeroInfoByBaseId(heroBaseId);
    if (!hero) return;
    const auto& owned = hero->getFashionSlotEquipsList();
    if (const auto found = owned.find(location); found != owned.end())
        for (const auto& entry : found->second) {
            const int baseId = entry.mode ? entry.mode->base_id : 0;
            addTitle(entry.mode ? entry.mode->name : std::string());
            const auto bonuses = heroes.getFashionBaseAddtion(baseId, entry.stars, heroBaseId);
            for (std::size_t i = 0; i < bonuses.size() && i < std::size_t(kOutfitLines); ++i)
                addLine(std::string(model::AttrHelper::getAttrNameByFlag(bonuses[i].key)), rounded(bonuses[i].value));
        }
    const auto slotItem = heroes.getFashionItemTab(location, heroBaseId);
    addTitle("Forge");
    if (!slotItem) return;
    addLine("Enhance:  ", base::formatText("+%d", slotItem->powered_lev));
    for (const auto& [flag, value] : items.getFashionPoweredAttr(heroBaseId, location, slotItem->powered_lev))
        if (value > 0) addLine(std::string(model::AttrHelper::getAttrNameByFlag(flag)), rounded(value));
    addLine("Enchant:  ", base::formatText("Lv.%d", slotItem->enchant_lev));
    const int quality = slotItem->mode ? slotItem->mode->quality : 0;
    if (slotItem->identify_attrs && !slotItem->identify_attrs->empty()) {
        for (const auto& line : *slotItem->identify_attrs)
            addLine(std::string(model::AttrHelper::getAttrNameByFlag(line.flag)),
                    base::formatText("+%d (%d Stars)", line.value, line.stars));
    } else if (quality > model::ItemHelper::itemQuality::Blue) {
        addLine("Appraisal:  ", "Unappraised");
    }
    if (slotItem->gems)
        for (int slot = 1; slot <= kGemSlots; ++slot) {
            const auto gem = slotItem->gems->find(slot);
            if (gem == slotItem->gems->end() || gem->second <= 0) continue;
            const auto* info = items.getGemInfo(gem->second);
            const auto* model = items.getItemModelByBaseId(gem->second);
            addLine(model ? model->name : std::string("Gem"), base::formatText("+%d", info ? info->val : 0));
        }
}

std::vector<std::string> FashionAdditionView::rowTexts() const {
    std::vector<std::string> texts;
    for (const auto& row : list_view->items())
        if (auto label = row->find<engine::ui::Label>("row_text")) texts.push_back(label->text());
    return texts;
}

}  // namespace screens
