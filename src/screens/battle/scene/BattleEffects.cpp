/*
 * Fighter ids are turned into scene nodes through the battle layer, and effects or armatures are
 * started on the container that suits them, with the end reported through a callback. Effects
 * started together share one Countdown, while projectiles report from the last step of their
 * action and armatures from their movement handler. Those handlers hold weak pointers to what they
 * show. Armature files taken on the way are gathered in _heldFiles and given back by the
 * destructor, which also calls off the delayed bonus timers that point at this object.
 */
#include "screens/battle/scene/BattleEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Diagnostics.h"
#include "base/Format.h"
#include "battle/rules/EntityBase.h"
#include "battle/rules/EntityManager.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DigitLabel.h"
#include "framework/DisplayUtil.h"
#include "framework/TimerManager.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/Effect.h"
#include "framework/effect/EffectManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/SkillManager.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/TouchBattleLayer.h"

namespace screens {

namespace act = engine::action;
namespace BT = model::BattleType;

namespace {

constexpr int kBottom = 2;  // EffectHierarchyType BOTTOM
// Both control points of an arc lie this far above the landing point, plus a random extra. The
// projectile itself stays below them, since a Bezier curve keeps within the hull of its points.
constexpr float kCurveLift = 200;
// This is the place for the attacker's side. The other side takes the mirrored x, so on a visible
// width of 1136 the sprite enters at 1136 - 255 = 881. kBonusAt is used the same way.
constexpr engine::Vec2 kSpriteAt{255, 300};
constexpr engine::Vec2 kBonusAt{235, 540};
constexpr int kBonusWaitMs = 2500;
constexpr engine::Size kBonusCell{24, 34};
constexpr char kBonusCaption[] = "i18n_bui_fc_add_label.png";
constexpr engine::Size kCutInPicture{1600, 560};

// An id the entity manager does not know gives 0. The callers here only test the result against
// ATTACKER, so whatever else comes back takes the other side's branch.
int campOf(int fighterId) {
    const auto* fighter = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    return fighter != nullptr ? fighter->getEntityType() : 0;
}

// Counts completions and calls back once, when the count is reached.
struct Countdown {
    // This has to hold the full number before the first effect is started, because an effect that
    // cannot play ticks at once and would otherwise end the count early.
    int left = 0;
    std::function<void()> done;
    void tick() {
        if (--left <= 0 && done) {
            // The callback is moved out and the member cleared before the call, so a tick that
            // comes during the callback or after it finds nothing to call. The explicit nullptr is
            // needed because a moved-from std::function is left in an unspecified state.
            auto call = std::move(done);
            done = nullptr;
            call();
        }
    }
};

}  // namespace

void BattleEffects::setEffectDirection(framework::Effect* effect, int fighterId) {
    // For an attacker's fighter, an effect whose record asks for a flip keeps scale 1 and the
    // others are mirrored with -1. On the other side the scale is left as it was.
    if (effect == nullptr || campOf(fighterId) != BT::ATTACKER) return;
    effect->setScaleX(effect->getData().needFlip() ? 1 : -1);
}

void BattleEffects::playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, int playCount,
                                         Done onAllDone, std::optional<engine::Vec2> position) {
    auto node = _layer.fighterNode(fighterId);
    if (!node) return;
    // Each id gives exactly one tick here or hands it to its completion. With {0, 23038} the count
    // starts at 2, the 0 brings it to 1 at once, and the end of 23038 brings it to 0 and calls
    // back. If no id can be played, the callback runs before this method returns.
    auto count = std::make_shared<Countdown>();
    count->left = static_cast<int>(effectIds.size());
    count->done = std::move(onAllDone);
    // An empty list would never produce a tick, so one is given by hand. Going through tick also
    // covers a caller that passed no callback.
    if (effectIds.empty()) {
        count->left = 1;
        count->tick();
        return;
    }
    auto& effects = framework::EffectManager::getInstance();
    for (const int id : effectIds) {
        const auto* data = id != 0 ? effects.getEffectData(id) : nullptr;
        if (data == nullptr) {
            count->tick();
            continue;
        }
        const auto& container =
            data->getHierarchy() == kBottom ? node->getBottomEffectContainer() : node->getEffectContainer();
        // The completion lambda shares ownership of the counter, which therefore outlives this
        // call for as long as one of the effects may still report.
        auto effect = effects.playEffect(
            container, id,
            {.onComplete = {*this, base::formatText("fx%d", id), [count](engine::Node&, int) { count->tick(); }},
             .forceNew = false,
             .loop = playCount});
        if (!effect) {
            // An effect of this id already on the fighter was started again with its own callback: its end will
            // not reach this call, so it counts as ended now rather than holding the caller.
            count->tick();
            continue;
        }
        setEffectDirection(effect.get(), fighterId);
        if (position) effect->setPosition(*position);
    }
}

