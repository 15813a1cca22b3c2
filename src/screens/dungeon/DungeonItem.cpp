/*
 * Puts stars, counts, tags and flags around a map button that already exists, taking the stage's
 * numbers from the button's name. One part of these nodes hangs on the button itself, the other on
 * the button's parent, so the second part has to be hidden and shown by hand along with it. The
 * plate below the button is shared: setTreatureCout and setContendText both show and resize it,
 * and the last call decides its width. A new score is either drawn at once or played as an
 * animation, which waits for queued windows and then hands back to the static stars.
 */
#include "screens/dungeon/DungeonItem.h"

#include <algorithm>
#include <cstdlib>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "model/dungeon/DungeonRecords.h"
#include "model/rescontend/ResContendManager.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

namespace act = engine::action;

constexpr float kStripWidth = 100;
constexpr float kStripHeight = 35;
constexpr float kStarScale = 0.4F;
// A newly won star starts at 2 and shrinks to 0.4, five times its resting size at the outset.
constexpr float kStarRiseScale = 2;
constexpr double kStarRiseSeconds = 0.4;
// Shorter than the 0.4 seconds of a landing, so the next star is already on its way while the one
// before it still shrinks.
constexpr double kStarStepSeconds = 0.2;
constexpr float kBelowButton = 0.6F;  // the plate, count and holder text, in button heights below its centre
constexpr int kCountShownBelow = 900000;
constexpr float kOccupyingGap = 3;
constexpr int kAboveButtons = 20;
constexpr engine::Size kPlateSize{84, 30};  // the plate's picture, and its least size
constexpr float kPlateRim = 8;              // the part of the plate's edge that stretching keeps
constexpr float kPlatePadding = 10;         // between the text's drawn edge and the plate's, each side
// The flag armature draws its cloth this far above the point that it is put at.
constexpr float kFlagBelowMiddle = 40;
constexpr engine::Color3 kOpenTint{255, 255, 255};
constexpr engine::Color3 kLockedTint{170, 170, 170};
constexpr engine::Color4 kCountColor{255, 255, 255};
constexpr engine::Color4 kHolderColor{251, 241, 160};
constexpr engine::Color4 kOccupyingColor{255, 120, 90};

// The label takes no touches, so it does not catch taps meant for the stage button near it.
std::shared_ptr<engine::ui::Label> smallLabel(const std::string& text, engine::Color4 color) {
    auto look = widgets::outlinedText(18, color);
    look.hAlign = engine::ui::HAlign::Center;
    auto label = engine::ui::Label::create(text, look);
    label->setTouchEnabled(false);
    return label;
}

// Reads the number after the index-th underscore. For "a_12_3", index 1 gives 12, since atoi stops
// at the next underscore, and index 2 gives 3. A name with too few underscores, or with no digits
// at that place, gives 0.
int namePart(const std::string& name, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = name.find('_', start);
        if (start == std::string::npos) return 0;
        ++start;
    }
    return std::atoi(name.c_str() + start);
}

}  // namespace

std::shared_ptr<DungeonItem> DungeonItem::create(const std::shared_ptr<engine::ui::Button>& button) {
    auto item = std::make_shared<DungeonItem>();
    item->build(button);
    return item;
}

