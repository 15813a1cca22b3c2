// Battle tutorials drawn on a plain panel over a board-like listener, by touches through the real dispatcher: the
// board locked to the tutorial's rectangle until a chain ends it, the finger's trace, the box's taps, armatures
// shown after a delay in seconds and kept by "till", each end key, and the record of a tutorial that begins a
// battle's steering.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Clock.h"
#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "engine/armature/Armature.h"
#include "engine/input/TouchListener.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "model/battle/BattleKeys.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "protocol/CommandOf.h"
#include "protocol/guide.pb.h"
#include "tables/ziv_guide_data.pb.h"
#include "tables/ziv_nickname_data.pb.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideTutorialRender.h"

namespace {

using widgets::GuideRenderMgr;
using widgets::GuideTutorialRender;
using TutorialRow = tbl::ziv_guide_data::ziv_tutorial_dungeon_unit;

class GuideTutorialRenderTest : public UiFixture, public base::Owner {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& sender = framework::ComSender::getInstance();
        sender.useClock(clock);
        sender.useTransport({*this, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 if (command != static_cast<std::uint32_t>(pb::commandOf<pb::guide_plot_req>())) return;
                                 pb::guide_plot_req r;
                                 r.ParseFromString(bytes);
                                 log.push_back("record " + std::to_string(r.id()));
                             }});
        sender.setSteps({.isGameStarted = {*this, "started", [] { return true; }}});
        framework::TimerManager::getInstance().start();
        auto& bus = framework::Notifier::getInstance();
        bus.regist(GuideEvent::Dungeon, framework::Notifier::Stays<std::vector<int>>{
                                            *this, "dungeon", [this](const std::vector<int>& p) {
                                                if (p.size() == 2 && p[0] == model::GuideCondType::Trigger)
                                                    log.push_back("trigger " + std::to_string(p[1]));
                                            }});
        bus.regist(CmdName::BATTLE_CONTROL_STONE,
                   framework::Notifier::Stays<bool>{
                       *this, "stone", [this](const bool& on) { log.push_back(on ? "board on" : "board off"); }});
        GuideTutorialRender::getInstance().setSteps(
            {.hideTutorial = {*this, "hide", [this](const std::shared_ptr<engine::ui::Widget>&, int endType) {
                                  log.push_back("hide " + std::to_string(endType));
                              }}});

        // The battle guide layer as the tutorial sees it: a root with the mask, a panel with the two tap images.
        root = engine::ui::Layout::create();
        root->setContentSize({960, 640});
        root->setTouchEnabled(true);
        panel = engine::ui::Layout::create();
        panel->setContentSize({960, 640});
        panel->setTouchEnabled(true);
        for (const char* name : {GuideTutorialRender::kClickLab, GuideTutorialRender::kClickTutorial}) {
            auto image = engine::ui::ImageView::create("ui/guide/guide/guide_img_mask.png");
            image->setName(name);
            image->setContentSize({960, 640});
            image->setPosition(480, 320);
            panel->addChild(image, 100);
        }
        root->addChild(panel);
        group->addWidget(root);
        GuideRenderMgr::getInstance().renderInitMask(root);
        // Beneath: the stone board at the default priority.
        board = engine::Node::create();
        auto listener = engine::TouchListener::create();
        listener->onBegan = {*this, "board", [this](const engine::Touch& t) {
                                 boardTouches.push_back(t.location);
                                 return true;
                             }};
        board->addTouchListener(listener);
        scene->addChild(board, -1);
        step();
    }

    static TutorialRow& tutorialRow(tbl::ziv_guide_data& t, int id, const std::string& cond1, const std::string& end) {
        auto& row = *t.add_tutorial_dungeon_rows();
        row.set_id(id);
        row.set_cond1(cond1);
        row.set_cond_end(end);
        return row;
    }
    static void load(const tbl::ziv_guide_data& t) { model::GuideLocalReader::getInstance().loadInProxy(t, {}); }
    static model::GuideEventVo& vo(int id) {
        return *model::GuideDataProxy::getInstance().getDungeonTutorialVoById(id);
    }
    void render(int id) { GuideRenderMgr::getInstance().renderDungeonTutorialVo(root, panel, id); }
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            clock.advance(16);
            step();
        }
    }
    std::shared_ptr<engine::ui::Widget> image(const char* name) const { return panel->find(name); }
    // The finger's container: the one child of the panel that holds the finger picture.
    std::shared_ptr<engine::Node> trace() const {
        for (const auto& child : panel->children())
            if (typeid(*child) == typeid(engine::ui::Widget)) return child;
        return nullptr;
    }

    base::ManualClock clock;
    std::shared_ptr<engine::ui::Layout> root;
    std::shared_ptr<engine::ui::Layout> panel;
    std::shared_ptr<engine::Node> board;
    std::vector<engine::Vec2> boardTouches;
    std::vector<std::string> log;
};

