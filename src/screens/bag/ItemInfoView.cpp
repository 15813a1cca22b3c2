/*
 * Shows one item's details as a list of rows and turns taps on its buttons into the window or
 * request that suits the item. create builds all fixed widgets for a mode, 0 for the bag and 1 for
 * the hero window; setItemData may then be called again and again. It finds the attribute flag,
 * rebuilds the list through renderRows, which branches into renderGift or renderGear, and last
 * decides the two gear buttons. The tap handlers work on the stored item and on win_type, so they
 * need no data of their own.
 */
#include "screens/bag/ItemInfoView.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/forge/ForgeKeys.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/BagKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterDataProxy.h"
#include "model/shop/MoneyType.h"
#include "model/shop/ShopKeys.h"
#include "screens/bag/AttrLabel.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;
constexpr float kDescWidth = 300;
constexpr float kDescHeight = 105;
constexpr float kDescFont = 20;
constexpr float kContentsFont = 22;
constexpr float kContentsLine = 32;
constexpr float kGiftDescMaxHeight = 400;  // room to measure a pack's description in
constexpr float kRowPad = 4;               // below a row's text
// Both the number of rows made and the highest slot that renderGear looks up in an item's gems.
constexpr int kGemRows = 3;
constexpr const char* kGlowFile = "ui/effects_ui/zhuangbeishengji/zhuangbeishengji.ExportJson";
constexpr const char* kGlowName = "zhuangbeishengji";

void toast(const std::string& text) {
    framework::ToastSink::getInstance().show(text);
}

int teamLev() {
    return model::CharacterDataProxy::getInstance().getTeamLev();
}

// Rounds up, so a fraction of a point still counts: 32.5 becomes "33" and 32 stays "32".
std::string numberText(double value) {
    return std::to_string(static_cast<long long>(std::ceil(value)));
}

// The day is that of the device's time zone, because localtime_r converts to local time. The
// format uses numbers alone, so the length hardly varies and 64 characters are ample.
std::string dateText(std::int64_t time) {
    const std::time_t at = static_cast<std::time_t>(time);
    std::tm parts{};
    localtime_r(&at, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%Y Year %m Month %d Day", &parts);
    return text;
}

// The label hangs from its top left corner, placed at the box's height, so text starts at the top
// and grows downwards. Whoever changes the box's height must move the label to the new height too,
// as renderGift does.
std::shared_ptr<engine::ui::Label> wrapLabel(float size, float width, float height) {
    auto look = widgets::outlinedText(size, engine::Color4(IH::colors::yellow));
    look.wrap = true;
    look.vAlign = engine::ui::VAlign::Top;
    auto label = engine::ui::Label::create({}, look);
    label->setAnchorPoint({0, 1});
    label->setTextAreaSize({width, height});
    label->setPosition({0, height});
    return label;
}

}  // namespace

std::shared_ptr<ItemInfoView> ItemInfoView::create(int mode) {
    auto view = std::make_shared<ItemInfoView>();
    view->build(mode);
    return view;
}

