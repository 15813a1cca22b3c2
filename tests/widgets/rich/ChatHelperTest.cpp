// The rich-text builders: element lists and rich-text JSON become widgets, texts shown as they are, pictures and
// faces only from loaded sprite frames.
#include "widgets/rich/ChatHelper.h"

#include <gtest/gtest.h>

#include "engine/UiFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/LogCapture.h"
#include "support/Screens.h"

namespace {

using engine::ui::RichText;
namespace ChatHelper = widgets::ChatHelper;

class ChatHelperTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The face elements find their frames in this sheet; without it they would be left out and
        // the element counts below would be wrong. A failure here keeps the test body from
        // running.
        ASSERT_TRUE(engine::Director::getInstance().spriteFrames().addSheet("ui/chat/face.plist"));
    }

    // The checked access throws if the index is out of range or the element is of another kind, so
    // a wrong element fails the test instead of being misread.
    static const RichText::Text& textAt(const RichText& rich, std::size_t i) {
        return std::get<RichText::Text>(rich.elements().at(i));
    }
    static const RichText::Custom& nodeAt(const RichText& rich, std::size_t i) {
        return std::get<RichText::Custom>(rich.elements().at(i));
    }
    // Works for whichever kind the element holds, since each kind has a tag.
    static int tagOf(const RichText::Element& e) {
        return std::visit([](const auto& x) { return x.tag; }, e);
    }
};

TEST_F(ChatHelperTest, BuildsARichTextFromJsonWithItsDefaults) {
    auto rich = ChatHelper::createTextRtf(
        R"([{"type":"txt","txt":"┌hi┬there┌"},{"type":"img","path":"no_such_frame.png"},
            {"type":"txt","txt":"gold","color":"FFD700","fontSize":26,"fontName":"title"},
            {"type":"anim","name":"face/001","param":{"normalFace":1}},{"type":"anim","name":"face/100"},
            {"type":"img","path":"quality_border_4.png"},{"type":"anim","name":"face/999"},{"type":"box"}])",
        0, 0);
    // Eight entries go in and five come out: the second names an unknown frame, the seventh an
    // unknown face and the eighth an unknown type. None of them stops the entries after it.
    ASSERT_EQ(rich->elements().size(), 5u);
    // Two box-drawing characters stand in for others in the JSON text: ┌ becomes a double quote
    // and ┬ a space.
    EXPECT_EQ(textAt(*rich, 0).text, "\"hi there\"");
    EXPECT_EQ(textAt(*rich, 0).color, (engine::Color3{251, 241, 160}));
    EXPECT_EQ(textAt(*rich, 0).size, 20);
    // The colour is six hex digits, two for each channel: FF, D7 and 00 give 255, 215 and 0.
    EXPECT_EQ(textAt(*rich, 1).color, (engine::Color3{255, 215, 0}));
    EXPECT_EQ(textAt(*rich, 1).font, "title");
    // Each element keeps its number in the JSON as its tag, also past the ones that were left out.
    const int tags[] = {1, 3, 4, 5, 6};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(tagOf(rich->elements()[i]), tags[i]);
    EXPECT_FLOAT_EQ(nodeAt(*rich, 2).node->scaleX(), 0.8F);  // an ordinary face
    EXPECT_FLOAT_EQ(nodeAt(*rich, 3).node->scaleX(), 1.0F);
    // A width and height of 0 let the text take the size of its content; the 300 by 80 passed
    // further down fixes the box instead.
    EXPECT_TRUE(rich->adaptsToContent());
    EXPECT_EQ(rich->anchorPoint(), (engine::Vec2{0, 1}));

    auto wrapped = ChatHelper::createTextRtf(R"([{"type":"txt","txt":"a"}])", 300, 80, {0.5F, 0.5F});
    EXPECT_FALSE(wrapped->adaptsToContent());
    EXPECT_EQ(wrapped->contentSize(), (engine::Size{300, 80}));
}

TEST_F(ChatHelperTest, TurnsCodePointsIntoCharactersOnlyWhenAsked) {
    const char* json = R"([{"type":"txt","txt":"|4E2D|0041 |zz"}])";
    // A bar followed by four hex digits is one character: |4E2D gives 中 and |0041 gives A. The bar
    // before zz has no such digits and stays as written. Without the last argument nothing is
    // converted.
    EXPECT_EQ(textAt(*ChatHelper::createTextRtf(json, 0, 0, {0, 1}, true), 0).text, "中A |zz");
    EXPECT_EQ(textAt(*ChatHelper::createTextRtf(json, 0, 0), 0).text, "|4E2D|0041 |zz");
}