void BattleEffects::removeEffectWithEntity(int fighterId, int effectId) {
    auto node = _layer.fighterNode(fighterId);
    if (!node) return;
    auto& effects = framework::EffectManager::getInstance();
    // The container has to be picked by the same test as in playEffectWithEntity, or the effect
    // would be looked for in the wrong place. An id without a record is looked for in the upper
    // container.
    const auto* data = effects.getEffectData(effectId);
    const bool bottom = data != nullptr && data->getHierarchy() == kBottom;
    effects.removeEffect(bottom ? *node->getBottomEffectContainer() : *node->getEffectContainer(), effectId);
}

void BattleEffects::playEffectAtFighter(int fighterId, int effectId) {
    auto node = _layer.fighterNode(fighterId);
    if (!node) return;
    // The map keeps one key for each fighter and effect pair. Starting again without this removal
    // would overwrite the key, and the earlier endless effect could no longer be removed through
    // it.
    removeEffectAtFighter(fighterId, effectId);
    auto effect = framework::EffectManager::getInstance().playEffect(
        _layer.getFighterLayer(), effectId, {.forceNew = true, .loop = 0, .autoRemove = false});
    if (!effect) return;
    effect->setPosition(node->position());
    effect->setScaleX(node->getBodyScaleX());
    // The fighter layer is shared, so two fighters may have the same effect id running in it. The
    // unique key tells removeEffectAtFighter which of them to take away.
    _leftAtFighter[{fighterId, effectId}] = effect->getSameUnique();
}

void BattleEffects::removeEffectAtFighter(int fighterId, int effectId) {
    const auto found = _leftAtFighter.find({fighterId, effectId});
    // A pair that was never started is passed over, which lets playEffectAtFighter call this
    // without a check.
    if (found == _leftAtFighter.end()) return;
    framework::EffectManager::getInstance().removeEffect(*_layer.getFighterLayer(), effectId, found->second);
    _leftAtFighter.erase(found);
}

void BattleEffects::playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds,
                                    Done onAllDone) {
    engine::Vec2 sum{0, 0};
    int found = 0;
    int camp = 0;
    for (const int id : targetIds) {
        auto node = _layer.fighterNode(id);
        // Targets no longer on the scene are left out of both the sum and the divisor. With nodes
        // at (100, 200) and (300, 240) and a third one gone, the middle is (200, 220).
        if (!node) continue;
        sum.x += node->position().x;
        sum.y += node->position().y;
        ++found;
        // The last target found decides the camp for the whole group, so the targets are expected
        // to be of one side.
        camp = campOf(id);
    }
    auto count = std::make_shared<Countdown>();
    count->left = static_cast<int>(effectIds.size());
    count->done = std::move(onAllDone);
    // With every target gone there is no middle to show the effects at: the caller goes on at once.
    if (found == 0 || effectIds.empty()) {
        count->left = 1;
        count->tick();
        return;
    }
    const engine::Vec2 centre{sum.x / static_cast<float>(found), sum.y / static_cast<float>(found)};
    auto& effects = framework::EffectManager::getInstance();
    for (const int id : effectIds) {
        const auto* data = effects.getEffectData(id);
        if (data == nullptr) {
            count->tick();
            continue;
        }
        const auto& container =
            data->getHierarchy() == kBottom ? _layer.getBottomEffectContainer() : _layer.getEffectContainer();
        auto effect = effects.playEffect(
            container, id,
            {.onComplete = {*this, base::formatText("group%d", id), [count](engine::Node&, int) { count->tick(); }},
             .forceNew = true,
             .loop = -1});
        if (!effect) {
            count->tick();
            continue;
        }
        effect->setPosition(centre);
        if (camp == BT::ATTACKER) effect->setScaleX(data->needFlip() ? -1 : 1);
    }
}

