/*
 * Runs the purchase panel for one shop item, from showing it to sending the buy request. open
 * unpacks the given record into the price, currency, limit and ids, then fills the labels, the
 * icon and the description. The plus, minus and max buttons all change the amount through
 * setQuantity, which rewrites the number and cost and colours the cost by the balance. The labels
 * also carry state: colourCost and onPay read the cost back from lab_cost, and onPay takes the
 * currency from the tag of img_unit, so these must be set first.
 */
#include "screens/shop/ShopGoodsInfo.h"

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/HelperText.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "model/core/AttrHelper.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/RoleKeys.h"
#include "model/shop/MoneyType.h"
#include "model/shop/ShopKeys.h"
#include "model/shop/ShopNetTask.h"
#include "screens/shop/ShopNormalGoods.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

constexpr char kGoodsInfoLayout[] = "ui/shop/dialog/GoodsInfo.ExportJson";
constexpr engine::Color3 kGoodsShortColor{255, 0, 0};
constexpr engine::Color3 kGoodsCostColor{251, 241, 160};
// A press held for about a second waits 500 ms, then steps every 100 ms, which makes some five
// steps, and the release adds one more.
constexpr int kHoldStartMs = 500;
constexpr int kHoldStepMs = 100;
// Plus and minus share these two tokens, so stopHold ends a running hold whichever button began
// it.
constexpr char kHoldStart[] = "shop_hold_start";
constexpr char kHoldStep[] = "shop_hold_step";
constexpr int kDescWrap = 13;
constexpr int kDescUnits = 264;
constexpr float kGiftTextWidth = 290;

// What a shortage of each currency says.
const char* shortageText(int currency) {
    // onPay skips the balance check for MoneyType::None, so that value does not reach this switch.
    // A currency without a case gets an empty text.
    switch (currency) {
        case model::MoneyType::Coin:
            return "Insufficient gold";
        case model::MoneyType::Diamond:
            return "Insufficient diamonds";
        case model::MoneyType::Tower:
            return "Wait, your Inferno Tower score is way too low!";
        case model::MoneyType::Glory:
            return "Insufficient Sky Altar Scores";
        case model::MoneyType::Arena:
            return "Huh... It seems you lack Arena Merits";
        default:
            return "";
    }
}

}  // namespace

std::shared_ptr<framework::WindowBase> ShopGoodsInfo::create() {
    return std::make_shared<ShopGoodsInfo>();
}

void ShopGoodsInfo::init() {
    framework::ComResMgr::getInstance().loadResByName("ui/shop/shop.plist", "ui/shop/shop.pvr.ccz");
    _layout = engine::ui::loadLayout(kGoodsInfoLayout);
    createUiLayer().addWidget(_layout);
    lab_num = _layout->get<engine::ui::Label>("lab_num");
    lab_cost = _layout->get<engine::ui::Label>("lab_cost");
    _icon = widgets::ItemIcon::create();
    // The icon is drawn about its position: the middle of its 90 by 90 slot.
    _icon->setPosition(widgets::ItemIcon::half_width, widgets::ItemIcon::half_height);
    _layout->get<engine::ui::Widget>("p_icon")->addChildWidget(_icon);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    _layout->get<engine::ui::Button>("btn_add")->addTouchEventListener(
        {*this, "add", [this](engine::ui::Widget&, engine::ui::TouchEventType type) { onStepTouch(1, type); }});
    _layout->get<engine::ui::Button>("btn_min")->addTouchEventListener(
        {*this, "min", [this](engine::ui::Widget&, engine::ui::TouchEventType type) { onStepTouch(-1, type); }});
    _layout->get<engine::ui::Button>("btn_max")->onTap(this, &ShopGoodsInfo::onMax);
    _layout->get<engine::ui::Button>("btn_pay")->onTap(this, &ShopGoodsInfo::onPay);
    // The balance can change while the panel is up, so the cost is coloured again on each asset
    // update and not just when the amount changes.
    framework::Notifier::getInstance().regist(CmdName::RSP_UPDATE_ROLE_ASSET, {this, &ShopGoodsInfo::colourCost});
}

