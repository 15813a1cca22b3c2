/*
 * Checks the literal reader and writer against each other and alone. Most reading cases go through
 * both: text becomes a Table, and the writer's single form of that table is compared with the
 * expected text. Refused input is checked by the offset at which reading stopped, and the
 * statement form by the list of values it returns. A change to the writer's form therefore also
 * shows up in the reader's tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"
#include "base/LiteralWriter.h"

namespace {

using base::literal::Key;
using base::literal::Refusal;
using base::literal::stringToTable;
using base::literal::stringToValues;
using base::literal::Table;
using base::literal::tableText;
using base::literal::Value;

// The table that `text` reads as, written back in the writer's one form.
std::string reread(const std::string& text) {
    // The two marker texts keep a refusal apart from a value that was read but is no table, such
    // as a bare number.
    const auto value = stringToTable(text);
    if (!value) return "<refused>";
    if (!value->table()) return "<not a table>";
    return tableText(*value->table());
}

// The expected column is the writer's form, which numbers entries afresh: keys 3 and 7 come out as
// the first and second entries. In "{[2]=1, 9}" the bare 9 takes key 1, so it is written before
// the 1 held at key 2.
TEST(LiteralReader, ReadsTheValueForm) {
    const struct {
        const char* text;
        const char* table;
    } cases[] = {
        {"{5,6,version=\"1.0\"}", "{5,6,version=\"1.0\"}"},
        {" {\n\t1 ;2 ,\r\n} ", "{1,2}"},  // either separator, one after the last entry
        {"{}", "{}"},
        {"{txt ='gold coins'}", "{txt=\"gold coins\"}"},  // single quotes and a blank before "="
        {"{[3] = 'a', [7] = 'b'}", "{\"a\",\"b\"}"},
        {"{[2]=1, 9}", "{9,1}"},
        {"{[1]=5, 7}", "{7}"},  // the later entry of a key wins
        {"{a=1, a=2}", "{a=2}"},
        {"{1, nil, 3}", "{1,3}"},  // a positional nil takes its number
        {"{['x y']=1, [\"v\"]=2}", "{v=2,[\"x y\"]=1}"},
        {"{{10001,1},{10002,5}}", "{{10001,1},{10002,5}}"},
        {"{-12, 0.5, 1e-05, 2E3, -0.25e+1}", "{-12,0.5,1e-05,2000,-2.5}"},
        {"{true,false,nil_ok=true}", "{true,false,nil_ok=true}"},
        {"{\"a\\\"b\\\\c\\n\\65\\066\\x\\'\"}", "{\"a\\\"b\\\\c\\nABx'\"}"},
        {"{'line\\\nbreak', \"\\t\"}", "{\"line\\nbreak\",\"\t\"}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reread(c.text), c.table) << c.text;
}

TEST(LiteralReader, GivesKeysAndValuesTheirKinds) {
    const auto value = stringToTable("{5, name='x', [2.5]=true, ['7']=7, list={1,2,3}}");
    ASSERT_TRUE(value && value->table());
    const Table& table = *value->table();
    EXPECT_EQ(table.get(1).integer(), 5);
    // An index of type size_t must reach the same entry as a plain int.
    EXPECT_EQ(table.get(std::size_t{1}).integer(), 5);
    EXPECT_EQ(*table.get("name").text(), "x");
    EXPECT_EQ(table.get(2.5).truth(), true);
    EXPECT_EQ(table.get("7").integer(), 7);  // a quoted key stays a text
    EXPECT_TRUE(table.get(7).isNil());
    ASSERT_NE(table.get("list").table(), nullptr);
    EXPECT_EQ(table.get("list").table()->sequenceLength(), 3u);
    // A fraction has no integer form; it yields nothing instead of being cut to 2.
    EXPECT_FALSE(Value(2.5).integer());

    // A bare nil is a value that was read, unlike a refusal, which returns nothing to dereference.
    EXPECT_TRUE(stringToTable("nil")->isNil());
    EXPECT_EQ(stringToTable(" -3 ")->number(), -3.0);
    // The escape is decimal: 128 is the byte 0x80.
    EXPECT_EQ(*stringToTable("'\\128'")->text(), "\x80");
}

// Offsets count from zero. In "{1 2}" reading stops at the 2, offset 3; in "{1,2" it stops at the
// end of the text, offset 4. 1e999 is refused at its start, since it is too large for a double.
TEST(LiteralReader, RefusesWhatIsNotData) {
    const struct {
        const char* text;
        std::size_t offset;
    } cases[] = {
        {"", 0},
        {"{1,2", 4},
        {"{1 2}", 3},
        {"{a}", 1},                 // a name where a value belongs
        {"{color=rgb(1,2,3)}", 7},  // a call
        {"1+2", 1},
        {"{x=-y}", 4},
        {"{x=os.exit()}", 3},
        {"\"abc", 4},
        {"'a\nb'", 2},  // a raw line break inside a text
        {"{[nil]=1}", 2},
        {"{[true]=1}", 2},
        {"{[{}]=1}", 2},
        {"{nil=1}", 4},
        {"{a==1}", 1},
        {"{1}x", 3},
        {"--1", 1},
        {".5", 0},
        {"5.", 2},
        {"1e", 2},
        {"1e999", 0},
        {"'\\256'", 5},
        {"return 1", 0},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so an offset or reason cannot carry over from the one before.
        Refusal refusal;
        EXPECT_FALSE(stringToTable(c.text, &refusal)) << c.text;
        EXPECT_EQ(refusal.offset, c.offset) << c.text << ": " << refusal.reason;
        EXPECT_FALSE(refusal.reason.empty());
    }
    // The braces balance in both texts, so depth alone decides: kMaxDepth levels are read and one
    // more is refused.
    const std::string deep =
        std::string(base::literal::kMaxDepth + 1, '{') + std::string(base::literal::kMaxDepth + 1, '}');
    EXPECT_FALSE(stringToTable(deep));
    const std::string fine = std::string(base::literal::kMaxDepth, '{') + std::string(base::literal::kMaxDepth, '}');
    EXPECT_TRUE(stringToTable(fine));
}

// Names may be assigned literal values and then returned. A returned name that was never assigned
// gives nil and still takes its place, so four results come back from the third text.
TEST(LiteralReader, ReadsTheStatementForm) {
    auto values = stringToValues("reportData = {id=1}; return reportData");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].table()->get("id").integer(), 1);

    values = stringToValues("return {1},{2}");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1].table()->get(1).integer(), 2);

    values = stringToValues(" a = 1 b = 'two'; return a, b, nil, unbound ;\n");
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].integer(), 1);
    EXPECT_EQ(*values[1].text(), "two");
    EXPECT_TRUE(values[2].isNil());
    EXPECT_TRUE(values[3].isNil());

    // Refusal shows as an empty list, which is why a bare "return" belongs here too.
    for (const char* bad : {"return", "{1}", "x = y return x", "return 1 2", "return f(1)", "return 1; 2",
                            "true = 1 return true", "return {1},"}) {
        EXPECT_TRUE(stringToValues(bad).empty()) << bad;
    }
}

TEST(LiteralWriter, WritesWhatTheReaderReadsBack) {
    auto table = Table::make();
    table->set("version", Value("1.0"));
    table->set(1, Value(5));
    table->set(2, Value(6));
    EXPECT_EQ(base::literal::serializeTable("reportData", *table),
              "reportData = {5,6,version=\"1.0\"}; return reportData");

    auto camps = Table::make();
    camps->set("[2]", Value("red"));  // an index key survives as the number key 2
    camps->set("[-7]", Value("blue"));
    EXPECT_EQ(tableText(*camps), "{[-7]=\"blue\",[2]=\"red\"}");
    const auto camped = stringToTable(tableText(*camps));
    EXPECT_EQ(*camped->table()->get(2).text(), "red");
    EXPECT_EQ(*camped->table()->get(-7).text(), "blue");

    auto record = Table::make();
    record->set("say", Value("a \"quoted\" \\ path\r\nnext"));
    record->set(1, Value(0.1));
    record->set(3, Value(1.0 / 3));
    record->set(4, Value(1e15));
    record->set(5, Value(-3));
    record->set(6, Value(false));
    const std::string text = tableText(*record);
    EXPECT_EQ(text, "{0.1,0.33333333333333,1e+15,-3,false,say=\"a \\\"quoted\\\" \\\\ path\\r\\nnext\"}");
    const auto back = stringToTable(text);
    ASSERT_TRUE(back && back->table());
    EXPECT_EQ(*back->table()->get("say").text(), "a \"quoted\" \\ path\r\nnext");
    // Key 2 was never set and the writer closes the gap, so the value stored under 4 reads back
    // under 3.
    EXPECT_EQ(back->table()->get(3).number(), 1e15);
    EXPECT_NE(stringToTable(tableText(*[] {
                  auto t = Table::make();
                  t->set(1, Value(123456789012345678.0));
                  return t;
              }()))
                  ->table()
                  ->get(1)
                  .number(),
              123456789012345678.0);  // fourteen digits only
}

// Only "a" is written: "b" leads to a table already written, and "self" to the one being written,
// which would otherwise never end.
TEST(LiteralWriter, LeavesOutATableReachedTwice) {
    auto shared = Table::make();
    shared->set(1, Value(7));
    auto outer = Table::make();
    outer->set("a", Value(shared));
    outer->set("b", Value(shared));
    outer->set("self", Value(outer));
    EXPECT_EQ(tableText(*outer), "{a={7}}");
    outer->set("self", Value());  // break the cycle for the leak checker
    // Setting a key to nil removes its entry, leaving "a" and "b".
    EXPECT_EQ(outer->size(), 2u);
}

}  // namespace
