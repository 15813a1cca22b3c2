/*
 * Asks for confirmation before a hero puts on a piece of gear, then sends the command. init builds
 * both layouts once: two comparison cards with their own buttons, and a single detail panel. open
 * passes the hero and piece to setItemData, which shows the cards if the slot is taken and the
 * panel if it is empty. A card fills itself from a fixed set of reusable rows in changeContent.
 * Both layouts lead to onEquip, which goes to sendWear directly or, if another record names a
 * wearer, through a message box.
 */
#include "screens/hero/EquipOnConfirmView.h"

#include <cmath>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/guide/GuideStepReport.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "screens/bag/AttrLabel.h"
#include "screens/bag/ItemInfoView.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

namespace IH = model::ItemHelper;

constexpr float kDescWidth = 290;
constexpr float kDescHeight = 96;
constexpr int kGemSlots = 3;
constexpr int kArrowUp = 1;
constexpr int kArrowDown = 2;

engine::Color4 equipOnConfirmViewOpaque(engine::Color3 c) {
    return {c.r, c.g, c.b, 255};
}

// Rounds up and drops the decimals: 120.2 becomes "121", while 120 stays "120".
std::string number(double value) {
    return std::to_string(static_cast<long long>(std::ceil(value)));
}

// The piece's worn slot record for its type on the hero, or none.
std::shared_ptr<model::Item> wornBy(int heroId, const model::Item& item) {
    const auto* gear = model::HeroManager::getInstance().getBattleHeroEqmList(heroId);
    // A missing gear list, a piece without a model and an empty slot all give null, which the
    // window takes as nothing to compare with.
    return gear && item.mode ? gear->getItem(item.mode->item_type) : nullptr;
}

}  // namespace

// --- a comparison card ---------------------------------------------------------------------------------------

std::shared_ptr<EqmOnCfmItem> EqmOnCfmItem::create() {
    auto card = std::make_shared<EqmOnCfmItem>();
    card->_layout = engine::ui::loadLayout("ui/backpack/eqm_info_comp/eqm_info_comp.ExportJson");
    card->setContentSize(card->_layout->contentSize());
    card->addChildWidget(card->_layout);
    card->name_label = card->_layout->get<engine::ui::Label>("name_label");
    card->attr_listview = card->_layout->get<engine::ui::ListView>("attr_listview");
    card->_icon = widgets::ItemIcon::create();
    card->_layout->get<engine::ui::Widget>("p_icon")->addChildWidget(card->_icon);
    // Level, type, main, enhance, enhance stat, enchant, appraisal heading and three gems.
    for (int i = 0; i < 7 + kGemSlots; ++i)
        card->_rows.push_back(AttrLabel::create());
    auto look = widgets::outlinedText(24, equipOnConfirmViewOpaque(IH::colors::yellow));
    look.wrap = true;
    look.vAlign = engine::ui::VAlign::Top;
    auto desc = engine::ui::Label::create({}, look);
    desc->setName("desc_label");
    // The anchor is the label's top left corner and its position is the top of the 96 high box, so
    // short text starts at the top and not at the bottom.
    desc->setAnchorPoint({0, 1});
    desc->setTextAreaSize({kDescWidth, kDescHeight});
    desc->setPosition({0, kDescHeight});
    card->_desc = engine::ui::Layout::create();
    card->_desc->setContentSize({kDescWidth, kDescHeight});
    card->_desc->addChild(desc);
    return card;
}

// Hands out the prepared rows in order without a bounds check. changeContent takes at most ten,
// seven fixed ones and three for gems, which is the number create makes; a new kind of row needs
// that number raised too.
std::shared_ptr<AttrLabel> EqmOnCfmItem::row(std::size_t& next) {
    return _rows[next++];
}

// The number of appraisal lines depends on the piece, so these rows are kept apart from the fixed
// ones, made on first use and then reused.
std::shared_ptr<AttrLabel> EqmOnCfmItem::identifyRow(std::size_t line) {
    auto& slot = _identifyRows[line];
    if (!slot) slot = AttrLabel::create();
    return slot;
}

std::vector<std::shared_ptr<AttrLabel>> EqmOnCfmItem::rows() const {
    std::vector<std::shared_ptr<AttrLabel>> out;
    // The description box also sits in this list but isn't an AttrLabel, so the cast leaves it
    // out.
    for (const auto& widget : attr_listview->widgets())
        if (auto attr = std::dynamic_pointer_cast<AttrLabel>(widget)) out.push_back(attr);
    return out;
}

