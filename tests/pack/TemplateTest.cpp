/*
 * Checks the art templates: expand replaces each {{...}} hole with a variable or the result of
 * arithmetic on variables, and parseAssignments reads the name=value words that can supply them.
 * Faults in a template raise a PackError with its line, while faults in the assignments raise
 * std::invalid_argument.
 */
#include "pack/art/Template.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "pack/Stage.h"

namespace {

TEST(Template, FillsHolesWithValuesAndArithmetic) {
    // Variables are text and become numbers only in arithmetic: (40 - 4) / 3 gives 12. The shape
    // goes in as it is, with no escaping of its markup.
    const art::Variables vars{{"w", "96"}, {"h", "40"}, {"colour", "#6b4428"}, {"shape", "<path d=\"M0 0\"/>"}};
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{{colour}}", "#6b4428"},
        {"<{{ shape }}>", "<<path d=\"M0 0\"/>>"},
        {"{{w - 8}}", "88"},
        {"{{(h - 4) / 3}}", "12"},
        {"{{w / 64}}", "1.5"},
        {"{{-h * 0.25 + 1}}", "-9"},
        {"a {{w}} b {{h}} c", "a 96 b 40 c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(art::expand(c.text, vars, "t.svg"), c.expected) << c.text;
}

TEST(Template, RefusesUnknownKeysAndBadArithmeticWithTheLine) {
    const art::Variables vars{{"w", "96"}, {"colour", "#6b4428"}};
    for (const char* text : {"\n\n{{height}}", "\n\n{{w / 0}}", "\n\n{{colour + 1}}", "\n\n{{w", "\n\n{{(w}}"}) {
        try {
            art::expand(text, vars, "t.svg");
            ADD_FAILURE() << text;
        } catch (const pack::PackError& error) {
            EXPECT_EQ(error.line(), 3) << text;
        }
    }
}

TEST(Template, AssignmentsTakeQuotedValuesWithSpaces) {
    // Only the first = separates name and value, so eq=a=b gives "a=b".
    const auto vars = art::parseAssignments(R"(  word="Stage Clear!" w=320  look=pressed empty="" eq=a=b)");
    EXPECT_EQ(vars, (art::Variables{
                        {"word", "Stage Clear!"}, {"w", "320"}, {"look", "pressed"}, {"empty", ""}, {"eq", "a=b"}}));
    for (const char* words : {R"(word="Stage Clear!)", R"(word="Stage"Clear)", "wide", "=3", "w=1 x"}) {
        EXPECT_THROW(art::parseAssignments(words), std::invalid_argument) << words;
    }
}

}  // namespace
