/*
 * Builds one day cell from a clone of the grid's template and refreshes it for its day. create
 * assembles the parts that stay for the cell's life and ends with update, which may be called
 * again and redoes what depends on the day: tag, item, frame, effect and VIP marks. The claim
 * rule, the effect and the digits come from SignRenderMgr, so that both renderers agree. A
 * finished touch goes back there with the day's id, which travels as the tag of the click image.
 */
#include "screens/sign/SignGoodsItem.h"

#include <string>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "framework/effect/AnimateManager.h"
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
constexpr int kSignCellMarkZ = 3;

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
    // The stamp and the VIP marks go over the day's item, as in the batched grid.
    for (const char* mark : {"img_finish", "img_viplevel", "img_v"}) {
        // The marks become children of the cell itself, because a local z-order counts among
        // siblings: inside _content they could not rise above the icon, which stands at 2. The
        // pointer held here keeps the mark alive between its two parents.
        auto widget = item->_content->get<engine::ui::Widget>(mark);
        widget->removeFromParent();
        item->addChildWidget(widget);
        widget->setLocalZOrder(kSignCellMarkZ);
    }
    item->update(day);
    return item;
}

void SignGoodsItem::onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) SignRenderMgr::touchDay(widget.tag());
}

void SignGoodsItem::update(const model::SignRewardVo& day) {
    auto& animate = framework::AnimateManager::getInstance();
    // A refreshed cell may already carry an effect. It goes first, so that a day no longer
    // claimable loses it and one still claimable does not get a second.
    if (auto effect = childByTag(kEffectTag)) {
        effect->removeFromParent();
        animate.releaseArmature(SignRenderMgr::kEffectFile);
    }
    _click->setTag(day.id);
    _icon->setBaseId(day.baseId);
    _icon->setItemNum(day.num);
    // Asked before the status, because a GET_BASE day can go either way: with day.vip at 3, a
    // player at VIP 3 sees bg_10.png and one at VIP 2 sees bg_4.png.
    const bool open = SignRenderMgr::claimable(day);
    _click->loadTexture(open                             ? "bg_10.png"
                        : day.status == Status::GET_BASE ? "bg_4.png"
                                                         : "bg_2.png",
                        engine::Insets{30, 30, 20, 20});
    _click->setScale(open ? SignRenderMgr::kChosenScale : 1);
    find<engine::ui::Widget>("img_finish")->setVisible(day.status == Status::FINISH_GET);
    if (open) {
        if (auto effect = animate.getArmature(SignRenderMgr::kEffectFile, SignRenderMgr::kEffectName)) {
            effect->setTag(kEffectTag);
            effect->setScale(SignRenderMgr::kEffectScale);
            // _content sits at 0, 0 in the cell, so the image's position inside it also serves for
            // a child of the cell.
            effect->setPosition(_click->position());
            addChild(effect, 1);
            effect->getAnimation().play("Animation1", 0, engine::Loop::Forever);
        }
    }
    const bool vip = day.vip > 0;
    auto badge = find<engine::ui::ImageView>("img_viplevel");
    badge->setVisible(vip);
    find<engine::ui::Widget>("img_v")->setVisible(vip);
    // The old digits go before the early return below, so a cell that turns to a day without VIP
    // keeps none of them.
    if (_vipDigits) _vipDigits->removeFromParent();
    if (_multDigits) _multDigits->removeFromParent();
    _vipDigits.reset();
    _multDigits.reset();
    if (!vip) return;
    badge->loadTexture(base::formatText("sign_vip%d.png", day.mult));
    // The same strips as the batched grid's: each picture is read by the size and first digit it is drawn with.
    _vipDigits = SignRenderMgr::vipDigits(day.vip, kSignCellVip);
    addChild(_vipDigits, 5);
    _multDigits = SignRenderMgr::multDigits(day.mult, kSignCellMult);
    addChild(_multDigits, 4);
}

}  // namespace screens