// The card for the worn piece is filled without a current one: it then shows its own upgrades and
// no arrow. The fields are set before changeContent, which reads all three.
void EqmOnCfmItem::setItemData(std::shared_ptr<model::Item> data, std::shared_ptr<model::Item> current) {
    itemData = std::move(data);
    cur_item = std::move(current);
    attr_flag = itemData && itemData->mode ? IH::getAttrFlagByLocation(itemData->mode->item_type).value_or(0) : 0;
    changeContent();
}

void EqmOnCfmItem::changeContent() {
    // Empties the view but not the card: _rows and _desc still own the widgets, which are filled
    // and pushed again below.
    attr_listview->removeAllItems();
    if (!itemData || !itemData->mode) return;
    auto& items = model::ItemManager::getInstance();
    const model::ItemModel& m = *itemData->mode;
    // The slot's upgrades stay with the slot: the candidate is shown with those of the piece it replaces.
    const model::Item& s = cur_item ? *cur_item : *itemData;
    _icon->setBaseId(m.base_id);
    _icon->isShowEqmLv(false);  // the card has a level row
    name_label->setText(m.name);
    name_label->setTextColor(equipOnConfirmViewOpaque(IH::getColorByQuality(m.quality).value_or(IH::colors::white)));
    std::size_t next = 0;
    if (m.limit_lev > 0) {
        auto level = row(next);
        level->setData("Level:  ", static_cast<double>(m.limit_lev));
        attr_listview->pushBackItem(level);
    } else {
        // The unused level row is skipped, not handed to the next line, so every fixed line keeps
        // its own widget: type is always row 1 and main always row 2. Colours set on a row
        // therefore stay with the same kind of line.
        ++next;
    }
    const double ratio = items.getEnchantRation(s.enchant_lev);
    const double times = 1 + ratio;
    auto type = row(next);
    type->setData("Type:  ", std::string(IH::getTypeName(m.item_type)));
    attr_listview->pushBackItem(type);
    const std::string attrName = std::string(model::AttrHelper::getAttrNameByFlag(attr_flag)) + ":";
    // Reads the piece's model without a check, so callers make sure of it first: the candidate's
    // is tested on entry and the worn piece's just before its call.
    const auto mainOf = [&](const model::Item& piece) {
        const auto attrs = items.getEqmBaseAttrAddQuality(piece.mode->base_id);
        const auto found = attrs.find(attr_flag);
        return found == attrs.end() ? 0.0 : found->second;
    };
    const double b = mainOf(*itemData);
    // The arrow compares the exact values, not the printed ones. 100.2 against 100.6 gives a down
    // arrow although both print as 101; equal values give none.
    std::optional<int> arrow;
    if (cur_item && cur_item->mode) {
        const double other = mainOf(*cur_item);
        if (b > other) arrow = kArrowUp;
        if (b < other) arrow = kArrowDown;
    }
    auto main = row(next);
    std::optional<AttrLabel::Value> mainExtra;
    // The second value is left unset when the enchant ratio is 0, since times is then exactly 1.
    if (times > 1) mainExtra = number(b * times);  // the row puts the "+" before it
    main->setData(attrName, number(b), mainExtra, arrow);
    // Set again on each fill, because the row may still have the enchant colour that an earlier
    // piece gave it below.
    main->setEachLabelColor(2, IH::colors::white);
    main->setEachLabelColor(3, IH::colors::green);
    attr_listview->pushBackItem(main);
    auto powered = row(next);
    // Both enhance rows are taken whether or not they're shown, which keeps the enchant row at
    // index 5 and the heading at index 6.
    auto poweredAttr = row(next);
    poweredAttr->setEachLabelColor(3, IH::colors::green);
    if (s.powered_lev > 0) {
        powered->setData("Enhance:  ", static_cast<double>(s.powered_lev));
        attr_listview->pushBackItem(powered);
        // Mixes two sources on purpose of the slot rule above: the level comes from the slot's
        // upgrades, the bonus table from the shown piece. If the worn piece is at level 5, the
        // candidate shows its own bonus for level 5.
        const auto bonus = items.getEqmPoweredAttr(m.base_id, s.powered_lev);
        const double e = bonus.contains(attr_flag) ? bonus.at(attr_flag) : 0;
        std::optional<AttrLabel::Value> extra;
        if (times > 1) extra = number(e * times);
        poweredAttr->setData(attrName, number(e), extra);
        attr_listview->pushBackItem(poweredAttr);
    }
    auto enchant = row(next);
    if (s.enchant_lev > 0) {
        const auto colour = IH::getEnchantColor(s.enchant_lev);
        enchant->setData("Enchant:  ", base::formatText("Lv.%d", s.enchant_lev));
        enchant->setEachLabelColor(2, colour);
        // Must follow the green set earlier, which it replaces on the main and enhance rows.
        main->setEachLabelColor(3, colour);
        poweredAttr->setEachLabelColor(3, colour);
        attr_listview->pushBackItem(enchant);
    }
    auto heading = row(next);
    // Read from the shown piece and not from s: appraisal lines belong to the piece itself and
    // don't pass to a replacement.
    if (itemData->identify_attrs && !itemData->identify_attrs->empty()) {
        heading->setData("Appraisal:  ");
        attr_listview->pushBackItem(heading);
        for (std::size_t i = 0; i < itemData->identify_attrs->size(); ++i) {
            const auto& line = (*itemData->identify_attrs)[i];
            auto lineRow = identifyRow(i);
            lineRow->setData(std::string(model::AttrHelper::getAttrNameByFlag(line.flag)) + ":",
                             base::formatText("%d (%d Stars)", line.value, line.stars));
            lineRow->setEachLabelColor(2, IH::colors::blue);
            attr_listview->pushBackItem(lineRow);
        }
    }
    if (s.gems)
        for (int slot = 1; slot <= kGemSlots; ++slot) {
            // The row is taken before the slot is looked up, so an empty slot leaves its row
            // unused. Gems in slots 1 and 3 use rows 7 and 9.
            auto gemRow = row(next);
            const auto gem = s.gems->find(slot);
            if (gem == s.gems->end()) continue;
            const auto* gemModel = items.getItemModelByBaseId(gem->second);
            const auto* info = items.getGemInfo(gem->second);
            gemRow->setData((gemModel ? gemModel->name : std::string()) + ":",
                            base::formatText(" +%d", info ? info->val : 0));
            attr_listview->pushBackItem(gemRow);
        }
    _desc->get<engine::ui::Label>("desc_label")->setText(m.desc);
    attr_listview->pushBackItem(_desc);
}

