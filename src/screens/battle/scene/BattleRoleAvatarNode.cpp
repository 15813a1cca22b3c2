/*
 * Builds the portrait from a framed icon, a hit-point frame hung below it and an empty node for
 * buff marks, then passes each later call on to the child that draws it. create() runs init(),
 * which makes the children that the setters use without a null test, so init() has to run before
 * any setter does.
 */
#include "screens/battle/scene/BattleRoleAvatarNode.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "model/hero/HeroInfo.h"
#include "screens/battle/scene/BattleRoleAvatarHPNode.h"
#include "widgets/HeroIcon.h"

namespace screens {

namespace {

constexpr char kIconSlot[] = "bui_hero_icon_slot.png";
constexpr char kHpSlot[] = "bui_hp_slot.png";
constexpr float kIconScale = 0.8F;
constexpr float kOverlap = 5;  // the hit-point frame tucks under the portrait's frame
constexpr engine::Vec2 kHpAt{-1, -0.5F};

}  // namespace

std::shared_ptr<BattleRoleAvatarNode> BattleRoleAvatarNode::create() {
    auto node = std::make_shared<BattleRoleAvatarNode>();
    node->init();
    return node;
}

void BattleRoleAvatarNode::init() {
    auto frame = engine::ui::ImageView::create(kIconSlot);
    setContentSize(frame->contentSize());
    const engine::Size size = frame->contentSize();
    frame->setPosition(size.width / 2, size.height / 2);
    addChild(frame);
    _icon = widgets::HeroIcon::create();
    _icon->setScale(kIconScale);
    _icon->hideOtherElem();
    _icon->setPosition(size.width / 2, size.height / 2);
    frame->addChild(_icon);

    auto hpFrame = engine::ui::ImageView::create(kHpSlot);
    const engine::Size hpSize = hpFrame->contentSize();
    // The portrait's two half heights cancel out, which leaves kOverlap minus half the hit-point
    // frame's height: a frame 20 high gets its centre at 5 - 10 = -5, so its top edge reaches 5
    // above the portrait's lower edge.
    hpFrame->setPosition(size.width / 2, size.height / 2 - (size.height / 2 + hpSize.height / 2 - kOverlap));
    // The negative order draws this frame behind the portrait's frame, which hides the overlapping
    // strip; the buff node's order of 1 puts its marks in front of both.
    addChild(hpFrame, -1);
    _hpNode = BattleRoleAvatarHPNode::create();
    _hpNode->setIsShowShield(false);
    // The bar fills the frame from its left inner edge.
    const float inset = (hpSize.width - BattleRoleAvatarHPNode::barWidth()) / 2;
    _hpNode->setPosition(inset + kHpAt.x, hpSize.height / 2 + kHpAt.y);
    hpFrame->addChild(_hpNode);

    _buffNode = engine::Node::create();
    _buffNode->setPosition(size.width / 2, size.height / 2);
    addChild(_buffNode, 1);
}

void BattleRoleAvatarNode::setHeroId(int heroId) {
    _icon->setHeroId(heroId);
}

void BattleRoleAvatarNode::setHeroInfo(int baseId, int level, int stars) {
    model::HeroInfo hero;
    if (hero.setOtherHeroInfo(baseId, level, stars)) {
        _icon->setOtherHeroInfo(&hero);
    } else {
        _icon->setOtherHeroInfo(nullptr);
    }
}

void BattleRoleAvatarNode::initHp(double hp, double hpMax) {
    _hpNode->initHp(hp, hpMax);
}

void BattleRoleAvatarNode::setHp(double hp) {
    _hpNode->updateHp(hp);
}

void BattleRoleAvatarNode::initShieldHp(double shield) {
    _hpNode->initShieldHp(shield);
}

void BattleRoleAvatarNode::updateShieldHp(double shield) {
    _hpNode->updateShieldHp(shield);
}

}  // namespace screens
