#pragma once
// One staged action: a list of stages, each a list of timed actions that runs as one sequence on its target's
// node; the last action of each stage moves it on to the next. ActionManager makes and keeps these.

#include <functional>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/action/Action.h"
#include "framework/action/Act_Factory.h"
#include "framework/action/ActionActor.h"
#include "framework/action/ActionHelper.h"

namespace framework {

class Action : public std::enable_shared_from_this<Action> {
public:
    using DoneCallback = base::Callback<void(Action&)>;
    using CompFun = std::function<void(Action&)>;

    // Builds the stages of the act type; run and attack give none.
    static std::shared_ptr<Action> create(ActorPtr target, ActionHelper::act_type type,
                                          const std::vector<double>& params, DoneCallback callBack, ActorPtr attacker,
                                          ActorPtr defender);

    // Runs the first stage.
    void execute();
    // Goes on to the next stage, or when none is left calls the done callback and then the manager's hook.
    void next_step();
    void setCompFun(CompFun hook) { compFun = std::move(hook); }
    // Stops the stage that runs, empties the stages and drops every reference; later steps do nothing.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return _disposed; }

    ActorPtr target;
    DoneCallback call_back;
    CompFun compFun;
    Act_Factory::Stages act_arr;
    int num = 0;
    ActorPtr attacker;
    ActorPtr defender;

private:
    void runStage();

    engine::ActionPtr _running;
    bool _disposed = false;
};

}  // namespace framework