// --- the window ----------------------------------------------------------------------------------------------

void EquipOnConfirmView::init() {
    _layout = engine::ui::loadLayout("ui/hero/eqm_on_confirm/eqm_on_confirm.ExportJson");
    createUiLayer().addWidget(_layout);
    widget_left = EqmOnCfmItem::create();
    widget_left->setName("card_worn");
    _layout->get<engine::ui::Widget>("left_anchor")->addChildWidget(widget_left);
    widget_right = EqmOnCfmItem::create();
    widget_right->setName("card_new");
    _layout->get<engine::ui::Widget>("right_anchor")->addChildWidget(widget_right);
    widget_middle = ItemInfoView::create(0);
    widget_middle->setName("eqm_info_middle");
    _layout->get<engine::ui::Widget>("middle_anchor")->addChildWidget(widget_middle);
    canelBtn = _layout->get<engine::ui::Button>("canelBtn");
    cfmBtn = _layout->get<engine::ui::Button>("cfmBtn");
    canelBtn->onTap(this, &EquipOnConfirmView::onCancel);
    cfmBtn->onTap(this, &EquipOnConfirmView::onEquip);
    // On an empty slot the detail panel's own two buttons do the same.
    widget_middle->sell_btn->setTitleText("Cancel");
    widget_middle->apply_btn->setTitleText("Equip");
    widget_middle->sell_btn->onTap(this, &EquipOnConfirmView::onCancel);
    widget_middle->apply_btn->onTap(this, &EquipOnConfirmView::onEquip);
    // The guide has a separate name for the confirming button of each layout, the panel's here and
    // the comparison's on the next line.
    _guide.answer("backpack_eqm", widget_middle->apply_btn);
    _guide.answer("ex_confirm", cfmBtn);
}

