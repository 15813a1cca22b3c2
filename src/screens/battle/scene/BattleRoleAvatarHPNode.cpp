/*
 * Draws hit points and shield as bars and times how losses drain away. New hit points go through
 * applySkin, which changes colour and length at once, and then runTrail, which lets the trailing
 * bar catch up later. A shield change animates the shield bar first; _isShieldTransition holds the
 * trail back meanwhile, and the end of the drain starts it if the shield is gone. The init methods
 * set a state without animation, the update methods animate towards one.
 */
#include "screens/battle/scene/BattleRoleAvatarHPNode.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace screens {

namespace act = engine::action;

namespace {

constexpr char kTrail[] = "bui_hp_transition.png";
constexpr char kShieldSlot[] = "bui_hp_shield_slot.png";
constexpr char kShield[] = "bui_hp_shield.png";
constexpr char kGreen[] = "bui_hp_green.png";
constexpr char kRed[] = "bui_hp_red.png";
constexpr engine::Vec2 kLeftMiddle{0, 0.5F};

}  // namespace

std::shared_ptr<BattleRoleAvatarHPNode> BattleRoleAvatarHPNode::create() {
    auto node = std::make_shared<BattleRoleAvatarHPNode>();
    node->init();
    return node;
}

// Gives 0 while the green skin's frame is not in the cache.
float BattleRoleAvatarHPNode::barWidth() {
    const auto frame = engine::Director::getInstance().spriteFrames().find(kGreen);
    return frame ? frame->originalSize.width : 0;
}

void BattleRoleAvatarHPNode::init() {
    setAnchorPoint(kLeftMiddle);
    _normalContainer = engine::Node::create();
    addChild(_normalContainer);
    _trailBar = engine::Sprite::createWithFrame(kTrail);
    _trailBar->setAnchorPoint(kLeftMiddle);
    _trailBar->setVisible(false);
    _normalContainer->addChild(_trailBar);
    _hpBar = engine::Sprite::create();
    _hpBar->setAnchorPoint(kLeftMiddle);
    _normalContainer->addChild(_hpBar);
    _shieldContainer = engine::Node::create();
    addChild(_shieldContainer);
    _shieldFrame = engine::Sprite::createWithFrame(kShieldSlot);
    _shieldFrame->setAnchorPoint(kLeftMiddle);
    _shieldFrame->setVisible(false);
    _shieldContainer->addChild(_shieldFrame);
    _shieldBar = engine::Sprite::createWithFrame(kShield);
    _shieldBar->setAnchorPoint(kLeftMiddle);
    _shieldBar->setPosition(1, _shieldFrame->contentSize().height / 2);
    _shieldFrame->addChild(_shieldBar);
    // The shield lies just above the hit-point bar.
    _shieldFrame->setPosition(0, _hpBar->contentSize().height / 2 + _shieldFrame->contentSize().height / 2);
}

void BattleRoleAvatarHPNode::applySkin() {
    const double shown = ratio();
    // _hpPercent starts at -1, which no share of valid hit points equals, so the first call draws.
    // Later calls with the same share, such as 50 of 100 and then 100 of 200, change nothing.
    if (shown == _hpPercent) return;
    _hpPercent = shown;
    // Exactly 30 per cent is still green.
    const std::string skin = shown < kLowHpRatio ? kRed : kGreen;
    if (skin != _skinName) _skinName = skin;
    showBarPart(static_cast<float>(shown * 100));
}

