#include "screens/reward/RewardItems.h"

#include "base/Format.h"
#include "framework/Alert.h"
#include "framework/effect/AnimateManager.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardNetTask.h"
#include "model/role/CharacterDataProxy.h"
#include "screens/reward/RewardRenderMgr.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

constexpr engine::Size kRewardRowSize{384, 142};
constexpr float kRewardIconScale = 0.7F;
constexpr float kRewardIconX = 53;
constexpr float kRewardIconGap = 75;
constexpr float kRewardIconY = 47;
constexpr engine::Vec2 kRewardTitleAt{18, 116};
constexpr float kRewardTitleSize = 22;
constexpr char kRewardGlowFile[] = "ui/effects_ui/UI_jianglilingqu/UI_jianglilingqu.ExportJson";
constexpr char kRewardGlowName[] = "UI_jianglilingqu";
constexpr float kRewardGlowScale = 1.2F;
constexpr engine::Vec2 kRewardGlowAt{-8, 5};

int rewardTeamLev() {
    return model::CharacterDataProxy::getInstance().getTeamLev();
}

model::RewardList fundRewards(const model::RewardFundItemVo& vo) {
    return {{.base_id = RewardInvesItem::kDiamondItem, .num = vo.diamon},
            {.base_id = RewardInvesItem::kGoldItem, .num = vo.coin}};
}

}  // namespace

void RewardRowItem::build(const engine::ui::Widget& rowTemplate, const std::string& title,
                          const model::RewardList& rewards) {
    setContentSize(kRewardRowSize);
    _content = rowTemplate.clone();
    _content->setVisible(true);
    _content->setPosition(0, 0);
    addChildWidget(_content);
    engine::ui::TextLook look;
    look.font = "body";
    look.size = kRewardTitleSize;
    look.outline = engine::Color4{0x1b, 0x12, 0x20, 0xff};
    look.outlineWidth = 2;
    labTitle = engine::ui::Label::create(title, look);
    labTitle->setName("lab_title");
    labTitle->setAnchorPoint({0, 0.5F});
    labTitle->setPosition(kRewardTitleAt);
    addChildWidget(labTitle);
    float x = kRewardIconX;
    for (const auto& entry : rewards) {
        auto icon = widgets::ItemIcon::create();
        icon->setBaseId(entry.base_id);
        icon->setItemNum(entry.num);
        icon->setScale(kRewardIconScale);
        icon->setPosition(x, kRewardIconY);
        icon->getClickImg()->setTag(entry.base_id);
        icon->setTouchEvent({this, &RewardRowItem::onIconTouch});
        addChildWidget(icon);
        _icons.push_back(icon);
        x += kRewardIconGap;
    }
    btnOk = _content->find<engine::ui::Button>("btn_ok");
    imgHasGet = _content->find<engine::ui::ImageView>("img_hasget");
    if (btnOk) btnOk->onTap({*this, "claim", [this] { onClaim(); }});
}

void RewardRowItem::onIconTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began)
        widgets::ItemInfoPanel::show(widget.tag());
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        widgets::ItemInfoPanel::hide();
}

void RewardRowItem::showClaim(int isGet, bool open) {
    if (isGet == 1 && btnOk) {
        btnOk->setTouchEnabled(false);
        btnOk->setVisible(false);
        if (imgHasGet) imgHasGet->setVisible(true);
    }
    setBtnEffect(open && isGet != 1);
}

void RewardRowItem::setBtnEffect(bool on) {
    if (!btnOk) return;
    if (!on) {
        if (btn_effect) {
            btn_effect->getAnimation().stop();
            btn_effect->removeFromParent();
            btn_effect.reset();
            framework::AnimateManager::getInstance().releaseArmature(kRewardGlowFile);
        }
        return;
    }
    if (btn_effect) return;
    btn_effect = framework::AnimateManager::getInstance().getArmature(kRewardGlowFile, kRewardGlowName);
    if (!btn_effect) return;
    btn_effect->setScale(kRewardGlowScale);
    const auto size = btnOk->contentSize();
    btn_effect->setPosition(size.width / 2 + kRewardGlowAt.x, size.height / 2 + kRewardGlowAt.y);
    btnOk->addChild(btn_effect, -1);
    btn_effect->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
}

// --- the rows ---------------------------------------------------------------------------------------------------