void BattleEffects::playPasSkillEffect(int fighterId, int scriptId) {
    const auto* data = model::SkillManager::getInstance().getPasEffectData(scriptId);
    // An unknown script and a record without an effect both play nothing. Otherwise the effect
    // plays once, and the empty braces mean that nobody is told of its end.
    if (data == nullptr || data->effectId == 0) return;
    playEffectWithEntity(fighterId, {data->effectId}, 1, {});
}

BattleEffects::Flight BattleEffects::straightFlight(engine::Vec2 attacker, engine::Vec2 target, bool targetIsAttacker,
                                                    engine::Vec2 startOffset, std::optional<float> targetY,
                                                    float targetBodyHeight, float contentWidth, double speed) {
    // For an attacker at (200, 300), a target at (780, 300) that is not of the attacking camp,
    // offset (50, 100), no targetY, body height 200, width 120 and speed 3000, the flight goes
    // from (150, 400) to (750, 400) with rotation 0 and scaleX -1, in 600 / 3000 = 0.2 seconds.
    Flight flight;
    // A given targetY counts from the target's feet position and replaces the default, which is
    // the middle of the body.
    flight.end.y = target.y + (targetY ? *targetY : targetBodyHeight / 2);
    flight.start.y = attacker.y + startOffset.y;
    flight.start.x = targetIsAttacker ? attacker.x + startOffset.x : attacker.x - startOffset.x;
    // The end is pulled back by a quarter of the content width towards the side the projectile
    // comes from.
    flight.end.x = targetIsAttacker ? target.x + contentWidth / 4 : target.x - contentWidth / 4;
    // The y difference is start minus end, so a rising flight gives a negative angle: 100 to the
    // right and 100 up is -45 degrees.
    double angle = std::atan2(flight.start.y - flight.end.y, flight.end.x - flight.start.x) * 180 / std::numbers::pi;
    // Towards the attacking camp the flight runs leftwards and a level one measures 180 degrees.
    // The half turn makes that 360, so the picture stays level and scaleX alone decides which way
    // it points.
    if (targetIsAttacker) angle += 180;
    flight.rotation = static_cast<float>(angle);
    flight.scaleX = targetIsAttacker ? 1 : -1;
    const double dx = flight.end.x - flight.start.x;
    const double dy = flight.end.y - flight.start.y;
    // A speed of zero or less falls back to the default, which keeps the division valid for
    // whatever a caller passes.
    flight.seconds = std::sqrt(dx * dx + dy * dy) / (speed > 0 ? speed : kDefaultSpeed);
    return flight;
}

