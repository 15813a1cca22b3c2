/*
 * Keeps the staged action of each target in a map keyed by the node's address. Starting an action
 * disposes the one before it, and an action that finishes comes back through its hook. An entry
 * leaves the map before its action is disposed, while the local copy keeps that action alive.
 */
#include "framework/action/ActionManager.h"

#include "engine/action/Actions.h"

namespace framework {

void ActionManager::playAction(const ActorPtr& target, ActionHelper::act_type type, const std::vector<double>& params,
                               Action::DoneCallback callBack, ActorPtr attacker, ActorPtr defender) {
    auto node = target ? target->getRenderNode() : nullptr;
    if (!node) return;
    removeAct(*node);
    auto action = Action::create(target, type, params, std::move(callBack), std::move(attacker), std::move(defender));
    // Entry and hook are set before execute, so that a stage ending at once would still find them.
    action_arr[node.get()] = Entry{node, action};
    action->setCompFun([this](Action& done) { actComp(done); });
    action->execute();
}

// Searches by action, since the node may already be gone, as a missile's is when its last stage
// ends.
void ActionManager::actComp(Action& action) {
    for (auto it = action_arr.begin(); it != action_arr.end(); ++it) {
        if (it->second.action.get() != &action) continue;
        auto entry = std::move(it->second);
        action_arr.erase(it);
        entry.action->dispose();
        return;
    }
    action.dispose();
}

// Disposing clears the done callback, so an action cut short here does not report an end.
void ActionManager::removeAct(const engine::Node& target) {
    auto found = action_arr.find(&target);
    if (found == action_arr.end()) return;
    auto entry = std::move(found->second);
    action_arr.erase(found);
    entry.action->dispose();
}

// A new node may get the address of an old one, so an entry whose node has expired does not count.
std::shared_ptr<Action> ActionManager::actionOf(const engine::Node& target) const {
    auto found = action_arr.find(&target);
    if (found == action_arr.end() || found->second.node.expired()) return nullptr;
    return found->second.action;
}

void ActionManager::runSequenceActions(engine::Node& node, std::vector<engine::ActionPtr> actions) {
    node.runAction(engine::action::sequence(std::move(actions)));
}

}  // namespace framework
