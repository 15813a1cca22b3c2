#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "base/Callback.h"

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

}  // namespace