void ItemInfoView::build(int mode) {
    // Kept for later calls: renderRows, onApply and onSell choose by it.
    win_type = mode;
    _layout = engine::ui::loadLayout(kLayout);
    setContentSize(_layout->contentSize());
    addChildWidget(_layout);
    name_label = _layout->get<engine::ui::Label>("name_label");
    lab_couttime = _layout->get<engine::ui::Label>("lab_couttime");
    attr_listview = _layout->get<engine::ui::ListView>("attr_listview");
    sell_btn = _layout->get<engine::ui::Button>("sell_btn");
    apply_btn = _layout->get<engine::ui::Button>("apply_btn");
    btn_getbetter = _layout->get<engine::ui::Button>("btn_getbetter");
    btn_upgrade = _layout->get<engine::ui::Button>("btn_upgrade");
    icon = widgets::ItemIcon::create();
    _layout->get<engine::ui::Widget>("p_icon")->addChildWidget(icon);
    // In this mode the two buttons do other things, so their titles change to match the branches
    // in onApply and onSell.
    if (mode == 1) {
        _layout->get<engine::ui::ImageView>("ImageView_52_Copy0")->setContentSize({372, 553});
        apply_btn->setTitleText("Change");
        sell_btn->setTitleText("Forge");
    }
    // The guide points at the use button for as long as the panel exists.
    _guide.answer("backpack_eqm", apply_btn);
    _guide.answer("backpack_ex", apply_btn);
    apply_btn->onTap(this, &ItemInfoView::onApply);
    sell_btn->onTap(this, &ItemInfoView::onSell);
    btn_getbetter->onTap(this, &ItemInfoView::onGetBetter);
    btn_upgrade->onTap(this, &ItemInfoView::onUpgrade);

    // Every row is made once and reused by every item shown.
    for (auto* row : {&lev_row, &type_row, &base_row, &powered_row, &powered_attr_row, &enchant_row, &identify_row,
                      &valid_row, &vip_row, &cost_row, &gift_desc_row})
        *row = AttrLabel::create();
    for (auto* row : {&powered_row, &enchant_row, &identify_row})
        (*row)->setEachLabelColor(1, IH::colors::deep_orange);
    // These rows belong to no fixed slot; renderGear fills them from the front with the gems it
    // finds.
    for (int i = 0; i < kGemRows; ++i) {
        auto row = AttrLabel::create();
        row->setContentSize({AttrLabel::kWidth, 38});
        gem_rows.push_back(row);
    }
    desc_box = engine::ui::Layout::create();
    desc_box->setContentSize({kDescWidth, kDescHeight});
    desc_label = wrapLabel(kDescFont, kDescWidth, kDescHeight);
    desc_box->addChild(desc_label);
    // A pack's description fills a row of its own, wrapped over as many lines as it takes.
    auto look = gift_desc_row->flag_name_label->look();
    look.wrap = true;
    look.vAlign = engine::ui::VAlign::Top;
    look.color = engine::Color4(IH::colors::yellow);
    // look is a copy of the label's settings, so the changes reach the label only by being set
    // again.
    gift_desc_row->flag_name_label->setLook(look);
    contents_box = engine::ui::Layout::create();
    contents_label = wrapLabel(kContentsFont, kDescWidth, kDescHeight);
    contents_box->addChild(contents_label);
}

int ItemInfoView::getItemId() const {
    return _item ? _item->id : 0;
}

void ItemInfoView::push(const std::shared_ptr<engine::ui::Widget>& row) {
    attr_listview->pushBackItem(row);
}

// Makes rows up to the index on demand and keeps them. After a piece with two appraisal lines, one
// with four adds just two more rows.
std::shared_ptr<AttrLabel> ItemInfoView::identifyRow(std::size_t index) {
    while (identify_rows.size() <= index)
        identify_rows.push_back(AttrLabel::create());
    return identify_rows[index];
}

// The flag is found before the rows are drawn because renderGear takes the attribute's name and
// values by it. A null item is allowed: it empties the list and leaves both gear buttons off.
void ItemInfoView::setItemData(const std::shared_ptr<model::Item>& item) {
    _item = item;
    attr_flag.reset();
    if (item && item->mode) attr_flag = IH::getAttrFlagByLocation(item->mode->item_type);
    renderRows();
    decideGearButtons();
}

void ItemInfoView::renderRows() {
    // Rows that the list held go back to the panel's keeping before the list lets go of them.
    attr_listview->removeAllItems();
    // Only packs with a time limit write a countdown, so it is blanked first; otherwise the last
    // pack's time would stay beside the next item.
    lab_couttime->setText("");
    desc_box->setContentSize({kDescWidth, kDescHeight});
    if (!_item || !_item->mode) return;
    const model::ItemModel& m = *_item->mode;
    // 1. The icon: enhance level, or in the bag's panel the stand letter of gear; the enchant glow follows.
    icon->setBaseId(m.base_id);
    // An enhance level above 0 wins in either mode. In the bag the number passed is 1 whatever the
    // quantity, and in the hero window a level of 0 is set outright, since the icon is reused and
    // would keep the last item's number.
    if (_item->powered_lev > 0)
        icon->setPowerNum(_item->powered_lev);
    else if (win_type == 0)
        icon->setItemNum(1);
    else
        icon->setPowerNum(0);
    const bool gear = model::ItemManager::isEqm(m.item_type);
    // Other items pass 0 rather than skip the call, so that the glow of a piece shown before does
    // not stay on the reused icon.
    icon->setEnchanteffect(gear ? _item->enchant_lev : 0);
    // 2. The name in its quality's colour.
    name_label->setText(m.name);
    name_label->setTextColor(engine::Color4(IH::getColorByQuality(m.quality).value_or(IH::colors::white)));
    // 4. The level.
    if (m.limit_lev > 0) {
        lev_row->setData("Level:  ", static_cast<double>(m.limit_lev));
        push(lev_row);
    }
    // Set ahead of the branches because plain items and gear both end with desc_box. A pack does
    // not push it; it shows its description in a row that fits the text.
    desc_label->setText(m.desc);
    if (!gear) {
        if (m.func_type == IH::func_type::gift_card) {
            renderGift();
            return;
        }
        push(desc_box);
        return;
    }
    renderGear();
}

