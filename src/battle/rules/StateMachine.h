#pragma once
// A fighter's state machine: the current state, the one it left last and an optional global state, advanced once
// a frame, switched by the states' type names. It knows nothing of battles; the fighter states build on it.
//
//   auto machine = battle::StateMachine<Fighter, Message>(fighter);
//   machine.changeState(std::make_shared<FighterStandState>());   // enter() now, invoke() at every update()
//   machine.changeState(std::make_shared<FighterStandState>());   // the same type: ignored unless forced

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace battle {

template <class Owner, class Message>
class StateMachine;

template <class Owner, class Message>
class StateBase {
public:
    using Ptr = std::shared_ptr<StateBase>;

    explicit StateBase(std::string type) : stype(std::move(type)) {}
    virtual ~StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    // Hooks: entering, every frame while current (or global), leaving through changeState, and a message (true:
    // handled).
    virtual void enter(Owner&) {}
    virtual void invoke(Owner&) {}
    virtual void exit(Owner&) {}
    virtual bool onMessage(Owner&, const Message&) { return false; }

    // Switches the owner's machine to the next state, when there is one.
    void endState(StateMachine<Owner, Message>& machine) {
        if (nextState) machine.changeState(nextState);
    }

    // Marks the state finished; callbacks that outlive it test isUninit().
    virtual void uninit() { _isUninit = true; }
    [[nodiscard]] bool isUninit() const { return _isUninit; }

    void setType(std::string type) { stype = std::move(type); }
    [[nodiscard]] const std::string& getType() const { return stype; }
    void setNextState(Ptr state) { nextState = std::move(state); }
    [[nodiscard]] const Ptr& getNextState() const { return nextState; }

protected:
    std::string stype;  // the state's type name; transitions compare names, never objects
    Ptr nextState;

private:
    bool _isUninit = false;
};

template <class Owner, class Message>
class StateMachine {
public:
    using State = StateBase<Owner, Message>;
    using Ptr = typename State::Ptr;

    explicit StateMachine(Owner& owner) : entityMaster(owner) {}

    // Switches to the state unless one of the same type name is running (then the new one is dropped), or when
    // forced: the old state exits, the new one enters, and the run-once flag is cleared after enter.
    void changeState(Ptr state, bool force = false) {
        if (!state) throw std::logic_error("a state machine was asked to change to no state");
        if (curState && !force && curState->getType() == state->getType()) return;
        prevState = curState;
        if (curState) curState->exit(entityMaster);
        curState = std::move(state);
        curState->enter(entityMaster);
        hasExecuteState = false;
    }

    // Makes the state current at once, without exit or enter; none drops the running state.
    void setCurState(Ptr state) {
        curState = std::move(state);
        hasExecuteState = false;
    }

    // The run-once flag of the current state: a state whose work belongs to its first frame returns from invoke
    // while it is set, and sets it when it does the work.
    [[nodiscard]] bool getExecuteState() const { return hasExecuteState; }
    void setExecuteState() { hasExecuteState = true; }

    void setPrevState(Ptr state) { prevState = std::move(state); }
    void setGlobalState(Ptr state) { globalState = std::move(state); }

    void update() {
        // A hook may switch states: hold each state while it runs.
        if (const Ptr global = globalState) global->invoke(entityMaster);
        if (const Ptr current = curState) current->invoke(entityMaster);
    }

    [[nodiscard]] bool handleMessage(const Message& message) {
        if (const Ptr current = curState; current && current->onMessage(entityMaster, message)) return true;
        if (const Ptr global = globalState; global && global->onMessage(entityMaster, message)) return true;
        return false;
    }

    void backToPrevState() { changeState(prevState); }
    [[nodiscard]] bool isInState(const State& state) const { return curState.get() == &state; }

    [[nodiscard]] const Ptr& getCurState() const { return curState; }
    [[nodiscard]] const Ptr& getPrevState() const { return prevState; }
    [[nodiscard]] const Ptr& getGlobalState() const { return globalState; }
    [[nodiscard]] Owner& owner() const { return entityMaster; }

private:
    Owner& entityMaster;
    Ptr curState;
    Ptr prevState;
    Ptr globalState;
    bool hasExecuteState = false;
};

}  // namespace battle