std::shared_ptr<RewardRegistItem> RewardRegistItem::create(model::RewardLoginItemVo* vo) {
    auto row = std::make_shared<RewardRegistItem>();
    row->rewardVo = vo;
    row->build(RewardRenderMgr::getInstance().getWidgetLoginItem(), "Registration and Login Reward",
               vo ? vo->rewardList : model::RewardList{});
    row->setBtnEffect(true);
    return row;
}

void RewardRegistItem::onClaim() {
    model::RewardNetTask::getInstance().requestGetRegistReward();
}

std::shared_ptr<RewardLoginItem> RewardLoginItem::create(model::RewardLoginItemVo* vo) {
    auto row = std::make_shared<RewardLoginItem>();
    row->rewardVo = vo;
    row->build(RewardRenderMgr::getInstance().getWidgetLoginItem(), base::formatText("Days %d", vo->day),
               vo->rewardList);
    return row;
}

void RewardLoginItem::update() {
    showClaim(rewardVo->isGet, model::RewardDataProxy::getInstance().getTotalLoginDay() >= rewardVo->day);
}

void RewardLoginItem::onClaim() {
    if (model::RewardDataProxy::getInstance().getTotalLoginDay() < rewardVo->day) {
        framework::Alert::show(base::formatText("Accumulative Login has not reached %d Days", rewardVo->day));
        return;
    }
    model::RewardNetTask::getInstance().requestGetLoginReward(rewardVo->day);
}

std::shared_ptr<RewardLevupItem> RewardLevupItem::create(model::RewardLevupItemVo* vo) {
    auto row = std::make_shared<RewardLevupItem>();
    row->rewardVo = vo;
    row->build(RewardRenderMgr::getInstance().getWidgetLoginItem(), base::formatText("Team has reached Lv.%d", vo->lev),
               vo->rewardList);
    return row;
}

void RewardLevupItem::update() {
    showClaim(rewardVo->isGet, rewardTeamLev() >= rewardVo->lev);
}

void RewardLevupItem::onClaim() {
    if (rewardTeamLev() < rewardVo->lev) {
        framework::Alert::show(base::formatText("Team Level is not yet %d", rewardVo->lev));
        return;
    }
    model::RewardNetTask::getInstance().requestGetLevupReward(rewardVo->lev);
}

std::shared_ptr<RewardQuickupItem> RewardQuickupItem::create(model::RewardQuickupItemVo* vo) {
    auto row = std::make_shared<RewardQuickupItem>();
    row->rewardVo = vo;
    row->build(RewardRenderMgr::getInstance().getWidgetArenaItem(),
               base::formatText("Team Level reached %d to %d", vo->lev_min, vo->lev_max), vo->rewardList);
    return row;
}

std::string RewardArenaItem::titleOf(const model::RewardArenaItemVo& vo) {
    return vo.rank_min == vo.rank_max ? base::formatText("Arena Rank %d", vo.rank_min)
                                      : base::formatText("Arena Rank %d to %d", vo.rank_min, vo.rank_max);
}

std::shared_ptr<RewardArenaItem> RewardArenaItem::create(model::RewardArenaItemVo* vo) {
    auto row = std::make_shared<RewardArenaItem>();
    row->rewardVo = vo;
    row->build(RewardRenderMgr::getInstance().getWidgetArenaItem(), titleOf(*vo), vo->rewardList);
    return row;
}

std::shared_ptr<RewardInvesItem> RewardInvesItem::create(model::RewardFundItemVo* vo) {
    auto row = std::make_shared<RewardInvesItem>();
    row->rewardVo = vo;
    row->build(RewardRenderMgr::getInstance().getWidgetLoginItem(), base::formatText("Team has reached Lv.%d", vo->lev),
               fundRewards(*vo));
    return row;
}

void RewardInvesItem::update() {
    const bool bought = model::RewardDataProxy::getInstance().getFundViewVo().isBuy == 1;
    showClaim(rewardVo->isGet, bought && rewardTeamLev() >= rewardVo->lev);
}

void RewardInvesItem::onClaim() {
    // Whether the fund was bought is the server's to check.
    if (rewardTeamLev() < rewardVo->lev) {
        framework::Alert::show(base::formatText("Team Level is not yet %d", rewardVo->lev));
        return;
    }
    model::RewardNetTask::getInstance().requestGetFund(rewardVo->lev);
}

}  // namespace screens
