// The stories' drawing on a plain panel of the battle guide layer's shape, by taps through the real dispatcher:
// a dialogue box's two completions, the player's name in its texts (read before the name goes in), the end
// types, the new-hero card that holds a story after a victory, skipping, stale counts and objects kept by "till".

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "engine/armature/Armature.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/ComSender.h"
#include "framework/HelperText.h"
#include "framework/Notifier.h"
#include "framework/RtfLab.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "protocol/CommandOf.h"
#include "protocol/guide.pb.h"
#include "tables/ziv_guide_data.pb.h"
#include "tables/ziv_nickname_data.pb.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideStoryRender.h"

namespace {

using widgets::GuideRenderMgr;
using widgets::GuideStoryRender;
using Table = tbl::ziv_guide_data;
using Row = Table::ziv_guide_dungeon_unit;
constexpr engine::Vec2 kAnywhere{300, 400};
constexpr engine::Vec2 kSkipButton{900, 600};
constexpr char kFigure[] = "res_gongnengyindao_Animation1";

class GuideStoryRenderTest : public UiFixture, public base::Owner {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The sheet that the battle guide layer loads, with the figures' shadow.
        ASSERT_TRUE(engine::Director::getInstance().spriteFrames().addSheet("ui/common/other.plist"));
        auto& sender = framework::ComSender::getInstance();
        sender.useClock(clock);
        sender.useTransport({*this, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 if (command == static_cast<std::uint32_t>(pb::commandOf<pb::guide_plot_req>())) {
                                     pb::guide_plot_req r;
                                     r.ParseFromString(bytes);
                                     plots.push_back(static_cast<int>(r.id()));
                                 }
                             }});
        sender.setSteps({.isGameStarted = {*this, "started", [] { return true; }}});
        framework::TimerManager::getInstance().start();
        // No battle scene runs here: a battle asked for is refused with a toast, which tells that it was asked for.
        framework::ToastSink::getInstance().setShow(
            {*this, "toast", [this](const std::string& text) { toasts.push_back(text); }});
        auto& bus = framework::Notifier::getInstance();
        bus.regist(GuideEvent::Dungeon, framework::Notifier::Stays<std::vector<int>>{
                                            *this, "dungeon", [this](const std::vector<int>& p) {
                                                if (p.size() == 2 && p[0] == model::GuideCondType::Trigger)
                                                    triggers.push_back(p[1]);
                                            }});
        bus.regist(GuideEvent::PerStoryComplete,
                   framework::Notifier::Stays<void>{*this, "begin", [this] { ++battleBegins; }});
        GuideStoryRender::getInstance().setSteps(
            {.hideDungeon = {*this, "hide", [this](const std::shared_ptr<engine::ui::Widget>&, int endType) {
                                 hides.push_back(endType);
                             }}});

        // The battle guide layer's shape: a root over a panel with the dialogue's tap image and the skip button.
        root = engine::ui::Layout::create();
        root->setContentSize({960, 640});
        panel = engine::ui::Layout::create();
        panel->setContentSize({960, 640});
        auto clickLab = engine::ui::Layout::create();
        clickLab->setName(GuideStoryRender::kClickImage);
        clickLab->setContentSize({960, 640});
        panel->addChild(clickLab, 100);
        auto skipButton = engine::ui::Layout::create();
        skipButton->setName(GuideStoryRender::kSkipImage);
        skipButton->setContentSize({120, 60});
        skipButton->setPosition(840, 570);
        panel->addChild(skipButton, 102);
        root->addChild(panel);
        group->addWidget(root);
        step();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(16);
            step(0.016);
        }
    }
    void seconds(double s) { frames(static_cast<int>(s / 0.016) + 1); }
    static Row& story(Table& t, int id, const std::string& cond1, int endType) {
        auto& row = *t.add_guide_dungeon_rows();
        row.set_id(id);
        row.set_cond1(cond1);
        row.set_endtype(endType);
        row.set_cond_end("normal");
        return row;
    }
    static void box(Row& row, const std::string& head, const std::string& lab) {
        row.set_anim1("story_" + head);
        row.set_anim1_p("480,110");
        row.set_lab1(lab);
    }
    void load(const Table& t) { model::GuideLocalReader::getInstance().loadInProxy(t, {}); }
    static model::GuideEventVo& vo(int id) { return *model::GuideDataProxy::getInstance().getStoryEventVoById(id); }
    void render(int id) { GuideRenderMgr::getInstance().renderEventVo(root, panel, id); }
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> skipButton() const {
        return panel->find(GuideStoryRender::kSkipImage);
    }
    // The labels on the panel, in drawing order.
    [[nodiscard]] std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& child : panel->children())
            if (auto label = std::dynamic_pointer_cast<engine::ui::Label>(child)) out.push_back(label->text());
        return out;
    }
    static void setPlayer(const std::string& name, int sex) {
        auto& base = model::CharacterManager::getInstance().getBaseData();
        base._name = name;
        base._sex = sex;
    }

    base::ManualClock clock;
    std::shared_ptr<engine::ui::Layout> root;
    std::shared_ptr<engine::ui::Layout> panel;
    std::vector<int> plots;
    std::vector<int> triggers;
    std::vector<int> hides;
    std::vector<std::string> toasts;
    int battleBegins = 0;
};

