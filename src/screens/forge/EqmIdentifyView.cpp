/*
 * Fills the appraisal panel for one item and sends its appraisal requests. setData stores the item
 * and its location, and changeExtInfo redraws every label, figure and button from that item, so
 * the other methods change the display by replacing _item and calling it again. A tap runs through
 * onIdentify's checks, perhaps a confirm box, and then send; the outcome comes back as a notifier
 * message carrying an item id. Those messages are heard only between open and close, and build has
 * to run before any of this because it looks up the widgets.
 */
#include "screens/forge/EqmIdentifyView.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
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
#include "model/role/CharacterManager.h"

namespace screens {
namespace {

// These words are spliced into the layout's widget names, so their order is the order of the lines
// on screen. The array has kMaxTimes entries; raising that constant without adding a word would
// leave a null name here.
constexpr std::array<const char*, EqmIdentifyView::kMaxTimes> kIdentifyLineNames{"one", "two", "three", "four", "five"};
constexpr engine::Size kIdentifyDigitCell{24, 31};

// Hangs a digit label that starts at 0 under the given layout widget, and returns it so that
// changeExtInfo can set its number later.
std::shared_ptr<engine::ui::DigitLabel> identifyFigure(engine::ui::Widget& place) {
    auto figure = engine::ui::DigitLabel::create("0", EqmIdentifyView::kDigits, kIdentifyDigitCell, U'0');
    place.addChildWidget(figure);
    return figure;
}

}  // namespace

EqmIdentifyView::EqmIdentifyView() = default;

// build runs before the tab is handed out, so a caller can go straight to setData, which writes to
// the labels that build finds.
std::shared_ptr<ForgeTabPanel> EqmIdentifyView::create() {
    auto tab = std::make_shared<EqmIdentifyView>();
    tab->build();
    return tab;
}

void EqmIdentifyView::build() {
    _layout = engine::ui::loadLayout(kLayout);
    addChildWidget(_layout);
    // Index 0 gives "attr_name_one_label" and "attr_value_one_label", index 4 the two widgets
    // named with "five".
    for (std::size_t i = 0; i < kIdentifyLineNames.size(); ++i) {
        _names[i] = _layout->get<engine::ui::Label>(base::formatText("attr_name_%s_label", kIdentifyLineNames[i]));
        _values[i] = _layout->get<engine::ui::Label>(base::formatText("attr_value_%s_label", kIdentifyLineNames[i]));
    }
    panel_reset = _layout->get<engine::ui::Widget>("panel_reset");
    btn_reset = _layout->get<engine::ui::Button>("btn_reset");
    panel_identify = _layout->get<engine::ui::Widget>("panel_identify");
    identify_btn = _layout->get<engine::ui::Button>("identify_btn");
    cost_label = _layout->get<engine::ui::Label>("cost_label");
    cost_caption = _layout->get<engine::ui::Widget>("cost_caption");
    cost_icon = _layout->get<engine::ui::Widget>("cost_icon");
    extra_label = _layout->get<engine::ui::Widget>("luck_caption");
    time_label = _layout->get<engine::ui::Label>("time_label");
    title_label = _layout->get<engine::ui::Label>("title_label");
    lab_tips = _layout->get<engine::ui::Label>("lab_tips");
    lab_empty = _layout->get<engine::ui::Label>("lab_empty");
    _luck = identifyFigure(*_layout->get<engine::ui::Widget>("p_luck"));
    _stars = identifyFigure(*_layout->get<engine::ui::Widget>("p_stars"));
    identify_btn->onTap(this, &EqmIdentifyView::onIdentify);
    btn_reset->onTap(this, &EqmIdentifyView::onReset);
    _guide.answer("identity_btnidentity", identify_btn);
    _guide.answer("identity_exit", _layout);
}

// The location is kept beside the item because the request in send needs both. The redraw comes
// last, once the new item is in place.
void EqmIdentifyView::setData(std::shared_ptr<const model::Item> item, int loc) {
    _item = std::move(item);
    location = loc;
    changeExtInfo();
}

void EqmIdentifyView::open() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::IdentifySuccess, framework::Notifier::Stays<int>{this, &EqmIdentifyView::onSuccess});
    bus.regist(CmdName::IdentifyResesSuc, framework::Notifier::Stays<int>{this, &EqmIdentifyView::onResetSuccess});
    model::guide::finishStep("click_btnidentity", {10617});
    _guide.showLazy();
}

