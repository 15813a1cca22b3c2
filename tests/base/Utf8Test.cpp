/*
 * Checks that lengths and cuts count whole characters, even around invalid bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Utf8.h"

namespace {

TEST(Utf8, CutsOnlyBetweenCharacters) {
    const std::string text = "勇者☆abc";
    EXPECT_EQ(base::utf8::length(text), 6u);
    EXPECT_EQ(base::utf8::head(text, 2), "勇者");
    EXPECT_EQ(base::utf8::slice(text, 2, 2), "☆a");
    EXPECT_EQ(base::utf8::fitBytes(text, 4), "勇");  // 4 bytes would split the second character
    EXPECT_FALSE(base::utf8::isValid("\xff\xfe"));
    // The invalid byte counts as one character between a and z.
    EXPECT_EQ(base::utf8::length("a\xffz"), 3u);
}

}  // namespace