// --- the dialogue box -----------------------------------------------------------------------------------------

TEST_F(GuideStoryRenderTest, ADialogueBoxEndsOnItsSecondCompletionWhetherTheFirstTapCutsTheTypingShort) {
    Table t;
    for (const int id : {60001, 60002})
        box(story(t, id, "into_dungeon_10001_1", model::GuideEndType::BeforeToDo), "0",
            "Brann Ironwall_The Broken Gate is ours again.");
    load(t);
    for (const bool tapWhileTyping : {true, false}) {
        SCOPED_TRACE(tapWhileTyping ? "tap while typing" : "let it type");
        const int id = tapWhileTyping ? 60001 : 60002;
        triggers.clear();
        battleBegins = 0;
        render(id);
        EXPECT_EQ(vo(id).total, 2);
        EXPECT_EQ(model::GuideDataProxy::getInstance().nowEventId, id);
        EXPECT_EQ(vo(id).hasExecute, 1);
        if (tapWhileTyping) {
            frames(3);
            tap(kAnywhere);  // the whole text at once: one completion
            EXPECT_EQ(vo(id).cout, 1);
            EXPECT_EQ(texts().back(), "The Broken Gate is ours again.");
        } else {
            seconds(3);  // typed to its end by itself: one completion
            EXPECT_EQ(vo(id).cout, 1);
        }
        EXPECT_TRUE(triggers.empty());
        tap(kAnywhere);  // the second completion arms "normal": the story ends
        EXPECT_EQ(vo(id).cout, 2);
        EXPECT_EQ(triggers, std::vector<int>{id});
        EXPECT_EQ(battleBegins, 1);
        EXPECT_EQ(hides.back(), model::GuideEndType::BeforeToDo);
        EXPECT_TRUE(texts().empty()) << "the story's objects go with its end";
        EXPECT_FALSE(panel->find(GuideStoryRender::kClickImage)->isTouchEnabled());
        tap(kAnywhere);  // a further tap counts nothing
        EXPECT_EQ(vo(id).cout, 2);
    }
    // A story that opens the battle is recorded once, when it starts.
    EXPECT_EQ(plots, (std::vector<int>{60001, 60002}));
}

TEST_F(GuideStoryRenderTest, ThePlayersNameStandsForEveryHeroAndAFemalePlayerHearsTheThirdText) {
    struct Case {
        std::vector<std::string> labels;
        bool female;
        std::string name;
        std::string text;
    };
    const std::vector<Case> cases{
        {{"hero", "I am hero of the watch."}, false, "Ada", "I am Ada of the watch."},
        {{"Brann", "The heroes of old."}, false, "Brann", "The Adaes of old."},  // inside a longer word too
        {{"Brann", "Well met, sir.", "Well met, my lady."}, true, "Brann", "Well met, my lady."},
        {{"Brann", "Well met, sir.", "Well met, my lady."}, false, "Brann", "Well met, sir."},
        {{"Brann", "Two texts only, hero."}, true, "Brann", "Two texts only, Ada."},
    };
    for (const auto& c : cases) {
        const auto lines = GuideStoryRender::storyLines(c.labels, "Ada", c.female);
        EXPECT_EQ(lines.name, c.name == "hero" ? "Ada" : c.name);
        EXPECT_EQ(lines.text, c.text);
    }
    // And on screen: the speaker's name in full at once, the text typed.
    setPlayer("Ada", model::CharacterCfg::Female);
    Table t;
    box(story(t, 60010, "triggered_1", model::GuideEndType::Normal), "10001", "hero_Sir hero!_My lady hero, the well!");
    load(t);
    render(60010);
    seconds(3);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Ada", "My lady Ada, the well!"}));
    setPlayer("", model::CharacterCfg::Male);
}