void ShopGoodsInfo::open() {
    const auto params = paramsOr<model::ShopGoodsInfoParams>();
    _area = params.area;
    // The window can be opened again for another item, so the column and the step panel are reset
    // before the Mystery branch below sets its own values.
    _column = 0;
    auto* step = _layout->get<engine::ui::Widget>("panel_step").get();
    step->setEnabled(true);
    int bid = 0;
    int count = 1;
    int personLimit = 0;
    // The lambda is compiled for every type the variant can hold, so a new record type must have
    // all six of these fields.
    std::visit(
        [&](const auto& record) {
            _goodsId = record.id;
            bid = record.bid;
            _currency = record.currency;
            _price = record.price;
            count = record.buyNum;
            personLimit = record.personLimit;
        },
        params.vo);
    if (_area == model::BuyArea::Mystery) {
        if (const auto* listing = std::get_if<model::NormalItemVo>(&params.vo)) {
            // A Mystery listing is bought by its good_id, and its own id travels as the column.
            // This replaces the _goodsId set by the visit, so it has to follow it.
            _goodsId = listing->good_id;
            _column = listing->id;
        }
        step->setEnabled(false);
    }
    // A limit of zero or less means no personal limit. The result is the upper bound for both step
    // and onMax.
    _max = personLimit > 0 ? personLimit : kNoLimitMax;
    auto unit = _layout->get<engine::ui::ImageView>("img_unit");
    unit->loadTexture(currencyImage(_currency));
    unit->setTag(_currency);
    _quantity = 1;
    lab_cost->setText(std::to_string(_price));
    // The label shows the record's buyNum while _quantity starts at 1. A Mystery purchase later
    // sends this label's number.
    lab_num->setText(std::to_string(count));
    const auto* model = model::ItemManager::getInstance().getItemModelByBaseId(bid);
    _layout->get<engine::ui::Label>("lab_title")->setText(model ? model->name : std::string());
    _icon->setBaseId(bid);
    _icon->setItemNum(1);
    showDescription(bid);
    colourCost();
    addOpenAnim();
}

void ShopGoodsInfo::showDescription(int baseId) {
    auto& items = model::ItemManager::getInstance();
    const auto* model = items.getItemModelByBaseId(baseId);
    auto normal = _layout->get<engine::ui::Widget>("panel_normal");
    auto gift = _layout->get<engine::ui::Widget>("panel_gift");
    auto eqm = _layout->get<engine::ui::Widget>("panel_eqm");
    // All three panels are hidden first, so the one used for an earlier item does not stay up. An
    // item without a model leaves them all hidden.
    for (auto* panel : {normal.get(), gift.get(), eqm.get()})
        panel->setVisible(false);
    if (model == nullptr) return;
    if (model->item_type == model::ItemHelper::itemType::gift) {
        gift->setVisible(true);
        auto view = gift->get<engine::ui::ScrollView>("scroll_view");
        auto desc = view->get<engine::ui::Label>("lab_desc");
        auto contents = view->get<engine::ui::Label>("lab_desc2");
        desc->setTextAreaSize({kGiftTextWidth, 0});
        desc->setText(framework::Helper::insertnl(model->desc, kDescWrap, kDescUnits));
        // The pack's contents take as many lines as it holds items, as the description does.
        contents->setTextAreaSize({kGiftTextWidth, 0});
        contents->setText(items.giftRelationListStr(baseId));
        // The heights are valid only after the width and text are set. With a view 200 high, a
        // description of 120 and contents of 150, the inner height is 270: the description hangs
        // from 270 and the contents from 150, down to 0. If both are short, the height stays 200
        // and the text still starts at the top.
        const float descHeight = desc->contentSize().height;
        const float contentsHeight = contents->contentSize().height;
        const float height = std::max(view->contentSize().height, descHeight + contentsHeight);
        view->setInnerContainerSize({kGiftTextWidth, height});
        desc->setAnchorPoint({0, 1});
        desc->setPosition(0, height);
        contents->setAnchorPoint({0, 1});
        contents->setPosition(0, height - descHeight);
    } else if (!model::ItemManager::isEqm(model->item_type)) {
        normal->setVisible(true);
        normal->get<engine::ui::Label>("lab_desc")->setText(model->desc);
    } else {
        eqm->setVisible(true);
        eqm->get<engine::ui::Label>("lab_team")->setText(std::to_string(model->limit_lev));
        eqm->get<engine::ui::Label>("lab_type")->setText(std::string(model::ItemHelper::getTypeName(model->item_type)));
        const auto flag = model::ItemHelper::getAttrFlagByLocation(model->item_type);
        if (flag) {
            eqm->get<engine::ui::Label>("lab_append")
                ->setText(std::string(model::AttrHelper::getAttrNameByFlag(*flag)));
            const auto values = items.getEqmBaseAttrAddQuality(baseId);
            const auto found = values.find(*flag);
            // An attribute missing from the table shows as 0, and a fraction is cut, not rounded:
            // 12.9 shows as 12.
            eqm->get<engine::ui::Label>("lab_appendv")
                ->setText(found == values.end() ? "0" : std::to_string(static_cast<int>(found->second)));
        }
    }
}

