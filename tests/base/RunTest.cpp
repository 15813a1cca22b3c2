/*
 * Checks how long singletons live inside a base::Run: built on first use, destroyed newest first
 * when the run ends or is cleared, and shared with a nested run only on request. Ledger and
 * Journal each push a number to a log from their destructors, so the log shows the order of
 * destruction. The log vector is declared before the run, because the run's end still writes to
 * it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Run.h"

namespace {

class Ledger : public base::Singleton<Ledger> {
public:
    std::vector<int>* log = nullptr;
    int id = 0;
    ~Ledger() {
        if (log) log->push_back(id);
    }

private:
    friend base::Singleton<Ledger>;
    Ledger() = default;
};

class Journal : public base::Singleton<Journal> {
public:
    std::vector<int>* log = nullptr;
    ~Journal() {
        if (log) log->push_back(2);
    }

private:
    friend base::Singleton<Journal>;
    // Fetching Ledger here completes it before Journal, so Ledger is the older of the two and is
    // destroyed after it.
    Journal() { Ledger::getInstance(); }
};

TEST(Run, DestroysSingletonsNewestFirstAndStartsFresh) {
    std::vector<int> destroyed;
    {
        base::Run run;
        Journal::getInstance().log = &destroyed;  // builds Ledger first, inside its constructor
        Ledger::getInstance().log = &destroyed;
        Ledger::getInstance().id = 1;
        EXPECT_EQ(&Ledger::getInstance(), &Ledger::getInstance());
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
    base::Run second;
    EXPECT_EQ(Ledger::getInstance().id, 0);
}

TEST(Run, ANestedRunSeesItsOuterRunOnlyWhenAsked) {
    std::vector<int> destroyed;
    base::Run outer;
    Ledger::getInstance().id = 7;
    {
        base::Run isolated;
        EXPECT_EQ(Ledger::getInstance().id, 0);  // a second client of its own
    }
    {
        base::Run game(base::Run::Outer::Seen);
        EXPECT_EQ(Ledger::getInstance().id, 7);  // the outer instance
        // Journal's constructor finds the outer Ledger, so this run builds Journal alone and its
        // end logs just 2.
        Journal::getInstance().log = &destroyed;
        EXPECT_TRUE(base::Run::current().has<Journal>());
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2}));  // only what the nested run built went with it
    EXPECT_FALSE(base::Run::current().has<Journal>());
    EXPECT_EQ(Ledger::getInstance().id, 7);
}

TEST(Run, ClearedRunBuildsAfreshAndNamesItsInstancesOldestFirst) {
    std::vector<int> destroyed;
    base::Run run;
    Journal::getInstance().log = &destroyed;
    Ledger::getInstance().id = 3;
    EXPECT_EQ(run.typeNames(),
              (std::vector<std::string>{"(anonymous namespace)::Ledger", "(anonymous namespace)::Journal"}));
    run.clear();
    // Ledger is destroyed too, but its log pointer was left null, so it adds no entry.
    EXPECT_EQ(destroyed, (std::vector<int>{2}));
    EXPECT_FALSE(run.has<Ledger>());
    EXPECT_TRUE(run.typeNames().empty());
    EXPECT_EQ(Ledger::getInstance().id, 0);
    EXPECT_EQ(run.typeNames(), (std::vector<std::string>{"(anonymous namespace)::Ledger"}));
}

TEST(Run, RefusesSingletonsOutsideARun) {
    EXPECT_THROW(Ledger::getInstance(), std::logic_error);
}

}  // namespace