// Cuts a copy of the cached frame, because the cached one is shared with other users and must keep
// its full width.
void BattleRoleAvatarHPNode::showBarPart(float percent) {
    _hpBarPercent = std::clamp(percent, 0.0F, 100.0F);
    const auto skin = engine::Director::getInstance().spriteFrames().find(_skinName);
    if (!skin) {
        _hpBar->setFrame(_skinName);  // reports the missing picture
        return;
    }
    // The frame's left part: the untrimmed box cut to the share, the trimmed picture and its texture pixels cut
    // to what is left of it inside that box.
    auto part = std::make_shared<engine::SpriteFrame>(*skin);
    const float keep = skin->originalSize.width * _hpBarPercent / 100;
    part->originalSize.width = keep;
    // Transparent margin uses up part of the share. With an untrimmed width of 100 and a picture
    // 92 wide starting at 4, 50 per cent keeps 50 units and shows 46 of the picture; 98 per cent
    // would give 94 and is held at 92.
    const float shown = std::clamp(keep - skin->trimmed.minX(), 0.0F, skin->trimmed.size.width);
    // Texture pixels may be denser than units: a rect 184 wide for those 92 units gives 2, so 46
    // units take 92 pixels.
    const float pixelsPerUnit = skin->trimmed.size.width > 0 ? skin->rect.size.width / skin->trimmed.size.width : 0;
    part->trimmed.size.width = shown;
    part->rect.size.width = shown * pixelsPerUnit;
    _hpBar->setFrame(part);
    _hpBar->setVisible(keep > 0);
}

void BattleRoleAvatarHPNode::initHp(double hp, double hpMax) {
    _hp = hp;
    _hpMax = hpMax;
    applySkin();
    // The trail jumps to the new share, so setting up a bar shows no loss.
    _trailBar->stopAllActions();
    _trailBar->setScaleX(static_cast<float>(ratio()));
}

void BattleRoleAvatarHPNode::updateHp(double hp) {
    hp = std::max(hp, 0.0);
    // An unchanged value returns early and so does not restart the trail's wait.
    if (hp == _hp) return;
    _hp = hp;
    applySkin();
    runTrail();
}

void BattleRoleAvatarHPNode::runTrail() {
    // The shield drains first and runs the trail once it is empty.
    if (_isShieldTransition) return;
    const auto target = static_cast<float>(ratio());
    _trailBar->stopAllActions();
    // After healing there is no loss to show, so the trail just moves up to the bar.
    if (_trailBar->scaleX() <= target) {
        _trailBar->setScaleX(target);
        return;
    }
    _trailBar->setVisible(true);
    // A further hit restarts the wait from the trail's present length, so quick losses add up: 100
    // to 75 to 50 within half a second drains once, from full to half.
    _trailBar->runAction(
        act::sequence({act::delay(kTrailWait), act::scaleTo(kDrain, target, _trailBar->scaleY()), act::hide()}));
}

// The given amount counts as a full shield, and later updates are measured against it: 200
// followed by 50 leaves a quarter of the bar.
void BattleRoleAvatarHPNode::initShieldHp(double shield) {
    _shieldHp = shield;
    _shieldHpMax = shield;
    _shieldFrame->setVisible(shield != 0 && _isShowShield);
    _shieldBar->stopAllActions();
    _shieldBar->setScaleX(1);
}

void BattleRoleAvatarHPNode::updateShieldHp(double shield) {
    shield = std::max(shield, 0.0);
    if (shield == _shieldHp) return;
    _shieldHp = shield;
    _shieldHpPercent = _shieldHpMax > 0 ? shield / _shieldHpMax : 0;
    const double left = _shieldHpPercent;
    // With the shield display off there is no drain to wait for, so a broken shield runs the trail
    // at once.
    if (!_isShowShield) {
        if (left <= 0) runTrail();
        return;
    }
    // Set before the drain starts, so that an updateHp for the same hit changes the bar but leaves
    // the trail to the callback below.
    _isShieldTransition = true;
    _shieldBar->stopAllActions();
    _shieldFrame->setVisible(true);
    _shieldBar->runAction(
        act::sequence({act::scaleTo(kDrain, static_cast<float>(left), _shieldBar->scaleY()), act::call([this, left] {
                           _isShieldTransition = false;
                           if (left <= 0) {
                               _shieldFrame->setVisible(false);
                               runTrail();
                           }
                       })}));
}

// Turning the display on does not bring the frame back by itself; the next initShieldHp with a
// shield, or a changed value in updateShieldHp, does.
void BattleRoleAvatarHPNode::setIsShowShield(bool flag) {
    _isShowShield = flag;
    if (!flag) _shieldFrame->setVisible(false);
}

// The shield sits in a container of its own and is not affected.
void BattleRoleAvatarHPNode::setVisibleNormal(bool flag) {
    _normalContainer->setVisible(flag);
}

}  // namespace screens
