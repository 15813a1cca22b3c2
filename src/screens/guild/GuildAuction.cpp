/*
 * Fills the rows of the auction, own-bid and record lists and runs the box in which a bid is
 * typed. The two auction row types share fillCommon and hold a pointer to their record; a tap
 * passes that pointer on to the box with a type number, 1 for a first bid and 2 for a raise. The
 * box works out the smallest amount it accepts, checks the typed text and sends the matching
 * request. The auction update message makes the box redraw, which works that amount out anew.
 */
#include "screens/guild/GuildAuction.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/battle/MonsterManager.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "screens/guild/GuildTemplates.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

constexpr char kPanelLayout[] = "ui/organiz/member/dialog/GuildAuctionPanel.ExportJson";
// How long an auction item is up: the rules speak of a day, the sale closes after twelve hours.
constexpr std::int64_t kAuctionSeconds = 43200;
// The space between an item's name and its count on a row.
constexpr float kCountGap = 8;

// Gives an empty string for an id that the item data lacks, so labels end up blank and no caller
// has to test for null.
std::string itemName(int baseId) {
    const auto* item = model::ItemManager::getInstance().getItemModelByBaseId(baseId);
    return item != nullptr ? item->name : std::string();
}

// The item's picture, over the row's own widgets; pressing it shows the item's tooltip until the touch ends.
std::shared_ptr<widgets::ItemIcon> iconIn(engine::ui::Widget& place, bool tooltip) {
    auto icon = widgets::ItemIcon::create();
    icon->setPosition(place.contentSize().width / 2, place.contentSize().height / 2);
    place.addChildWidget(icon);
    if (tooltip) {
        icon->setTouchEnabled(true);
        // The listener reads the tag at the moment of the press, not when it is added. A pooled
        // row can therefore change its item through showItem without a new listener.
        icon->addTouchEventListener({*icon, "tip", [](engine::ui::Widget& widget, engine::ui::TouchEventType type) {
                                         if (type == engine::ui::TouchEventType::Began)
                                             widgets::ItemInfoPanel::show(widget.tag());
                                         else if (type == engine::ui::TouchEventType::Ended ||
                                                  type == engine::ui::TouchEventType::Cancelled)
                                             widgets::ItemInfoPanel::hide();
                                     }});
    }
    return icon;
}

// The tag carries the item id to the tooltip listener, so it has to change together with the
// picture. The icon's own number is fixed at 1; the rows and the box write the real amount in
// lab_num.
void showItem(widgets::ItemIcon& icon, int baseId) {
    icon.setBaseId(baseId);
    icon.setItemNum(1);
    icon.setTag(baseId);
}

// Null when the monster data has no such boss; both callers test for it.
const model::MonsterInfo* bossInfo(int bossId) {
    return model::MonsterManager::getInstance().getBaseInfo(bossId);
}

}  // namespace

std::string auctionTimeLeft(const model::GuildAuctionVo& item) {
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    // An item put up at 1000 and looked at when the server clock says 40000 has been up for 39000
    // seconds, which leaves 4200. From 44200 on the difference is zero or negative, and the max
    // holds the text at zero.
    return framework::Helper::sec2TimeStr(std::max<std::int64_t>(0, kAuctionSeconds - (now - item.time)));
}

std::string auctionBidders(int people) {
    // Counts of 0, 1 and 2 give the same text, so the exact number shows only from 3 on, as
    // "3People".
    return people < 3 ? std::string("Less than 3") : std::to_string(people) + "People";
}

// --- the auction item rows ---

void GuildAuctionItem::init(const engine::ui::Widget& rowTemplate) {
    build(rowTemplate);
    _icon = iconIn(*_content->get<engine::ui::Widget>("p_icon"), true);
    lab_time = _content->get<engine::ui::Label>("lab_time");
    lab_name = _content->get<engine::ui::Label>("lab_name");
    lab_production = _content->get<engine::ui::Label>("lab_production");
    lab_num = _content->get<engine::ui::Label>("lab_num");
    lab_people = _content->get<engine::ui::Label>("lab_people");
    panel_status = _content->get<engine::ui::Widget>("panel_status");
    img_bg = _content->get<engine::ui::ImageView>("img_bg");
    btn_ok = _content->get<engine::ui::Button>("btn_ok");
    // This label is optional in the template, hence find and not get. It stays null where the
    // template lacks it, so each use has to test it first.
    if (auto tips = _content->find<engine::ui::Label>("lab_tips")) lab_tips = tips;
    // onOk is virtual: the same tap handler opens a first bid on this type and a raise on
    // GuildMyAuctionItem.
    btn_ok->onTap({*this, "bid", [this] { onOk(); }});
}