void ShopGoodsInfo::colourCost() {
    const std::int64_t shown = std::strtoll(lab_cost->text().c_str(), nullptr, 10);
    const std::int64_t balance = currencyBalance(_currency);
    // A balance equal to the cost is enough: for a cost of 200, 199 turns the label red and 200
    // does not.
    lab_cost->setTextColor(balance < shown ? kGoodsShortColor : kGoodsCostColor);
}

// There is no range check here; step and onMax keep the amount between 1 and _max. colourCost
// comes last because it reads the cost text just written.
void ShopGoodsInfo::setQuantity(int quantity) {
    _quantity = quantity;
    lab_num->setText(std::to_string(_quantity));
    lab_cost->setText(std::to_string(cost()));
    colourCost();
}

void ShopGoodsInfo::step(int by) {
    // Only the sign of by counts, and the amount moves by one. At either bound the call does
    // nothing, so a held button can keep firing.
    if (by > 0 && _quantity < _max) setQuantity(_quantity + 1);
    if (by < 0 && _quantity > 1) setQuantity(_quantity - 1);
}

void ShopGoodsInfo::stopHold() {
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimerWithToken(kHoldStart);
    timers.removeTimerWithToken(kHoldStep);
}

void ShopGoodsInfo::onStepTouch(int by, engine::ui::TouchEventType type) {
    auto& timers = framework::TimerManager::getInstance();
    switch (type) {
        case engine::ui::TouchEventType::Began:
            // Any hold still running is ended before the new direction is stored, since the
            // repeating timer reads _holdBy at each tick.
            stopHold();
            _holdBy = by;
            // This timer fires once and starts the repeating one, so a short tap never reaches the
            // repeats.
            timers.addTimer(kHoldStartMs,
                            {*this, "hold",
                             [this] {
                                 framework::TimerManager::getInstance().addTimer(
                                     kHoldStepMs, {*this, "holdStep", [this] { step(_holdBy); }}, true, kHoldStep);
                             }},
                            false, kHoldStart);
            break;
        case engine::ui::TouchEventType::Ended:
            // The timers stop before the last step. A short tap gets its single step here, while a
            // cancelled touch gets none.
            stopHold();
            step(by);
            break;
        case engine::ui::TouchEventType::Cancelled:
            stopHold();
            break;
        case engine::ui::TouchEventType::Moved:
            break;
    }
}

void ShopGoodsInfo::onMax() {
    const std::int64_t balance = currencyBalance(_currency);
    // With a balance of 1000, a price of 300 and a limit of 5, this gives 3; at a price of 100 the
    // limit holds it to 5. The minimum is taken in 64 bits before the cast, so a huge balance
    // cannot overflow the int, and a price of zero skips the division.
    int most = _price > 0 ? static_cast<int>(std::min<std::int64_t>(balance / _price, _max)) : _max;
    // A balance below one price gives 0, which is raised to 1, so the panel then shows one item
    // with its cost in red. std::clamp needs _max to be at least 1.
    most = std::clamp(most, 1, _max);
    setQuantity(most);
}

void ShopGoodsInfo::onPay() {
    const int shownQuantity = _quantity;
    const std::int64_t shownCost = std::strtoll(lab_cost->text().c_str(), nullptr, 10);
    const int currency = _layout->get<engine::ui::ImageView>("img_unit")->tag();
    // The check uses the cost on show and stops the request before it is sent.
    if (currency != model::MoneyType::None && currencyBalance(currency) < shownCost) {
        framework::Alert::show(shortageText(currency));
        return;
    }
    // For a Mystery lot of 10 priced 200, _quantity is 1 but the label says 10, and 10 is sent.
    // Other areas send _quantity, with a column of 0.
    const int quantity = _area == model::BuyArea::Mystery ? std::atoi(lab_num->text().c_str()) : shownQuantity;
    model::ShopNetTask::getInstance().requestBuyItem(_goodsId, quantity, _column);
}

}  // namespace screens
