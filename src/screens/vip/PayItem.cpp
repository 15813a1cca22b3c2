/*
 * Fills a cloned template from one goods record and turns a tap on it into a payment. create wires
 * the button once; setData may run again on the same cell, keeps its own copy of the record for
 * the later tap, and rebuilds the rich description just when its text has changed.
 */
#include "screens/vip/PayItem.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "framework/ToastSink.h"
#include "model/login/SdkChannelMgr.h"
#include "model/role/CharacterManager.h"
#include "screens/vip/VipText.h"
#include "widgets/rich/ChatHelper.h"

namespace screens {

namespace {

constexpr engine::Size kDescSize{500, 40};
constexpr engine::Size kCellSize{412, 116};

bool hasMonthCard() {
    return model::CharacterManager::getInstance().getBaseData().getPayGoodsType() == model::PayGoodsType::MonthCard;
}

}  // namespace

std::shared_ptr<PayItem> PayItem::create(const engine::ui::Widget& templateWidget) {
    auto item = std::make_shared<PayItem>();
    item->setContentSize(kCellSize);
    item->_content = templateWidget.clone();
    item->addChild(item->_content);
    item->pay_bg_btn = item->_content->get<engine::ui::Widget>("pay_bg_btn");
    // The item holds the button, so the callback takes a raw pointer; a shared one would form a
    // cycle and keep the cell alive for ever.
    item->pay_bg_btn->onTap({*item, "pay", [raw = item.get()] { raw->onTap(); }});
    return item;
}

void PayItem::setData(const model::PayInfoVo& record) {
    _record = record;
    _content->get<engine::ui::Widget>("recom_txt_img")->setVisible(record.is_recommend == 1);
    _content->get<engine::ui::ImageView>("pay_item_icon")
        ->loadTexture(record.icon_id == 1 ? base::formatText("i18n_pay_icon_%d.png", record.icon_id)
                                          : base::formatText("pay_icon_%d.png", record.icon_id));
    _content->get<engine::ui::Label>("pay_goods_name_label")->setText(record.goods_name);
    _content->get<engine::ui::Label>("pay_goods_price_label")->setText(record.priceText());

    framework::RtfElementList elements;
    std::string text;
    // Holding a month card changes the text of the month card goods alone; the rest show ext_desc.
    if (record.goods_type == model::PayGoodsType::MonthCard && hasMonthCard()) {
        text =
            base::formatText("Purchased, remaining days: %d", model::PayManager::getInstance().getMonthCardRemaind());
        elements.emplace_back(framework::RtfText{.txt = text, .fontSize = 18});
    } else {
        text = record.ext_desc;
        elements = VipText::elementsOf(text);
    }
    // _desc is tested too, because an empty first text equals the initial _descText although
    // nothing has been built yet.
    if (text == _descText && _desc) return;
    if (_desc) _desc->removeFromParent();
    _descText = text;
    const auto place = _content->get<engine::ui::Widget>("p_desc");
    _desc = widgets::ChatHelper::createRtf(elements, kDescSize.width, kDescSize.height);
    _desc->setName("pay_desc");
    _desc->setPosition(place->position());
    _content->addChild(_desc);
}

void PayItem::onTap() {
    auto& pay = model::PayManager::getInstance();
    // The renewal limit stops a month card before the current goods id is set or a payment starts.
    if (_record.goods_type == model::PayGoodsType::MonthCard && !pay.isCanPayMonthCard()) {
        framework::ToastSink::getInstance().show("M Cards can only be renewed up to 5 days in advance");
        return;
    }
    pay.setCurGoodsId(_record.goods_id);
    model::SdkChannelMgr::getInstance().pay(_record.goods_id, _record.pay_money);
}

}  // namespace screens
