/*
 * Plays a list of stages one at a time: execute starts the first, and the call that closes a stage
 * leads to next_step, which starts the next or reports the end. The state is num, the index of the
 * current stage, and _running, the sequence now on the target's node. dispose may come at any
 * point, from a new action on the same target or from the manager's hook.
 */
#include "framework/action/Action.h"

#include "engine/action/Actions.h"

namespace framework {

std::shared_ptr<Action> Action::create(ActorPtr target, ActionHelper::act_type type, const std::vector<double>& params,
                                       DoneCallback callBack, ActorPtr attacker, ActorPtr defender) {
    auto action = std::make_shared<Action>();
    action->target = std::move(target);
    action->call_back = std::move(callBack);
    action->attacker = std::move(attacker);
    action->defender = std::move(defender);
    // A stage reaches its action weakly, so that a disposed action is never advanced or touched again.
    const Act_Factory::NextStep next = [weak = std::weak_ptr<Action>(action)] {
        if (auto self = weak.lock()) self->next_step();
    };
    const auto& actor = action->target;
    using act_type = ActionHelper::act_type;
    switch (type) {
        case act_type::short_dis_attack:
            action->act_arr = Act_Factory::short_dis_attack(actor, params, next, action->attacker, action->defender);
            break;
        case act_type::long_dis_attack:
            action->act_arr = Act_Factory::long_dis_attack(actor, params, next, action->attacker, action->defender);
            break;
        case act_type::normal_remote_effect:
            action->act_arr = Act_Factory::remote_effect(actor, params, next, action->attacker, action->defender);
            break;
        case act_type::normal_hurt:
            action->act_arr = Act_Factory::normal_hurt(actor, params, next);
            break;
        case act_type::stand:
            // A standing action never ends: it stays until the target's next staged action.
            action->act_arr = Act_Factory::stand(actor);
            break;
        case act_type::run:
        case act_type::attack:
            break;
    }
    return action;
}

void Action::execute() {
    num = 0;
    runStage();
}

// The sequence is made only when its stage's turn comes. An empty list, or a target whose node is
// gone, starts nothing.
void Action::runStage() {
    if (_disposed || num >= static_cast<int>(act_arr.size())) return;
    auto node = target ? target->getRenderNode() : nullptr;
    if (!node) return;
    _running = engine::action::sequence(act_arr[static_cast<std::size_t>(num)]);
    node->runAction(_running);
}

void Action::next_step() {
    if (_disposed) return;
    ++num;
    if (num < static_cast<int>(act_arr.size())) {
        runStage();
        return;
    }
    auto keep = shared_from_this();  // the hook lets the manager drop it
    // This step is called from inside the sequence that is just ending; with _running cleared, a
    // dispose during the callback does not try to stop it.
    _running = nullptr;
    if (call_back) call_back(*this);
    // The callback may have started another action on the same target, which disposes this one and
    // clears the hook; hence the second look at _disposed.
    if (compFun && !_disposed) compFun(*this);
}

void Action::dispose() {
    if (_disposed) return;
    // Set before the rest is taken apart, so that a call coming back in meanwhile returns at once.
    _disposed = true;
    if (_running) {
        if (auto node = target ? target->getRenderNode() : nullptr) node->stopAction(_running);
    }
    _running = nullptr;
    act_arr.clear();
    call_back = {};
    compFun = nullptr;
    target = nullptr;
    attacker = nullptr;
    defender = nullptr;
}

}  // namespace framework