// Runs once, from create. The button must already be named, sized, placed and added to its page:
// the ids, the strip's place and the plate's place are read here and not refreshed later.
void DungeonItem::build(const std::shared_ptr<engine::ui::Button>& button) {
    _build = button;
    _build->setTouchEnabled(true);
    _dungeonId = namePart(button->name(), 1);
    _iconId = namePart(button->name(), 2);
    const engine::Size size = _build->contentSize();

    _starNode = engine::Node::create();
    _starNode->setContentSize({kStripWidth, kStripHeight});
    // With the anchor in the middle, the strip's position is its centre; showStarAnim relies on
    // this when it works out the lower left corner.
    _starNode->setAnchorPoint({0.5F, 0.5F});
    // The strip stands on the button's foot, so that the count plate below the button leaves the stars in view.
    _starNode->setPosition(size.width / 2, kStripHeight / 2);
    _build->addChild(_starNode, 2);
    // Three stars are made in advance and reused by showStaticStars. They stay hidden until a
    // score is set, even if the strip itself is shown.
    for (int i = 0; i < 3; ++i) {
        auto star = engine::ui::ImageView::create("golden_star.png");
        star->setScale(kStarScale);
        star->setTouchEnabled(false);
        star->setVisible(false);
        _starNode->addChild(star);
        _starList.push_back(star);
    }

    _imgMaskBg = engine::ui::ImageView::create();
    _imgMaskBg->loadTexture("bg_19.png", engine::Insets{kPlateRim, kPlateRim, kPlateRim, kPlateRim});
    _imgMaskBg->setContentSize(kPlateSize);
    _imgMaskBg->setTouchEnabled(false);
    _teasureCount = smallLabel("", kCountColor);
    _resCLContainer = engine::Node::create();
    _resContendNameLabel = smallLabel("", kHolderColor);
    _resContendLabel = smallLabel("Occupying", kOccupyingColor);
    _resContendLabel->setVisible(false);
    _resCLContainer->addChild(_resContendNameLabel);
    _resCLContainer->addChild(_resContendLabel);
    // Plate, count and holder text go on the button's parent, above its buttons. The plate is
    // added first, so that at the same order the texts are drawn over it. Without a parent they
    // are not attached at all.
    if (auto* panel = _build->parent()) {
        for (const auto& node : {std::static_pointer_cast<engine::Node>(_imgMaskBg),
                                 std::static_pointer_cast<engine::Node>(_teasureCount), _resCLContainer}) {
            node->setPosition(besideButton());
            panel->addChild(node, kAboveButtons);
        }
    }
    _imgMaskBg->setVisible(false);
    _teasureCount->setVisible(false);
    _resCLContainer->setVisible(false);

    _imgTip = engine::ui::ImageView::create("i18n_dui_maintask.png");
    _imgTip->setTouchEnabled(false);
    // The same 0.6 button heights as in besideButton, but in the button's own coordinates: for a
    // button 100 high this gives 50 - 60 = -10, just under its foot.
    _imgTip->setPosition(size.width / 2, size.height / 2 - kBelowButton * size.height);
    _imgTip->setVisible(false);
    _build->addChild(_imgTip, 3);
    // Every item starts locked and tinted grey; the owner opens it afterwards.
    setOpen(false);
}

// The result is in the parent's coordinates, so it suits nodes added to the parent and not
// children of the button.
engine::Vec2 DungeonItem::besideButton() const {
    const engine::Vec2 at = _build->position();
    return {at.x, at.y - kBelowButton * _build->contentSize().height};
}

// Disabling also hides the three nodes that live on the parent. Enabling does not bring them back:
// setOpen, setTreatureCout or setContendText does that.
void DungeonItem::setEnabled(bool flag) {
    _build->setEnabled(flag);
    if (!flag) {
        _imgMaskBg->setVisible(false);
        _teasureCount->setVisible(false);
        _resCLContainer->setVisible(false);
    }
}

// Call this before setTreatureCout. It shows the plate and count for an open stage whatever the
// maximum is, and setTreatureCout then hides them again when the count is too large, reading
// _isOpen to decide.
void DungeonItem::setOpen(bool flag) {
    _isOpen = flag;
    _starNode->setVisible(flag);
    _build->setColor(flag ? kOpenTint : kLockedTint);
    if (_treasureBuild) _treasureBuild->setColor(flag ? kOpenTint : kLockedTint);
    _imgMaskBg->setVisible(flag);
    _teasureCount->setVisible(flag);
    _resCLContainer->setVisible(flag);
}

// Spreads the stars evenly over the strip, with i counted from 1. A score of 3 puts them at 25, 50
// and 75 of the width of 100; a score of 1 puts the single star at 50.
engine::Vec2 DungeonItem::starSpot(int i, int score) const {
    return {kStripWidth * static_cast<float>(i) / static_cast<float>(score + 1), kStripHeight / 2};
}

// The animated stars are children of the button, so clearing the list alone would leave them on
// the screen.
void DungeonItem::removeAnimatedStars() {
    for (const auto& star : _animatedStars)
        star->removeFromParent();
    _animatedStars.clear();
}

void DungeonItem::showStaticStars() {
    // The kind must be set through setDungeonEnumType beforehand, or a treasure stage would show
    // its stars.
    if (_score == 0 || _t == model::DungeonEnumType::Treasure) {
        _starNode->setVisible(false);
    } else {
        _starNode->setVisible(true);
        for (int i = 0; i < 3; ++i) {
            _starList[static_cast<std::size_t>(i)]->setVisible(i < _score);
            // Hidden stars are placed too, possibly beyond the strip: with a score of 1 the third
            // lands at 150, which does not matter while it is invisible.
            _starList[static_cast<std::size_t>(i)]->setPosition(starSpot(i + 1, _score));
        }
    }
    removeAnimatedStars();
}

