/*
 * Fills one goods cell from a shop record and opens the buy dialog for it. create() copies the
 * template, looks up the widgets inside the copy and hooks the tap; a record's values appear only
 * once one of the two update() overloads has run. Each overload stores its own copy of the record
 * and passes the values through showCommon(), showBanner() and showSellOut(), so a cell can be
 * refilled again and again. The tap hands on that stored copy, so the dialog gets the values of
 * the last update().
 */
#include "screens/shop/ShopNormalGoods.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/shop/MoneyType.h"
#include "model/shop/ShopKeys.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

constexpr engine::Color3 kShortColor{255, 0, 0};
constexpr engine::Color3 kCostColor{251, 241, 160};
constexpr float kMysteryIconScale = 0.9F;
// The cell's gold line stands this far inside its picture; text keeps clear of it.
constexpr float kRimInset = 14;
// The banner's texts keep this far from its rounded end.
constexpr float kBannerEnd = 8;

// A long text keeps its size of type and is drawn narrower, so that it ends short of `right`.
void fitWithin(engine::ui::Label& label, float right) {
    // `right` is in the coordinates of the label's position, which counts as the text's left end.
    // A label at 100 with `right` at 280 has 180 of room, so a text 240 wide is scaled to 0.75.
    const float room = right - label.position().x;
    const float width = label.measuredSize().width;
    // A text that fits sets the scale back to 1, since a refilled cell may still carry the
    // narrowing of a longer text.
    label.setScaleX(width > room ? room / width : 1.0F);
}

}  // namespace

std::string currencyImage(int currency) {
    switch (currency) {
        case model::MoneyType::Diamond:
            return "diamond.png";
        case model::MoneyType::Coin:
            return "gold.png";
        case model::MoneyType::Tower:
        case model::MoneyType::Glory:
        case model::MoneyType::Arena:
            return base::formatText("shop_money%d.png", currency);
        default:
            return "gold.png";
    }
}

std::int64_t currencyBalance(int currency) {
    const auto& assets = model::CharacterManager::getInstance().getAssetData();
    switch (currency) {
        case model::MoneyType::Coin:
            return assets.getGold();
        case model::MoneyType::Diamond:
            return assets.getDiamond();
        case model::MoneyType::Tower:
            return assets.getTowerPoint();
        case model::MoneyType::Glory:
            return assets.getGloryPoint();
        case model::MoneyType::Arena:
            return assets.getArenaPoint();
        default:
            // An unknown currency counts as an empty purse, so showCommon() paints any price above
            // 0 in red.
            return 0;
    }
}

std::shared_ptr<ShopNormalGoods> ShopNormalGoods::create(const std::string& area,
                                                         const engine::ui::Widget& cellTemplate) {
    auto cell = std::make_shared<ShopNormalGoods>();
    cell->_area = area;
    cell->setContentSize(cellTemplate.contentSize());
    cell->_content = cellTemplate.clone();
    cell->_content->setVisible(true);
    cell->_content->setPosition(0, 0);
    cell->addChildWidget(cell->_content);
    // The lookups go through the copy, not the template; otherwise the cells would all write to
    // the same widgets.
    const auto& c = *cell->_content;
    cell->lab_title = c.get<engine::ui::Label>("lab_title");
    cell->lab_cost = c.get<engine::ui::Label>("lab_cost");
    cell->img_unit = c.get<engine::ui::ImageView>("img_unit");
    cell->btn_show = c.get<engine::ui::Button>("btn_show");
    cell->panel_limit = c.get<engine::ui::Widget>("panel_limit");
    cell->lab_limit = c.get<engine::ui::Label>("lab_limit");
    cell->lab_left_time = c.get<engine::ui::Label>("lab_left_time");
    cell->img_limit_title = c.get<engine::ui::ImageView>("img_limit_title");
    cell->panel_sellout = c.get<engine::ui::Widget>("panel_sellout");
    cell->_icon = widgets::ItemIcon::create();
    // The icon is drawn about its position: the middle of its 90 by 90 slot.
    cell->_icon->setPosition(widgets::ItemIcon::half_width, widgets::ItemIcon::half_height);
    cell->_icon->setTouchEnabled(false);
    if (area == model::BuyArea::Mystery) cell->_icon->setScale(kMysteryIconScale);
    c.get<engine::ui::Widget>("p_icon")->addChildWidget(cell->_icon);
    cell->btn_show->onTap(cell.get(), &ShopNormalGoods::onShow);
    return cell;
}