TEST_F(ChatHelperTest, ShowsNothingForATextThatIsNoJsonAndNoFileThatATextNames) {
    test::LogCapture log;
    // Three ways to be wrong: no JSON, an object where an array is expected, and an array cut
    // short. Each builder still returns an object that can be used, only an empty one.
    for (const char* bad : {"not json", "{\"type\":\"txt\"}", "[{\"type\":\"txt\",\"txt\":\"a\""}) {
        EXPECT_TRUE(ChatHelper::createTextRtf(bad, 0, 0)->elements().empty()) << bad;
        EXPECT_TRUE(ChatHelper::createNodeRtf(bad, 100, 20)->children().empty()) << bad;
        EXPECT_EQ(ChatHelper::createTextRtfs(bad, 700, 0).height, 0) << bad;
    }
    EXPECT_NE(log.text().find("is not a JSON array"), std::string::npos);
    // Pictures come from loaded frames only: a path to a packaged file, or out of the assets, shows nothing.
    for (const char* path : {"ui/scene/meadow.png", "../../etc/passwd", "/etc/passwd"}) {
        // The JSON around the path is valid, so an empty result comes from the picture lookup and
        // not from the parser.
        const std::string json = std::string(R"([{"type":"img","path":")") + path + R"("}])";
        EXPECT_TRUE(ChatHelper::createTextRtf(json, 0, 0)->elements().empty()) << path;
        EXPECT_TRUE(ChatHelper::createNodeRtf(json, 100, 20)->children().empty()) << path;
    }
    // A bad colour falls back to the common one.
    EXPECT_EQ(textAt(*ChatHelper::createTextRtf(R"([{"type":"txt","txt":"x","color":"#12"}])", 0, 0), 0).color,
              (engine::Color3{251, 241, 160}));
}

TEST_F(ChatHelperTest, BuildsAnElementListIntoAFixedBox) {
    auto rich = ChatHelper::createRtf(
        {framework::RtfText{"Spend "}, framework::RtfImage{"missing.png"}, framework::RtfImage{"item_select.png"},
         framework::RtfText{"300", {255, 255, 255}, "", 26}, framework::RtfAnim{"face/003", 0.5, -1}},
        400, 60);
    ASSERT_EQ(rich->elements().size(), 4u);
    // The missing picture was second in the list, so the picture now at index 1 keeps tag 3.
    EXPECT_EQ(tagOf(rich->elements()[1]), 3);
    // Element lists default to size 22, where the JSON builder defaults to 20; the common colour
    // is the same for both.
    EXPECT_EQ(textAt(*rich, 0).size, 22);
    EXPECT_EQ(textAt(*rich, 0).color, (engine::Color3{251, 241, 160}));
    EXPECT_EQ(textAt(*rich, 2).size, 26);
    EXPECT_FALSE(rich->adaptsToContent());
    EXPECT_EQ(rich->contentSize(), (engine::Size{400, 60}));
    EXPECT_EQ(rich->anchorPoint(), (engine::Vec2{0, 0.5F}));
}

TEST_F(ChatHelperTest, StacksNoticeLinesDownwards) {
    // A line of text takes its rows at 22 units; a line without text counts 44 towards the total.
    const std::string longText(70, 'w');  // 840 units: two rows in 700
    // The 600 passed here sets only the container's width. The lines themselves are 700 wide, and
    // that is where the long text wraps.
    auto [container, y] = ChatHelper::createTextRtfs(
        R"([[{"type":"txt","txt":")" + longText + R"("}],[{"type":"img","path":"item_select.png"}],
            [{"type":"txt","txt":"end"}]])",
        600, 0);
    // Two rows of 22, then 44 for the picture line, then one row of 22: 110 in all.
    EXPECT_EQ(y, 44 + 44 + 22);
    const auto lines = container->widgets();
    ASSERT_EQ(lines.size(), 3u);
    // Each line is placed at minus the running total that includes its own height, so the offsets
    // go 44, 88, 110 downwards from the container's origin.
    EXPECT_EQ(lines[0]->position(), (engine::Vec2{0, -44}));
    EXPECT_EQ(lines[1]->position(), (engine::Vec2{0, -88}));
    EXPECT_EQ(lines[2]->position(), (engine::Vec2{0, -110}));
    EXPECT_EQ(lines[0]->contentSize(), (engine::Size{700, 44}));
    // The container's height differs from the returned total: it counts the picture line as 22,
    // which gives 88 and not 110.
    EXPECT_EQ(container->contentSize(), (engine::Size{600, 44 + 22 + 22}));
    // Faces in notices keep their full size.
    auto faces =
        ChatHelper::createTextRtfs(R"([[{"type":"anim","name":"face/001","param":{"normalFace":1}}]])", 600, 0);
    auto rich = std::dynamic_pointer_cast<RichText>(faces.container->widgets().at(0));
    EXPECT_FLOAT_EQ(nodeAt(*rich, 0).node->scaleX(), 1.0F);
}

TEST_F(ChatHelperTest, LaysANodeRowOutSideBySideAndRestartsItsFaces) {
    auto node = ChatHelper::createNodeRtf(
        R"([{"type":"txt","txt":"say ┌hi┌"},{"type":"anim","name":"face/002","param":{"normalFace":1}},
            {"type":"txt","txt":"!"}])",
        650, 50);
    const auto& children = node->children();
    ASSERT_EQ(children.size(), 3u);
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(children[0]);
    ASSERT_TRUE(label);
    // Unlike createTextRtf, the node builder does not turn ┌ into a quote.
    EXPECT_EQ(label->text(), "say ┌hi┌");  // shown as written
    EXPECT_EQ(children[0]->position().x, 0);
    EXPECT_EQ(children[1]->position().x, children[0]->contentSize().width);
    // The face is scaled to 0.8, but the next element follows its unscaled width.
    EXPECT_FLOAT_EQ(children[1]->scaleX(), 0.8F);
    EXPECT_EQ(children[2]->position().x, children[1]->position().x + children[1]->contentSize().width);
    EXPECT_EQ(node->contentSize(), (engine::Size{650, 50}));
    ASSERT_EQ(node->faces().size(), 1u);

    // The spaces that end a text keep their room before the next element.
    auto spaced = ChatHelper::createNodeRtf(R"([{"type":"txt","txt":"hi  "},{"type":"txt","txt":"x"}])", 650, 50);
    auto tight = ChatHelper::createNodeRtf(R"([{"type":"txt","txt":"hi"},{"type":"txt","txt":"x"}])", 650, 50);
    // Two trailing spaces must push the next label right by more than 4 units; if they were
    // trimmed from the measured width, both rows would place it alike.
    EXPECT_GT(spaced->children()[1]->position().x, tight->children()[1]->position().x + 4);

    auto face = std::dynamic_pointer_cast<engine::Sprite>(children[1]);
    // Kept from before the row joins the scene, as the reference for whether the face moves and
    // whether refresh() rewinds it.
    const auto first = face->frame();
    scene->addChild(node);
    for (int i = 0; i < 12; ++i)
        step();
    EXPECT_NE(face->frame(), first);
    // Stopping the actions also stops the animation, and the face would stand still on its current
    // frame. refresh() must put it back on the first frame and start it again, which the second
    // run of steps confirms.
    face->stopAllActions();  // as a list does when it moves its rows
    node->refresh();
    EXPECT_EQ(face->frame(), first);
    for (int i = 0; i < 12; ++i)
        step();
    EXPECT_NE(face->frame(), first);
}