// The score is stored at once, so getScore returns the new value even while the animation is still
// waiting.
void DungeonItem::setScore(int score, bool animate) {
    const int old = _score;
    _score = score;
    if (!animate) {
        showStaticStars();
        return;
    }
    // Both scores are kept in fields because the animation may start much later, from
    // onLastWaitWinClosed. If another animated score comes before that, the later pair is the one
    // played.
    _pendingScore = score;
    _pendingOldScore = old;
    _build->runAction(act::call([this] {
        auto& windows = framework::WindowCtrl::getInstance();
        if (windows.getWaitWinNum() > 0) {
            framework::Notifier::getInstance().regist(CmdName::LastWaitWinClosed,
                                                      {this, &DungeonItem::onLastWaitWinClosed});
            return;
        }
        showStarAnim(_pendingScore, _pendingOldScore);
    }));
}

void DungeonItem::onLastWaitWinClosed() {
    framework::Notifier::getInstance().removeByName(CmdName::LastWaitWinClosed);
    showStarAnim(_pendingScore, _pendingOldScore);
    if (onWaitedStars) onWaitedStars();
}

// Plays the stars from left to right. Going from 1 to 3, the first appears at once in its final
// size, the second lands after 0.2 + 0.4 = 0.6 seconds and the third after 0.8. It can also be
// called directly, without the wait for windows that setScore does.
void DungeonItem::showStarAnim(int score, int oldScore) {
    _starNode->setVisible(false);
    for (const auto& star : _starList)
        star->setVisible(false);
    removeAnimatedStars();
    if (score <= 0) return;
    // The lower left corner of the strip in the button's coordinates. The animated stars are
    // children of the button, because the strip is hidden while they play, so they need this
    // offset to land exactly where the static ones will appear.
    const engine::Vec2 strip = _starNode->position() - engine::Vec2{kStripWidth / 2, kStripHeight / 2};
    for (int i = 1; i <= score; ++i) {
        auto star = engine::ui::ImageView::create("golden_star.png");
        star->setTouchEnabled(false);
        star->setPosition(strip + starSpot(i, score));
        _build->addChild(star, 4);
        _animatedStars.push_back(star);
        const double wait = (i - 1) * kStarStepSeconds;
        if (i > oldScore) {
            star->setScale(kStarRiseScale);
            std::vector<engine::ActionPtr> steps = {act::hide(), act::delay(wait), act::show(),
                                                    act::backOut(act::scaleTo(kStarRiseSeconds, kStarScale))};
            // The last star ends the animation for all of them, as it has the longest wait.
            if (i == score)
                steps.push_back(act::call([this, score] {
                    // Stored again because a direct call may bring a score that setScore has not
                    // seen, and showStaticStars reads the field.
                    _score = score;
                    showStaticStars();
                    if (onStarsLanded) onStarsLanded();
                }));
            star->runAction(act::sequence(std::move(steps)));
        } else {
            star->setScale(kStarScale);
            star->runAction(act::sequence({act::hide(), act::delay(wait), act::show()}));
        }
    }
}

// Never returns null: an item without a previous one, or whose previous one is kPathBreakStage, is
// its own. The pointer is not owned, so the previous item has to live as long as it is set here.
DungeonItem* DungeonItem::getBeforeItem() {
    if (_beforeItem && _beforeItem->dungeonId() == kPathBreakStage) return this;
    return _beforeItem ? _beforeItem : this;
}

void DungeonItem::setTreatureCout(int remaining, int max) {
    const bool shown = max < kCountShownBelow && _isOpen;
    _imgMaskBg->setVisible(shown);
    _teasureCount->setVisible(shown);
    _teasureCount->setText(base::formatText("%d/%d", remaining, max));
    // The outline is drawn outside the label's box on both sides, hence twice its width.
    fitPlate(_teasureCount->contentSize().width + 2 * _teasureCount->look().outlineWidth);
}

void DungeonItem::fitPlate(float textWidth) {
    // A text 50 wide needs 70 and gets the least width of 84; a text 90 wide gets 110. The height
    // stays at 30.
    _imgMaskBg->setContentSize({std::max(kPlateSize.width, textWidth + 2 * kPlatePadding), kPlateSize.height});
}

void DungeonItem::setVisibleTipTitle(bool flag) {
    _imgTip->setVisible(flag);
}