void EquipOnConfirmView::open() {
    const auto params = paramsOr<model::ChangeItemStoragePayload>();
    // Comes before the animation and the guide, since it decides which of the two layouts and
    // which buttons are on screen.
    setItemData(params.hero_id, params.item);
    addOpenAnim();
    _guide.showLazy();
}

bool EquipOnConfirmView::comparing() const {
    return widget_left->isVisible();
}

// Exactly one layout is enabled afterwards. A null piece can't be compared, so it ends in the
// detail panel.
void EquipOnConfirmView::setItemData(int heroId, std::shared_ptr<model::Item> item) {
    hero_id = heroId;
    itemData = std::move(item);
    const auto worn = itemData ? wornBy(heroId, *itemData) : nullptr;
    const bool compare = worn != nullptr;
    for (const auto& part :
         {std::static_pointer_cast<engine::ui::Widget>(widget_left),
          std::static_pointer_cast<engine::ui::Widget>(widget_right),
          std::static_pointer_cast<engine::ui::Widget>(canelBtn), std::static_pointer_cast<engine::ui::Widget>(cfmBtn)})
        part->setEnabled(compare);  // neither drawn nor touched: a hidden button would still take taps
    for (const char* label : {"img_vs", "lab_worn", "lab_new"})
        _layout->get<engine::ui::Widget>(label)->setVisible(compare);
    widget_middle->setEnabled(!compare);
    if (compare) {
        widget_left->setItemData(worn);
        // The worn piece goes along as the current one, which gives this card its arrow and the
        // slot's upgrades.
        widget_right->setItemData(itemData, worn);
    } else {
        // Has to run before the button changes below, or its own choice of buttons would override
        // them.
        widget_middle->setItemData(itemData);
        // The detail panel decides its buttons by the item; here they are always the two of the confirmation.
        widget_middle->sell_btn->setVisible(true);
        widget_middle->apply_btn->setVisible(true);
        widget_middle->btn_getbetter->setEnabled(false);
        widget_middle->btn_upgrade->setEnabled(false);
        widget_middle->sell_btn->setTitleText("Cancel");
        widget_middle->apply_btn->setTitleText("Equip");
    }
}

void EquipOnConfirmView::onCancel() {
    framework::WindowCtrl::getInstance().close(CmdName::EqmOnConfirmView);
}

void EquipOnConfirmView::sendWear() {
    // Tested here as well as in onEquip, because this can also run later, from the message box.
    if (!itemData || !itemData->mode) return;
    framework::Notifier::getInstance().dispatchCmd(
        CmdName::ChangeItemStorage,
        model::ChangeItemStoragePayload{.hero_id = hero_id, .location = itemData->mode->item_type, .item = itemData});
}

void EquipOnConfirmView::onEquip() {
    if (!itemData || !itemData->mode) return;
    auto& heroes = model::HeroManager::getInstance();
    // Asks first if the piece is on a hero whose record is found. An unworn piece, or a wearer id
    // without a record, goes straight to sendWear.
    if (const auto* wearer = itemData->hero_id > 0 ? heroes.getHeroInfoById(itemData->hero_id) : nullptr) {
        framework::RtfElementList text;
        // Five texts in their colours; a blank between two keeps the words apart.
        const auto line = [&](std::string words, engine::Color3 colour) {
            // The blank goes in front of every text but the first and takes the colour of the text
            // after it, so the five texts make nine elements.
            if (!text.empty()) text.push_back(framework::RtfText{.txt = " ", .color = colour, .fontSize = 22});
            text.push_back(framework::RtfText{.txt = std::move(words), .color = colour, .fontSize = 22});
        };
        line("Confirm", IH::colors::yellow);
        line(wearer->name, IH::colors::green);
        line("Equipped Gear", IH::colors::yellow);
        line(itemData->mode->name, IH::getColorByQuality(itemData->mode->quality).value_or(IH::colors::white));
        line("Replace?", IH::colors::yellow);
        // Nothing is sent yet: sendWear runs from the box's OK callback, and the return keeps the
        // direct path from sending as well.
        framework::WindowCtrl::getInstance().open(
            CmdName::Comm_MsgBox, {.rtf = std::move(text), .okFunc = {*this, "wear", [this] { sendWear(); }}});
        return;
    }
    sendWear();
    // Reported on the direct path, after the command has been dispatched.
    model::guide::finishStep("click_ex_confirm", {10611});
}

}  // namespace screens
