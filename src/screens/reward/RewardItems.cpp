/*
 * Builds the reward rows and decides how each shows and sends its claim. Each create stores the
 * record and hands build a template, a title and a reward list; build copies the template, lays
 * out the icons and wires the button to the virtual onClaim. For login, level and fund rows,
 * update passes the record's claimed flag and the row's own condition to showClaim, which picks
 * between the claimed mark, the glow and the plain button. onClaim sends a request and leaves the
 * row as it is, so a claim shows only once the record has changed and update runs again.
 */
#include "screens/reward/RewardItems.h"

#include "base/Format.h"
#include "framework/Alert.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardNetTask.h"
#include "model/role/CharacterDataProxy.h"
#include "screens/reward/RewardLooks.h"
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
constexpr engine::Vec2 kRewardGlowAt{-8, 5};

int rewardTeamLev() {
    return model::CharacterDataProxy::getInstance().getTeamLev();
}

// A fund record holds two plain amounts instead of a list, so they are turned into one: diamonds
// first, at x 53, then gold, at x 128. An amount of zero still gets its icon.
model::RewardList fundRewards(const model::RewardFundItemVo& vo) {
    return {{.base_id = RewardInvesItem::kDiamondItem, .num = vo.diamon},
            {.base_id = RewardInvesItem::kGoldItem, .num = vo.coin}};
}

}  // namespace

// Call it once per row, before showClaim or setBtnEffect, which rely on the button found here.
// Icons start at x 53 and step by 75, so five end at 353; nothing wraps, and a sixth at 428 would
// lie beyond the row's width of 384.
void RewardRowItem::build(const engine::ui::Widget& rowTemplate, const std::string& title,
                          const model::RewardList& rewards) {
    setContentSize(kRewardRowSize);
    _content = rowTemplate.clone();
    _content->setVisible(true);
    _content->setPosition(0, 0);
    addChildWidget(_content);
    labTitle = rewardCaption(title);
    labTitle->setName("lab_title");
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
        icon->setTouchEvent({*this, "tip", &widgets::ItemInfoPanel::followTouch});
        addChildWidget(icon);
        _icons.push_back(icon);
        x += kRewardIconGap;
    }
    // Either may be missing from a template, so later uses test for null.
    btnOk = _content->find<engine::ui::Button>("btn_ok");
    imgHasGet = _content->find<engine::ui::ImageView>("img_hasget");
    // The call goes through the virtual onClaim, so one wiring serves all kinds of row; a kind
    // that does not override it ignores the tap.
    if (btnOk) btnOk->onTap({*this, "claim", [this] { onClaim(); }});
}

// Three looks result. Claimed: button hidden, mark shown, no glow. Open and unclaimed: button with
// glow. Not open: plain button that still takes taps, so that onClaim can say what is lacking. The
// claimed look is one-way: a later call with isGet 0 does not bring the button back.
void RewardRowItem::showClaim(int isGet, bool open) {
    if (isGet == 1 && btnOk) {
        btnOk->setTouchEnabled(false);
        btnOk->setVisible(false);
        if (imgHasGet) imgHasGet->setVisible(true);
    }
    setBtnEffect(open && isGet != 1);
}

// Can be called repeatedly with the same value: a glow is added only when there is none, so each
// row holds at most one use of the glow's file. If the glow could not be loaded, the pointer stays
// null and the next call tries again.
void RewardRowItem::setBtnEffect(bool on) {
    if (!btnOk) return;
    if (!on)
        removeClaimGlow(btn_effect);
    else if (!btn_effect)
        btn_effect = addClaimGlow(*btnOk, kRewardGlowAt);
}

// --- the rows ---------------------------------------------------------------------------------------------------

std::shared_ptr<RewardRegistItem> RewardRegistItem::create(model::RewardLoginItemVo* vo) {
    auto row = std::make_shared<RewardRegistItem>();
    row->rewardVo = vo;
    // A null record is accepted here, unlike in the other rows: it gives the title and button with
    // no icons.
    row->build(RewardRenderMgr::getInstance().getWidgetLoginItem(), "Registration and Login Reward",
               vo ? vo->rewardList : model::RewardList{});
    // This row has no update of its own, so its glow is lit once at creation.
    row->setBtnEffect(true);
    return row;
}

void RewardRegistItem::onClaim() {
    model::RewardNetTask::getInstance().requestGetRegistReward();
}

std::shared_ptr<RewardLoginItem> RewardLoginItem::create(model::RewardLoginItemVo* vo) {
    auto row = std::make_shared<RewardLoginItem>();
    row->rewardVo = vo;
    // The claim state is not applied here; the row shows a plain button until its first update.
    row->build(RewardRenderMgr::getInstance().getWidgetLoginItem(), base::formatText("Days %d", vo->day),
               vo->rewardList);
    return row;
}

void RewardLoginItem::update() {
    // For a row of day 5, four login days leave the button plain and the fifth lights it.
    showClaim(rewardVo->isGet, model::RewardDataProxy::getInstance().getTotalLoginDay() >= rewardVo->day);
}

void RewardLoginItem::onClaim() {
    // The same comparison as in update, so a row that is dark for lack of days answers with the
    // alert and sends nothing.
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
    // Reads the team level afresh each time, so a level gained since the last update lights the
    // row.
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
    // Information only: this kind overrides neither update nor onClaim, and shows a level range
    // instead of a claim state.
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
    // The purchase affects only the glow. With the fund not bought, a team at level 30 sees the
    // level 20 row without a glow, yet tapping it still sends the request.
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
