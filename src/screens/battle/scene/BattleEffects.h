#pragma once
// The battle's effects on screen: effects on a fighter or over a group (the camp colour halos of a round among
// them), projectiles from an attacker to a target (straight or in an arc), the ultimate's cut-in and the team sprite's
// entry with its power bonus. Fighters are named by id; an operation on a fighter that is not on the scene does
// nothing and calls nothing back.
//
//   BattleEffects effects(layer, random);
//   effects.playEffectWithEntity(id, {23038}, -1, [&] { ... });   // once each effect has ended

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "base/Random.h"
#include "engine/scene/Vec2.h"

namespace engine {
class Armature;
class Node;
}  // namespace engine

namespace framework {
class Effect;
}

namespace screens {

class TouchBattleLayer;

class BattleEffects : public base::Owner {
public:
    using Done = std::function<void()>;
    static constexpr double kDefaultSpeed = 3000;  // points a second, for a projectile without its own
    static constexpr char kCutInFile[] = "ui/effects/aoyibisha/aoyibisha.ExportJson";
    static constexpr char kCutInName[] = "aoyibisha";
    static constexpr int kSpriteBackdrop = 25003;

    BattleEffects(TouchBattleLayer& layer, base::Random& random) : _layer(layer), _random(random) {}
    // The power bonus still waiting to show is called off, and the armature files of the cut-ins and the sprite's
    // entry are let go: the scene they were for is going.
    ~BattleEffects();
    BattleEffects(const BattleEffects&) = delete;
    BattleEffects& operator=(const BattleEffects&) = delete;

    // Each effect on the fighter, playCount as the effect service takes it (-1: the record's, 0: endless).
    void playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, int playCount, Done onAllDone,
                              std::optional<engine::Vec2> position = std::nullopt);
    void removeEffectWithEntity(int fighterId, int effectId);
    // The effect for ever on the fighter layer at the fighter node's place, mirrored as its body is; it stays there
    // when the fighter moves, until removed.
    void playEffectAtFighter(int fighterId, int effectId);
    void removeEffectAtFighter(int fighterId, int effectId);
    void setEffectDirection(framework::Effect* effect, int fighterId);
    void playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds, Done onAllDone);
    void playPasSkillEffect(int fighterId, int scriptId);
    // curve: the volley's arc, else straight. onLand when it arrives.
    void playEffectFlyTo(int attackerId, int targetId, int effectId, bool curve, Done onLand);
    void playUpanisadEffect(bool female, Done onDone);
    // The team sprite's entry: its model armature playing "enter" over the backdrop of effect 25003.
    void playDemonEnter(int camp, int modelId, Done onDone);
    void playDemonAddFC(int camp, double bonus);

    // The flight's start, end and angle as the projectile takes them, for a given content width and body height.
    struct Flight {
        engine::Vec2 start;
        engine::Vec2 end;
        float rotation = 0;
        float scaleX = 1;
        double seconds = 0;
    };
    [[nodiscard]] static Flight straightFlight(engine::Vec2 attacker, engine::Vec2 target, bool targetIsAttacker,
                                               engine::Vec2 startOffset, std::optional<float> targetY,
                                               float targetBodyHeight, float contentWidth, double speed);

private:
    TouchBattleLayer& _layer;
    base::Random& _random;
    std::shared_ptr<engine::Armature> _cutIn;
    std::vector<std::string> _heldFiles;                // one entry for each user of an armature file counted here
    std::map<std::pair<int, int>, int> _leftAtFighter;  // (fighter, effect) -> the effect's unique key
};

}  // namespace screens