std::shared_ptr<GuildAuctionItem> GuildAuctionItem::create() {
    auto row = std::make_shared<GuildAuctionItem>();
    row->init(*GuildTemplates::getInstance().getWidgetAuctionItem());
    return row;
}

// The row keeps the address of the record, not a copy. The record must stay in place for as long
// as the row may be updated or tapped.
void GuildAuctionItem::setData(model::GuildAuctionVo& item, int /*extra*/) {
    _record = &item;
    update();
}

// On success the button is left untouched, while the unknown-boss path hides it. Since a pooled
// row may have come through that path with its last record, the calling update has to set the
// button's visibility and touch again.
bool GuildAuctionItem::fillCommon() {
    showItem(*_icon, _record->base_id);
    lab_time->setText(auctionTimeLeft(*_record));
    const auto* boss = bossInfo(_record->boss_id);
    if (boss == nullptr) {
        // A boss that the monster data lacks: only the picture and the time, nothing left of the last record.
        lab_name->setText({});
        lab_production->setText({});
        lab_num->setText({});
        lab_people->setText({});
        btn_ok->setVisible(false);
        btn_ok->setTouchEnabled(false);
        return false;
    }
    lab_name->setText(itemName(_record->base_id));
    lab_production->setText(boss->name);
    lab_num->setText("x" + std::to_string(_record->num));
    // The count follows the name, however long the name is.
    lab_num->setPositionX(lab_name->position().x + lab_name->contentSize().width + kCountGap);
    lab_people->setText(auctionBidders(_record->people));
    return true;
}

void GuildAuctionItem::update() {
    if (_record == nullptr) return;
    if (!fillCommon()) {
        if (lab_tips) lab_tips->setVisible(false);
        return;
    }
    // Forbid swaps the status panel and the button for the tip line; the other states do the
    // reverse. Setting both sides each time clears what the row's last record left behind.
    const int status = _record->status;
    const bool forbid = status == model::AuctionStatus::Forbid;
    panel_status->setVisible(!forbid);
    if (lab_tips) lab_tips->setVisible(forbid);
    btn_ok->setVisible(!forbid);
    btn_ok->setTouchEnabled(!forbid);
    img_bg->loadTexture(status == model::AuctionStatus::Normal ? "btn_down_7.png" : "btn_up_7.png");
    // Forbid needs no title, because the button is hidden then.
    if (status == model::AuctionStatus::Normal) btn_ok->setTitleText("Auction");
    if (status == model::AuctionStatus::HadBeen) btn_ok->setTitleText("Auctioned");
}

void GuildAuctionItem::onOk() {
    if (_record == nullptr) return;
    // A bid already made is answered here without opening the box. Raising it goes through the
    // player's own-bids row instead, which opens the box with type 2.
    if (_record->status == model::AuctionStatus::HadBeen) {
        framework::Alert::show("You have already bid");
        return;
    }
    // The box receives the row's own record pointer, so it later sees changes made to that record
    // in place.
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_AuctionPanel, {.type = 1, .auctionVo = _record},
                                              false);
}

// --- the player's bids ---

std::shared_ptr<GuildMyAuctionItem> GuildMyAuctionItem::create() {
    auto row = std::make_shared<GuildMyAuctionItem>();
    // init has to come first: it builds _content, in which the three extra widgets are then looked
    // up, and connects the button.
    row->init(*GuildTemplates::getInstance().getWidgetMyAuctionItem());
    row->lab_mine = row->_content->get<engine::ui::Label>("lab_mine");
    row->lab_max = row->_content->get<engine::ui::Label>("lab_max");
    row->panel_view = row->_content->get<engine::ui::Widget>("panel_view");
    return row;
}

// Replaces the base update altogether and shares only fillCommon with it, so the auction status
// plays no part here. What counts is the player's bid against the top price: 50 against 80 is
// outbid, shown in red with the raise button; 80 against 80 still leads, shown in yellow without
// it.
void GuildMyAuctionItem::update() {
    if (_record == nullptr) return;
    if (!fillCommon()) {
        lab_mine->setText({});
        panel_view->setVisible(false);
        return;
    }
    lab_mine->setText(std::to_string(_record->cost));
    const bool outbid = _record->cost < _record->top_price;
    panel_view->setVisible(outbid);
    btn_ok->setVisible(outbid);
    btn_ok->setTouchEnabled(outbid);
    lab_mine->setTextColor(outbid ? model::ItemHelper::colors::red : model::ItemHelper::colors::yellow);
    if (outbid) lab_max->setText(std::to_string(_record->top_price));
}

