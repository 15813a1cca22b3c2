/*
 * Shows the avatar and turns taps on its arrows into step requests. Its logical place, curPos, is
 * separate from its position on screen; SecretRenderMgr sets both and calls checkArrow after the
 * place has changed. checkArrow asks the map which steps are open, fills curArrowList and starts
 * the arrow animation, and the same list then drives the highlighted cells. Directions 1 to 4
 * index the arrow arrays directly, which leaves slot 0 empty.
 */
#include "screens/secret/SecretRole.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/hero/HeroManager.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "model/secret/SecretNetTask.h"
#include "screens/secret/SecretRenderMgr.h"

namespace screens {

namespace {

namespace act = engine::action;
namespace D = model::SecretDirection;

constexpr float kSecretRoleScale = 0.8F;
// Moves the figure's origin below the widget's origin, which is what SecretRenderMgr places on the
// centre of a cell.
constexpr float kSecretFigureBelow = 23;
constexpr float kSecretArrowOut = 120;
constexpr float kSecretArrowSlide = 15;
constexpr const char* kSecretArrowNames[] = {"", "secret_arrow_up", "secret_arrow_down", "secret_arrow_left",
                                             "secret_arrow_right"};

// Resting place of an arrow relative to the avatar, also used by playArrowAnim as the direction of
// the slide.
engine::Vec2 arrowRest(int direction) {
    switch (direction) {
        case D::Up:
            return {0, kSecretArrowOut};
        case D::Down:
            return {0, -kSecretArrowOut};
        case D::Left:
            return {-kSecretArrowOut, 0};
        default:
            return {kSecretArrowOut, 0};
    }
}

// The arrow picture points right when not turned, and angles run clockwise: 90 points down, 270
// up.
float arrowTurn(int direction) {
    return direction == D::Up ? 270 : direction == D::Down ? 90 : direction == D::Left ? 180 : 0;
}

}  // namespace

// Showing the four arrows once creates their buttons and images in advance; checkArrow later hides
// those that lead nowhere.
std::shared_ptr<SecretRole> SecretRole::create() {
    auto role = std::make_shared<SecretRole>();
    role->setScale(kSecretRoleScale);
    role->setName("secret_role");
    role->build();
    for (const int d : {D::Up, D::Down, D::Left, D::Right})
        role->showArrow(d);
    return role;
}

// Adds the leading hero's figure and sets the starting place. Without a hero or its action data
// armHero stays null, which the other methods allow for.
void SecretRole::build() {
    auto* lead = model::HeroManager::getInstance().getHeroInfoByBaseId(model::HeroManager::LEADING_HERO_ID);
    if (lead) {
        model_id = lead->getModelId();
        if (const auto* data = framework::EffectManager::getInstance().getActionData(model_id)) {
            armHero = framework::AnimateManager::getInstance().getArmature(data->_fileFullPathName, data->_fileName);
            armHero->setPosition(0, -kSecretFigureBelow);
            armHero->getAnimation().play("stand", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
            addChild(armHero, 2);
        }
    }
    const auto& map = model::SecretDataProxy::getInstance().getMapVo();
    const auto start = map.initLineTbl.find(1);
    // Column 0 of difficulty 1's start line, or row 0 if no line is listed. This is a first value,
    // replaced when the map places the avatar.
    curPos = {start == map.initLineTbl.end() ? 0 : start->second, 0};
    setCurDir(D::Right);
}

void SecretRole::checkUpdateArm() {
    if (model_id == 0) return;
    auto* lead = model::HeroManager::getInstance().getHeroInfoByBaseId(model::HeroManager::LEADING_HERO_ID);
    if (!lead || lead->getModelId() == model_id) return;
    if (armHero) {
        armHero->getAnimation().stop();
        armHero->removeFromParent();
        armHero.reset();
    }
    build();
}

// The figure is drawn facing left, so Right mirrors it. Up and Down leave it facing as it was.
void SecretRole::setCurDir(int direction) {
    curDir = direction;
    if (!armHero) return;
    if (direction == D::Left) armHero->setScaleX(1);
    if (direction == D::Right) armHero->setScaleX(-1);
}

void SecretRole::playAnim(const std::string& movement) {
    if (armHero) {
        armHero->getAnimation().stop();
        armHero->getAnimation().play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    }
    // Hiding the arrows during the run blocks a second step before the first has ended; checkArrow
    // brings them back on arrival.
    if (movement == "run")
        for (const int d : {D::Up, D::Down, D::Left, D::Right})
            hideArrow(d);
}

std::shared_ptr<engine::ui::Button> SecretRole::arrowButton(int direction) const {
    return direction >= 1 && direction <= 4 ? _buttons[static_cast<std::size_t>(direction)] : nullptr;
}

// Creates the arrow on first use and afterwards just switches it on. Touch and picture are
// separate nodes, so the picture can slide and fade while the touch area stays in place.
void SecretRole::showArrow(int direction) {
    const auto i = static_cast<std::size_t>(direction);
    if (!_buttons[i]) {
        auto button = engine::ui::Button::create("secret_arrow.png", "secret_arrow.png");
        button->setName(kSecretArrowNames[i]);
        button->setVisible(false);  // not drawn, but it takes the touch; the image above it is what shows
        button->setRotation(arrowTurn(direction));
        button->setPosition(arrowRest(direction));
        button->onTap({*this, "arrow", [this, direction] { onArrow(direction); }});
        addChild(button, 4);
        auto image = engine::ui::ImageView::create("secret_arrow.png");
        image->setRotation(arrowTurn(direction));
        image->setPosition(arrowRest(direction));
        addChild(image, 5);
        arrowPosList[i] = arrowRest(direction);
        _buttons[i] = button;
        _images[i] = image;
    }
    _buttons[i]->setTouchEnabled(true);
    _images[i]->setVisible(true);
}

// Stops the picture's endless actions as well, so a hidden arrow does not go on animating.
void SecretRole::hideArrow(int direction) {
    const auto i = static_cast<std::size_t>(direction);
    if (!_buttons[i]) return;
    _buttons[i]->setTouchEnabled(false);
    _images[i]->setVisible(false);
    _images[i]->stopAllActions();
}

// Rebuilds the list of open steps from curPos, so setCurPos has to come first. The order Up, Down,
// Left, Right also decides which highlight slot a step gets.
void SecretRole::checkArrow() {
    curArrowList.clear();
    auto& render = SecretRenderMgr::getInstance();
    auto& puzzle = model::SecretDataProxy::getInstance();
    for (const int d : {D::Up, D::Down, D::Left, D::Right}) {
        hideArrow(d);
        const auto [target, wall] = render.getNextPosBlock(curPos, d);
        if (puzzle.isRunAble(curPos, target, wall)) {
            showArrow(d);
            curArrowList.push_back(d);
        }
    }
    playArrowAnim();
}

void SecretRole::playArrowAnim() {
    for (const int d : curArrowList) {
        const auto i = static_cast<std::size_t>(d);
        auto& image = *_images[i];
        image.stopAllActions();
        // The stopped slide may have left the picture halfway out and half faded, so place and
        // opacity are reset before the new loop.
        image.setPosition(arrowPosList[i]);
        image.setOpacity(255);
        // The resting offset is scaled by 15 / 120 = 0.125, so the Up arrow at (0, 120) slides by
        // (0, 15).
        const engine::Vec2 out = arrowRest(d) * (kSecretArrowSlide / kSecretArrowOut);
        const auto rest = arrowPosList[i];
        // Both loops last 1.5 seconds and must stay equal: the arrow slides out while it fades,
        // stays unseen for a second, and returns to its place before it turns opaque again.
        image.runAction(act::forever(act::sequence(
            {act::moveBy(0.5, out), act::delay(1), act::call([rest](engine::Node& n) { n.setPosition(rest); })})));
        image.runAction(act::forever(act::sequence({act::fadeTo(0, 255), act::fadeTo(0.5, 0), act::delay(1)})));
    }
}

// Sends the request and leaves the avatar where it is. The walk starts in
// SecretRenderMgr::runRole, which SecretView calls on SecretEvent::Run.
void SecretRole::onArrow(int direction) {
    auto& puzzle = model::SecretDataProxy::getInstance();
    const auto [target, wall] = SecretRenderMgr::getInstance().getNextPosBlock(curPos, direction);
    const auto* cell = puzzle.getMapGridVo(target.row, target.col);
    if (!cell) return;
    model::SecretNetTask::getInstance().requestSecretRun(cell->dunId, puzzle.getMapVo().curDiff, direction);
}

}  // namespace screens