// Rows appear in the order validity, VIP level, cost, description, contents. The first three are
// left out when the pack has no such limit or price; the last two are pushed for each pack.
void ItemInfoView::renderGift() {
    const model::ItemModel& m = *_item->mode;
    std::string validity;
    // A pack without an expiry type counts as permanent and gets neither a validity row nor a
    // countdown.
    const int kind = m.expire_type.value_or(IH::expire_type::forever);
    if (kind == IH::expire_type::couttime) {
        lab_couttime->setText(framework::Helper::getChCoutStringTime(_item->getLeftTime().first));
        // The row tells the configured length, the label above it the time that is left. An
        // expire_time of 24 gives "24 Hour".
        validity = numberText(m.expire_time.value_or(0)) + " Hour";
    } else if (kind == IH::expire_type::interval) {
        const auto begin = framework::Helper::getNewTime(m.expire_beg.value_or("")).value_or(0);
        // The start comes from the item's model, the end from the item itself.
        validity = dateText(begin) + "-" + dateText(_item->getEndTime());
        lab_couttime->setText(framework::Helper::getChCoutStringTime(_item->getLeftTime().first));
    }
    if (!validity.empty()) {
        valid_row->setData("Valid:  ", validity);
        push(valid_row);
    }
    if (m.limit_vip.value_or(0) > 0) {
        vip_row->setData("VIP:  ", static_cast<double>(*m.limit_vip));
        push(vip_row);
    }
    if (m.gain_cost.value_or(0) > 0) {
        // A cost without a currency is taken to be in coins.
        cost_row->setData("Cost:  ", numberText(*m.gain_cost) + std::string(model::CurrencyName(
                                                                    m.gain_currency.value_or(model::MoneyType::Coin))));
        push(cost_row);
    }
    auto& descText = *gift_desc_row->flag_name_label;
    // The text is measured in a tall area first and the area is then cut to what it needs;
    // measuring in the area left by the last pack could give too small a height. A measured 83.2
    // becomes 84, and the row gets 84 + 4 = 88.
    descText.setTextAreaSize({kDescWidth - 10, kGiftDescMaxHeight});
    gift_desc_row->setData(m.desc);
    const float descHeight = std::ceil(descText.measuredSize().height);
    descText.setTextAreaSize({kDescWidth - 10, descHeight});
    gift_desc_row->setContentSize({AttrLabel::kWidth, descHeight + kRowPad});
    push(gift_desc_row);
    const std::string contents = model::ItemManager::getInstance().giftRelationListStr(m.base_id);
    // Lines are the line breaks plus one, and the box gets one spare line: three breaks mean 4
    // lines and a height of (4 + 1) * 32 = 160. Empty contents still count as one line, so the box
    // is 64 high.
    const auto lines = static_cast<float>(std::count(contents.begin(), contents.end(), '\n') + 1);
    const float height = (lines + 1) * kContentsLine;
    contents_label->setTextAreaSize({kDescWidth, height});
    contents_label->setText(contents);
    contents_box->setContentSize({kDescWidth, height});
    // The label is anchored at its top, so it has to follow the new height; left at the old one,
    // the text would not start at the top of the box.
    contents_label->setPosition({0, height});
    push(contents_box);
}