void BattleEffects::playEffectFlyTo(int attackerId, int targetId, int effectId, bool curve, Done onLand) {
    auto attacker = _layer.fighterNode(attackerId);
    auto target = _layer.fighterNode(targetId);
    auto& effects = framework::EffectManager::getInstance();
    const auto* data = effects.getEffectData(effectId);
    // Here a missing fighter or effect record counts as landed at once, so what waits on onLand
    // still goes on.
    if (!attacker || !target || data == nullptr) {
        if (onLand) onLand();
        return;
    }
    // With autoRemove off the effect is not taken away when its animation ends. The last step of
    // the action below removes it, whatever the animation's length.
    auto effect =
        effects.playEffect(_layer.getEffectContainer(), effectId, {.forceNew = true, .loop = -1, .autoRemove = false});
    if (!effect) {
        if (onLand) onLand();
        return;
    }
    const double speed = data->getMoveSpeed() > 0 ? data->getMoveSpeed() : kDefaultSpeed;
    const bool targetIsAttacker = campOf(targetId) == BT::ATTACKER;
    const engine::Vec2 startOffset = data->_flyStartPos.value_or(engine::Vec2{0, 0});
    std::optional<float> targetY;
    if (data->_flyTargetPos) targetY = data->_flyTargetPos->y;
    const auto content = effect->getContent();
    const float width = content ? content->contentSize().width : 0;
    Flight flight = straightFlight(attacker->position(), target->position(), targetIsAttacker, startOffset, targetY,
                                   target->getBodySize().height, width, speed);
    engine::ActionPtr fly;
    if (curve) {
        // An arc comes down at the target's own x, without the quarter-width shift, so the time
        // has to be worked out again. It is taken from the straight distance, so along the longer
        // curve the projectile moves faster than its speed says.
        flight.end.x = target->position().x;
        const double dx = flight.end.x - flight.start.x;
        const double dy = flight.end.y - flight.start.y;
        flight.seconds = std::sqrt(dx * dx + dy * dy) / speed;
        const auto r1 = static_cast<float>(_random.between(3, 4));
        const auto r2 = static_cast<float>(_random.between(6, 7));
        const auto u1 = static_cast<float>(_random.between(50, 80));
        const auto u2 = static_cast<float>(_random.between(50, 80));
        // Half of this sum is the middle between start and end, so factors of 0.3 to 0.4 and 0.6
        // to 0.7 put p left of it and q right of it. From x 200 to 800 the sum is 1000, and draws
        // of 3 and 7 give 300 and 700.
        const float sx = flight.start.x + flight.end.x;
        engine::Vec2 p{sx * r1 * 0.1F, flight.end.y + kCurveLift + u1};
        engine::Vec2 q{sx * r2 * 0.1F, flight.end.y + kCurveLift + u2};
        // The attacking camp shoots from left to right and meets p first. The other camp shoots
        // the opposite way, and without the swap its curve would double back on itself.
        if (campOf(attackerId) != BT::ATTACKER) std::swap(p, q);
        // The show() at the head of the sequence makes it visible again when the action begins.
        effect->setVisible(false);
        effect->setRotation(180);
        fly = act::bezierTo(flight.seconds, {p, q, flight.end}, true);
    } else {
        effect->setRotation(flight.rotation);
        effect->setScaleX(flight.scaleX);
        fly = act::moveTo(flight.seconds, flight.end);
    }
    // The move and the curve are given only where to go, so the effect must stand at the start
    // before the action runs.
    effect->setPosition(flight.start);
    // Several projectiles of one effect id can be in the air in the same container, so the landing
    // step needs this key to remove its own and no other.
    const int unique = effect->getSameUnique();
    // The landing step may run when the container is gone. It then skips the removal but still
    // calls onLand.
    std::weak_ptr<engine::Node> container = _layer.getEffectContainer();
    effect->runAction(
        act::sequence({act::show(), fly, act::call([container, effectId, unique, onLand = std::move(onLand)] {
                           if (auto shown = container.lock())
                               framework::EffectManager::getInstance().removeEffect(*shown, effectId, unique);
                           if (onLand) onLand();
                       })}));
}