TEST_F(GuideStoryRenderTest, ARichTextIsReadBeforeTheNameGoesIntoItsElements) {
    const std::string text =
        "{txt = 'Welcome, hero!', color = {255, 207, 90}}, {txt = ' Hold the well.', fontSize = 24}";
    // A name that would close the element and add one of its own if it were pasted in before reading.
    const std::string name = "Bo', color = {0, 0, 0}}, {txt = 'x";
    const auto segments = GuideStoryRender::rtfSegments(text, name);
    ASSERT_TRUE(segments.has_value());
    ASSERT_EQ(segments->size(), 2U);
    EXPECT_EQ((*segments)[0].txt, "Welcome, " + name + "!");
    EXPECT_EQ((*segments)[0].color, (engine::Color3{255, 207, 90}));
    EXPECT_EQ((*segments)[1].txt, " Hold the well.");
    EXPECT_EQ((*segments)[1].fontSize, 24.0F);
    EXPECT_FALSE((*segments)[1].color.has_value());
    // A text that cannot be read as elements is not rich text.
    EXPECT_FALSE(GuideStoryRender::rtfSegments("{txt = 'open", "Bo").has_value());

    // Drawn: one character label per character of the texts, the name's braces among them.
    setPlayer(name, model::CharacterCfg::Male);
    Table t;
    box(story(t, 60020, "triggered_1", model::GuideEndType::Normal), "0", "Brann_" + text);
    load(t);
    render(60020);
    framework::RtfLab* rich = nullptr;
    for (const auto& child : panel->children())
        if (auto* r = dynamic_cast<framework::RtfLab*>(child.get())) rich = r;
    ASSERT_NE(rich, nullptr);
    const std::string plain = "Welcome, " + name + "! Hold the well.";
    std::size_t characters = 0;
    for (const unsigned char c : plain)
        characters += (c & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_EQ(rich->labels().size(), characters);
    setPlayer("", model::CharacterCfg::Male);
}

// A darkening's text types over whatever the scene shows there, a white tear included: a dark well under the whole
// text, drawn before it, keeps it readable from its first letter, and goes when the text has typed.
TEST_F(GuideStoryRenderTest, ADarkeningsTextTypesOnADarkWellAsLargeAsTheWholeText) {
    ASSERT_TRUE(engine::Director::getInstance().spriteFrames().addSheet("ui/common/common.plist"));
    Table t;
    auto& row = story(t, 60030, "triggered_1", model::GuideEndType::Normal);
    row.set_anim1("dark");
    row.set_anim1_p("480,360");
    row.set_lab1("The air above the square tears open, and the whole world begins to twist.");
    load(t);
    render(60030);
    seconds(1.7);  // the shade's wait and fade: the typing has begun
    std::shared_ptr<engine::ui::Label> label;
    std::shared_ptr<engine::NineSlice> well;
    std::size_t labelAt = 0;
    std::size_t wellAt = 0;
    for (std::size_t i = 0; i < panel->children().size(); ++i) {
        const auto& child = panel->children()[i];
        if (auto l = std::dynamic_pointer_cast<engine::ui::Label>(child)) label = l, labelAt = i;
        if (auto w = std::dynamic_pointer_cast<engine::NineSlice>(child)) well = w, wellAt = i;
    }
    ASSERT_TRUE(label && well);
    ASSERT_NE(well->frame(), nullptr);
    EXPECT_LT(wellAt, labelAt) << "the well lies under the text";
    EXPECT_EQ(well->localZOrder(), label->localZOrder());
    EXPECT_TRUE(well->isVisible());
    EXPECT_GE(well->opacity(), 200);
    const auto typing = label->text();
    ASSERT_LT(typing.size(), vo(60030).labTbl->front().size()) << "still typing";
    // The well already covers the whole text, not only what has typed so far.
    auto whole = engine::ui::Label::create(framework::Helper::insertnl(vo(60030).labTbl->front(), 23), label->look());
    const engine::Rect box = well->boundingBox();
    const engine::Vec2 from = label->position();  // the text's top left corner
    EXPECT_LE(box.minX(), from.x);
    EXPECT_GE(box.maxY(), from.y);
    EXPECT_GE(box.maxX(), from.x + whole->contentSize().width);
    EXPECT_LE(box.minY(), from.y - whole->contentSize().height);
    seconds(9);  // typed to its end
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(well->isVisible());
}

// A story's lock opens its rectangle (1), closes it (0) or leaves the rectangle as it was (any other value).
TEST_F(GuideStoryRenderTest, AStorysLockOpensClosesOrKeepsTheRectangle) {
    using Area = GuideRenderMgr::TouchArea;
    struct Case {
        int islock;
        Area area;
    };
    const Area whole{0, 0, 960, 640};
    const std::vector<Case> cases{{2, whole}, {3, whole}, {0, Area{0, 0, 0, 0}}, {1, Area{600, 50, 300, 250}}};
    Table t;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // No parts, so that nothing but the lock touches the rectangle.
        auto& row = story(t, 60300 + static_cast<int>(i), "triggered_1", model::GuideEndType::Normal);
        row.set_islock(cases[i].islock);
        if (cases[i].islock == 1) row.set_area_click("600,50,900,300");
    }
    load(t);
    auto& mask = GuideRenderMgr::getInstance();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        mask.renderUnlockAll();
        render(60300 + static_cast<int>(i));
        ASSERT_TRUE(mask.touchAreaTbl().has_value());
        EXPECT_EQ(*mask.touchAreaTbl(), cases[i].area) << "islock " << cases[i].islock;
    }
}