// Each remove repeats the key and handler given in open; a message added there needs its
// counterpart here. The success animation is disposed too, as it may still be playing when the tab
// closes.
void EqmIdentifyView::close() {
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::IdentifySuccess, framework::Notifier::Stays<int>{this, &EqmIdentifyView::onSuccess});
    bus.remove(CmdName::IdentifyResesSuc, framework::Notifier::Stays<int>{this, &EqmIdentifyView::onResetSuccess});
    success_animation.dispose();
}

void EqmIdentifyView::changeExtInfo() {
    // Without an item or its mode nothing is redrawn, and the widgets keep what they showed
    // before.
    if (!_item || !_item->mode) return;
    auto& items = model::ItemManager::getInstance();
    const auto& lines = _item->identify_attrs;
    for (std::size_t i = 0; i < _names.size(); ++i) {
        // The list of lines may be unset or shorter than the five label pairs. Pairs beyond its
        // end are hidden, so no text of an earlier piece stays: with two lines, indexes 2 to 4
        // disappear.
        const bool has = lines && i < lines->size();
        _names[i]->setVisible(has);
        _values[i]->setVisible(has);
        if (!has) continue;
        const auto& line = (*lines)[i];
        _names[i]->setText(std::string(model::AttrHelper::getAttrNameByFlag(line.flag)));
        _values[i]->setText(base::formatText("+%d (%d ☆)", line.value, line.stars));
    }
    // Gear and outfits have separate reset checks, and a value from either one is enough to offer
    // the reset.
    const bool canReset =
        items.isCanResetIdentify(*_item).has_value() || items.isCanFashionResetIdentify(*_item).has_value();
    panel_reset->setVisible(canReset);
    btn_reset->setTouchEnabled(canReset);

    const bool purple = model::ItemManager::canIdentify(*_item);
    // An appraisable piece with no lines yet says so in its empty well; below Purple the heading says why.
    lab_empty->setVisible(purple && (!lines || lines->empty()));
    // This sets all the widgets both ways on each redraw, and must come before the cost branches
    // below: those only hide some of them again, so a piece with appraisals left gets back what a
    // used-up piece had hidden.
    for (const auto& widget : {std::static_pointer_cast<engine::ui::Widget>(time_label),
                               std::static_pointer_cast<engine::ui::Widget>(cost_label), cost_caption, cost_icon,
                               extra_label, std::static_pointer_cast<engine::ui::Widget>(identify_btn)})
        widget->setVisible(purple);
    if (!purple) {
        title_label->setText("Purple gear and above can be appraised");
        lab_tips->setVisible(false);
        // The figures belong to the piece shown: below Purple there is no luck to show.
        _luck->setString("0");
        _stars->setString("0");
        return;
    }
    title_label->setText("Appraise Stats");
    time_label->setText(base::formatText("%d/5", kMaxTimes - _item->identify_left_num));
    lab_tips->setVisible(false);
    // The number of the coming appraisal, counted from 1. With 5 left the label reads "0/5" and
    // next is 1; with 2 left it reads "3/5" and next is 4. With none left next would be 6, but the
    // first branch below is taken and no price is looked up.
    const int next = kMaxTimes - _item->identify_left_num + 1;
    if (_item->identify_left_num <= 0) {
        cost_label->setVisible(false);
        cost_caption->setVisible(false);
        cost_icon->setVisible(false);
        // Only the price widgets give way to the hint. The button stays visible, and onIdentify
        // answers a tap on it with a toast.
        lab_tips->setVisible(true);
    } else if (const auto row = items.getIdentifyCostByTime(next); row && row->cost_diamond == 0) {
        // The free text needs a price row that says 0. If there is no row at all, the branch below
        // shows a plain 0 with the icon.
        cost_label->setText("First appraisal for free");
        cost_icon->setVisible(false);
    } else {
        cost_label->setText(std::to_string(row ? row->cost_diamond : 0));
    }
    _luck->setString(std::to_string(_item->identify_lucky));
    // The star figure is looked up from the luck together with the piece's level limit and type,
    // so equal luck can give different figures on different pieces. No match shows 0.
    const auto luck =
        items.getEqmIdentifyLuckyInfo(_item->identify_lucky, _item->mode->limit_lev, _item->mode->item_type);
    _stars->setString(std::to_string(luck ? luck->min_stars : 0));
}

