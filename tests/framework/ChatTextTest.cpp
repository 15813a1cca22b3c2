/*
 * Follows chat text from what a player types to the element lists that rich text shows. The
 * converter turns known face codes into animation elements, masks listed words, and fits the
 * result into at most two lines, each a JSON array of elements or an empty string. Other tests
 * cover the face tables, the check of names against the word list, and the decoder that reads such
 * JSON back and fills in defaults. The fixture writes its own packed word table, which must be
 * loaded before any masking takes place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "PackagedFiles.h"
#include "framework/ChatCfg.h"
#include "framework/ChatHelper.h"
#include "framework/ChatLocalReader.h"
#include "framework/HelperText.h"
#include "framework/Rtf.h"
#include "tables/ziv_keyword_data.pb.h"

namespace {

using framework::ChatHelper::getJsonFromChatTxt;
using nlohmann::json;

class ChatTextTest : public FrameworkFixture {
protected:
    // Writes the words as a packed table and has the reader load it, so masking takes the same
    // path as with a real data file.
    void loadWords(std::initializer_list<const char*> words) {
        tbl::ziv_keyword_data table;
        for (const char* word : words)
            table.add_keyword_info_rows()->set_word(word);
        files.write("ziv_keyword_data.dat", table.SerializeAsString());
        framework::ChatLocalReader::getInstance().loadInProxy();
    }

    PackagedFiles files;
};

// A line's elements in a compact form: text pieces as they are, faces as <face/001>, ordinary faces with a *.
std::string shape(const std::string& line) {
    // An empty line is an empty string and no JSON, so it has to be caught before the parser,
    // which would throw on it.
    if (line.empty()) return "(empty)";
    std::string out;
    bool first = true;
    for (const auto& e : json::parse(line)) {
        // Bars stand between elements, so an empty text shows as nothing beside a bar: two
        // adjacent faces with empty texts before, between and after them read
        // |<face/001*>||<face/002*>|.
        if (!first) out += "|";
        first = false;
        if (e["type"] == "txt") {
            // The checks sit inside the helper, so each line turned into a shape also has its
            // fixed sizes and times verified.
            EXPECT_EQ(e["fontSize"], 22);
            out += e["txt"].get<std::string>();
        } else {
            EXPECT_EQ(e["type"], "anim");
            EXPECT_EQ(e["playTime"], 0.5);
            EXPECT_EQ(e["isLoop"], -1);
            out += "<" + e["name"].get<std::string>() + (e.contains("param") ? "*" : "") + ">";
            if (e.contains("param")) {
                EXPECT_EQ(e["param"]["normalFace"], 1);
            }
        }
    }
    return out;
}

TEST(ChatCfg, MapsEachCodeToItsFaceAndWidth) {
    struct Case {
        const char* code;
        const char* face;
        int width;
    };
    for (const auto& c :
         {Case{"a01", "/001", 40}, Case{"a30", "/030", 40}, Case{"b01", "/100", 56}, Case{"b05", "/104", 43},
          Case{"b17", "/116", 87}, Case{"b18", "/117", 40}, Case{"b24", "/123", 40}}) {
        // A codes keep their number, while b codes go on from 100: b05 is 99 + 5 = 104 and b24 is
        // 123.
        EXPECT_EQ(framework::ChatCfg::faceIdOf(c.code), c.face) << c.code;
        EXPECT_EQ(framework::ChatCfg::faceWidthOf(c.code), c.width) << c.code;
    }
    // Near misses: numbers just outside either range, an unknown letter, too few or too many
    // digits, a capital and a non-digit. The whole code has to match.
    for (const char* code : {"a31", "a00", "b25", "c01", "a1", "a011", "A01", "a0x"})
        EXPECT_FALSE(framework::ChatCfg::faceIdOf(code)) << code;
    // 30 a codes and 24 b codes make 54 faces.
    EXPECT_EQ(framework::ChatCfg::ChatFace().size(), 54u);
    EXPECT_EQ(framework::ChatCfg::ChatFaceWidth().count("b18"), 0u) << "given no width; counted as 40";
    EXPECT_EQ(framework::ChatCfg::ChatFaceSet().size(), 40u);
    EXPECT_EQ(framework::ChatCfg::ChatFaceSet().back(), "/a40");
    EXPECT_EQ(framework::ChatCfg::ChatVipFaceSet().size(), 24u);
    EXPECT_EQ(framework::ChatCfg::ChatVipFaceSet().front(), "/b01");
    EXPECT_EQ(framework::ChatCfg::faceFramePrefix("/104"), "face/104");
}

TEST_F(ChatTextTest, OnlyACodeOfTheFaceTableBecomesAFace) {
    struct Case {
        const char* typed;
        const char* first;
    };
    // The doubled backslash puts a backslash followed by the letter n into the typed text. The
    // converter removes that pair, so the two words are left with just the typed space between
    // them.
    const Case cases[] = {
        {"hello /a01", "hello |<face/001*>|"},
        {"/b05", "|<face/104>|"},
        {"/a01/a02", "|<face/001*>||<face/002*>|"},
        {"/a31 is not a face", "/a31 is not a face"},
        // A typed bar and a slash with three digits are text, never element boundaries or faces.
        {"price /100 gold", "price /100 gold"},
        {"a|b||c /a01|/100|", "a|b||c |<face/001*>||/100|"},
        {"\\nhi\\n there", "hi there"},
        {"/a0", "/a0"},
    };
    for (const auto& c : cases) {
        const auto lines = getJsonFromChatTxt(c.typed);
        if (std::string(c.first).find('<') == std::string::npos) {
            // A line without a face is one text element: compare it whole, bars and all.
            ASSERT_FALSE(lines.first.empty()) << c.typed;
            const auto elements = json::parse(lines.first);
            ASSERT_EQ(elements.size(), 1u) << c.typed;
            EXPECT_EQ(elements[0]["txt"], c.first) << c.typed;
        } else {
            EXPECT_EQ(shape(lines.first), c.first) << c.typed;
        }
        EXPECT_EQ(lines.second, "") << c.typed;
    }
}

TEST_F(ChatTextTest, FitsTheTextIntoTwoLinesBreakingOnlyAtSpaces) {
    const std::string as(40, 'a');
    const std::string bs(40, 'b');
    auto lines = getJsonFromChatTxt(as + " " + bs + " c");
    EXPECT_EQ(shape(lines.first), as);  // 480 wide: the first space ends it
    // The space that ended the first line opens the second. It does not break again there, as the
    // line is still empty. Space and letters take 12 + 40 * 12 = 492, past 440, so the next space
    // ends this line too and the rest becomes three dots.
    EXPECT_EQ(shape(lines.second), " " + bs + "...");

    // 60 letters are 720 wide, but without a space there is no place to break, so the text stays
    // whole on the first line without dots.
    lines = getJsonFromChatTxt(std::string(60, 'x'));
    EXPECT_EQ(shape(lines.first), std::string(60, 'x'));
    EXPECT_EQ(lines.second, "");

    // A face on the second line is a face there, and counts its width: 12 + 40 + 36 + 12 * 33 = 484 >= 440.
    lines = getJsonFromChatTxt(as + " /a05abc" + std::string(33, 'd') + " more words");
    EXPECT_EQ(shape(lines.second), " |<face/005*>|abc" + std::string(33, 'd') + "...");

    // The faces without a width of their own count 40: this line of one face ends at the space after it.
    lines = getJsonFromChatTxt("/b18 next", std::nullopt, 40, 440);
    EXPECT_EQ(shape(lines.first), "|<face/117>|");
    EXPECT_EQ(shape(lines.second), " next");

    // Nothing to show gives an empty string, not an empty array, so callers must test for it
    // before parsing.
    EXPECT_EQ(getJsonFromChatTxt("").first, "");
    EXPECT_EQ(getJsonFromChatTxt("\\n\\n").second, "");
}

TEST_F(ChatTextTest, StepsThroughTheRealCharactersOfTheText) {
    // Two- and four-byte characters count 22 each and never swallow the space or the code after them.
    auto lines = getJsonFromChatTxt("éé x", std::nullopt, 44, 440);
    EXPECT_EQ(shape(lines.first), "éé");
    EXPECT_EQ(shape(lines.second), " x");
    lines = getJsonFromChatTxt("😀/a01");
    EXPECT_EQ(shape(lines.first), "😀|<face/001*>|");
    lines = getJsonFromChatTxt("勇者 /a02");
    EXPECT_EQ(shape(lines.first), "勇者 |<face/002*>|");
    // Bytes that are no UTF-8 (a character cut short at the end) are replaced, not read past.
    lines = getJsonFromChatTxt("ok \xe5\x8b");
    // The two leftover bytes of the cut character become one replacement character, U+FFFD, not
    // one for each byte.
    EXPECT_EQ(shape(lines.first), "ok \xEF\xBF\xBD");
}

TEST_F(ChatTextTest, GivesTheCallersColourToEveryTextElement) {
    auto elements = json::parse(getJsonFromChatTxt("hi /a01", "00FF00").first);
    EXPECT_EQ(elements[0]["color"], "00FF00");
    EXPECT_FALSE(elements[1].contains("color"));
    EXPECT_EQ(elements[2]["color"], "00FF00");
    // Without a colour from the caller the key is left out altogether, and the decoder then falls
    // back on its default colour.
    elements = json::parse(getJsonFromChatTxt("hi").first);
    EXPECT_FALSE(elements[0].contains("color"));
}

TEST_F(ChatTextTest, MasksEachWholeSensitiveWordWithOneStar) {
    // Nothing is masked before the words are loaded.
    EXPECT_EQ(shape(getJsonFromChatTxt("so bad, bad").first), "so bad, bad");
    // The empty word is dropped, leaving two of the three. The dot in the last one is a literal
    // dot, so axb below is not masked as it would be by a pattern.
    loadWords({"bad", "", "a.b"});
    EXPECT_EQ(framework::ChatHelper::sensitiveTbl().size(), 2u);
    EXPECT_EQ(shape(getJsonFromChatTxt("so bad, bad").first), "so *, *");
    // The last argument switches masking off; the two widths before it are spelled out just to
    // reach it.
    EXPECT_EQ(shape(getJsonFromChatTxt("so bad, bad", std::nullopt, 480, 440, true).first), "so bad, bad");
    EXPECT_EQ(framework::ChatHelper::maskSensitiveWords("a.b axb"), "* axb");
    EXPECT_EQ(getJsonFromChatTxt("bad").first, json::array({{{"type", "txt"}, {"txt", "*"}, {"fontSize", 22}}}).dump());
}

TEST_F(ChatTextTest, NamesAreCheckedAgainstTheWordsLoadedOnce) {
    tbl::ziv_keyword_data table;
    table.add_keyword_info_rows()->set_word("troll");
    files.write("ziv_keyword_data.dat", table.SerializeAsString());
    // The lower-case word at the end is what matches. Troll with a capital does not, as the next
    // check shows, so the comparison minds the case.
    EXPECT_TRUE(framework::Helper::hasSensitiveWord("Big Troll troll"));
    EXPECT_FALSE(framework::Helper::hasSensitiveWord("Big Troll"));
    // Read once in a run: a changed file is not read again.
    table.add_keyword_info_rows()->set_word("Big");
    files.write("ziv_keyword_data.dat", table.SerializeAsString());
    EXPECT_FALSE(framework::Helper::hasSensitiveWord("Big Troll"));
}

TEST(RtfText, JoinsTheTextsOfAnElementList) {
    const framework::RtfElementList list{framework::RtfText{"Costs "}, framework::RtfImage{"icon_gold.png"},
                                         framework::RtfText{"300"}, framework::RtfAnim{"face/001"}};
    // Just the text elements contribute; the image and the animation between them leave no trace,
    // not even a space.
    EXPECT_EQ(framework::Helper::getRtfTxt(list), "Costs 300");
}

TEST(RtfJson, FillsInTheDefaultsAndSkipsWhatItCannotShow) {
    test::LogCapture log;
    const auto elements = framework::decodeRtfJson(
        R"([{"type":"txt","txt":"a"},{"type":"txt","color":"00ff7F","fontSize":30,"fontName":"title"},
            {"type":"box"},7,{"type":"img","path":"gold.png"},{"type":"txt","color":"red"},
            {"type":"anim","name":"face/001","param":{"normalFace":1},"playTime":0.5,"isLoop":-1}])");
    ASSERT_TRUE(elements);
    // Of the seven entries the unknown type and the bare number are skipped, which leaves five.
    // Later indexes therefore count the kept elements and not the entries of the array.
    ASSERT_EQ(elements->size(), 5u);
    const auto& plain = (*elements)[0];
    EXPECT_EQ(plain.color, framework::kRtfDefaultColor);
    EXPECT_EQ(plain.fontSize, 20);
    EXPECT_EQ(plain.fontName, "");
    EXPECT_EQ((*elements)[1].color, (engine::Color3{0, 255, 127}));
    EXPECT_EQ((*elements)[1].fontSize, 30);
    EXPECT_EQ((*elements)[2].path, "gold.png");
    // A bad colour costs an element its colour but not its place: it is kept with the default, and
    // the fault is logged.
    EXPECT_EQ((*elements)[3].color, framework::kRtfDefaultColor);  // "red" is no colour
    EXPECT_NE(log.text().find("not six hexadecimal digits"), std::string::npos);
    EXPECT_TRUE((*elements)[4].normalFace);
    EXPECT_EQ((*elements)[4].isLoop, -1);
}

TEST(RtfJson, ATextThatIsNoJsonArrayIsRefusedAndLogged) {
    for (const char* bad : {"", "hello", "{\"type\":\"txt\"}", "[{\"type\":\"txt\"", "[1,2]]"}) {
        // A new capture for each text, so a message logged for an earlier one cannot satisfy the
        // check.
        test::LogCapture log;
        EXPECT_FALSE(framework::decodeRtfJson(bad)) << bad;
        EXPECT_NE(log.text().find("is not a JSON array"), std::string::npos) << bad;
    }
    const auto lines = framework::decodeRtfJsonLines(R"([[{"type":"txt","txt":"one"}],[],"x"])");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[0][0].txt, "one");
    // An entry that is no array becomes an empty line instead of vanishing, so the lines keep
    // their count and positions.
    EXPECT_TRUE((*lines)[2].empty());
}

}  // namespace