// --- ends -----------------------------------------------------------------------------------------------------

TEST_F(GuideStoryRenderTest, EachEndTypeHidesTheLayerByItAndGoesOnAsItSays) {
    Table t;
    for (const int endType :
         {model::GuideEndType::Normal, model::GuideEndType::BeforeToDo, model::GuideEndType::ForceQuite})
        box(story(t, 60100 + endType, "triggered_1", endType), "0", "Brann_Go.");
    load(t);
    for (const int endType :
         {model::GuideEndType::Normal, model::GuideEndType::BeforeToDo, model::GuideEndType::ForceQuite}) {
        SCOPED_TRACE(endType);
        const int id = 60100 + endType;
        triggers.clear();
        hides.clear();
        battleBegins = 0;
        render(id);
        tap(kAnywhere);
        tap(kAnywhere);
        frames(2);
        EXPECT_EQ(triggers, std::vector<int>{id});
        EXPECT_EQ(hides, std::vector<int>{endType});
        EXPECT_EQ(battleBegins, endType == model::GuideEndType::BeforeToDo ? 1 : 0);
        // The closing story of the opening battle asks for the next battle (refused here, for want of a scene).
        EXPECT_EQ(toasts.size(), endType == model::GuideEndType::ForceQuite ? 1U : 0U);
    }
}

TEST_F(GuideStoryRenderTest, AStoryAfterAVictoryWithHeroesTakesTheFirstCardAndEndsWhenItIsTappedAway) {
    Table t;
    auto& row = story(t, 60200, "pass_dungeon_10008_1", model::GuideEndType::AfterToDo);
    box(row, "0", "Brann_Two new faces at the fire.");
    row.set_get_hero("10002,10003");
    load(t);
    render(60200);
    tap(kAnywhere);
    tap(kAnywhere);
    EXPECT_EQ(vo(60200).getHeroTbl, std::vector<std::string>{"10003"});
    EXPECT_TRUE(triggers.empty()) << "the story waits for its card";
    EXPECT_TRUE(hides.empty());
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::ClickFinish);
    EXPECT_EQ(triggers, std::vector<int>{60200});
    EXPECT_EQ(hides, std::vector<int>{model::GuideEndType::AfterToDo});
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::ClickFinish);  // heard once
    EXPECT_EQ(triggers.size(), 1U);
}

