/*
 * Pins down the order and lifetime rules of the event bus: who is called, in what order, and what
 * happens when listeners are added, removed, destroyed or throw while an event is being
 * dispatched. Most tests register listeners that append to a shared log, dispatch numbered events
 * and compare the whole log, so a missing, extra or misplaced call shows. The numbers tell which
 * dispatch an entry came from.
 */
#include "framework/Notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/FrameworkKeys.h"

namespace {

// Both carry an int and differ only in name, which is enough to keep their listeners apart.
const framework::Event<int> kScore{"test.score"};
const framework::Event<int> kOther{"test.other"};
const framework::Event<> kPing{"test.ping"};

// A listener that writes what it hears into a shared log under its name.
struct Ear : base::Owner {
    // The log is held by reference, so the vector must outlive the listener; the tests pass the
    // fixture's.
    Ear(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void hear(const int& v) { log.push_back(name + std::to_string(v)); }
    // The true result asks the bus to drop the listener after this call; the "!" tells its entries
    // from those of hear().
    bool hearOnce(const int& v) {
        log.push_back(name + std::to_string(v) + "!");
        return true;
    }
    void ping() { log.push_back(name); }
    std::string name;
    std::vector<std::string>& log;
};

class NotifierTest : public FrameworkFixture {
protected:
    framework::Notifier& bus = framework::Notifier::getInstance();
    std::vector<std::string> log;
};

TEST_F(NotifierTest, ListenersAreCalledInRegistrationOrderAndASecondRegistrationIsIgnored) {
    Ear a("a", log), b("b", log);
    bus.regist(kScore, {&b, &Ear::hear});
    bus.regist(kScore, {&a, &Ear::hear});
    bus.regist(kScore, {&b, &Ear::hear});  // already there: keeps its place
    bus.regist(kOther, {&a, &Ear::hear});  // another event: another listener
    bus.dispatchCmd(kScore, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1"}));

    bus.remove(kOther, {&a, &Ear::hear});
    bus.dispatchCmd(kOther, 2);
    bus.dispatchCmd(kScore, 3);
    // The 2 leaves no trace, and the removal under one event left the same listener registered
    // under the other.
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "b3", "a3"}));
}

TEST_F(NotifierTest, TheFirstRegistrationKeepsWhatItCaptured) {
    base::Owner owner;
    std::vector<int> seen;
    bus.regist(kPing, {owner, "ctx", [&] { seen.push_back(1); }});
    // Owner and label match the line before, so this counts as the same listener although the
    // lambda differs; only the 1 is ever recorded.
    bus.regist(kPing, {owner, "ctx", [&] { seen.push_back(2); }});
    bus.dispatchCmd(kPing);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST_F(NotifierTest, ATrueResultRemovesTheListenerAfterItsOneCall) {
    Ear a("a", log), b("b", log);
    bus.regist(kScore, {&a, &Ear::hearOnce});
    bus.regist(kScore, {&b, &Ear::hear});
    bus.dispatchCmd(kScore, 1);
    bus.dispatchCmd(kScore, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1!", "b1", "b2"}));
    EXPECT_EQ(bus.listenerCount(kScore.name), 1u);
}

TEST_F(NotifierTest, AListenerWhoseOwnerDiedIsPassedOverAndDropped) {
    auto gone = std::make_unique<Ear>("gone", log);
    Ear stays("s", log);
    bus.regist(kScore, {gone.get(), &Ear::hear});
    bus.regist(kScore, {&stays, &Ear::hear});
    // The owner dies while still registered, with no call to remove().
    gone.reset();
    // A new owner may take the dead one's address: it is a new identity and registers anew.
    Ear fresh("f", log);
    bus.regist(kScore, {&fresh, &Ear::hear});
    bus.dispatchCmd(kScore, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"s1", "f1"}));
    // The two counted are "s" and "f"; the dead listener is no longer among them.
    EXPECT_EQ(bus.listenerCount(kScore.name), 2u);
}