TEST_F(GuideTutorialRenderTest, ALineTutorialLocksTheBoardToItsRectangleAndEndsOnTheChain) {
    tbl::ziv_guide_data t;
    auto& row = tutorialRow(t, 100, "begin_dungeon_50000_1", "line");
    row.set_cond2("round_1_1");
    row.set_islock(1);
    row.set_area_click("600,50,900,300");
    row.set_anim1("guide");
    row.set_anim1_p("480,520");
    row.set_anim2("finger_hand");
    row.set_anim2_p("650,100,734,100,818,182,0.3");
    row.set_lab1("Trace");
    load(t);
    ASSERT_EQ(vo(100).total, 4);

    render(100);
    EXPECT_EQ(vo(100).hasExecute, 1);
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_FALSE(root->isTouchEnabled());
    EXPECT_TRUE(image(GuideTutorialRender::kClickLab)->isTouchEnabled());
    EXPECT_TRUE(log.empty());  // nothing is counted inside the drawing

    frames(1);  // the text has typed: the board is switched on and only the rectangle reaches it
    EXPECT_EQ(vo(100).cout, 4);
    EXPECT_EQ(log, std::vector<std::string>{"board on"});
    EXPECT_FALSE(image(GuideTutorialRender::kClickLab)->isTouchEnabled());
    struct Case {
        engine::Vec2 at;
        bool reaches;
    };
    for (const Case c : {Case{{600, 50}, true}, Case{{900, 300}, true}, Case{{700, 200}, true}, Case{{599, 200}, false},
                         Case{{700, 301}, false}, Case{{100, 600}, false}}) {
        const auto before = boardTouches.size();
        tap(c.at);
        EXPECT_EQ(boardTouches.size() - before, c.reaches ? 1U : 0U) << c.at.x << "," << c.at.y;
    }

    // A chain: the tutorial ends, is recorded, triggers what follows, and the board goes off last.
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::LineFinish);
    EXPECT_EQ(log, (std::vector<std::string>{"board on", "hide 0", "record 100", "trigger 100", "board off"}));
    EXPECT_EQ(vo(100).hasEndExecute, 1);
    EXPECT_EQ(framework::Notifier::getInstance().listenerCount(GuideEvent::LineFinish.name), 0U);
    EXPECT_EQ(trace(), nullptr);  // the finger went with its tutorial
    EXPECT_EQ(panel->children().size(), 2U);
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::LineFinish);
    EXPECT_EQ(std::count(log.begin(), log.end(), "trigger 100"), 1);
}

TEST_F(GuideTutorialRenderTest, TheFingerMarksEachPointAndTheTrailBetweenThemThenStartsAgain) {
    tbl::ziv_guide_data t;
    auto& row = tutorialRow(t, 101, "triggered_100", "never");
    row.set_anim1("finger_hand");
    row.set_anim1_p("650,100,734,100,818,182,0.5");
    load(t);
    render(101);
    const auto container = trace();
    ASSERT_NE(container, nullptr);
    const auto finger = container->children().front();
    EXPECT_EQ(finger->position(), (engine::Vec2{650, 100}));
    EXPECT_EQ(finger->tag(), 0);

    auto marks = [&] {
        std::vector<std::shared_ptr<engine::Node>> out;
        for (const auto& child : container->children())
            if (child != finger) out.push_back(child);
        return out;
    };
    frames(1.6);  // three segments of 0.5 s
    const auto drawn = marks();
    ASSERT_EQ(drawn.size(), 5U);  // circles on the three points, lines from the first and the second
    EXPECT_EQ(finger->position(), (engine::Vec2{818, 182}));
    std::vector<float> turns;
    for (const auto& mark : drawn)
        if (mark->anchorPoint().x == 0) turns.push_back(mark->rotation());
    ASSERT_EQ(turns.size(), 2U);
    EXPECT_FLOAT_EQ(turns[0], 0);
    EXPECT_LT(turns[1], -40);  // up and to the right
    EXPECT_GT(turns[1], -50);
    EXPECT_EQ(finger->tag(), 0);

    frames(2.5);  // the pause: everything is cleared and the finger has passed once
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ(finger->tag(), GuideTutorialRender::kFingerPassed);
    frames(0.42);  // back to the first point, which is marked again, and just off towards the second
    EXPECT_NEAR(finger->position().x, 650, 20);
    EXPECT_EQ(marks().size(), 1U);
    EXPECT_EQ(vo(101).cout, 2);  // as it started and right after; an unknown end key never ends
    frames(5);
    EXPECT_TRUE(log.empty());
}