void ShopNormalGoods::showCommon(int bid, int count, const std::string& name, int currency, int price) {
    _currency = currency;
    _price = price;
    img_unit->loadTexture(currencyImage(currency));
    lab_cost->setText(std::to_string(price));
    // A balance equal to the price is enough. The colour is settled here and does not follow the
    // balance by itself; update() has to run again after a change.
    lab_cost->setTextColor(currencyBalance(currency) < price ? kShortColor : kCostColor);
    lab_title->setText(name);
    // The button's position is taken as its middle: at x 150 and 300 wide, its right edge is 300
    // and the name must end by 286.
    fitWithin(*lab_title, btn_show->position().x + btn_show->contentSize().width / 2 - kRimInset);
    _icon->setBaseId(bid);
    _icon->setItemNum(count);
}

void ShopNormalGoods::showBanner(bool shown, const std::string& caption, const char* titleImage,
                                 const std::string& countdown) {
    panel_limit->setEnabled(shown);
    // Without a banner the labels keep their old texts; they are written afresh before it shows
    // again.
    if (!shown) return;
    lab_limit->setText(caption);
    img_limit_title->loadTexture(titleImage);
    lab_left_time->setText(countdown);
    const float bannerEnd = panel_limit->contentSize().width - kBannerEnd;
    fitWithin(*lab_limit, bannerEnd);
    fitWithin(*lab_left_time, bannerEnd);
}

void ShopNormalGoods::showSellOut(bool soldOut) {
    panel_sellout->setEnabled(soldOut);
}

void ShopNormalGoods::update(const model::NormalItemVo& record, const std::string& area) {
    _area = area;
    _record = record;
    showCommon(record.bid, record.buyNum, record.name, record.currency, record.price);
    const bool soldOut = record.isSellOut == 1;
    // A limit of 0 or less gives no banner. A sold-out item keeps its limit caption but loses the
    // countdown.
    showBanner(record.personLimit > 0, base::formatText("Limit%d ", record.personLimit), "i18n_shop_limit.png",
               soldOut ? std::string() : record.getLeftTime());
    showSellOut(soldOut);
}

void ShopNormalGoods::update(const model::ShopQuotaItemVo& record, const std::string& area) {
    _area = area;
    _record = record;
    showCommon(record.bid, record.buyNum, record.name, record.currency, record.price);
    // A total_num of 0 selects the caption with the personal limit; any other value selects the
    // number left, so 3 left reads "Remain3 ".
    if (record.total_num == 0)
        showBanner(true, base::formatText("Limit%d ", record.personLimit), "i18n_shop_limit.png", record.getLeftTime());
    else
        showBanner(true, base::formatText("Remain%d ", record.left_num), "i18n_shop_grab.png", record.getLeftTime());
    // Quota records do not use the stamp, but a refilled cell could still carry it from an earlier
    // record.
    showSellOut(false);
}

bool ShopNormalGoods::isSellOutShown() const {
    return panel_sellout->isEnabled();
}

bool ShopNormalGoods::isBannerShown() const {
    return panel_limit->isEnabled();
}

int ShopNormalGoods::goodsId() const {
    return std::visit([](const auto& record) { return record.id; }, _record);
}

void ShopNormalGoods::onShow() {
    framework::WindowCtrl::getInstance().open(CmdName::Shop_View_GoodsInfo, {.vo = _record, .area = _area});
}

}  // namespace screens
