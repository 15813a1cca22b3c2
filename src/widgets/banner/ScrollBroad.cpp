/*
 * Rolls the notices of the role's queue one at a time through a clipped strip. show puts the
 * banner on the message layer and calls checkShow, which builds the text of the queue's front and
 * sets a timer; progressTimer then runs the move, and rolled drops the notice and calls checkShow
 * for the next. A notice leaves the queue here only when its roll has ended, so one that is hidden
 * midway is still there at the next show.
 */
#include "widgets/banner/ScrollBroad.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/RunNode.h"
#include "framework/SceneCtrl.h"
#include "framework/TimerManager.h"
#include "model/battle/BattleManager.h"
#include "model/role/CharacterDataProxy.h"
#include "widgets/rich/ChatHelper.h"

namespace widgets {

namespace {

constexpr engine::Vec2 kPanelAt{92, 433};
constexpr const char* kSheet = "ui/common/common.plist";
constexpr const char* kBackground = "bg_17.png";
constexpr float kBackgroundStretch = 9.8F;
constexpr std::uint8_t kBackgroundOpacity = 130;
constexpr engine::Vec2 kBackgroundAt{5, 25};
// The banner's frame: a thin wood rim with its gold line around the rolling strip, a little larger than the panel.
constexpr const char* kFrame = "banner_frame.png";
constexpr float kFrameInset = 14;
constexpr float kFrameOverhang = 8;
// A notice crosses the panel and its own width in 10 s; it waits this long before it starts.
constexpr double kRollSeconds = 10;
constexpr double kWaitSeconds = 0.1;

bool rollingAllowed() {
    return framework::SceneCtrl::getInstance().getCurScene() == CmdName::MAIN_SCENE.name &&
           !model::BattleManager::getInstance().isBattle();
}

}  // namespace

ScrollBroad::ScrollBroad() {
    engine::Director::getInstance().spriteFrames().addSheet(kSheet);
    _frame = engine::ui::ImageView::create();
    _frame->loadTexture(kFrame, engine::Insets{kFrameInset, kFrameInset, kFrameInset, kFrameInset});
    // The rim adds 8 on each side of the 750 by 50 panel, which makes 766 by 66, and is placed by
    // the panel's middle, (467, 458).
    _frame->setContentSize({kPanelWidth + 2 * kFrameOverhang, kPanelHeight + 2 * kFrameOverhang});
    _frame->setPosition({kPanelAt.x + kPanelWidth / 2, kPanelAt.y + kPanelHeight / 2});
    addChild(_frame);
    _panel = engine::ui::Layout::create();
    _panel->setContentSize({kPanelWidth, kPanelHeight});
    // The text starts at x 700 and ends left of 0, so without clipping it would be drawn outside
    // the strip.
    _panel->setClippingEnabled(true);
    _panel->setPosition(kPanelAt);
    addChild(_panel);
    _background = engine::ui::ImageView::create(kBackground);
    _background->setScale(kBackgroundStretch, 1);
    _background->setOpacity(kBackgroundOpacity);
    _background->setAnchorPoint({0, 0.5F});
    _background->setPosition(kBackgroundAt);
    _panel->addChild(_background);
}

ScrollBroad& ScrollBroad::getInstance() {
    return framework::runNode<ScrollBroad>();
}

std::shared_ptr<engine::ui::RichText> ScrollBroad::rollingText() const {
    return std::dynamic_pointer_cast<engine::ui::RichText>(_panel->childByTag(kTextTag));
}

void ScrollBroad::show() {
    if (!rollingAllowed()) return;
    // A node can have only one parent, so a banner that is already on the layer comes off before
    // it is added again.
    if (parent() != nullptr) removeFromParent(false);
    setPosition({0, 0});
    setTag(kTag);
    framework::GameLayerMgr::getInstance().getMsgLayer()->addChild(shared());
    checkShow();
}

void ScrollBroad::checkShow() {
    auto& queue = model::CharacterDataProxy::getInstance().getScrolCacheList();
    // The battle is checked again because rolled comes here without passing through show.
    if (queue.empty() || model::BattleManager::getInstance().isBattle()) {
        hide();
        return;
    }
    // A text left by an interrupted roll is kept and goes on from where it stopped; a new one is
    // built only when the panel holds none.
    if (!rollingText()) {
        auto text = ChatHelper::createTextRtf(queue.front(), 0, kPanelHeight, {0, 1}, true);
        text->setTag(kTextTag);
        text->setPosition(kTextStart);
        text->formatText();
        _panel->addChild(text);
    }
    framework::TimerManager::getInstance().addTimer(kStartDelayMs, {this, &ScrollBroad::progressTimer});
}

void ScrollBroad::progressTimer() {
    const auto text = rollingText();
    if (!text) return;
    text->formatText();  // sized to its content
    const float w = text->contentSize().width;
    const float x = text->position().x;
    // The time shrinks with the distance left, so the speed stays the same after an interruption.
    // With a text 250 wide, a start at x 700 gives 10 * 950 / 1000 = 9.5 s, and a resumed one at x
    // 200 gives 4.5 s.
    const double seconds = kRollSeconds * std::abs((x + w) / (kPanelWidth + w));
    using namespace engine::action;
    // Ends an earlier move of this text, so that two sequences never pull on it and rolled is not
    // called twice for one notice.
    text->stopAllActions();
    text->runAction(sequence({delay(kWaitSeconds), moveTo(seconds, {-w, kTextStart.y}), call([this] { rolled(); })}));
}

void ScrollBroad::rolled() {
    auto& queue = model::CharacterDataProxy::getInstance().getScrolCacheList();
    if (!queue.empty()) queue.pop_front();
    // The old text must go before checkShow runs, which would otherwise find it and start it again
    // instead of building the next notice.
    if (auto text = rollingText()) text->removeFromParent(true);
    checkShow();
}

void ScrollBroad::hide() {
    if (parent() != nullptr) removeFromParent(false);
    framework::TimerManager::getInstance().removeTimer({this, &ScrollBroad::progressTimer});
}

}  // namespace widgets
