/*
 * One fighter on the field is a small tree of containers built once by init, into which the model,
 * effects, health bar and rising texts are put later. Everything under the main container is
 * mirrored when the fighter turns, while the info container beside it is not, so bar and numbers
 * keep their reading direction. The body height taken from the first model, or set beforehand,
 * places both the bar and the texts. uninit clears the effects and gives back the armature files
 * the node holds.
 */
#include "screens/battle/scene/BattleFighterNode.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/armature/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "framework/DisplayUtil.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/core/BattleEnums.h"
#include "screens/battle/scene/BattleFloatText.h"
#include "screens/battle/scene/BattleRoleAvatarHPNode.h"

namespace screens {

namespace {

constexpr char kHpSlot[] = "bui_role_hp_slot.png";
constexpr float kHpScaleX = 1.1F;
constexpr float kHpScaleY = 0.8F;
constexpr double kTextHeight = 0.8;
// The figures carry a ground shadow of their own; on the field the node lays the fighter's shadow (a larger one
// under bosses), so the figure's stays undrawn and no fighter stands on two.
constexpr char kFigureShadowBone[] = "shadow";

// The span across the screen, in world units, of the shown pictures under a node, itself among them.
void spanAcross(const engine::Node& node, float& left, float& right) {
    // A hidden node leaves out its whole subtree. A shown one without a width, such as a plain
    // container, adds nothing itself but its children are still measured.
    if (!node.isVisible()) return;
    const engine::Size size = node.contentSize();
    if (size.width > 0) {
        // Both corners go through min and max because under a mirrored parent the right one comes
        // out on the left.
        for (const engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{size.width, size.height}}) {
            const float x = node.convertToWorldSpace(corner).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    for (const auto& child : node.children())
        spanAcross(*child, left, right);
}

std::shared_ptr<engine::Node> container(engine::Node& parent) {
    auto node = engine::Node::create();
    parent.addChild(node);
    return node;
}

}  // namespace

std::shared_ptr<BattleFighterNode> BattleFighterNode::create() {
    auto node = std::make_shared<BattleFighterNode>();
    node->init();
    return node;
}

void BattleFighterNode::init() {
    _mainContainer = container(*this);
    // Siblings are drawn in the order they are added, so this order puts the shadow lowest, then
    // the bottom effects, the body, and the other effects over it.
    _shadowContainer = container(*_mainContainer);
    _bottomBuffEffectContainer = container(*_mainContainer);
    _bottomEffectContainer = container(*_mainContainer);
    _bodyContainer = container(*_mainContainer);
    _buffEffectContainer = container(*_mainContainer);
    _effectContainer = container(*_mainContainer);
    _infoContainer = container(*this);
    _hpContainer = container(*_infoContainer);
    _hpSlot = engine::Sprite::createWithFrame(kHpSlot);
    _hpSlot->setAnchorPoint({0.5F, 0.5F});
    _hpSlot->setVisible(false);
    _hpContainer->addChild(_hpSlot);
    _hpProgressNode = BattleRoleAvatarHPNode::create();
    _hpProgressNode->setScale(kHpScaleX, kHpScaleY);
    _hpProgressNode->setVisibleNormal(false);
    _hpProgressNode->setIsShowShield(true);
    // The bar starts at the slot's left inner edge, so that the slot frames it.
    const float barWidth = BattleRoleAvatarHPNode::barWidth() * kHpScaleX;
    _hpProgressNode->setPosition(-barWidth / 2, 0);
    _hpContainer->addChild(_hpProgressNode);
}

void BattleFighterNode::setDefaultBodyHeight(double height) {
    _defaultBodyHeight = height;
    _defualtBodySize = {0, static_cast<float>(height)};
}

void BattleFighterNode::setBodyModel(const std::shared_ptr<engine::Armature>& armature, const std::string& shadow) {
    if (armature == _bodyArmature) return;
    if (_bodyArmature) _bodyArmature->removeFromParent();
    // The shadow is made once, with the first model; a different shadow name on a later call has
    // no effect.
    if (!_shadowSprite) {
        _shadowSprite = engine::Sprite::createWithFrame(shadow);
        _shadowSprite->setAnchorPoint({0.5F, 0.5F});
        _shadowContainer->addChild(_shadowSprite);
    }
    _bodyArmature = armature;
    if (!armature) return;
    armature->setBoneShown(kFigureShadowBone, false);
    _bodyContainer->addChild(armature);
    const engine::Rect parts = armature->partsBounds();
    // The height is the top edge above the node's origin, not the full extent: parts reaching from
    // -10 to 200 give 200, not 210.
    _bodySize = {parts.size.width, parts.maxY()};
    // Only a height still at 0 is filled in, so a later model does not change the base height for
    // the bar and the texts.
    if (_defaultBodyHeight == 0) setDefaultBodyHeight(_bodySize.height);
    _hpContainer->setPosition(0, static_cast<float>(_defaultBodyHeight) * armature->scaleY());
    // A model exchanged during a deformation stays hidden until undeformation shows it.
    if (_isDeformation) armature->setVisible(false);
}

void BattleFighterNode::holdBodyFile(std::string path) {
    // The node answers for one file at a time, so taking a new one releases the one before. An
    // empty path only releases, which is how uninit uses it.
    if (!_bodyFile.empty()) framework::AnimateManager::getInstance().releaseArmature(_bodyFile);
    _bodyFile = std::move(path);
}

void BattleFighterNode::deformation() {
    if (_isDeformation) return;
    _isDeformation = true;
    // The replacement figure is fetched on the first deformation and afterwards only shown and
    // hidden, so its file is taken once and released once in uninit.
    if (!_animalArmature) {
        _animalArmature = framework::AnimateManager::getInstance().getArmatureFromEffectId(kDeformEffectId);
        if (_animalArmature) {
            _animalArmature->setBoneShown(kFigureShadowBone, false);
            _bodyContainer->addChild(_animalArmature);
        }
    }
    if (_animalArmature) _animalArmature->setVisible(true);
    if (_bodyArmature) _bodyArmature->setVisible(false);
}

void BattleFighterNode::undeformation() {
    if (!_isDeformation) return;
    _isDeformation = false;
    if (_bodyArmature) _bodyArmature->setVisible(true);
    if (_animalArmature) _animalArmature->setVisible(false);
}

engine::Armature* BattleFighterNode::shownBody() const {
    if (_isDeformation && _animalArmature) return _animalArmature.get();
    return _bodyArmature.get();
}

// This is null while there is no body, so callers have to check it.
engine::ArmatureAnimation* BattleFighterNode::getAnimation() const {
    engine::Armature* body = shownBody();
    return body != nullptr ? &body->getAnimation() : nullptr;
}

void BattleFighterNode::initHp(double hp, double hpMax) {
    _hpProgressNode->initHp(hp, hpMax);
}

void BattleFighterNode::updateHp(double hp) {
    _hpProgressNode->updateHp(hp);
}

void BattleFighterNode::initShieldHp(double shield) {
    _hpProgressNode->initShieldHp(shield);
}

void BattleFighterNode::updateShieldHp(double shield) {
    _hpProgressNode->updateShieldHp(shield);
}

void BattleFighterNode::setHpVisible(bool flag) {
    _hpSlot->setVisible(flag);
    _hpProgressNode->setVisibleNormal(flag);
}

void BattleFighterNode::addDynamicText(const std::shared_ptr<engine::Node>& text) {
    text->setPosition(0, static_cast<float>(kTextHeight * _defaultBodyHeight));
    // The text has to be in the tree before it is measured, since its world position depends on
    // its parents.
    _infoContainer->addChild(text);
    // Over a fighter near the side of the screen a long number would grow past the edge as it rises: it is moved
    // in just so far that it stays whole at its largest.
    const auto& display = framework::DisplayUtil::getInstance();
    const float screenLeft = display.origin.x;
    const float screenRight = display.origin.x + display.visibleSize.width;
    // The limits start the wrong way round; if no picture is found they stay so, and the left >
    // right test below ends the method.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    spanAcross(*text, left, right);
    if (left > right || screenRight <= screenLeft) return;
    const float at = text->convertToWorldSpace({0, 0}).x;
    // This is the world length of one local unit. It turns the shift back into local units at the
    // end, so zero has to be ruled out first.
    const float unit = text->convertToWorldSpace({1, 0}).x - at;
    if (unit == 0) return;
    const float grown = BattleFloatText::kGrowTo;
    // The text grows around its own origin. On a screen from 0 to 1000, a text at 950 spanning 900
    // to 1000 would with a growth of 2 span 850 to 1050, so the shift is -50, and with a unit of
    // 0.5 its x becomes -100.
    left = at + (left - at) * grown;
    right = at + (right - at) * grown;
    float shift = 0;
    if (right - left >= screenRight - screenLeft) {
        // A text wider than the screen cannot fit, so it is centred and overhangs equally on both
        // sides.
        shift = (screenLeft + screenRight - left - right) / 2;
    } else if (left < screenLeft) {
        shift = screenLeft - left;
    } else if (right > screenRight) {
        shift = screenRight - right;
    }
    if (shift != 0) text->setPosition(shift / unit, text->position().y);
}

void BattleFighterNode::setDirection(int direction) {
    if (direction == _direction) return;
    _direction = direction;
    _mainContainer->setScaleX(direction == model::BattleType::directionType::LEFT ? 1 : -1);
}

float BattleFighterNode::getBodyScaleX() const {
    return _mainContainer->scaleX();
}

void BattleFighterNode::clearAllEffect() {
    // Only the node's own four containers are emptied. Effects that
    // BattleEffects::playEffectAtFighter put on the fighter layer are not reached from here.
    auto& effects = framework::EffectManager::getInstance();
    effects.clearEffect(*_bottomEffectContainer);
    effects.clearEffect(*_effectContainer);
    effects.clearEffect(*_bottomBuffEffectContainer);
    effects.clearEffect(*_buffEffectContainer);
}

void BattleFighterNode::uninit() {
    _entityId = 0;
    clearAllEffect();
    auto& animations = framework::AnimateManager::getInstance();
    if (_bodyArmature) animations.stopAnimationWithFrame(*_bodyArmature);
    if (_animalArmature) animations.stopAnimationWithFrame(*_animalArmature);
    // This pairs with the fetch in deformation and happens only if there was one. Clearing the
    // pointer afterwards keeps a second uninit from releasing the file again.
    if (_animalArmature) animations.releaseArmature(animations.getFileFromEffectId(kDeformEffectId));
    _animalArmature = nullptr;
    holdBodyFile({});
}

}  // namespace screens
