// The boot's seed of the shared random generator: the time's digits reversed, six of them.

#include <gtest/gtest.h>

#include "app/Boot.h"

namespace {

TEST(Boot, TheSeedIsTheTimesLastSixDigitsLastFirst) {
    const std::pair<std::int64_t, std::uint64_t> cases[] = {
        {1700000123, 321000}, {1700000120, 21000}, {1766912345, 543219}, {42, 24}, {1000000000, 0}};
    for (auto [seconds, seed] : cases)
        EXPECT_EQ(app::seedFromTime(seconds), seed) << seconds;
}

}  // namespace
