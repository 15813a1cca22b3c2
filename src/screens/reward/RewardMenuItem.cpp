/*
 * Answers for each reward kind whether something waits to be claimed, and turns a tap on a tab
 * into a view switch. RewardRenderMgr::pushMenu creates an item once, keeps it in its cache and
 * calls update at each push, so the dot is decided afresh while title and icon are set once.
 */
#include "screens/reward/RewardMenuItem.h"

#include "bridge/SdkManager.h"
#include "model/core/SdkHelper.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardTypeCfg.h"
#include "model/sign/SignDataProxy.h"
#include "screens/reward/RewardRenderMgr.h"

namespace screens {

namespace {

namespace Kind = model::RewardTypeCfg;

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
            // Zero here means a sign-in reward is waiting, the reverse of the boolean tests around
            // it.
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
    item->buildEntry(RewardRenderMgr::getInstance().getWidgetMenuItem(), "reward", kind);
    item->img_bg->addTouchEventListener(item.get(), &RewardMenuItem::onTouch);
    return item;
}

void RewardMenuItem::onTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    // Without force a tap on the tab already shown changes nothing; curShowViewKey is what
    // checkShowView later looks for in the menu.
    RewardRenderMgr::getInstance().showView(key, false);
    model::RewardDataProxy::getInstance().curShowViewKey = key;
}

void RewardMenuItem::update(int kind) {
    // Set at every call, since onTouch and checkShowView identify the tab by this key.
    key = kind;
    if (!is_init) {
        is_init = true;
        const auto* menu = model::RewardDataProxy::getInstance().getMenuItemVoById(kind);
        // Only the title differs on these channels; the icon still comes from the menu record.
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

}  // namespace screens