// Checks run from the feature gate through quality and appraisals left to the price, and the first
// that fails ends the tap. Nothing is changed locally here; the piece is redrawn only when
// onSuccess hears of the result.
void EqmIdentifyView::onIdentify() {
    if (!model::ActivateDataProxy::getInstance().isCanOpen(model::ActivateCfg::Authenticate)) return;
    if (!_item || !_item->mode) return;
    auto& windows = framework::WindowCtrl::getInstance();
    if (!model::ItemManager::canIdentify(*_item)) {
        windows.open(CmdName::Comm_MsgBox, {.txt = "Sorry, but only gear of purple quality or above can be appraised"});
        return;
    }
    if (_item->identify_left_num <= 0) {
        framework::ToastSink::getInstance().show("Gear has already been appraised 5 times");
        return;
    }
    // The same count as next in changeExtInfo: with 2 appraisals left, 6 - 2 asks for the price of
    // the fourth. The two must stay in step, or the price shown and the price confirmed would
    // differ.
    const auto row = model::ItemManager::getInstance().getIdentifyCostByTime(6 - _item->identify_left_num);
    const int price = row ? row->cost_diamond : 0;
    // Only a price above 0 needs the diamond check and the confirm box. A free appraisal, or one
    // without a price row, goes straight to send.
    if (price > 0) {
        if (model::CharacterManager::getInstance().getAssetData().getDiamond() < price) {
            framework::ToastSink::getInstance().show("Insufficient diamonds");
            return;
        }
        windows.open(CmdName::Comm_MsgBox,
                     {.txt = base::formatText("Are you sure you want to spend %d diamonds to appraise?", price),
                      .okFunc = {this, &EqmIdentifyView::send}});
        return;
    }
    send();
}

// Also runs as the confirm box's OK callback, later than onIdentify's own checks, so it tests the
// item again.
void EqmIdentifyView::send() {
    if (!_item) return;
    model::ItemManager::getInstance().sendIdentifyReq(_item->hero_id, location, _item->id);
}

void EqmIdentifyView::onReset() {
    framework::WindowCtrl::getInstance().open(CmdName::EqmIdentifyResetPanel, {.item_data = _item});
}

// The message carries only an id, so results for other pieces are dropped. The item is then
// fetched anew, because the redraw reads its lines, luck and appraisals left; if the fetch finds
// nothing, the old item stays.
void EqmIdentifyView::onSuccess(const int& itemId) {
    if (!_item || itemId != _item->id) return;
    success_animation.play(*this, engine::Vec2{kIconX, kIconY});
    if (auto fresh = model::ItemManager::getInstance().getEquipInfoById(itemId)) _item = fresh;
    changeExtInfo();
    model::guide::finishStep("click_identity_btnidentity", {10618});
}

// Same id check and fetch as onSuccess, but with no animation and no guide step.
void EqmIdentifyView::onResetSuccess(const int& itemId) {
    if (!_item || itemId != _item->id) return;
    if (auto fresh = model::ItemManager::getInstance().getEquipInfoById(itemId)) _item = fresh;
    changeExtInfo();
}

}  // namespace screens
