#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "base/Callback.h"
#include "base/Format.h"
#include "base/Random.h"
#include "base/Run.h"
#include "base/Utf8.h"

namespace {

struct Counter : base::Owner {
    int hits = 0;
    void hit() { ++hits; }
    void other() { hits += 10; }
};

TEST(Callback, DoesNothingOnceItsOwnerIsGone) {
    auto counter = std::make_unique<Counter>();
    base::Callback<void()> cb(counter.get(), &Counter::hit);
    cb();
    EXPECT_EQ(counter->hits, 1);
    counter.reset();
    EXPECT_FALSE(cb.alive());
    cb();  // must not touch freed memory (the sanitizer build checks)
}

TEST(Callback, IdentityIsOwnerAndFunction) {
    Counter a, b;
    using Cb = base::Callback<void()>;
    EXPECT_EQ(Cb(&a, &Counter::hit), Cb(&a, &Counter::hit));
    EXPECT_FALSE(Cb(&a, &Counter::hit) == Cb(&b, &Counter::hit));
    EXPECT_FALSE(Cb(&a, &Counter::hit) == Cb(&a, &Counter::other));
    EXPECT_EQ(Cb(a, "k", [] {}), Cb(a, "k", [] {}));
    EXPECT_FALSE(Cb(a, "k", [] {}) == Cb(a, "j", [] {}));
    Counter copy = a;  // a copy is a new identity
    EXPECT_FALSE(Cb(&a, &Counter::hit) == Cb(&copy, &Counter::hit));
}

TEST(Callback, ReturnsDefaultWhenOwnerIsGone) {
    auto owner = std::make_unique<base::Owner>();
    base::Callback<int(int)> twice(*owner, "twice", [](int x) { return 2 * x; });
    EXPECT_EQ(twice(4), 8);
    owner.reset();
    EXPECT_EQ(twice(4), 0);
}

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

TEST(Run, RefusesSingletonsOutsideARun) {
    EXPECT_THROW(Ledger::getInstance(), std::logic_error);
}

TEST(Format, PrintfDirectivesAreCheckedNotTrusted) {
    struct Case {
        const char* pattern;
        std::vector<base::FormatArg> args;
        const char* text;
        bool matched;
    };
    const Case cases[] = {
        {"Level %d", {std::int64_t{5}}, "Level 5", true},
        {"%s has %d gold", {std::string("Ayla"), std::int64_t{120}}, "Ayla has 120 gold", true},
        {"%.1f%%", {2.25}, "2.2%", true},
        {"%03d", {std::int64_t{7}}, "007", true},
        {"missing %d and %s", {std::int64_t{1}}, "missing 1 and %s", false},
        {"extra", {std::int64_t{1}}, "extra", false},
        {"wrong %d", {std::string("kind")}, "wrong kind", false},
        {"broken %", {}, "broken %", false},
        {"%5s|", {std::string("ab")}, "   ab|", true},
        {"%n%p", {std::int64_t{1}}, "%n%p", false},  // never handed to the C library, which would write through %n
    };
    for (const auto& c : cases) {
        const auto out = base::formatChecked(c.pattern, c.args);
        EXPECT_EQ(out.text, c.text) << c.pattern;
        EXPECT_EQ(out.matched, c.matched) << c.pattern;
    }
}

TEST(Utf8, CutsOnlyBetweenCharacters) {
    const std::string text = "勇者☆abc";
    EXPECT_EQ(base::utf8::length(text), 6u);
    EXPECT_EQ(base::utf8::head(text, 2), "勇者");
    EXPECT_EQ(base::utf8::slice(text, 2, 2), "☆a");
    EXPECT_EQ(base::utf8::fitBytes(text, 4), "勇");  // 4 bytes would split the second character
    EXPECT_FALSE(base::utf8::isValid("\xff\xfe"));
    EXPECT_EQ(base::utf8::length("a\xffz"), 3u);
}

// A lambda that returns a value is not a callback that returns nothing, so overloads on the two (the event bus's
// staying and leaving listeners) never clash.
namespace fit {
auto returnsBool = [] { return true; };
auto returnsNothing = [] {};
using Stays = base::Callback<void()>;
using MayLeave = base::Callback<bool()>;
static_assert(!std::is_constructible_v<Stays, const base::Owner&, std::string, decltype(returnsBool)>);
static_assert(std::is_constructible_v<MayLeave, const base::Owner&, std::string, decltype(returnsBool)>);
static_assert(std::is_constructible_v<Stays, const base::Owner&, std::string, decltype(returnsNothing)>);
static_assert(!std::is_constructible_v<MayLeave, const base::Owner&, std::string, decltype(returnsNothing)>);
}  // namespace fit

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    base::Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const auto x = a.between(1, 6);
        EXPECT_EQ(x, b.between(1, 6));
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 6);
    }
    base::Random c(7);
    EXPECT_EQ(c.between(5, 5), 5);
    EXPECT_EQ(c.between(9, 3), 9);
    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += c.roll(2500);
    EXPECT_NEAR(hits, 2500, 200);
}

}  // namespace