TEST_F(GuideTutorialRenderTest, TheBoxTapCompletesTheTextAndAClickEndHandsTheBoardBack) {
    tbl::ziv_guide_data t;
    auto& row = tutorialRow(t, 102, "triggered_101", "click");
    row.set_islock(2);
    row.set_endtype(1);
    row.set_anim1("guide");
    row.set_anim1_p("480,480");
    row.set_lab1("Your heroes strike on their own.");
    load(t);
    render(102);
    frames(0.2);
    EXPECT_EQ(vo(102).cout, 1);  // the box
    std::shared_ptr<engine::ui::Label> label;
    for (const auto& child : panel->children())
        if (auto l = std::dynamic_pointer_cast<engine::ui::Label>(child)) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text(), "Your heroes strike on their own.");

    tap({100, 600});  // while it types: the whole text, and one completion
    EXPECT_EQ(label->text(), "Your heroes strike on their own.");
    frames(0.1);
    EXPECT_EQ(vo(102).cout, 2);
    // Armed: the board is taken away, and only the tutorial's tap image listens, over the whole screen.
    EXPECT_EQ(log, std::vector<std::string>{"board off"});
    EXPECT_FALSE(image(GuideTutorialRender::kClickLab)->isTouchEnabled());
    EXPECT_TRUE(image(GuideTutorialRender::kClickTutorial)->isTouchEnabled());
    EXPECT_FALSE(GuideRenderMgr::getInstance().isMasked({5, 5}));
    frames(3);
    EXPECT_EQ(vo(102).cout, 2);  // the typing was completed by the tap: its own end never counts

    tap({300, 300});
    EXPECT_FALSE(image(GuideTutorialRender::kClickTutorial)->isTouchEnabled());
    // Not begun by the battle's steering: no record.
    EXPECT_EQ(log, (std::vector<std::string>{"board off", "board on", "hide 1", "trigger 102"}));
    frames(1);
    EXPECT_EQ(vo(102).hasEndExecute, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "record 102"), 0);
    EXPECT_TRUE(boardTouches.empty());
}

TEST_F(GuideTutorialRenderTest, ArmaturesWaitTheirDelayInSecondsAndTillKeepsThemForTheirTriggerStep) {
    tbl::ziv_guide_data t;
    auto& first = tutorialRow(t, 103, "begin_dungeon_10000_1", "time_500");
    first.set_anim1("res_gongnengyindao_Animation1");
    first.set_anim1_p("200,300");
    first.set_anim1_delay("delay_2");
    first.set_anim2("res_gongnengyindao_Animation2");
    first.set_anim2_p("700,300");
    first.set_anim2_delay("till_x_104");
    first.set_anim2_layer(3);
    auto& second = tutorialRow(t, 104, "triggered_103", "normal");
    second.set_endtype(1);
    second.set_anim1("res_gongnengyindao_Animation1");
    second.set_anim1_p("480,300");
    second.set_anim1_delay("stay_1");
    load(t);

    render(103);
    auto armatures = [&] {
        std::vector<std::shared_ptr<engine::Armature>> out;
        for (const auto& child : panel->children())
            if (auto a = std::dynamic_pointer_cast<engine::Armature>(child)) out.push_back(a);
        return out;
    };
    ASSERT_EQ(armatures().size(), 2U);
    const bool firstIsDelayed = armatures()[0]->position().x == 200;
    const auto delayed = armatures()[firstIsDelayed ? 0 : 1];
    const auto kept = armatures()[firstIsDelayed ? 1 : 0];
    EXPECT_EQ(kept->localZOrder(), 7);
    frames(1.9);
    EXPECT_FALSE(delayed->isVisible());
    frames(0.2);  // seconds, not milliseconds
    EXPECT_TRUE(delayed->isVisible());
    frames(2.5);  // each armature counted once as its movement came round; then 0.5 s more
    EXPECT_EQ(vo(103).cout, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "trigger 103"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "record 103"), 1);  // begun by the battle
    EXPECT_EQ(delayed->parent(), nullptr);
    EXPECT_EQ(kept->parent(), panel.get());  // kept until tutorial 104 ends

    // What the driver does on that trigger: the next tutorial draws; its completion is held back by its stay.
    render(104);
    frames(1.5);  // its movement has played once, but the count waits its second
    EXPECT_EQ(vo(104).cout, 0);
    frames(1.5);
    EXPECT_EQ(vo(104).cout, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "trigger 104"), 1);
    EXPECT_EQ(log[log.size() - 3], "board on");  // a "normal" end of type 1 hands the board back before it ends
    EXPECT_EQ(kept->parent(), nullptr);
}

}  // namespace