void ItemInfoView::renderGear() {
    auto& items = model::ItemManager::getInstance();
    const model::ItemModel& m = *_item->mode;
    // The enchant ratio is a share added to both the base value and the enhance bonus. With a
    // ratio of 0.25 a base value of 130 shows an extra of 32.5, rounded up to "33". At 0 no extra
    // is passed at all.
    const double ratio = items.getEnchantRation(_item->enchant_lev);
    type_row->setData("Type:  ", std::string(IH::getTypeName(m.item_type)));
    push(type_row);
    const int flag = attr_flag.value_or(0);
    const std::string attrName = std::string(model::AttrHelper::getAttrNameByFlag(flag)) + ":";
    const auto base = items.getEqmBaseAttrAddQuality(m.base_id);
    // A flag that the piece has no value for shows 0 instead of making at() throw.
    const double baseValue = base.contains(flag) ? base.at(flag) : 0;
    std::optional<AttrLabel::Value> extra;
    if (ratio > 0) extra = numberText(baseValue * ratio);
    base_row->setData(attrName, baseValue, extra);
    push(base_row);
    if (_item->powered_lev > 0) {
        powered_row->setData("Enhance:  ", static_cast<double>(_item->powered_lev));
        push(powered_row);
        const auto bonus = items.getEqmPoweredAttr(m.base_id, _item->powered_lev);
        // The bonus is rounded up before the ratio is applied, so the extra matches the number on
        // screen: 40.2 shows as 41, and at a ratio of 0.25 the extra is 10.25, shown as "11".
        const double value = bonus.contains(flag) ? std::ceil(bonus.at(flag)) : 0;
        std::optional<AttrLabel::Value> poweredExtra;
        if (ratio > 0) poweredExtra = numberText(value * ratio);
        powered_attr_row->setData(attrName, value, poweredExtra);
        push(powered_attr_row);
    }
    if (_item->enchant_lev > 0) {
        // One colour, picked by the enchant level, ties the level to the extra amounts it brings
        // in the base and enhance rows.
        const auto colour = IH::getEnchantColor(_item->enchant_lev);
        enchant_row->setData("Enchant:  ", base::formatText("Lv.%d", _item->enchant_lev));
        enchant_row->setEachLabelColor(2, colour);
        base_row->setEachLabelColor(3, colour);
        powered_attr_row->setEachLabelColor(3, colour);
        push(enchant_row);
    }
    const auto& lines = _item->identify_attrs;
    // Three cases: a piece with appraisal lines gets a heading and a row for each line; one
    // without them but above blue is shown as unappraised; one of blue quality or lower gets no
    // row.
    if (lines && !lines->empty()) {
        identify_row->setData("Appraisal:  ");
        push(identify_row);
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const auto& line = (*lines)[i];
            auto row = identifyRow(i);
            row->setData(std::string(model::AttrHelper::getAttrNameByFlag(line.flag)) + ":",
                         base::formatText("%d (%d Stars)", line.value, line.stars));
            row->setEachLabelColor(2, IH::colors::blue);
            push(row);
        }
    } else if (m.quality > IH::itemQuality::Blue) {
        identify_row->setData("Appraisal:  ", std::string("Unappraised"));
        push(identify_row);
    }
    // Counts the rows used, not the slots: gems in slots 1 and 3 take gem_rows[0] and gem_rows[1].
    // It cannot pass the last row, because at most kGemRows slots are looked up.
    std::size_t next = 0;
    if (_item->gems)
        for (int slot = 1; slot <= kGemRows; ++slot) {
            const auto gem = _item->gems->find(slot);
            if (gem == _item->gems->end()) continue;
            const model::ItemModel* gemModel = items.getItemModelByBaseId(gem->second);
            const auto* info = items.getGemInfo(gem->second);
            // A gem whose model or info is not found still gets its row, with an empty name or "
            // +0".
            gem_rows[next]->setData((gemModel ? gemModel->name : std::string()) + ":",
                                    base::formatText(" +%d", info ? info->val : 0));
            push(gem_rows[next++]);
        }
    push(desc_box);
}

