/*
 * Checks three groups of helpers for battle data: masking of numbers, the checksum over a battle
 * result and the compression of battle records. Masking and compression are tested as pairs, first
 * by a round trip and then by feeding the inverse function input that it must refuse. The checksum
 * has no inverse, so it is only compared with other checksums. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/BattleChecksum.h"
#include "common/Masking.h"
#include "common/RecordCompression.h"

TEST(Masking, RoundTripKeepsEveryValueForEveryMask) {
    const double values[] = {
        0.0, -0.0, 1.0, 1250.5, -3.25, 0.1, 1e-300, 123456789.987654321, std::numeric_limits<double>::max()};
    const std::int64_t masks[] = {0, 1, -1, 987654321, std::numeric_limits<std::int64_t>::min()};
    for (std::int64_t mask : masks) {
        for (double v : values) {
            const std::string masked = common::maskValue(v, mask);
            ASSERT_EQ(masked.size(), 16u);
            const auto back = common::unmaskValue(masked, mask);
            ASSERT_TRUE(back);
            // EXPECT_EQ takes 0.0 and -0.0 as equal, so a lost sign would pass the next check; the
            // sign bit is compared on its own.
            EXPECT_EQ(std::signbit(*back), std::signbit(v));
            EXPECT_EQ(*back, v) << "mask " << mask;
        }
    }
}

TEST(Masking, HidesTheValueAndRefusesWhatIsNotMasked) {
    EXPECT_NE(common::maskValue(100, 0), common::maskValue(100, 1));
    EXPECT_NE(common::maskValue(100, 7), common::maskValue(101, 7));
    // A wrong mask gives another value, not the plain one.
    EXPECT_NE(common::unmaskValue(common::maskValue(100, 7), 8).value_or(100), 100);
    // One fault each: empty, too short, a "g" that is no hex digit, upper case, 17 characters, and
    // a leading minus that a lenient number parser would accept.
    for (const char* text :
         {"", "100", "0123456789abcdeg", "0123456789ABCDEF", "0123456789abcdef0", "-123456789abcdef"}) {
        EXPECT_FALSE(common::unmaskValue(text, 7)) << text;
    }
}

TEST(BattleChecksum, CoversSeedOutcomeAndLosses) {
    const std::string base = common::battleResultChecksum(common::battleResultText(424242, 1, 0));
    EXPECT_EQ(base.size(), 32u);
    // Fixes the text itself: seed, outcome and losses in that order, joined by bars.
    EXPECT_EQ(base, common::battleResultChecksum("424242|1|0"));
    EXPECT_NE(base, common::battleResultChecksum(common::battleResultText(424243, 1, 0)));
    EXPECT_NE(base, common::battleResultChecksum(common::battleResultText(424242, 2, 0)));
    EXPECT_NE(base, common::battleResultChecksum(common::battleResultText(424242, 1, 1)));
}

TEST(RecordCompression, RoundTripsRecords) {
    for (const std::string& text : {std::string(), std::string("{round=1,hp=12.5}"), std::string(100000, 'r')}) {
        const auto packed = common::compressRecord(text);
        ASSERT_TRUE(packed);
        EXPECT_EQ(packed->sourceLen, text.size());
        EXPECT_EQ(packed->compressLen, packed->cs.size());
        EXPECT_EQ(common::uncompressRecord(*packed), text);
    }
}

TEST(RecordCompression, StatedLengthsAreCheckedBeforeAllocating) {
    const auto packed = common::compressRecord(std::string(5000, 'q'));
    ASSERT_TRUE(packed);
    struct Case {
        const char* name;
        common::SCompressStrData record;
    };
    // Works on a copy of the intact record, so each case carries its own damage and nothing from
    // the case before.
    auto with = [&](auto change) {
        common::SCompressStrData r = *packed;
        change(r);
        return r;
    };
    const Case cases[] = {
        {"huge source length", with([](auto& r) { r.sourceLen = 0xffffffffu; })},
        {"source length too small", with([](auto& r) { r.sourceLen = 10; })},
        {"source length too large", with([](auto& r) { r.sourceLen = 5001; })},
        {"compressed length disagrees", with([](auto& r) { r.compressLen += 1; })},
        {"damaged bytes", with([](auto& r) { r.cs[r.cs.size() / 2] ^= 0x55; })},
        {"truncated", with([](auto& r) {
             // The stated length is brought into line with the shortened bytes, so the comparison
             // of lengths passes and the decompression itself has to notice the cut.
             r.cs.resize(r.cs.size() - 3);
             r.compressLen = static_cast<std::uint32_t>(r.cs.size());
         })},
        {"not zlib at all", common::SCompressStrData{"hello", 5, 5}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(common::uncompressRecord(c.record)) << c.name;
    EXPECT_FALSE(common::compressRecord(std::string(common::kMaxRecordLength + 1, 'x')));
}