void GuildMyAuctionItem::onOk() {
    // The visibility of panel_view doubles as the outbid state set by update, so a bid that leads
    // cannot open the raise box.
    if (_record == nullptr || !panel_view->isVisible()) return;
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_AuctionPanel, {.type = 2, .auctionVo = _record},
                                              false);
}

// --- the records ---

std::shared_ptr<GuildRecordItem> GuildRecordItem::create(const model::GuildRecordVo& record) {
    // The values are written into the labels at once and no pointer to the record is kept, so the
    // row does not depend on the record afterwards.
    auto row = std::make_shared<GuildRecordItem>();
    row->build(*GuildTemplates::getInstance().getWidgetRecordItem());
    auto& content = *row->_content;
    auto icon = iconIn(*content.get<engine::ui::Widget>("p_icon"), true);
    showItem(*icon, record.base_id);
    content.get<engine::ui::Label>("lab_name")->setText(itemName(record.base_id));
    content.get<engine::ui::Label>("lab_num")->setText("x" + std::to_string(record.num));
    // The boss's name where the monster data knows it; left empty otherwise.
    const auto* boss = bossInfo(record.boss_id);
    content.get<engine::ui::Label>("lab_production")->setText(boss != nullptr ? boss->name : std::string());
    // For a cost of 500 the player's own purchase reads "500", and that of another member "500
    // contribution".
    content.get<engine::ui::Label>("lab_cost")
        ->setText(record.isCurPlayer ? std::to_string(record.cost) : base::formatText("%d contribution", record.cost));
    content.get<engine::ui::Label>("lab_accout")->setText(record.playerName);
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    content.get<engine::ui::Label>("lab_time")->setText(framework::Helper::getChCoutStrTime(now - record.time, 3600));
    return row;
}

std::shared_ptr<GuildRecordTitleItem> GuildRecordTitleItem::create(const std::string& title) {
    auto row = std::make_shared<GuildRecordTitleItem>();
    row->build(*GuildTemplates::getInstance().getWidgetRecordTitleItem());
    row->_content->get<engine::ui::Label>("lab_title")->setText(title);
    return row;
}

// --- the bid box ---

void GuildAuctionPanel::init() {
    _layout = engine::ui::loadLayout(kPanelLayout);
    createUiLayer().addWidget(_layout);
    const auto closeNow = [this] { addCloseAnim(); };
    _layout->get<engine::ui::Button>("btn_cancel")->onTap({*this, "cancel", closeNow});
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", closeNow});
    _layout->get<engine::ui::Button>("btn_ok")->onTap(this, &GuildAuctionPanel::onOk);
    lab_cost_title = _layout->get<engine::ui::Label>("lab_cost_title");
    lab_left = _layout->get<engine::ui::Label>("lab_left");
    lab_tips = _layout->get<engine::ui::Label>("lab_tips");
    lab_me_auction = _layout->get<engine::ui::Label>("lab_me_auction");
    panel_myauction = _layout->get<engine::ui::Widget>("panel_myauction");
    // No tooltip here: the icon in the box takes no touch listener.
    _icon = iconIn(*_layout->get<engine::ui::Widget>("p_icon"), false);
    auto place = _layout->get<engine::ui::Widget>("p_input");
    _box = engine::ui::EditBox::create();
    _box->setName("input_price");
    _box->setContentSize(place->contentSize());
    _box->setAnchorPoint({0, 0});
    _box->setPosition(0, 0);
    _box->setMaxLength(12);
    _box->setPlaceholder("Enter a number");
    engine::ui::TextLook look;
    look.size = 28;
    _box->setLook(look);
    _box->setBackgroundImage("ui/login/resource/img/img_empty.png");
    // Digits only.
    _box->addEventListener({*this, "digits", [this](engine::ui::TextField&, engine::ui::TextFieldEvent event) {
                                // Runs after text was inserted and strips it down to digits, so
                                // "1a2" becomes "12". The text is set again only if something was
                                // removed, which leaves a clean entry alone.
                                if (event != engine::ui::TextFieldEvent::InsertText) return;
                                std::string digits;
                                for (const char c : _box->text())
                                    if (c >= '0' && c <= '9') digits += c;
                                if (digits != _box->text()) _box->setText(digits);
                            }});
    place->addChildWidget(_box);
    // An auction update while the box is open refreshes the time left and the smallest amount.
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_AUCTION_INFO,
                                              {this, &GuildAuctionPanel::update});
    // The window is to be destroyed when it closes, so it keeps no state for a later opening.
    is_dispose = true;
}

