#pragma once
// The effect table and the effects that play from it. It loads "ziv_effect_data.dat" once per run, answers
// look-ups by id (character models through getActionData, which swaps the player's own model by the player's
// sex), and plays effects into container nodes, keeping for each container the list of its live effects.
//
//   auto& effects = framework::EffectManager::getInstance();
//   effects.playEffect(fighterTop, 10002, {.onComplete = {this, &Fighter::onHitShown}});
//   effects.removeEffect(fighterTop, 10002);
//   effects.clearEffect(fighterTop);   // before the container goes away
//
// The manager holds each registered container and its effects until clearEffect. The player's sex is a step
// that the role's registration fills in; until then the player counts as male.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"
#include "framework/effect/Effect.h"
#include "framework/effect/EffectVO.h"
#include "framework/effect/ModelAnimationVO.h"

namespace tbl {
class ziv_effect_data;
}

namespace framework {

// How playEffect plays an effect.
struct PlayEffectOptions {
    Effect::CompleteCallback onComplete;
    int delay = 0;          // ms before the effect shows
    bool forceNew = false;  // make another effect even when the container already has one of this id
    int loop = -1;          // -1: the row's passes; 0: never completes; n: after n passes
    bool autoRemove = true;
};

class EffectManager : public base::Singleton<EffectManager>, public base::Owner {
public:
    using PlayOptions = PlayEffectOptions;

    struct Steps {
        // The player's sex: female 0, male 1 (Helper::sex).
        base::Callback<int()> playerSex;
    };

    void setSteps(Steps steps) { _steps = std::move(steps); }

    // Loads the table; later calls in the run do nothing.
    void parseEffectData();
    // Fills the records from a table already read (the loading step and tests).
    void parseEffectData(const tbl::ziv_effect_data& table);
    [[nodiscard]] bool isParsed() const { return _isParseData; }

    // The effect of an id (any row but a character model), or null.
    [[nodiscard]] const EffectVO* getEffectData(int effectId);
    // The character model of an id, or null. For a female sex (the given one, else the player's) the player's
    // male models 30000 and 30019 give the female ones 30001 and 30020.
    [[nodiscard]] const ModelAnimationVO* getActionData(int modelId, std::optional<int> sex = std::nullopt);

    // Plays effect id in the container and returns the new effect. Without forceNew, an effect of that id that
    // the container already has is started again when it is stopped (keeping its own settings) and nothing is
    // returned. Nothing either for id 0 or an id that the table lacks (logged).
    std::shared_ptr<Effect> playEffect(const std::shared_ptr<engine::Node>& container, int effectId,
                                       PlayOptions options = {});
    void stopEffect(const engine::Node& container, int effectId);
    // Does nothing: effects are not paused.
    void pauseEffect(const engine::Node& container, int effectId);
    // Removes and disposes the oldest effect of that id (and that unique key, when given) of the container.
    void removeEffect(const engine::Node& container, int effectId, std::optional<int> uniqueKey = std::nullopt);
    // Disposes every effect of the container and forgets the container.
    void clearEffect(const engine::Node& container);
    // The oldest effect of that id in the container, or null.
    [[nodiscard]] std::shared_ptr<Effect> getEffect(const engine::Node& container, int effectId) const;
    // The live effects of a container, oldest first; empty for one that is not registered.
    [[nodiscard]] std::vector<std::shared_ptr<Effect>> effectsOf(const engine::Node& container) const;
    [[nodiscard]] bool hasContainer(const engine::Node& container) const;

    // An interface animation: "ui/effects_ui/<name>/<name>.ExportJson", armature <name>, one counted user.
    std::shared_ptr<engine::Armature> createUIAnimate(const std::string& name);

private:
    friend base::Singleton<EffectManager>;
    EffectManager() = default;

    struct ContainerEffects {
        std::shared_ptr<engine::Node> container;
        std::vector<std::shared_ptr<Effect>> effects;
    };

    void onEffectComplete(Effect& effect);
    [[nodiscard]] int playerSex() const;

    Steps _steps;
    std::map<int, EffectVO> _effectDataDict;
    std::map<int, ModelAnimationVO> _actionDataDict;
    std::map<const engine::Node*, ContainerEffects> _effectContainerDict;
    bool _isParseData = false;
    // The class-wide counter of effect keys: raised before each new effect, so keys run 2, 3, 4 ...
    int UNIQUE_KEY = 1;
};

}  // namespace framework
