#pragma once
// A scene for trying the staged actions by hand: two crusaders on one layer, the first walking over to strike
// the second, which then answers from afar. Nothing in the game opens it.

#include <memory>

#include "base/Owner.h"
#include "base/Run.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"
#include "framework/action/Action.h"

namespace framework {

class ActionTest : public base::Singleton<ActionTest>, public base::Owner {
public:
    static constexpr const char* kFile = "ui/test/shizijun-shizizhan.ExportJson";
    static constexpr const char* kFigure = "shizijun-shizizhan";

    // Shows the scene and starts the close attack.
    void one();

    // The scene's one layer, where the ranged attack's missile flies; null before one().
    std::shared_ptr<engine::Node> lay;
    std::shared_ptr<engine::Armature> first;
    std::shared_ptr<engine::Armature> second;

private:
    friend base::Singleton<ActionTest>;
    ActionTest() = default;

    void onCloseAttackDone(Action& action);
    void startRangedAttack();
    void onRangedAttackDone(Action& action);
};

}  // namespace framework
