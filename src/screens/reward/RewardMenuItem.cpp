#include "screens/reward/RewardMenuItem.h"

#include "base/Format.h"
#include "bridge/SdkManager.h"
#include "model/core/SdkHelper.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardTypeCfg.h"
#include "model/sign/SignDataProxy.h"
#include "screens/reward/RewardRenderMgr.h"
#include "screens/town/NewsTipPoint.h"

namespace screens {

namespace {

namespace Kind = model::RewardTypeCfg;
constexpr engine::Size kRewardMenuSize{230, 116};
constexpr engine::Vec2 kRewardMenuTip{210, 100};
constexpr engine::Insets kRewardMenuInsets{14, 14, 14, 14};

bool rewardMenuTip(int kind) {
    auto& rewards = model::RewardDataProxy::getInstance();
    switch (kind) {
        case Kind::Regist:
            return !rewards.hasGetRegistReward();
        case Kind::Login:
            return rewards.isCanGetLogin();
        case Kind::Levup:
            return rewards.isCanGetLevup();
        case Kind::Lottery:
            return rewards.isCanGetLottery();
        case Kind::Sign:
            return model::SignDataProxy::getInstance().getHasNewsTips() == 0;
        case Kind::Invesment:
            return rewards.isCanGetFund();
        default:
            return false;
    }
}

bool rewardExchangeChannel() {
    const int channel = bridge::SdkManager::getInstance().getSdkPlatform();
    return channel == model::SdkHelper::channel::pellaro || channel == model::SdkHelper::channel::pellaro_ios;
}

}  // namespace

std::shared_ptr<RewardMenuItem> RewardMenuItem::create(int kind) {
    auto item = std::make_shared<RewardMenuItem>();
    item->key = kind;
    item->setName(base::formatText("reward_menu_%d", kind));
    item->setContentSize(kRewardMenuSize);
    item->_content = RewardRenderMgr::getInstance().getWidgetMenuItem().clone();
    item->_content->setPosition(0, 0);
    item->addChildWidget(item->_content);
    item->img_bg = item->_content->get<engine::ui::ImageView>("img_bg");
    item->img_icon = item->_content->get<engine::ui::ImageView>("img_icon");
    item->lab_title = item->_content->get<engine::ui::Label>("lab_title");
    item->img_bg->setName(base::formatText("reward_tab_%d", kind));
    item->img_bg->setTouchEnabled(true);
    item->img_bg->addTouchEventListener(item.get(), &RewardMenuItem::onTouch);
    return item;
}

void RewardMenuItem::onTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    RewardRenderMgr::getInstance().showView(key, false);
    model::RewardDataProxy::getInstance().curShowViewKey = key;
}

void RewardMenuItem::update(int kind) {
    key = kind;
    if (!is_init) {
        is_init = true;
        const auto* menu = model::RewardDataProxy::getInstance().getMenuItemVoById(kind);
        if (kind == Kind::Code && rewardExchangeChannel())
            lab_title->setText("Exchange");
        else if (menu)
            lab_title->setText(menu->title);
        if (menu) img_icon->loadTexture(menu->res_icon + ".png");
    }
    if (rewardMenuTip(kind))
        showNewsTip();
    else
        hideNewsTip();
}

void RewardMenuItem::setBright(bool selected) {
    img_bg->loadTexture(selected ? "bg_10.png" : "btn_up_7.png", kRewardMenuInsets);
}

void RewardMenuItem::showNewsTip() {
    auto tip = std::dynamic_pointer_cast<NewsTipPoint>(childByTag(kTipTag));
    if (!tip) {
        tip = NewsTipPoint::create();
        tip->setTag(kTipTag);
        tip->setPosition(kRewardMenuTip);
        addChild(tip, 2);
    }
    tip->playAct();
}

void RewardMenuItem::hideNewsTip() {
    if (auto tip = childByTag(kTipTag)) tip->removeFromParent();
}

bool RewardMenuItem::hasNewsTip() const {
    return childByTag(kTipTag) != nullptr;
}

}  // namespace screens
