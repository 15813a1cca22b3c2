#include "screens/sign/SignGoodsItem.h"

#include <string>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/DigitLabel.h"
#include "framework/effect/AnimateManager.h"
#include "model/role/CharacterDataProxy.h"
#include "model/sign/SignCfg.h"
#include "screens/sign/SignRenderMgr.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

namespace Status = model::SignStatus;

constexpr engine::Size kSignCellSize{140, 140};
constexpr engine::Vec2 kSignCellIcon{71, 70};
constexpr engine::Vec2 kSignCellVip{30, 90};
constexpr engine::Vec2 kSignCellMult{56, 115};
constexpr float kSignCellTilt = -47.26F;
constexpr float kSignCellChosen = 1.1F;
constexpr float kSignCellEffectScale = 0.93F;
constexpr char kSignCellEffectFile[] = "ui/effects_ui/qiandaotexiao/qiandaotexiao.ExportJson";
constexpr char kSignCellEffectName[] = "qiandaotexiao";
constexpr char kSignCellDigits[] = "ui/digit/mult_num.png";

std::shared_ptr<engine::ui::DigitLabel> signCellDigits(int value, engine::Size cell, char32_t first, engine::Vec2 at) {
    auto digits = engine::ui::DigitLabel::create(std::to_string(value), kSignCellDigits, cell, first);
    digits->setPosition(at);
    digits->setRotation(kSignCellTilt);
    return digits;
}

}  // namespace

std::shared_ptr<SignGoodsItem> SignGoodsItem::create(const model::SignRewardVo& day, const engine::ui::Widget& cell) {
    auto item = std::make_shared<SignGoodsItem>();
    item->setContentSize(kSignCellSize);
    item->_content = cell.clone();
    item->_content->setVisible(true);
    item->_content->setPosition(0, 0);
    item->addChildWidget(item->_content);
    item->_click = item->_content->get<engine::ui::ImageView>("img_click");
    item->_click->setTouchEnabled(true);
    item->_click->addTouchEventListener(item.get(), &SignGoodsItem::onTouch);
    item->_icon = widgets::ItemIcon::create();
    item->_icon->setPosition(kSignCellIcon);
    item->addChildWidget(item->_icon);
    item->_icon->setLocalZOrder(2);
    item->update(day);
    return item;
}

void SignGoodsItem::onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) SignRenderMgr::touchDay(widget.tag());
}

void SignGoodsItem::update(const model::SignRewardVo& day) {
    auto& animate = framework::AnimateManager::getInstance();
    if (auto effect = childByTag(kEffectTag)) {
        effect->removeFromParent();
        animate.releaseArmature(kSignCellEffectFile);
    }
    _click->setTag(day.id);
    _icon->setBaseId(day.baseId);
    _icon->setItemNum(day.num);
    const bool vipMet = model::CharacterDataProxy::getInstance().getVipLev() >= day.vip;
    const bool open = day.status == Status::OK || (day.status == Status::GET_BASE && vipMet);
    _click->loadTexture(open                             ? "bg_10.png"
                        : day.status == Status::GET_BASE ? "bg_4.png"
                                                         : "bg_2.png",
                        engine::Insets{30, 30, 20, 20});
    _click->setScale(open ? kSignCellChosen : 1);
    _content->get<engine::ui::Widget>("img_finish")->setVisible(day.status == Status::FINISH_GET);
    if (open) {
        if (auto effect = animate.getArmature(kSignCellEffectFile, kSignCellEffectName)) {
            effect->setTag(kEffectTag);
            effect->setScale(kSignCellEffectScale);
            effect->setPosition(_click->position());
            addChild(effect, 1);
            effect->getAnimation().play("Animation1", 0, engine::Loop::Forever);
        }
    }
    const bool vip = day.vip > 0;
    auto badge = _content->get<engine::ui::ImageView>("img_viplevel");
    badge->setVisible(vip);
    _content->get<engine::ui::Widget>("img_v")->setVisible(vip);
    if (_vipDigits) _vipDigits->removeFromParent();
    if (_multDigits) _multDigits->removeFromParent();
    _vipDigits.reset();
    _multDigits.reset();
    if (!vip) return;
    badge->loadTexture(base::formatText("sign_vip%d.png", day.mult));
    _vipDigits = signCellDigits(day.vip, {12, 19}, U'0', kSignCellVip);
    addChild(_vipDigits, 5);
    _multDigits = signCellDigits(day.mult, {23, 22}, U'1', kSignCellMult);
    addChild(_multDigits, 4);
}

}  // namespace screens
