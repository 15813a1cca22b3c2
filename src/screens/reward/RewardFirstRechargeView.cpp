/*
 * Fills the first-recharge window from the gift record, drives the showcase figure, and routes the
 * button by the charge status. init builds it all in one pass: resources, layout, gift icons, the
 * button image and gift line that depend on the status, then the figure and its player. A claim
 * only sends a request; the look changes when UPDATE_FIRST_CHARGE is dispatched and runs update.
 * dispose gives back the armature files that init took, one release for each armature obtained.
 */
#include "screens/reward/RewardFirstRechargeView.h"

#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/VipKeys.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardLocalReader.h"
#include "model/reward/RewardNetTask.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "widgets/ItemIcon.h"
#include "widgets/cards/HeroActPlayer.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

constexpr char kFirstRechargeLayout[] = "ui/reward/FirstRechargeView.ExportJson";
constexpr char kFirstRechargeHighlightName[] = "guizhongwuping";
constexpr engine::Vec2 kFirstRechargeFigure{600, 312};
constexpr float kFirstRechargeIconX = 393;
constexpr float kFirstRechargeIconGap = 100;
constexpr float kFirstRechargeIconY = 203;
constexpr float kFirstRechargeIconScale = 0.8F;
constexpr int kFirstRechargeIconTag = 1500;
constexpr int kFirstRechargeGlowTag = 5514;
constexpr int kFirstRechargeGift = 1;

// What the gift line says: before the first payment, what it takes; after it, that the gift waits; once claimed,
// that it was.
const char* firstChargeOffer(int status) {
    // Any status other than 1 or 2 reads as not yet paid, not just 0.
    switch (status) {
        case 1:
            return "Your first recharge is in: claim your gift:";
        case 2:
            return "Your first-recharge gift has been claimed:";
        default:
            return "Make your first recharge of any amount to claim:";
    }
}

int firstChargeStatus() {
    return model::CharacterManager::getInstance().getBaseData().getChargeStatus();
}

}  // namespace

// Constructor and destructor are defined here, not in the header, because the header only
// forward-declares HeroActPlayer and the unique_ptr member needs the complete type to delete it.
RewardFirstRechargeView::RewardFirstRechargeView() = default;
RewardFirstRechargeView::~RewardFirstRechargeView() = default;

std::shared_ptr<framework::WindowBase> RewardFirstRechargeView::create() {
    auto window = std::make_shared<RewardFirstRechargeView>();
    window->is_dispose = true;
    return window;
}

