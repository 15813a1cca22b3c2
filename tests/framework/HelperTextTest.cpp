#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/HelperText.h"

namespace framework {
namespace {

// "勇者" is two three-byte characters; "é" is two bytes, so the model's three-byte wide character takes the
// byte after it as well.
TEST(HelperText, CountsAndWidthsFollowTheFontModel) {
    struct Case {
        std::string text;
        int elements, length, width;
    };
    const std::vector<Case> cases = {
        {"", 0, 0, 0},    {"abc", 3, 3, 36},      {"勇者abc", 5, 7, 80},
        {"éa", 1, 2, 22}, {"\xE4\xB8", 1, 2, 22},  // a cut character at the end is counted, never read past
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::numEnCnElem(c.text), c.elements) << c.text;
        EXPECT_EQ(Helper::lenEnCn(c.text), c.length) << c.text;
        EXPECT_EQ(Helper::coutStrWidth(c.text), c.width) << c.text;
    }
    EXPECT_EQ(Helper::nlCount("a\nb\n\n"), 3);
}

TEST(HelperText, SeparateNeverCutsInsideACharacter) {
    EXPECT_EQ(Helper::separate("a勇b"), (std::vector<std::string>{"a", "勇", "b"}));
    EXPECT_EQ(Helper::separate("éa"), (std::vector<std::string>{"éa"}));
    // A four-byte character is one piece, although the model's three bytes would end inside it.
    EXPECT_EQ(Helper::separate("\xF0\x9F\x98\x80x"), (std::vector<std::string>{"\xF0\x9F\x98\x80", "x"}));
    EXPECT_EQ(Helper::separate("\xE4\xB8"), (std::vector<std::string>{"\xE4\xB8"}));
}

TEST(HelperText, MakeStrSizeCountsLinesOfTheBoxWidth) {
    EXPECT_EQ(Helper::makeStrSize("", 100).height, 22);
    EXPECT_EQ(Helper::makeStrSize("abcdefgh", 100).height, 22);   // 1 + 96 fits
    EXPECT_EQ(Helper::makeStrSize("abcdefghi", 100).height, 44);  // 1 + 108 does not
    EXPECT_EQ(Helper::makeStrSize("abc", 100).width, 100);
}

TEST(HelperText, InsertnlBreaksAfterWideCharactersAndSpacesOnly) {
    // n = 3: a line may run to 44 units before a break is due.
    EXPECT_EQ(Helper::insertnl("一二三四五", 3), "一二三\n四五");
    EXPECT_EQ(Helper::insertnl("ab cd ef gh", 3), "ab cd \nef gh");
    const std::string longWord(40, 'x');
    EXPECT_EQ(Helper::insertnl(longWord + " y", 2), longWord + " \ny");
    EXPECT_EQ(Helper::insertnl(longWord, 2), longWord);
    // No break after the last character.
    EXPECT_EQ(Helper::insertnl("一二三", 2), "一二\n三");
    EXPECT_EQ(Helper::insertnl("一二三", 2, std::nullopt, "<br>"), "一二<br>三");
}

TEST(HelperText, InsertnlStopsAtTheUnitLimit) {
    EXPECT_EQ(Helper::insertnl("一二三四五", 10, 3), "一二三...");
    EXPECT_EQ(Helper::insertnl("一二三", 10, 3), "一二三...");  // also at the last character
    EXPECT_EQ(Helper::insertnl("abcd", 10, 3), "abcd");
    // Cut texts end between characters: the ellipsis never follows half of one.
    EXPECT_EQ(Helper::insertnl("\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 10, 1), "\xF0\x9F\x98\x80...");
}

TEST(HelperText, Utf8EncodesEveryLengthOfTheLongForm) {
    struct Case {
        const char* hex;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"41", "A"},
        {"7F", "\x7F"},
        {"00E9", "\xC3\xA9"},
        {"0800", "\xE0\xA0\x80"},
        {"4e2d", "\xE4\xB8\xAD"},
        {"1F600", "\xF0\x9F\x98\x80"},
        {"200000", "\xF8\x88\x80\x80\x80"},
        {"7FFFFFFF", "\xFD\xBF\xBF\xBF\xBF\xBF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helper::utf8(c.hex), c.bytes) << c.hex;
    EXPECT_THROW((void)Helper::utf8("80000000"), std::out_of_range);
    EXPECT_THROW((void)Helper::utf8("FFFFFFFFFFFF"), std::out_of_range);
    EXPECT_THROW((void)Helper::utf8("zz"), std::invalid_argument);
}

TEST(HelperText, MuliStrConvUtf8ReplacesBarCodes) {
    EXPECT_EQ(Helper::muliStrConvUtf8("|4E2D"), "\xE4\xB8\xAD");
    EXPECT_EQ(Helper::muliStrConvUtf8("Hi |4E2D|56FD!"), "Hi \xE4\xB8\xAD\xE5\x9B\xBD!");
    EXPECT_EQ(Helper::muliStrConvUtf8("a|xyzwb"), "axyzwb");  // the bar goes, the four stay
    EXPECT_EQ(Helper::muliStrConvUtf8("a|4E2"), "a|4E2");     // too short: unchanged
    EXPECT_EQ(Helper::muliStrConvUtf8("|"), "|");
}

TEST(HelperText, NumberTexts) {
    EXPECT_EQ(Helper::converNumToChinese(7), "Seven");
    EXPECT_EQ(Helper::converNumToChinese(10), std::nullopt);
    EXPECT_EQ(Helper::converNumToChinese(-1), std::nullopt);
    // Whole ten-thousands are written in thousands, so the text reads as large as the number is.
    struct Case {
        std::int64_t n;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{99999, "99999"}, Case{100000, "100k"}, Case{123456, "120k"},
                          Case{2500000, "2500k"}, Case{-5, "-5"}}) {
        EXPECT_EQ(Helper::getChNumStr(c.n), c.text) << c.n;
    }
    EXPECT_EQ(Helper::joinNativeArgs({"music", "1", ""}), "music#%#1#%#");
}

}  // namespace
}  // namespace framework