TEST_F(ChatHelperTest, AChatLineBecomesOneOrTwoRows) {
    auto rows = ChatHelper::createRtfFormTxt("hello /a01");
    ASSERT_TRUE(rows.first);
    EXPECT_FALSE(rows.second);
    // The face code splits the line into the text before it, the face, and the text after it, and
    // the last is kept even when empty.
    EXPECT_EQ(rows.first->children().size(), 3u);  // "hello ", the face, an empty text
    EXPECT_EQ(rows.first->contentSize(), (engine::Size{650, 50}));
    // Fifty-one characters are too many for one row, so the second pointer is set as well.
    rows = ChatHelper::createRtfFormTxt(std::string(40, 'a') + " " + std::string(10, 'b'));
    EXPECT_TRUE(rows.first && rows.second);
    rows = ChatHelper::createRtfFormTxt("\\n");
    EXPECT_FALSE(rows.first || rows.second);
}

// A sheet of the builders' output for a person to look at: chat rows with faces, a notice, a box text.
TEST_F(ChatHelperTest, DrawsASheetOfRichTexts) {
    auto& director = engine::Director::getInstance();
    auto panel = engine::ui::Layout::create();
    panel->setContentSize({920, 600});
    panel->setBackgroundImage("panel.png", engine::Insets{22, 22, 22, 22});
    panel->setPosition({20, 20});
    group->addWidget(panel);
    float y = 540;
    for (const char* line : {"Well met, traveller /a01 the bridge is open again /a09", "/b01 /b05 /b15 Victory!",
                             "Anyone for the Old Quarry run? /a14 /a07", "price /100 gold | not a face /a31"}) {
        // Only the first row of each line is drawn, at steps of 60 units downwards.
        auto rows = ChatHelper::createRtfFormTxt(line, "FFFFFF");
        rows.first->setPosition({40, y});
        panel->addChild(rows.first);
        y -= 60;
    }
    // With conversion on, |0032|0030 reads as 20, so the notice shows 20:00.
    auto notice = ChatHelper::createTextRtf(
        R"([{"type":"txt","txt":"Notice: ","color":"FFCF5A","fontSize":24},
            {"type":"txt","txt":"the Sky Altar opens at |0032|0030:00 tonight "},{"type":"anim","name":"face/104"}])",
        0, 0, {0, 1}, true);
    notice->setPosition({40, y});
    panel->addChild(notice);
    y -= 70;
    // Fixed at 520 by 90, so this long text has to wrap. The anchor {0, 1} replaces the default
    // {0, 0.5}, which makes the position below the top left corner.
    auto box = ChatHelper::createRtf({framework::RtfText{"Spend "}, framework::RtfText{"300", {255, 255, 255}},
                                      framework::RtfText{" diamonds to refresh the shop now? Your goods are "
                                                         "replaced by a new choice of wares."},
                                      framework::RtfAnim{"face/013"}},
                                     520, 90, {0, 1});
    box->setPosition({40, y});
    panel->addChild(box);
    step(0.1);
    ASSERT_TRUE(test::saveFixtureScreen(director.capture(), "rich_text"));
}

}  // namespace
