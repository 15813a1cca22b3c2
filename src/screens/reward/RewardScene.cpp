/*
 * Decides which activities get a tab, hands them to the tab switcher, and plays the coin shower.
 * Opening registers two listeners and runs a forced update; an update empties the menu, pushes or
 * withdraws the configured kinds by their state in the model, and lets the switcher choose the
 * view. The shower sets ten named timers, each of which starts one burst, and a list of weak
 * pointers lets closing end the bursts still playing. Since the window outlives its closing, close
 * has to stop both timers and bursts.
 */
#include "screens/reward/RewardScene.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/GameRandom.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardTypeCfg.h"
#include "screens/reward/RewardRenderMgr.h"

namespace screens {

namespace {

namespace Kind = model::RewardTypeCfg;

constexpr char kRewardSceneLayout[] = "reward/RewardScene.ExportJson";
constexpr char kRewardBurstFile[] = "ui/main_scene/danjinbi/danjinbi.ExportJson";
constexpr char kRewardBurstName[] = "danjinbi";
constexpr char kRewardCoinDigits[] = "ui/digit/buy_coin_num.png";
constexpr engine::Size kRewardCoinCell{28, 49};
constexpr float kRewardShowerCentreX = 480;
constexpr float kRewardShowerCentreY = 320;
constexpr float kRewardShowerSpread = 250;
constexpr int kRewardBurstFirstMs = 100;
constexpr int kRewardBurstLastMs = 1000;
// Coins at 10 are drawn over the amount at 7, which is drawn over the veil at 6.
constexpr int kRewardBurstZ = 10;
constexpr int kRewardAmountZ = 7;
constexpr int kRewardAmountTag = 286;
constexpr float kRewardAmountScale = 10;
constexpr int kRewardVeilZ = 6;
constexpr std::uint8_t kRewardVeilAlpha = 170;
// The amount's life added up: 1.6 s hidden, 0.2 s shrinking and 1.5 s at rest make 3.3 s, so veil
// and amount leave together. Change it along with the delays in showGetLotteryAnim.
constexpr double kRewardVeilSeconds = 3.3;

// Whether a kind's tab is on offer now; nothing for a kind that is neither offered nor withdrawn.
std::optional<bool> rewardOffered(int kind) {
    auto& rewards = model::RewardDataProxy::getInstance();
    const int day = rewards.getOpenDay();
    switch (kind) {
        case Kind::Regist:
            return !rewards.hasGetRegistReward();
        case Kind::Login:
            return !rewards.hasGetLoginReward();
        case Kind::Levup:
            return !rewards.hasGetLevupReward();
        case Kind::Lottery:
            return !rewards.hasGetLotteryReward();
        case Kind::Quickup:
            // The last day counts: with a deadLine of 7 the tab is offered on day 7 and withdrawn
            // on day 8.
            return day <= rewards.getQuickupViewVo().deadLine;
        case Kind::Arena:
            return day <= rewards.getArenaViewVo().deadLine;
        case Kind::Code:
        case Kind::Sign:
            return true;
        case Kind::Invesment: {
            const auto& fund = rewards.getFundViewVo();
            // A bought fund keeps its tab past the deadline, until hasGetFundReward turns true.
            return (day <= fund.deadLine || fund.isBuy == 1) && !rewards.hasGetFundReward();
        }
        case Kind::Advert:
            // An advert that is not valid gives nothing rather than false, so update leaves it off
            // the menu without calling delMenu.
            if (rewards.checkValidActivity(Kind::Advert)) return true;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<framework::WindowBase> RewardScene::create() {
    return std::make_shared<RewardScene>();
}

std::shared_ptr<RewardScene> RewardScene::getInstance() {
    return std::dynamic_pointer_cast<RewardScene>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Reward_Scene.name));
}

void RewardScene::init() {
    buildMenuPanel(kRewardSceneLayout, CmdName::Reward_Scene.name);
    // Comes after the build, which makes the panel and the menu. The switcher keeps both as weak
    // pointers, so it does not hold the window's widgets alive.
    RewardRenderMgr::getInstance().setViewContainer(_panel, _menu);
}

void RewardScene::open() {
    // Listening first: with no tab on offer the update closes the centre at once, and its close takes them away.
    auto& bus = framework::Notifier::getInstance();
    bus.regist(RewardEvent::UPDATE_SCENE, {this, &RewardScene::onUpdateScene});
    bus.regist(RewardEvent::SHOW_LOTTERY_COIN, {this, &RewardScene::showGetLotteryAnim});
    update(true);
}

void RewardScene::close() {
    RewardRenderMgr::getInstance().clearMenu();
    stopBursts();
    auto& bus = framework::Notifier::getInstance();
    bus.removeByName(RewardEvent::UPDATE_SCENE);
    bus.removeByName(RewardEvent::SHOW_LOTTERY_COIN);
}

void RewardScene::onUpdateScene() {
    update(false);
}

void RewardScene::update(bool force) {
    auto& switcher = RewardRenderMgr::getInstance();
    // pushMenu appends, so the menu is emptied first; otherwise each UPDATE_SCENE would add the
    // offered tabs again. The tabs then stand in the order of getViewSortList.
    switcher.clearMenu();
    for (const auto& entry : model::RewardDataProxy::getInstance().getViewSortList()) {
        const auto offered = rewardOffered(entry.id);
        if (!offered) continue;
        if (*offered)
            switcher.pushMenu(entry.id);
        else
            switcher.delMenu(entry.id);
    }
    // Comes last because it chooses among the tabs just pushed.
    switcher.checkShowView(force);
}

void RewardScene::updateView(const model::RewardMenuItemVo& menu) {
    _title->setText(menu.title);
}

void RewardScene::showGetLotteryAnim(const int& total) {
    framework::ComResMgr::getInstance().loadOtherRes();
    auto& random = framework::GameRandom::getInstance().generator();
    auto& timers = framework::TimerManager::getInstance();
    for (int i = 0; i < kCoinBursts; ++i) {
        // Each burst draws its own delay, 0.1 to 1 second, so the coins come scattered. The index
        // in the timer's name lets stopBursts name the same timer again.
        const auto ms = static_cast<int>(random.between(kRewardBurstFirstMs, kRewardBurstLastMs));
        timers.addTimer(ms, {*this, base::formatText("burst_%d", i), [this, i] { startBurst(i); }});
    }
    // A veil over the tab while the amount shows, so that the amount reads over nothing.
    auto veil = engine::ColorLayer::create({0x0d, 0x09, 0x12, kRewardVeilAlpha}, {960, 640});
    _panel->addChild(veil, kRewardVeilZ);
    veil->runAction(
        engine::action::sequence({engine::action::delay(kRewardVeilSeconds), engine::action::removeSelf()}));
    auto image = engine::Sprite::createWithFrame("i18n_buy_coin.png");
    // Centred on its place as the digits are, so that the caption stands beside the amount, not across it.
    image->setAnchorPoint({0.5F, 0.5F});
    auto amount = engine::ui::DigitLabel::create(std::to_string(total), kRewardCoinDigits, kRewardCoinCell, U'0');
    amount->setName("lab_gold_amount");
    // The widths are read before the tenfold scale is set, and the pair is centred as one line.
    // With a caption of 200 and digits of 140, left is 310, the caption's centre 410 and the
    // digits' centre 580, which leaves 310 free on the right too.
    const float imageWidth = image->contentSize().width;
    const float amountWidth = amount->contentSize().width;
    const float left = (960 - amountWidth - imageWidth) / 2;
    image->setPosition(left + imageWidth / 2, kRewardShowerCentreY);
    amount->setPosition(left + imageWidth + amountWidth / 2, kRewardShowerCentreY);
    image->setTag(kRewardAmountTag);
    for (const std::shared_ptr<engine::Node>& node :
         {std::static_pointer_cast<engine::Node>(image), std::static_pointer_cast<engine::Node>(amount)}) {
        node->setVisible(false);
        node->setScale(kRewardAmountScale);
        _panel->addChild(node, kRewardAmountZ);
        node->runAction(engine::action::sequence({engine::action::delay(1.6), engine::action::show(),
                                                  engine::action::scaleTo(0.2, 1), engine::action::delay(1.5),
                                                  engine::action::removeSelf()}));
    }
}

void RewardScene::startBurst(int /*index*/) {
    auto& animate = framework::AnimateManager::getInstance();
    auto& random = framework::GameRandom::getInstance().generator();
    auto burst = animate.getArmature(kRewardBurstFile, kRewardBurstName);
    // Without an armature the burst is skipped: it is not counted, and no release follows.
    if (!burst) return;
    _bursts.push_back(burst);
    ++_burstsStarted;
    burst->setPosition(
        kRewardShowerCentreX + static_cast<float>(random.between(-kRewardShowerSpread, kRewardShowerSpread)),
        kRewardShowerCentreY + static_cast<float>(random.between(-kRewardShowerSpread, kRewardShowerSpread)));
    _panel->addChild(burst, kRewardBurstZ);
    // The burst's own animation keeps the handler, so a strong pointer in it would hold the burst
    // alive.
    std::weak_ptr<engine::Armature> weak = burst;
    // Each burst is one user of the file: the file goes when the last burst does, never under one still playing.
    burst->getAnimation().setMovementHandler({*burst, "done", [this, weak](const engine::MovementEvent& event) {
                                                  if (event.type != engine::MovementEventType::Complete) return;
                                                  if (auto node = weak.lock()) endBurst(*node);
                                              }});
    burst->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

// The caller must hold the burst by a strong pointer, as both callers do through lock, since
// removeFromParent may drop the last other one. Call it once for each burst, because each call
// releases the file once. Expired entries are swept from the list on the way.
void RewardScene::endBurst(engine::Armature& burst) {
    std::erase_if(_bursts, [&burst](const auto& held) {
        const auto node = held.lock();
        return !node || node.get() == &burst;
    });
    burst.removeFromParent();
    framework::AnimateManager::getInstance().releaseArmature(kRewardBurstFile);
}

int RewardScene::burstsPlaying() const {
    return static_cast<int>(std::ranges::count_if(_bursts, [](const auto& held) { return !held.expired(); }));
}

void RewardScene::stopBursts() {
    auto& timers = framework::TimerManager::getInstance();
    // Timers go first, so that no burst starts after the playing ones have been ended.
    for (int i = 0; i < kCoinBursts; ++i)
        timers.removeTimer({*this, base::formatText("burst_%d", i), [this, i] { startBurst(i); }});
    // A burst cut short by the closing lets go of its file as one that ends does.
    const auto playing = _bursts;
    // Walks a copy, because endBurst erases from _bursts and would invalidate the loop's
    // iterators.
    for (const auto& held : playing)
        if (auto node = held.lock()) endBurst(*node);
    _bursts.clear();
}

}  // namespace screens