TEST_F(GuideStoryRenderTest, ATimedEndWaitsItsMillisecondsAndAnOtherKeyWaitsForASkip) {
    Table t;
    auto& timed = story(t, 60300, "triggered_1", model::GuideEndType::Normal);
    box(timed, "0", "Brann_Soon.");
    timed.set_cond_end("time_500");
    auto& waiting = story(t, 60301, "triggered_2", model::GuideEndType::Normal);
    waiting.set_anim1(kFigure);
    waiting.set_anim1_p("480,320");
    waiting.set_anim1_repeat(1);
    waiting.set_is_can_pass(1);
    waiting.set_cond_end("line");
    load(t);
    render(60300);
    tap(kAnywhere);
    tap(kAnywhere);
    seconds(0.3);
    EXPECT_TRUE(triggers.empty());
    seconds(0.4);
    EXPECT_EQ(triggers, std::vector<int>{60300});

    render(60301);
    seconds(3);  // its figure has looped: armed, but "line" never ends a story
    EXPECT_EQ(vo(60301).cout, vo(60301).total);
    EXPECT_EQ(triggers.size(), 1U);
    ASSERT_TRUE(skipButton()->isTouchEnabled());
    EXPECT_TRUE(skipButton()->isVisible());
    tap(kSkipButton);
    EXPECT_EQ(triggers, (std::vector<int>{60300, 60301}));
    EXPECT_FALSE(skipButton()->isTouchEnabled());
    EXPECT_FALSE(skipButton()->isVisible());
}

// --- skipping --------------------------------------------------------------------------------------------------

TEST_F(GuideStoryRenderTest, SkippingLetsTheFightBeginOnlyTriggersTheClosingStoryAndIsRefusedForACameraMove) {
    Table t;
    for (const int endType : {model::GuideEndType::BeforeToDo, model::GuideEndType::ForceQuite}) {
        auto& row = story(t, 60400 + endType, "triggered_1", endType);
        row.set_anim1(kFigure);
        row.set_anim1_p("480,320");
        row.set_anim1_repeat(1);
        row.set_is_can_pass(1);
    }
    auto& moving = story(t, 60410, "triggered_1", model::GuideEndType::Normal);
    moving.set_anim1(kFigure);
    moving.set_anim1_p("480,320");
    moving.set_is_can_pass(1);
    moving.set_screen("right,200,1");
    load(t);

    render(60400 + model::GuideEndType::BeforeToDo);
    tap(kSkipButton);
    EXPECT_EQ(triggers.size(), 1U);
    EXPECT_EQ(battleBegins, 1) << "a skipped story before the fight lets the battle begin";

    render(60400 + model::GuideEndType::ForceQuite);
    tap(kSkipButton);
    EXPECT_EQ(triggers.size(), 2U);
    EXPECT_TRUE(toasts.empty()) << "a skipped closing story neither ends the battle nor starts the next";

    render(60410);
    tap(kSkipButton);
    EXPECT_EQ(triggers.size(), 2U) << "a story with a camera move cannot be skipped";
}

// --- counts and kept objects -----------------------------------------------------------------------------------

TEST_F(GuideStoryRenderTest, AnOlderStoryCountsNothingAndAFigureKeptByTillOutlivesItsStory) {
    Table t;
    auto& first = story(t, 60500, "triggered_1", model::GuideEndType::Normal);
    first.set_anim1(kFigure);
    first.set_anim1_p("480,320");
    first.set_anim1_repeat(1);
    first.set_anim1_delay("till_0_60502");
    box(story(t, 60501, "triggered_60500", model::GuideEndType::Normal), "0", "Brann_Still here.");
    box(story(t, 60502, "triggered_60501", model::GuideEndType::Normal), "0", "Brann_Now gone.");
    box(story(t, 60499, "triggered_1", model::GuideEndType::Normal), "0", "Brann_A line that takes its time to type.");
    load(t);

    // A story still typing when a newer one starts: its typing ends later and counts nothing.
    render(60499);
    frames(2);
    render(60500);
    seconds(3);
    EXPECT_EQ(vo(60499).cout, 0);
    ASSERT_EQ(triggers, std::vector<int>{60500});
    auto figures = [this] {
        int count = 0;
        for (const auto& child : panel->children())
            count += dynamic_cast<engine::Armature*>(child.get()) != nullptr ? 1 : 0;
        return count;
    };
    EXPECT_EQ(figures(), 1) << "kept after its own story";
    render(60501);
    tap(kAnywhere);
    tap(kAnywhere);
    EXPECT_EQ(figures(), 1) << "kept through the next";
    render(60502);
    tap(kAnywhere);
    tap(kAnywhere);
    EXPECT_EQ(figures(), 0) << "gone with the story it waited for";
}

}  // namespace