void BattleEffects::playUpanisadEffect(bool female, Done onDone) {
    // A cut-in that has played is only hidden and stays on the UI layer, so the previous one is
    // taken off here.
    if (_cutIn) _cutIn->removeFromParent();
    _cutIn = framework::AnimateManager::getInstance().getArmature(kCutInFile, kCutInName);
    // An entry is added on every call, repeats included: three cut-ins leave three entries, and
    // the destructor releases the file three times.
    _heldFiles.emplace_back(kCutInFile);
    auto& display = framework::DisplayUtil::getInstance();
    const float s = framework::DisplayUtil::getNoBorderScaleValue(kCutInPicture.width, kCutInPicture.height);
    _cutIn->setPosition(display.visibleSize.width / 2, display.visibleSize.height / 2);
    // Dividing by the view's scale on each axis cancels it, so the picture keeps its proportions
    // on a view stretched unevenly. With s at 1.2 and a view scale of (2, 1.5) the factors are 0.6
    // and 0.8.
    _cutIn->setScale(s / display.viewScale.x, s / display.viewScale.y);
    _layer.getUILayer()->addChild(_cutIn, 10);
    // The handler is kept by the armature's own animation, so a shared pointer inside it would
    // keep the armature alive through itself.
    std::weak_ptr<engine::Armature> weak = _cutIn;
    _cutIn->getAnimation().setMovementHandler(
        {*this, "cutin", [weak, onDone = std::move(onDone)](const engine::MovementEvent& e) {
             if (e.type != engine::MovementEventType::Complete) return;
             auto shown = weak.lock();
             if (!shown) return;
             shown->getAnimation().setMovementHandler({});
             // Taken off once it has played, so that it does not
             // linger over the next round.
             shown->setVisible(false);
             if (onDone) onDone();
         }});
    _cutIn->getAnimation().play(female ? "nv" : "nan", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void BattleEffects::playDemonEnter(int camp, int modelId, Done onDone) {
    auto& animate = framework::AnimateManager::getInstance();
    auto sprite = animate.getArmatureFromEffectId(modelId);
    if (!sprite) {
        // Nothing to show: the battle goes on as if it had entered.
        if (onDone) onDone();
        return;
    }
    _heldFiles.push_back(animate.getFileFromEffectId(modelId));
    // The backdrop is optional: without it the sprite still enters, and its file is only listed
    // for release when it was really taken.
    auto backdrop = animate.getArmatureFromEffectId(kSpriteBackdrop);
    if (backdrop) _heldFiles.push_back(animate.getFileFromEffectId(kSpriteBackdrop));
    const float width = framework::DisplayUtil::getInstance().visibleSize.width;
    const engine::Vec2 at = camp == BT::ATTACKER ? kSpriteAt : engine::Vec2{width - kSpriteAt.x, kSpriteAt.y};
    sprite->setPosition(at);
    if (camp == BT::ATTACKER) sprite->setScaleX(-1);
    const auto& layer = _layer.getEffectContainer();
    if (backdrop) {
        backdrop->setPosition(at);
        layer->addChild(backdrop);
        backdrop->getAnimation().play(camp == BT::ATTACKER ? "zuo" : "you", engine::ArmatureAnimation::kFileBlend,
                                      engine::Loop::Once);
    }
    layer->addChild(sprite, 1);
    std::weak_ptr<engine::Armature> weakSprite = sprite;
    // Made from a null backdrop, this weak pointer simply never locks, so the handler needs no
    // separate case for it.
    std::weak_ptr<engine::Armature> weakBack = backdrop;
    // The sprite's end governs both armatures: the backdrop has no handler of its own and leaves
    // together with the sprite. The handler is set before play so that no event of this run can be
    // missed.
    sprite->getAnimation().setMovementHandler(
        {*this, "demon", [weakSprite, weakBack, onDone = std::move(onDone)](const engine::MovementEvent& e) {
             if (e.type != engine::MovementEventType::Complete) return;
             auto shown = weakSprite.lock();
             if (!shown) return;
             shown->getAnimation().setMovementHandler({});
             shown->removeFromParent();
             if (auto back = weakBack.lock()) back->removeFromParent();
             if (onDone) onDone();
         }});
    sprite->getAnimation().play("enter", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

BattleEffects::~BattleEffects() {
    base::guarded("the battle effects' armature files", [this] {
        // The services may already be gone when the program shuts down, so each is asked for
        // before use. This return leaves only the lambda, and the timers below are still dealt
        // with.
        if (!framework::AnimateManager::hasInstance()) return;
        for (const auto& file : _heldFiles)
            framework::AnimateManager::getInstance().releaseArmature(file);
    });
    if (!framework::TimerManager::hasInstance()) return;
    base::guarded("the battle effects' timers", [this] {
        auto& timers = framework::TimerManager::getInstance();
        // The owner and the "fc" name have to match those in playDemonAddFC for the timer to be
        // found; the empty function is only a filler. The waiting timer holds a bare this, so it
        // must not outlive the object.
        for (const int camp : {static_cast<int>(BT::ATTACKER), static_cast<int>(BT::STRIKER)})
            timers.removeTimer({*this, base::formatText("fc%d", camp), [] {}});
    });
}

void BattleEffects::playDemonAddFC(int camp, double bonus) {
    if (bonus <= 0) return;
    // Halves round away from zero, so 1234.5 shows as 1235.
    const auto shown = static_cast<long long>(std::lround(bonus));  // the digits have no point: whole numbers
    // The camp is part of the timer's name, so the bonuses of both sides can wait side by side.
    framework::TimerManager::getInstance().addTimer(
        kBonusWaitMs,
        {*this, base::formatText("fc%d", camp), [this, camp, shown] {
             auto anim = framework::EffectManager::getInstance().createUIAnimate("XJLzhanlitisheng");
             if (!anim) return;
             const float width = framework::DisplayUtil::getInstance().visibleSize.width;
             anim->setPosition(camp == BT::ATTACKER ? kBonusAt.x : width - kBonusAt.x, kBonusAt.y);
             _layer.getEffectContainer()->addChild(anim);
             std::weak_ptr<engine::Armature> weak = anim;
             // The digits come in on the first frame event of the animation rather than at its
             // start. They become a child of the armature, so they leave with it when it is
             // removed at its end.
             anim->getAnimation().setFrameHandler({*this, "fc_frame", [weak, shown](const engine::FrameEventInfo&) {
                                                       auto a = weak.lock();
                                                       if (!a) return;
                                                       a->getAnimation().setFrameHandler({});
                                                       auto label = engine::ui::DigitLabel::create(
                                                           std::to_string(shown), "ui/digit/fc_addition_num.png",
                                                           kBonusCell);
                                                       label->setAnchorPoint({0.5F, 0.5F});
                                                       label->setPosition(0, -40);
                                                       // The bonus says whose it is: a caption over the digits.
                                                       auto caption = engine::Sprite::createWithFrame(kBonusCaption);
                                                       const engine::Size digits = label->contentSize();
                                                       caption->setAnchorPoint({0.5F, 0});
                                                       // Placed in the label's own coordinates, with its
                                                       // bottom edge on the top of the digits. As a child
                                                       // of the label it shrinks together with them.
                                                       caption->setPosition(digits.width / 2, digits.height);
                                                       label->addChild(caption);
                                                       // The label starts at three times its size and drops
                                                       // to normal size within 0.2 seconds.
                                                       label->setScale(3);
                                                       a->addChild(label, 10);
                                                       label->runAction(act::scaleTo(0.2, 1));
                                                   }});
             anim->getAnimation().setMovementHandler({*this, "fc_end", [weak](const engine::MovementEvent& e) {
                                                          if (e.type != engine::MovementEventType::Complete) return;
                                                          if (auto a = weak.lock()) a->removeFromParent();
                                                      }});
             anim->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
         }});
}

}  // namespace screens