TEST_F(NotifierTest, RemovalAndRegistrationDuringADispatch) {
    Ear b("b", log), c("c", log);
    base::Owner a;
    bus.regist(kScore, {a, "a", [&](const int& v) {
                            log.push_back("a" + std::to_string(v));
                            bus.remove(kScore, {&b, &Ear::hear});  // b has not had its turn: not called now
                            bus.regist(kScore, {&c, &Ear::hear});  // first called by the next dispatch
                        }});
    bus.regist(kScore, {&b, &Ear::hear});
    bus.dispatchCmd(kScore, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    bus.dispatchCmd(kScore, 2);
    // In the second dispatch "a" registers "c" once more, which is ignored as a duplicate, so "c2"
    // appears once.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "c2"}));
}

TEST_F(NotifierTest, ListenersThatDropTheWholeNameStillAllRunOnce) {
    std::vector<std::string> ran;
    base::Owner first, second;
    for (auto* owner : {&first, &second}) {
        bus.regist(CmdName::LastWaitWinClosed, {*owner, "once", [&, owner] {
                                                    // The first callback clears the name while the
                                                    // second still waits for its turn. Unlike remove()
                                                    // of a single listener, this does not cancel calls
                                                    // already due in the running dispatch.
                                                    bus.removeByName(CmdName::LastWaitWinClosed);
                                                    ran.push_back(owner == &first ? "first" : "second");
                                                }});
    }
    bus.dispatchCmd(CmdName::LastWaitWinClosed);
    bus.dispatchCmd(CmdName::LastWaitWinClosed);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(bus.listenerCount(CmdName::LastWaitWinClosed.name), 0u);
}

TEST_F(NotifierTest, ANestedDispatchRunsFirstAndCallsNoListenerTwice) {
    base::Owner outer, once, last;
    int depth = 0;
    bus.regist(kScore, {outer, "outer", [&](const int& v) {
                            log.push_back("outer" + std::to_string(v));
                            // Only the first call dispatches again, so the nesting stops at one
                            // level. With 1 raised, "outer" raises 11, which runs through all
                            // three listeners; back in the first dispatch "once" is already gone
                            // and only "last1" is left to run.
                            if (depth++ == 0) bus.dispatchCmd(kScore, v + 10);
                        }});
    bus.regist(kScore, {once, "once", [&](const int& v) {
                            log.push_back("once" + std::to_string(v));
                            return true;  // removed in the nested dispatch: the outer one passes it over
                        }});
    bus.regist(kScore, {last, "last", [&](const int& v) { log.push_back("last" + std::to_string(v)); }});
    bus.dispatchCmd(kScore, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "outer11", "once11", "last11", "last1"}));
}

TEST_F(NotifierTest, EventsWithoutListenersDoNothingAndAPayloadTypeIsFixedByName) {
    bus.dispatchCmd(CmdName::WINDOW_CLOSE_ALL);
    bus.dispatchCmd(kScore, 1);
    Ear a("a", log);
    bus.regist(kPing, {&a, &Ear::ping});
    bus.remove(kPing, {&a, &Ear::ping});
    bus.dispatchCmd(kPing);
    EXPECT_TRUE(log.empty());

    const framework::Event<std::string> clash{"test.score"};
    base::Owner o;
    bus.regist(kScore, {&a, &Ear::hear});
    // The name already has an int listener, so registering a string payload under it throws
    // instead of mixing the types.
    EXPECT_THROW(bus.regist(clash, {o, "x", [](const std::string&) {}}), std::logic_error);
}

TEST_F(NotifierTest, AnExceptionReachesTheRaiserAndLeavesTheBusUsable) {
    base::Owner thrower;
    Ear a("a", log);
    bus.regist(kScore, {thrower, "throw", [](const int& v) {
                            if (v == 1) throw std::runtime_error("boom");
                        }});
    bus.regist(kScore, {&a, &Ear::hear});
    // The thrower stands before "a", so the exception ends the dispatch before "a" is reached and
    // "a1" is never logged.
    EXPECT_THROW(bus.dispatchCmd(kScore, 1), std::runtime_error);
    bus.remove(kScore, framework::Notifier::Stays<int>{&a, &Ear::hear});
    bus.regist(kScore, {&a, &Ear::hear});  // compaction works again once the failed dispatch is over
    bus.dispatchCmd(kScore, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
}

}  // namespace