void ItemInfoView::decideGearButtons() {
    // The glow is a child of the button's parent and not a row of the list, so clearing the list
    // does not remove it. It is taken off before any of the returns below, or it would stay for
    // the next item.
    if (_upgradeGlow) {
        _upgradeGlow->removeFromParent();
        _upgradeGlow = nullptr;
    }
    _upgradable = false;
    btn_getbetter->setEnabled(false);
    btn_upgrade->setEnabled(false);
    if (!_item || !_item->mode) return;
    auto& items = model::ItemManager::getInstance();
    const model::ItemModel& m = *_item->mode;
    const auto rows = items.heroSteps().getBetterEqmGuideInfos(m.limit_stand, m.item_type);
    // Both buttons stay off for a piece that the guide has no rows for or whose hero_id is 0.
    if (rows.empty() || _item->hero_id == 0) return;
    const bool purple = m.quality >= IH::itemQuality::Purple;
    bool upgrade = false;
    bool better = false;
    // A piece other than the guide's first target is upgraded when it is purple or better with a
    // level of at least 40, and otherwise replaced: level 60 purple offers the upgrade, level 30
    // purple or level 95 blue offers better gear. From level 90 on, purple or better gets neither
    // button. The target itself offers the upgrade at level 40 exactly.
    if (m.base_id != rows.front().target_base_id) {
        if (m.limit_lev >= 40 && purple) {
            upgrade = true;
            _upgradable = true;
        } else {
            better = true;
        }
        if (m.limit_lev >= 90 && purple) upgrade = better = false;
    } else if (m.limit_lev == 40) {
        upgrade = true;
        _upgradable = true;
    }
    btn_upgrade->setEnabled(upgrade);
    btn_getbetter->setEnabled(better);
    if (_upgradable && items.isCanEqmUpgrade(_item.get())) {
        _upgradeGlow = framework::AnimateManager::getInstance().getArmature(kGlowFile, kGlowName);
        if (_upgradeGlow) {
            _upgradeGlow->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend,
                                              engine::Loop::Forever);
            _upgradeGlow->setPosition(btn_upgrade->position());
            btn_upgrade->parent()->addChild(_upgradeGlow);
        }
    }
}

// In the hero window a tap always asks for the list of pieces for this slot. In the bag the item's
// func_type decides, and a type without a case does nothing.
void ItemInfoView::onApply() {
    if (!_item || !_item->mode) return;
    auto& windows = framework::WindowCtrl::getInstance();
    auto& items = model::ItemManager::getInstance();
    const model::ItemModel& m = *_item->mode;
    if (win_type == 1) {
        // The hero window shows the candidates for this slot.
        framework::Notifier::getInstance().dispatchCmd(
            CmdName::CtrlRoleLeftPanel, std::vector<int>{model::HeroHelper::leftPanelType::equipListView, m.item_type});
        return;
    }
    auto forge = [&](const std::shared_ptr<model::Item>& piece, int page) {
        windows.open(CmdName::Eqm_Forge_View,
                     {.item = piece, .item_type = piece->mode ? piece->mode->item_type : 0, .panel_type = page});
    };
    const auto& activate = [](int feature) {
        return model::ActivateDataProxy::getInstance().isCanOpen(feature, {}, false);
    };
    switch (m.func_type) {
        case IH::func_type::exp_medicine:
            windows.open(CmdName::Hero_List_View, {.func_type = 1, .use_item_id = _item->id}, false);
            break;
        case IH::func_type::get_skill_point:
            windows.open(CmdName::GetSkillPointView);
            break;
        // The item is not used up here. The forge opens with a piece that the manager picks; when
        // it finds none the player is told why nothing opens. Gems below work the same way, with
        // the piece chosen to suit the gem.
        case IH::func_type::enchant_energy:
            if (auto piece = items.getFitEqmToEnchant())
                forge(piece, model::HeroHelper::forgePanelType::enchant);
            else
                toast("You don't have anything equipped; gear can be enchanted once it is equipped");
            break;
        case IH::func_type::gem_inlay:
            if (auto piece = items.getFitEqmToGem(m.base_id))
                forge(piece, model::HeroHelper::forgePanelType::gem);
            else
                toast("You don't have anything equipped; gear can be inserted with gems once it is equipped");
            break;
        case IH::func_type::hero_upgrade: {
            const int hero = items.heroSteps().findHeroByGemId(m.base_id);
            // A hero that is unknown or has level 0 has no page to upgrade on, so the hero list
            // opens instead. Otherwise the hero window is opened first and the command then
            // switches its left panel.
            if (hero > 0 && items.heroSteps().heroLevel(hero) > 0) {
                windows.open(CmdName::Hero_View, hero);
                framework::Notifier::getInstance().dispatchCmd(
                    CmdName::CtrlRoleLeftPanel, std::vector<int>{model::HeroHelper::leftPanelType::heroUpgradeView});
            } else {
                windows.open(CmdName::Hero_List_View);
            }
            break;
        }
        case IH::func_type::eqm_on: {
            // The team level is tested before a hero is looked for, so the player hears of the
            // level first: a piece for level 30 with a team at 29 stops here.
            if (m.limit_lev > teamLev()) {
                toast(base::formatText("Your team level is not yet %d, keep fighting for it!", m.limit_lev));
                break;
            }
            const int hero = items.heroSteps().findFitHeroToEqmOn(*_item);
            if (hero > 0) {
                windows.open(CmdName::Hero_View, hero);
                windows.open(CmdName::EqmOnConfirmView, {.hero_id = hero, .location = m.item_type, .item = _item});
            } else {
                toast(base::formatText("Team %s has no active hero, can't equip",
                                       std::string(IH::getLimitStandName(m.limit_stand))));
            }
            break;
        }
        case IH::func_type::money_card:
            // A stack asks for the amount in the batch window; a single card has nothing to choose
            // and is sold at once.
            if (_item->quantity > 1)
                windows.open(CmdName::BatchUseItemView, _item);
            else
                items.sendSellItemReq(_item->id, 1);
            break;
        case IH::func_type::eqm_upgrade:
            windows.open(CmdName::ItemUpgradeView, model::ItemUpgradeParams{.item = _item});
            break;
        case IH::func_type::pet_levup:
        case IH::func_type::pet_upgrade:
            if (activate(model::ActivateCfg::Elf)) {
                windows.openByName("Pet_View");
                windows.openByName(m.func_type == IH::func_type::pet_levup ? "Pet_View_Levup" : "Pet_View_Upgrade");
            } else {
                toast("Raz not yet summoned");
            }
            break;
        case IH::func_type::gift_card: {
            const int kind = m.expire_type.value_or(IH::expire_type::forever);
            // The VIP limit comes first, then the team level, then the time; the first that fails
            // gives the one message shown. A missing VIP limit counts as 0 and lets everyone pass.
            if (m.limit_vip.value_or(0) > model::CharacterDataProxy::getInstance().getVipLev()) {
                toast("Your VIP level is too low to open this Pack");
            } else if (m.limit_lev > teamLev()) {
                toast(base::formatText("Team Level hasn't yet reached %d, keep levelling up!", m.limit_lev));
            } else if (kind == IH::expire_type::forever) {
                // Permanent packs go through the batch window when there are several and are
                // opened directly when there is one. Packs with a time limit go to the reward
                // panel, whatever their quantity, once their time has begun and not yet run out.
                if (_item->quantity > 1)
                    windows.open(CmdName::BatchUseItemView, _item);
                else
                    items.sendItemUseReq(1, _item->id, 1, 0);
            } else {
                const int state = _item->getLeftTime().second;
                if (state == model::Item::notStarted)
                    toast("Pack still unreleased");
                else if (state == model::Item::expired)
                    toast("Pack Expired");
                else
                    windows.openByName("Reward_MultGiftPanel", _item);
            }
            break;
        }
        case IH::func_type::mystery_refresh:
            if (activate(model::ActivateCfg::Mystery))
                windows.open(CmdName::Shop_View, {.area = std::string(model::BuyArea::Mystery)});
            else
                toast("Black Market not yet unlocked");
            break;
        default:
            break;
    }
}

