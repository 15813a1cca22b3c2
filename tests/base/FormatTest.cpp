/*
 * Runs formatChecked over a table of patterns and arguments, checking both the text produced and
 * the flag that says whether arguments and directives fitted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Format.h"

namespace {

TEST(Format, PrintfDirectivesAreCheckedNotTrusted) {
    struct Case {
        const char* pattern;
        std::vector<base::FormatArg> args;
        const char* text;
        bool matched;
    };
    // 2.25 is exactly halfway in binary and rounds to the even digit, giving 2.2. A directive
    // without an argument stays in the text as written; a spare argument changes only the flag.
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

}  // namespace
