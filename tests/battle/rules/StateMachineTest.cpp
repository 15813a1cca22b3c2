/*
 * Pins down how battle::StateMachine moves between states and which hooks run on the way. Logged
 * states append their tag and the hook's name to the fighter's calls, so a test drives the machine
 * and then compares that one list in order. The type string decides whether a switch happens; the
 * tag tells log entries apart and is the one message a state accepts. The machine works on the
 * fighter handed to its constructor, so the fighter is declared first and outlives it.
 */
#include "battle/rules/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Fighter {
    std::vector<std::string> calls;
};
using Machine = battle::StateMachine<Fighter, std::string>;
using State = battle::StateBase<Fighter, std::string>;

// A state that writes down every hook it runs, and does its work once per entry.
class Logged : public State {
public:
    Logged(std::string type, std::string tag, Machine* machine = nullptr)
        : State(std::move(type)), _tag(std::move(tag)), _machine(machine) {}
    void enter(Fighter& f) override { f.calls.push_back(_tag + ".enter"); }
    void exit(Fighter& f) override { f.calls.push_back(_tag + ".exit"); }
    // Given a machine, the work is done once: the first update sets the machine's flag, and later
    // updates return early until a state change clears it. Without a machine, each call is logged.
    void invoke(Fighter& f) override {
        if (_machine != nullptr) {
            if (_machine->getExecuteState()) return;
            _machine->setExecuteState();
        }
        f.calls.push_back(_tag + ".invoke");
    }
    bool onMessage(Fighter& f, const std::string& message) override {
        f.calls.push_back(_tag + ".message " + message);
        return message == _tag;
    }

private:
    std::string _tag;
    Machine* _machine;
};

std::shared_ptr<State> state(const char* type, const char* tag, Machine* machine = nullptr) {
    return std::make_shared<Logged>(type, tag, machine);
}

TEST(StateMachine, AStateOfTheRunningTypeIsIgnoredUnlessForced) {
    Fighter fighter;
    Machine machine(fighter);
    machine.changeState(state("Stand", "a"));
    machine.changeState(state("Stand", "b"));
    EXPECT_EQ(fighter.calls, (std::vector<std::string>{"a.enter"}));
    // Forcing runs the full switch even within one type: a leaves, then c enters. The unforced b
    // above left no trace in the log.
    machine.changeState(state("Stand", "c"), true);
    machine.changeState(state("Hurt", "d"));
    EXPECT_EQ(fighter.calls, (std::vector<std::string>{"a.enter", "a.exit", "c.enter", "c.exit", "d.enter"}));
    EXPECT_EQ(machine.getPrevState()->getType(), "Stand");
    EXPECT_THROW(machine.changeState(nullptr), std::logic_error);
}

TEST(StateMachine, DroppingTheRunningStateLetsTheSameTypeEnterWithoutAnExit) {
    Fighter fighter;
    Machine machine(fighter);
    machine.changeState(state("Attack", "a"));
    // setCurState runs no hooks, so a.exit is never logged, and with no running type left to
    // match, b can enter.
    machine.setCurState(nullptr);
    machine.changeState(state("Attack", "b"));
    EXPECT_EQ(fighter.calls, (std::vector<std::string>{"a.enter", "b.enter"}));
}

TEST(StateMachine, ARunOnceStateWorksOnTheFirstUpdateOfEachEntry) {
    Fighter fighter;
    Machine machine(fighter);
    machine.changeState(state("Launch", "a", &machine));
    machine.update();
    machine.update();
    machine.changeState(state("Attack", "b", &machine));
    EXPECT_FALSE(machine.getExecuteState());
    machine.update();
    // No hooks run here either, yet the flag is cleared, which is why c.invoke follows with no
    // b.exit or c.enter between.
    machine.setCurState(state("Attack", "c", &machine));
    machine.update();
    EXPECT_EQ(fighter.calls,
              (std::vector<std::string>{"a.enter", "a.invoke", "a.exit", "b.enter", "b.invoke", "c.invoke"}));
}

TEST(StateMachine, GoingBackReturnsToTheStateLeft) {
    Fighter fighter;
    Machine machine(fighter);
    // With no state left behind yet there is nothing to go back to, which is an error rather than
    // a silent no-op.
    EXPECT_THROW(machine.backToPrevState(), std::logic_error);
    auto stand = state("Stand", "a");
    machine.changeState(stand);
    machine.changeState(state("Hurt", "b"));
    machine.backToPrevState();
    EXPECT_TRUE(machine.isInState(*stand));
    machine.changeState(state("Stand", "c"), true);
    machine.backToPrevState();  // the state left has the running type: nothing changes
    EXPECT_EQ(fighter.calls.back(), "c.enter");
}

TEST(StateMachine, MessagesAndUpdatesReachTheCurrentStateThenTheGlobalOne) {
    Fighter fighter;
    Machine machine(fighter);
    EXPECT_FALSE(machine.handleMessage("a"));
    machine.setGlobalState(state("Global", "g"));
    machine.changeState(state("Stand", "a"));
    // The result is true when either state accepts the message: a is the current state, g the
    // global one, and x belongs to neither.
    EXPECT_TRUE(machine.handleMessage("a"));
    EXPECT_TRUE(machine.handleMessage("g"));
    EXPECT_FALSE(machine.handleMessage("x"));
    // Drops the earlier entries so the check sees only the update, in which the global state runs
    // before the current one.
    fighter.calls.clear();
    machine.update();
    EXPECT_EQ(fighter.calls, (std::vector<std::string>{"g.invoke", "a.invoke"}));
}

TEST(StateMachine, AStateEndsIntoItsNextState) {
    Fighter fighter;
    Machine machine(fighter);
    auto launch = state("Launch", "a");
    launch->setNextState(state("Attack", "b"));
    machine.changeState(launch);
    launch->endState(machine);
    EXPECT_EQ(machine.getCurState()->getType(), "Attack");
    machine.getCurState()->endState(machine);  // no next state: stays
    EXPECT_EQ(machine.getCurState()->getType(), "Attack");
    // Leaving a state does not mark it as uninit; that takes the explicit call below.
    EXPECT_FALSE(launch->isUninit());
    launch->uninit();
    EXPECT_TRUE(launch->isUninit());
}

}  // namespace