// Makes the twin on the first call and afterwards changes its picture only when the name differs.
// Without a parent nothing is made and the name is not remembered, so a later call can still do
// both.
void DungeonItem::updateTreasureTexture(const std::string& imageName) {
    auto* panel = _build->parent();
    if (!_treasureBuild && panel) {
        // A page holds one twin.
        for (const auto& child : panel->children())
            if (child->name() == "treasure") {
                // Leaving the loop right after this also avoids walking on through a list that the
                // removal may have changed.
                child->removeFromParent();
                break;
            }
        _treasureBuild = std::dynamic_pointer_cast<engine::ui::Button>(_build->clone());
        _treasureBuild->setName("treasure");
        _treasureBuild->setPosition(_build->position());
        panel->addChild(_treasureBuild, _build->localZOrder());
        // A new twin takes over the state set so far, since showTreasure and setOpen skip it while
        // it does not exist.
        _treasureBuild->setEnabled(_isShowTreasure);
        _treasureBuild->setColor(_isOpen ? kOpenTint : kLockedTint);
    }
    if (_treasureBuild && imageName != _treasureTextureName) {
        _treasureTextureName = imageName;
        _treasureBuild->loadTextures(imageName, imageName);
    }
}

// Swaps which of the two buttons at the same spot is enabled. The twin must exist before this is
// called with true, otherwise the stage button stays enabled, and repeating the same flag changes
// nothing.
void DungeonItem::showTreasure(bool flag) {
    if (flag == _isShowTreasure) return;
    _isShowTreasure = flag;
    if (flag && _treasureBuild) {
        _build->setEnabled(false);
        _treasureBuild->setEnabled(true);
    } else {
        _build->setEnabled(true);
        if (_treasureBuild) _treasureBuild->setEnabled(false);
    }
}

void DungeonItem::setResArmature(const std::string& name) {
    // The first armature stays for good and later names are ignored. If creation failed, the next
    // call tries again.
    if (_resArmature) return;
    _resArmature = framework::EffectManager::getInstance().createUIAnimate(name);
    if (!_resArmature) return;
    _resArmature->getAnimation().playWithIndex(0);
    const engine::Size size = _build->contentSize();
    _resArmature->setPosition(size.width / 2, size.height);
    _build->addChild(_resArmature, 1);
}

void DungeonItem::setContentStatus(int status) {
    // The field starts at -1, so the first real status passes. It is stored before the flag is
    // made, so the same status does not try again after a failed creation.
    if (status == _contendStatus) return;
    _contendStatus = status;
    if (_contendFlagArmature) _contendFlagArmature->removeFromParent();
    _contendFlagArmature = framework::EffectManager::getInstance().createUIAnimate(
        status == model::ResContendEnum::STATUS::OUR ? "zyqdlanqi" : "zyqdhongqi");
    if (!_contendFlagArmature) return;
    _contendFlagArmature->getAnimation().playWithIndex(0);
    const engine::Size size = _build->contentSize();
    // Planted on the ground at the stage's right, clear of the chapter's title above the map.
    _contendFlagArmature->setPosition(size.width, size.height / 2 - kFlagBelowMiddle);
    _build->addChild(_contendFlagArmature, 1);
}

// Call setContentStatus first: the stored status decides whether the "Occupying" label stands
// beside the name.
void DungeonItem::setContendText(const std::string& text) {
    _imgMaskBg->setVisible(true);
    _resCLContainer->setVisible(true);
    _resContendNameLabel->setText(text);
    if (_contendStatus == model::ResContendEnum::STATUS::ENEMY) {
        const float occupying = _resContendLabel->contentSize().width;
        const float name = _resContendNameLabel->contentSize().width;
        // A label's box holds its glyphs' advances; each outline reaches past it on either side, so the gap is
        // counted between the drawn edges.
        const float gap =
            kOccupyingGap + _resContendNameLabel->look().outlineWidth + _resContendLabel->look().outlineWidth;
        _resContendNameLabel->setPosition(-occupying / 2, 0);
        // Starts at the name's centre, goes to its right edge, over the gap and on to the label's
        // centre. With a name 60 wide, a label 40 wide and outlines of 1, the gap is 5, the name
        // stands at -20 and the label at -20 + 30 + 5 + 20 = 35. The plate is then fitted to 60 +
        // 5 + 40 + 2 = 107.
        _resContendLabel->setPosition(-occupying / 2 + name / 2 + gap + occupying / 2, 0);
        _resContendLabel->setVisible(true);
        fitPlate(name + gap + occupying + _resContendNameLabel->look().outlineWidth +
                 _resContendLabel->look().outlineWidth);
    } else {
        _resContendNameLabel->setPosition(0, 0);
        _resContendLabel->setVisible(false);
        fitPlate(_resContendNameLabel->contentSize().width + 2 * _resContendNameLabel->look().outlineWidth);
    }
}

}  // namespace screens