// The input box does not take the window's priority as it is: it gets the number one below, for
// example 9 for a window at 10.
void GuildAuctionPanel::extTouchPriority(int priority) {
    _box->setTouchPriority(priority - 1);
}

void GuildAuctionPanel::open() {
    const auto params = paramsOr<model::GuildAuctionParams>();
    _item = params.auctionVo;
    // Whatever is not 2 counts as 1, a first bid, so update and onOk have just two cases to tell
    // apart.
    _type = params.type == 2 ? 2 : 1;
    // Without a record nothing is filled and the opening animation is not started; update and onOk
    // have the same guard.
    if (_item == nullptr) return;
    _layout->get<engine::ui::Label>("lab_donate")
        ->setText(std::to_string(model::CharacterManager::getInstance().getAssetData().getDonate()));
    _layout->get<engine::ui::Label>("lab_name")->setText(itemName(_item->base_id));
    _layout->get<engine::ui::Label>("lab_num")->setText("x" + std::to_string(_item->num));
    _layout->get<engine::ui::Label>("lab_people")->setText(auctionBidders(_item->people));
    showItem(*_icon, _item->base_id);
    update();
    addOpenAnim();
}

// Serves both the opening and the update message, so it sets everything that depends on the type
// or on the prices, and no more.
void GuildAuctionPanel::update() {
    if (_item == nullptr) return;
    lab_left->setText(auctionTimeLeft(*_item));
    if (_type == 1) {
        lab_cost_title->setText("Price: ");
        panel_myauction->setVisible(false);
        // A first bid is a whole price and has to pass the top one: with a top price of 100 the
        // smallest is 101.
        _minimum = _item->top_price + 1;
        lab_tips->setText(base::formatText("Gear's min. selling price:  %d", _item->top_price));
    } else {
        lab_me_auction->setText(std::to_string(_item->cost));
        lab_cost_title->setText("Price： ");
        panel_myauction->setVisible(true);
        // A raise is the amount added to the player's earlier bid. With a top price of 100 and 60
        // already bid, the smallest raise is 41, because 60 + 41 = 101.
        _minimum = _item->top_price - _item->cost + 1;
        lab_tips->setText(base::formatText("Gear's min. selling price:  %d", _minimum));
    }
    // Each redraw puts the smallest amount into the box and replaces what the player had typed, so
    // the entry does not stay below a price that has gone up.
    _box->setText(std::to_string(_minimum));
}

// The checks run in a fixed order, and each one ends with its own message: empty text,
// contribution below the smallest amount, a number too large, a number too small. A request goes
// out only after the last of them.
void GuildAuctionPanel::onOk() {
    if (_item == nullptr) return;
    const std::string typed = _box->text();
    if (typed.empty()) {
        framework::Alert::show("Enter your bid");
        return;
    }
    if (model::CharacterManager::getInstance().getAssetData().getDonate() < _minimum) {
        framework::Alert::show("Not Enough Contribution");
        return;
    }
    // Twelve digits can pass what a bid's price holds: such an amount is refused here, never sent cut short.
    const long long amount = std::strtoll(typed.c_str(), nullptr, 10);
    // The limit is 2147483647. Checking it here is what makes the casts to int further down exact.
    if (amount > std::numeric_limits<std::int32_t>::max()) {
        framework::Alert::show("That bid is too large");
        return;
    }
    if (amount < _minimum) {
        framework::Alert::show(base::formatText("Bids must be over %d", _minimum));
        return;
    }
    auto& net = model::GuildNetTask::getInstance();
    // The number means different things in the two requests: the full price in the first, only the
    // added part in the second. Swapping them would bid the wrong sum.
    if (_type == 1)
        net.requestPushAuction(_item->id, static_cast<int>(amount));
    else
        net.requestAppendAuction(_item->id, static_cast<int>(amount));
}

void GuildAuctionPanel::dispose() {
    // Pairs with the registration in init.
    framework::Notifier::getInstance().removeByName(OrganizEvent::MSG_UPDATE_AUCTION_INFO);
}

}  // namespace screens
