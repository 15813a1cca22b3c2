#pragma once
// Runs staged actions, at most one for each target, and chains plain actions on any node.
//
//   framework::ActionManager::getInstance().runSequenceActions(title, {engine::action::scaleTo(0.2, 1.2f),
//                                                                      engine::action::call([] { ... })});

#include <map>
#include <memory>
#include <vector>

#include "base/Run.h"
#include "engine/action/Action.h"
#include "framework/action/Action.h"

namespace framework {

class ActionManager : public base::Singleton<ActionManager> {
public:
    // Disposes the target's running staged action, if any, and starts a new one in its place.
    void playAction(const ActorPtr& target, ActionHelper::act_type type, const std::vector<double>& params,
                    Action::DoneCallback callBack, ActorPtr attacker, ActorPtr defender);
    // Disposes and forgets the action (its last stage ended) or the target's action.
    void actComp(Action& action);
    void removeAct(const engine::Node& target);
    // The target's running staged action, or null.
    [[nodiscard]] std::shared_ptr<Action> actionOf(const engine::Node& target) const;

    // Runs the actions one after another, in the order given, as one sequence on the node.
    static void runSequenceActions(engine::Node& node, std::vector<engine::ActionPtr> actions);

private:
    friend base::Singleton<ActionManager>;
    ActionManager() = default;

    struct Entry {
        std::weak_ptr<engine::Node> node;
        std::shared_ptr<Action> action;
    };
    std::map<const engine::Node*, Entry> action_arr;
};

}  // namespace framework