void ItemInfoView::onSell() {
    if (!_item) return;
    if (win_type == 0)
        framework::WindowCtrl::getInstance().open(CmdName::BACKPACK_SELL_VIEW, _item);
    else  // the forge on its first tab
        framework::WindowCtrl::getInstance().open(
            CmdName::Eqm_Forge_View,
            {.item = _item, .item_type = _item->mode ? _item->mode->item_type : 0, .panel_type = 0});
}

// Looks up the hero the piece would suit and passes on that hero's position as the filter. Without
// such a hero, or without data on him, the tap has no effect.
void ItemInfoView::onGetBetter() {
    if (!_item || !_item->mode) return;
    const int hero = model::ItemManager::getInstance().heroSteps().findFitHeroToEqmOn(*_item);
    const model::HeroInfo* picked = hero > 0 ? model::HeroManager::getInstance().getHeroInfoByBaseId(hero) : nullptr;
    if (!picked) return;
    // Better gear for the stand of the hero who would wear it, which an unlimited piece does not name.
    framework::WindowCtrl::getInstance().open(
        CmdName::FindEqmView,
        {.find_type = IH::find_type::better_eqm, .eqm_type = _item->mode->item_type, .hero_pos = picked->pos});
}

// Does not test the level or quality again; it relies on decideGearButtons having switched the
// button off for pieces that do not qualify.
void ItemInfoView::onUpgrade() {
    if (_item)
        framework::WindowCtrl::getInstance().open(CmdName::ItemUpgradeView, model::ItemUpgradeParams{.item = _item});
}

}  // namespace screens