void RewardFirstRechargeView::init() {
    model::RewardLocalReader::getInstance().loadInProxy();
    auto& resources = framework::ComResMgr::getInstance();
    resources.loadOtherRes();
    resources.loadRes("ui/reward/activity.plist", "ui/reward/activity.png");
    _layout = engine::ui::loadLayout(kFirstRechargeLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    _ok = _layout->get<engine::ui::Button>("btn_ok");
    _ok->onTap(this, &RewardFirstRechargeView::onOk);
    _click = _layout->get<engine::ui::Widget>("panel_click");
    _click->onTap(this, &RewardFirstRechargeView::onReplay);

    auto& animate = framework::AnimateManager::getInstance();
    // With no record for the gift the window still opens, just without icons.
    if (auto* gift = model::RewardDataProxy::getInstance().getFirstChargeRewardVoById(kFirstRechargeGift)) {
        int n = 0;
        for (const auto& entry : gift->rewardList) {
            ++n;
            auto icon = widgets::ItemIcon::create();
            icon->setTag(kFirstRechargeIconTag + n);
            icon->setScale(kFirstRechargeIconScale);
            icon->setBaseId(entry.base_id);
            icon->setItemNum(entry.num);
            // Icons run left to right from a fixed start: the first at x 393, the second at 493,
            // the third at 593. n is already raised above, hence n - 1.
            icon->setPosition(kFirstRechargeIconX + static_cast<float>(n - 1) * kFirstRechargeIconGap,
                              kFirstRechargeIconY);
            // The click image is tagged with the item's id, while the icon itself carries its
            // place in the row (1501, 1502 and so on).
            icon->getClickImg()->setTag(entry.base_id);
            icon->setTouchEvent({*this, "tip", &widgets::ItemInfoPanel::followTouch});
            if (entry.focus == 1) {
                if (auto glow = animate.getArmature(armPath, kFirstRechargeHighlightName)) {
                    // Every highlight can share one tag because each is the child of its own icon.
                    // dispose looks for this tag to learn which icons hold a use of the armature
                    // file, so a highlight that failed to load is not released.
                    glow->setTag(kFirstRechargeGlowTag);
                    icon->addChild(glow, 5);
                    glow->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend,
                                              engine::Loop::Forever);
                }
            }
            _layout->addChildWidget(icon);
            _icons.push_back(icon);
        }
    }
    _ok->find<engine::ui::ImageView>("ImageView_1699")
        ->loadTexture(firstChargeStatus() == 1 ? "i18n_activity_getreward.png" : "i18n_reward_recharge.png");
    _offer = _layout->get<engine::ui::Label>("lab_offer");
    _offer->setText(firstChargeOffer(firstChargeStatus()));

    // Two nodes at the same spot, one on either side of the figure's layer; the player gets both
    // along with the figure, which itself hangs on the front one.
    _back = engine::Node::create();
    _back->setPosition(kFirstRechargeFigure);
    _layout->addChild(_back);
    _front = engine::Node::create();
    _front->setPosition(kFirstRechargeFigure);
    _layout->addChild(_front);
    const int figure = model::CharacterManager::getInstance().getBaseData().getSex() == model::CharacterCfg::Female
                           ? kFemaleFigure
                           : kMaleFigure;
    // The file name is kept because releaseArmature takes a file, while the figure is requested by
    // its effect id.
    _figureFile = animate.getFileFromEffectId(figure);
    _figure = animate.getArmatureFromEffectId(figure);
    if (_figure) _front->addChild(_figure);
    _show = std::make_unique<widgets::HeroActPlayer>(_figure, _front, _back, kShowcaseHero, false);
    startRun();
    // Registered last: update writes to _ok and _offer, which must be set by then.
    framework::Notifier::getInstance().regist(RewardEvent::UPDATE_FIRST_CHARGE,
                                              {this, &RewardFirstRechargeView::update});
}

void RewardFirstRechargeView::open() {
    addOpenAnim();
}

void RewardFirstRechargeView::startRun() {
    // Touch goes off before play starts, so the callback has the last word: in the other order, a
    // run that ended at once would leave the panel dead to taps.
    _click->setTouchEnabled(false);
    _show->play([this] { _click->setTouchEnabled(true); });
}

bool RewardFirstRechargeView::showcasePlaying() const {
    // False before init and after dispose, when there is no player.
    return _show && _show->isPlaying();
}

void RewardFirstRechargeView::onReplay() {
    // Reached only by a tap on the click panel, which takes touches only between runs, so a replay
    // does not cut into a running one.
    startRun();
}

void RewardFirstRechargeView::onOk() {
    // The status is read at the tap, not remembered from init, so a payment recorded while the
    // window is open turns the same button into a claim.
    switch (firstChargeStatus()) {
        case 0:
            framework::WindowCtrl::getInstance().close(CmdName::Reward_FirstRechargeView);
            framework::WindowCtrl::getInstance().open(CmdName::Vip_View,
                                                      {.panel_type = model::VipPanelType::PayInfoPanel});
            break;
        case 1:
            // Nothing changes on screen here; the button stays live until update runs.
            model::RewardNetTask::getInstance().requestGetFirstCharge();
            break;
        default:
            break;
    }
}

void RewardFirstRechargeView::update() {
    _ok->setBright(false);
    _ok->setTouchEnabled(false);
    // Passes 2 outright instead of reading the status, so the line is right even if the character
    // data has not caught up with the claim.
    _offer->setText(firstChargeOffer(2));
}

void RewardFirstRechargeView::dispose() {
    // The player goes first, since it was given the figure and the two nodes that come down with
    // the layout.
    _show.reset();
    _layout->removeFromParent();
    auto& animate = framework::AnimateManager::getInstance();
    // Each highlight is one user of its file; the figure one of its own.
    for (const auto& icon : _icons)
        if (icon->childByTag(kFirstRechargeGlowTag)) animate.releaseArmature(armPath);
    if (_figure && !_figureFile.empty()) animate.releaseArmature(_figureFile);
    framework::Notifier::getInstance().removeByName(RewardEvent::UPDATE_FIRST_CHARGE);
}

}  // namespace screens
