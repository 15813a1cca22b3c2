// The guide's renderer on a shown scene, by touches through the real dispatcher: the mask's open rectangle and its
// place between the windows and the town or board, typed texts at UTF-8 boundaries, frame-stepped armatures, and
// main steps drawn as flags and in the main guide window, armed, ended once and recorded.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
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
#include "framework/RtfLab.h"
#include "framework/TimerManager.h"
#include "framework/TouchPriority.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/guide/GuideStepReport.h"
#include "protocol/CommandOf.h"
#include "protocol/guide.pb.h"
#include "support/Screens.h"
#include "tables/ziv_guide_data.pb.h"
#include "tables/ziv_nickname_data.pb.h"
#include "widgets/guide/GuideHooks.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideTargets.h"

namespace {

using widgets::GuideRenderMgr;
using Table = tbl::ziv_guide_data;
constexpr char kArrow[] = "res_gongnengyindao_Animation1";
constexpr char kArrowFile[] = "ui/guide/gongnengyindao.ExportJson";

class GuideRenderTest : public UiFixture, public base::Owner {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& sender = framework::ComSender::getInstance();
        sender.useClock(clock);
        sender.useTransport({*this, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 if (command != static_cast<std::uint32_t>(pb::commandOf<pb::guide_info_rep>())) return;
                                 pb::guide_info_rep r;
                                 r.ParseFromString(bytes);
                                 records.push_back(static_cast<int>(r.id()));
                             }});
        sender.setSteps({.isGameStarted = {*this, "started", [] { return true; }}});
        framework::TimerManager::getInstance().start();
        framework::Notifier::getInstance().regist(
            GuideEvent::Main,
            framework::Notifier::Stays<std::vector<int>>{*this, "main", [this](const std::vector<int>& p) {
                                                             if (p.size() == 2 && p[0] == model::GuideCondType::Trigger)
                                                                 triggers.push_back(p[1]);
                                                         }});
        framework::Notifier::getInstance().regist(
            GuideEvent::Force, framework::Notifier::Stays<std::string>{
                                   *this, "force", [this](const std::string& f) { forces.push_back(f); }});
        model::GuideDataProxy::getInstance().setSteps(
            {.renderMainFlag = {
                 *this, "draw",
                 [](const std::shared_ptr<engine::Node>& c, int id, const std::string& t,
                    std::optional<engine::Vec2> o) { GuideRenderMgr::getInstance().renderMainFlag(c, id, t, o); }}});
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(16);
            step(0.016);
        }
    }
    static Table::ziv_guide_normal_unit& mainStep(Table& t, int id, const std::string& target, const std::string& end,
                                                  int record = 0) {
        auto& row = *t.add_guide_normal_rows();
        row.set_id(id);
        row.set_group(id / 100);
        row.set_step_type(id % 100 == 1 ? 1 : 0);
        row.set_cond1("teamlev_3");
        row.set_anim1(kArrow);
        row.set_anim1_p("240,210");
        row.set_anim1_repeat(1);
        row.set_target1(target);
        row.set_is_request(record);
        row.set_cond_end(end);
        return row;
    }
    static void load(const Table& t) { model::GuideLocalReader::getInstance().loadInProxy(t, {}); }
    static model::GuideEventVo& vo(int id) { return *model::GuideDataProxy::getInstance().getMainTutorialVoById(id); }
    static int armatures(const engine::Node& node) {
        int count = 0;
        for (const auto& child : node.children())
            count += dynamic_cast<const engine::Armature*>(child.get()) != nullptr ? 1 : 0;
        return count;
    }
    // A finish as a window reports it, only while the step is current.
    static void report(const std::string& key, int stepId) {
        model::GuideDataProxy::getInstance().nowMainTutroialEventId = stepId;
        model::guide::finishStep(key, {stepId});
    }

    base::ManualClock clock;
    std::vector<int> records;
    std::vector<int> triggers;
    std::vector<std::string> forces;
};

// --- the mask ------------------------------------------------------------------------------------------------

TEST_F(GuideRenderTest, TheMaskLetsThroughOnlyItsRectangleAndComesAfterWindowsAndBeforeTheBoard) {
    auto& guide = GuideRenderMgr::getInstance();
    // Beneath: a board-like listener at the default priority, as the stone board and the town have.
    auto board = std::make_shared<engine::Node>();
    auto boardListener = engine::TouchListener::create();
    std::vector<engine::Vec2> boardTouches;
    int boardMoves = 0;
    boardListener->onBegan = {*this, "board", [&](const engine::Touch& t) {
                                  boardTouches.push_back(t.location);
                                  return true;
                              }};
    boardListener->onMoved = {*this, "boardMove", [&](const engine::Touch&) { ++boardMoves; }};
    board->addTouchListener(boardListener);
    scene->addChild(board);
    // A window on top, at a window's priority, with a button in the corner.
    auto window = engine::ui::TouchGroup::create();
    window->setTouchPriority(framework::TouchPriority::left);
    auto button = engine::ui::Layout::create();
    button->setContentSize({50, 50});
    button->setPosition(900, 580);
    button->setTouchEnabled(true);
    int windowTaps = 0;
    button->onTap({*this, "tap", [&] { ++windowTaps; }});
    window->addWidget(button);
    scene->addChild(window);
    auto root = engine::Node::create();
    auto second = engine::Node::create();
    scene->addChild(root);
    scene->addChild(second);
    guide.renderInitMask(root);
    guide.renderInitMask(second);  // a second mask shares the rectangle
    ASSERT_NE(root->childByTag(GuideRenderMgr::kMaskTag), nullptr);
    step();

    tap({10, 10});  // before any step set the rectangle, the mask claims nothing
    EXPECT_EQ(boardTouches.size(), 1U);

    guide.renderUnlock(nullptr, {100, 100}, {300, 200});
    struct Case {
        engine::Vec2 at;
        bool reaches;
    };
    for (const Case c : {Case{{100, 100}, true}, Case{{300, 200}, true}, Case{{200, 150}, true}, Case{{99, 150}, false},
                         Case{{301, 150}, false}, Case{{200, 201}, false}}) {
        const auto before = boardTouches.size();
        tap(c.at);
        EXPECT_EQ(boardTouches.size() - before, c.reaches ? 1U : 0U) << c.at.x << "," << c.at.y;
    }
    // A swallowed touch keeps its moves from the board too.
    drag({50, 50}, {150, 150});
    EXPECT_EQ(boardMoves, 0);
    // The window is served before the mask.
    tap({925, 605});
    EXPECT_EQ(windowTaps, 1);

    // The rectangle runs right and up from p1 whatever side p2 is on.
    guide.renderUnlock(nullptr, {500, 300}, {400, 200});
    EXPECT_EQ(guide.touchAreaTbl(), (GuideRenderMgr::TouchArea{500, 300, 100, 100}));
    EXPECT_FALSE(guide.isMasked({550, 350}));
    EXPECT_TRUE(guide.isMasked({450, 250}));
    guide.renderLock();
    EXPECT_TRUE(guide.isMasked({480, 320}));
    guide.renderUnlockAll();
    const auto before = boardTouches.size();
    tap({5, 635});
    EXPECT_EQ(boardTouches.size(), before + 1);
}

// --- typing --------------------------------------------------------------------------------------------------

TEST_F(GuideRenderTest, TypingAdvancesAWholeCharacterATickAndCompletesAnEmptyText) {
    auto& guide = GuideRenderMgr::getInstance();
    struct Case {
        std::string text;
        std::vector<std::string> shown;  // after each tick
    };
    const std::vector<Case> cases{
        {"abcde", {"a", "ab", "abc", "abcd", "abcde"}},
        {"你好吗", {"你", "你好", "你好吗"}},
        {"é😀!", {"é", "é😀", "é😀!"}},  // two- and four-byte characters
        {"", {""}},
    };
    for (const auto& c : cases) {
        auto label = engine::ui::Label::create();
        group->addWidget(label);
        int done = 0;
        guide.showLabAnim(label, c.text, [&done] { ++done; });
        EXPECT_EQ(label->tag(), GuideRenderMgr::kTextFresh);
        for (std::size_t tick = 0; tick < c.shown.size(); ++tick) {
            EXPECT_EQ(done, 0) << c.text;
            step(GuideRenderMgr::kDefaultInterval);
            step(0);
            EXPECT_EQ(label->text(), c.shown[tick]) << c.text << " tick " << tick;
        }
        EXPECT_EQ(done, 1) << c.text;
        EXPECT_EQ(label->tag(), GuideRenderMgr::kTextDone);
        step(1);
        EXPECT_EQ(done, 1) << c.text;
    }
}

TEST_F(GuideRenderTest, ATapThatCompletesATypingTextShowsItAllAndNeverCallsItsEnd) {
    auto& guide = GuideRenderMgr::getInstance();
    auto label = engine::ui::Label::create();
    group->addWidget(label);
    int done = 0;
    guide.showLabAnim(label, "Tap the menu", [&done] { ++done; });
    step(GuideRenderMgr::kDefaultInterval);
    step(0);
    const std::vector<widgets::GuideDrawnObj> drawn{{.obj = label, .clazz = "label", .txt = "Tap the menu"},
                                                    {.obj = engine::Node::create()}};
    EXPECT_FALSE(GuideRenderMgr::isAllLabAnimFinish(drawn));
    GuideRenderMgr::showAllLab(drawn);
    EXPECT_EQ(label->text(), "Tap the menu");
    EXPECT_TRUE(GuideRenderMgr::isAllLabAnimFinish(drawn));
    step(2);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(GuideRenderMgr::isAllLabAnimFinish({}));
    EXPECT_TRUE(GuideRenderMgr::isRtfTxt("{txt = 'a'}"));
    EXPECT_FALSE(GuideRenderMgr::isRtfTxt("a{"));
}

TEST_F(GuideRenderTest, FrameSteppingShowsEachFrameBetweenItsEnds) {
    auto& guide = GuideRenderMgr::getInstance();
    auto& animate = framework::AnimateManager::getInstance();
    struct Case {
        int from, to, rep;
        std::vector<int> frames;  // shown at each 0.04 s tick
        int ends;                 // onEnd calls over those ticks
    };
    for (const Case& c : {Case{6, 3, 0, {6, 5, 4, 3, 3, 3}, 1}, Case{3, 6, 1, {3, 4, 5, 6, 3, 4, 5, 6}, 2}}) {
        auto armature = animate.getArmature(kArrowFile, "gongnengyindao");
        scene->addChild(armature);
        int ends = 0;
        guide.playGapFrame(
            armature, "Animation1", c.from, c.to, [&ends] { ++ends; }, c.rep);
        EXPECT_FALSE(armature->isVisible());
        for (const int frame : c.frames) {
            step(GuideRenderMgr::kGapFrameSeconds);
            step(0);
            EXPECT_EQ(armature->getAnimation().currentFrame(), frame) << c.from << "->" << c.to;
            EXPECT_TRUE(armature->isVisible());
        }
        EXPECT_EQ(ends, c.ends) << c.from << "->" << c.to;
        armature->removeFromParent();
    }
    auto still = animate.getArmature(kArrowFile, "gongnengyindao");
    scene->addChild(still);
    int ends = 0;
    guide.playGapFrame(
        still, "Animation1", 7, 7, [&ends] { ++ends; }, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(still->isVisible());
    EXPECT_EQ(still->getAnimation().currentFrame(), 7);
}

TEST_F(GuideRenderTest, AnObjectKeptByTillOutlivesItsStepUntilItsTriggerStepEnds) {
    auto& guide = GuideRenderMgr::getInstance();
    auto panel = engine::Node::create();
    scene->addChild(panel);
    auto own = engine::Node::create();
    auto kept = engine::Node::create();
    auto older = engine::Node::create();
    for (const auto& node : {own, kept, older})
        panel->addChild(node);
    guide.voLazyRemoveList.push_back({.obj = older, .isLazyDel = 1, .type = "till", .triggerId = 31});
    std::vector<widgets::GuideDrawnObj> drawn{{.obj = own},
                                              {.obj = kept, .isLazyDel = 1, .type = "till", .triggerId = 33}};
    // Story 31 ends: its own object goes, the one kept for 33 stays, the older one waiting for 31 goes.
    GuideRenderMgr::removeStepObjects(drawn, guide.voLazyRemoveList, 31);
    EXPECT_EQ(own->parent(), nullptr);
    EXPECT_EQ(older->parent(), nullptr);
    EXPECT_EQ(kept->parent(), panel.get());
    ASSERT_EQ(guide.voLazyRemoveList.size(), 2U);  // records stay, without their objects
    EXPECT_EQ(guide.voLazyRemoveList[0].obj, nullptr);
    // Story 32 ends: nothing of 33's goes; story 33 ends: it goes.
    std::vector<widgets::GuideDrawnObj> none;
    GuideRenderMgr::removeStepObjects(none, guide.voLazyRemoveList, 32);
    EXPECT_EQ(kept->parent(), panel.get());
    GuideRenderMgr::removeStepObjects(none, guide.voLazyRemoveList, 33);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_TRUE(guide.voDungeonTutorialLazyRemoveList.empty());
}

TEST_F(GuideRenderTest, RichTextRevealsOneCharacterATick) {
    auto rich = framework::RtfLab::create({{.txt = "Go"}, {.txt = "!", .color = engine::Color3{255, 80, 80}}}, 10);
    scene->addChild(rich);
    int done = 0;
    GuideRenderMgr::getInstance().showRtfAnim(rich, "", [&done] { ++done; });
    const auto& labels = rich->labels();
    ASSERT_EQ(labels.size(), 3U);
    EXPECT_FALSE(labels[0]->isVisible());
    for (std::size_t tick = 0; tick < labels.size(); ++tick) {
        step(GuideRenderMgr::kDefaultInterval);
        step(0);
        EXPECT_TRUE(labels[tick]->isVisible()) << tick;
        if (tick + 1 < labels.size()) {
            EXPECT_FALSE(labels[tick + 1]->isVisible()) << tick;
        }
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rich->tag(), GuideRenderMgr::kTextDone);
}

// --- flags ---------------------------------------------------------------------------------------------------

TEST_F(GuideRenderTest, AFlagStepArmsOnItsCountAndEndsOnceOnItsOwnKey) {
    Table t;
    mainStep(t, 10101, "mainui_drop", "click_btnmenu", model::GuideEndType::HeadRecord);
    mainStep(t, 10102, "mainui_btnhero", "open_heropanel", model::GuideEndType::Record);
    load(t);
    auto& guide = GuideRenderMgr::getInstance();
    auto button = engine::ui::Layout::create();
    button->setContentSize({64, 64});
    group->addWidget(button);

    model::GuideDataProxy::getInstance().nowMainTutroialEventId = 10101;
    guide.renderMainFlag(button, 10101, "mainui_drop");
    EXPECT_EQ(armatures(*button), 1);
    EXPECT_EQ(records, (std::vector<int>{10101}));  // recorded as it starts to draw
    EXPECT_EQ(vo(10101).hasExecute, 1);
    EXPECT_EQ(vo(10101).cout, 1);
    EXPECT_TRUE(guide.isWaitingForKey(10101));
    guide.renderMainFlag(button, 10101, "mainui_drop");  // offered again: drawn once a login
    EXPECT_EQ(armatures(*button), 1);
    frames(10);

    report("click_heroskill", 10101);  // another step's key
    EXPECT_EQ(armatures(*button), 1);
    report("click_btnmenu", 10101);
    step(0);
    EXPECT_EQ(armatures(*button), 0);
    EXPECT_EQ(triggers, (std::vector<int>{10101}));
    // The same key again, while the step is still current, ends nothing again.
    report("click_btnmenu", 10101);
    EXPECT_EQ(triggers, (std::vector<int>{10101}));
    EXPECT_FALSE(guide.isWaitingForKey(10101));

    // A step recorded at its end.
    auto hero = engine::ui::Layout::create();
    group->addWidget(hero);
    model::GuideDataProxy::getInstance().nowMainTutroialEventId = 10102;
    guide.renderMainFlag(hero, 10102, "mainui_btnhero");
    frames(10);
    EXPECT_EQ(records.size(), 1U);
    report("open_heropanel", 10102);
    frames(10);
    EXPECT_EQ(records, (std::vector<int>{10101, 10102}));
    EXPECT_EQ(vo(10102).hasRecord, 1);
    EXPECT_EQ(triggers, (std::vector<int>{10101, 10102}));
}

TEST_F(GuideRenderTest, TheGuidesOwnEndsNeedNoWindow) {
    Table t;
    mainStep(t, 10201, "a", "normal");
    mainStep(t, 10202, "b", "time_500");
    mainStep(t, 10203, "c", "click_10000");
    load(t);
    auto& guide = GuideRenderMgr::getInstance();
    auto container = engine::ui::Layout::create();
    container->setContentSize({960, 640});
    group->addWidget(container);

    guide.renderMainFlag(container, 10201, "a");
    EXPECT_EQ(triggers, (std::vector<int>{10201}));  // "normal": at once
    EXPECT_EQ(armatures(*container), 0);

    model::GuideDataProxy::getInstance().nowMainTutroialEventId = 10202;
    guide.renderMainFlag(container, 10202, "b");
    frames(25);
    EXPECT_EQ(triggers.size(), 1U);
    frames(10);
    EXPECT_EQ(triggers, (std::vector<int>{10201, 10202}));

    model::GuideDataProxy::getInstance().nowMainTutroialEventId = 10203;
    guide.renderMainFlag(container, 10203, "c");
    step();
    tap({40, 600});  // anywhere
    EXPECT_EQ(triggers, (std::vector<int>{10201, 10202, 10203}));
    step();
    EXPECT_EQ(container->find("guide_screen_tap"), nullptr);
}

TEST_F(GuideRenderTest, ACountForAnOlderStepIsDropped) {
    Table t;
    mainStep(t, 10301, "a", "normal");
    load(t);
    auto container = engine::Node::create();
    scene->addChild(container);
    model::GuideDataProxy::getInstance().nowMainTutroialEventId = 10302;
    GuideRenderMgr::getInstance().renderMainFlag(container, 10301, "a");
    EXPECT_EQ(vo(10301).cout, 0);
    EXPECT_TRUE(triggers.empty());
}

TEST_F(GuideRenderTest, WindowsAnswerTheirTargetsForAsLongAsTheyLive) {
    Table t;
    auto& row = mainStep(t, 10401, "mainui_drop", "click_btnmenu");
    row.set_anim2(kArrow);
    row.set_anim2_p("0,0");
    row.set_target2("mainui_btnhero");
    load(t);
    auto menu = engine::ui::Layout::create();
    auto hero = engine::ui::Layout::create();
    group->addWidget(menu);
    group->addWidget(hero);
    auto& bus = framework::Notifier::getInstance();
    {
        widgets::GuideHooks hooks;
        hooks.answer("mainui_drop", menu);
        model::GuideDataProxy::getInstance().nowMainTutroialEventId = 10401;
        bus.dispatchCmd(GuideEvent::ShowStepAnim, model::GuideStepAnimMsg{10401, "mainui_drop"});
        bus.dispatchCmd(GuideEvent::ShowStepAnim, model::GuideStepAnimMsg{10401, "mainui_btnhero"});
        EXPECT_EQ(armatures(*menu), 1);
        EXPECT_EQ(armatures(*hero), 0);
    }
    // A window that opens late asks for the step's parts; one already drawn is not drawn again.
    // A spot inside a list gives the item's place, which the late drawing keeps as well.
    widgets::GuideHooks late;
    late.answer("mainui_btnhero", [&]() -> std::optional<widgets::GuideSpot> {
        return widgets::GuideSpot{hero, engine::Vec2{30, 40}, {}};
    });
    late.answer("mainui_drop", [&]() -> std::optional<widgets::GuideSpot> { return widgets::GuideSpot{hero, {}}; });
    late.showLazy();
    ASSERT_EQ(armatures(*hero), 1);
    EXPECT_EQ(hero->children().back()->position(), (engine::Vec2{30, 40}));
    EXPECT_EQ(vo(10401).cout, 2);
    EXPECT_TRUE(GuideRenderMgr::getInstance().isWaitingForKey(10401));
    // Forced away: the drawings go and the group is done, without a record.
    GuideRenderMgr::getInstance().forceFinishEvent();
    EXPECT_EQ(armatures(*menu), 0);
    EXPECT_EQ(armatures(*hero), 0);
    EXPECT_EQ(vo(10401).hasDispatchEvent, 1);
    EXPECT_TRUE(vo(10401).animTbl.empty());
    report("click_btnmenu", 10401);
    EXPECT_TRUE(triggers.empty());
    EXPECT_TRUE(records.empty());
}

// The guide's targets: drawn only into what the shown scene holds, waiting otherwise; a pointer that reaches past
// its target stands above the target's neighbours, leaves a clipping panel but not a list, and follows its target
// into the node that a rebuilt window answers with; the tip box waits for the pointers and hides without them.
TEST_F(GuideRenderTest, AStepWaitsForItsTargetAndKeepsItsPointerWholeAndWithTheTarget) {
    Table t;
    auto& row = mainStep(t, 10301, "mainui_drop", "click_btnmenu");
    row.set_anim2("guide");
    row.set_anim2_p("480,330");
    row.set_target2("freashman_layer");
    row.set_lab1("Open the menu.");
    mainStep(t, 10401, "hero_heroitem", "open_hero10000");
    load(t);
    auto& targets = widgets::GuideTargets::getInstance();
    auto& bus = framework::Notifier::getInstance();
    auto& guide = model::GuideDataProxy::getInstance();

    // The menu button lies outside the shown scene (a HUD strip left out): the step and its box wait.
    auto strip = engine::ui::Layout::create();
    auto menu = engine::ui::Layout::create();
    menu->setContentSize({64, 64});
    menu->setName("menu_btn");
    auto neighbour = engine::ui::Layout::create();
    neighbour->setContentSize({960, 640});
    strip->addChildWidget(menu);
    strip->addChildWidget(neighbour);
    widgets::GuideHooks hooks;
    hooks.answer("mainui_drop", strip, "menu_btn");  // looked up by name when the step comes
    guide.nowMainTutroialEventId = 10301;
    bool boxShown = false;
    bus.dispatchCmd(GuideEvent::ShowStepAnim, model::GuideStepAnimMsg{10301, "mainui_drop"});
    targets.whenTargetsShown(10301, [&] { boxShown = true; });
    frames(3);
    EXPECT_EQ(armatures(*menu), 0);
    EXPECT_TRUE(targets.isWaiting(10301, "mainui_drop"));
    EXPECT_FALSE(boxShown);

    // On screen, it is drawn, above the neighbour that comes after it, and the box comes.
    group->addWidget(strip);
    frames(1);
    EXPECT_EQ(armatures(*menu), 1);
    EXPECT_FALSE(targets.isWaiting(10301, "mainui_drop"));
    EXPECT_TRUE(boxShown);
    EXPECT_GT(menu->localZOrder(), neighbour->localZOrder());

    // Taken off the scene again, the step's tip box hides; back, it shows.
    auto tip = engine::ui::Layout::create();
    group->addWidget(tip);
    GuideRenderMgr::getInstance().renderMainFlag(tip, 10301, "freashman_layer");
    strip->removeFromParent();
    frames(1);
    EXPECT_FALSE(tip->isVisible());
    group->addWidget(strip);
    frames(1);
    EXPECT_TRUE(tip->isVisible());
    // The step's end takes the pointer away, and the menu's place among its neighbours comes back.
    GuideRenderMgr::getInstance().forceFinishEvent();
    frames(1);
    EXPECT_EQ(menu->localZOrder(), 0);

    // A tile of a clipping panel: the panel lets the pointer out; in a list, the clip stays.
    auto panel = engine::ui::Layout::create();
    panel->setContentSize({200, 200});
    panel->setClipsChildren(true);
    std::shared_ptr<engine::ui::Layout> tile = engine::ui::Layout::create();
    tile->setContentSize({64, 64});
    panel->addChildWidget(tile);
    group->addWidget(panel);
    widgets::GuideHooks roster;
    roster.answer("hero_heroitem", [&]() -> std::optional<widgets::GuideSpot> {
        return widgets::GuideSpot{tile, std::nullopt, {}};
    });
    guide.nowMainTutroialEventId = 10401;
    bus.dispatchCmd(GuideEvent::ShowStepAnim, model::GuideStepAnimMsg{10401, "hero_heroitem"});
    frames(1);
    EXPECT_EQ(armatures(*tile), 1);
    EXPECT_FALSE(panel->clipsChildren());
    // The window builds its tiles again: the pointer goes to the new tile, and the panel clips again once the
    // step has ended.
    auto old = tile;
    old->removeFromParent();
    tile = engine::ui::Layout::create();
    tile->setContentSize({64, 64});
    panel->addChildWidget(tile);
    frames(1);
    EXPECT_EQ(armatures(*old), 0);
    EXPECT_EQ(armatures(*tile), 1);
    GuideRenderMgr::getInstance().forceFinishEvent();
    frames(1);
    EXPECT_TRUE(panel->clipsChildren());
}

// --- the main guide window's form -----------------------------------------------------------------------------

TEST_F(GuideRenderTest, AWindowStepOpensItsAreaForcesOnATapAndEndsOnceOnItsKey) {
    Table t;
    auto& row = mainStep(t, 10001, "mainguide", "click_startbattle", model::GuideEndType::Record);
    row.set_islock(1);
    row.set_area_click("100,100,300,200");
    row.set_anim2("guide");
    row.set_anim2_p("480,400");
    row.set_lab1("Tap the gate to begin your first battle.");
    load(t);
    EXPECT_EQ(vo(10001).total, 3);  // two slots and one label column
    auto root = engine::ui::Layout::create();
    root->setContentSize({960, 640});
    auto panel = engine::ui::Layout::create();
    panel->setContentSize({960, 640});
    auto clickLab = engine::ui::Layout::create();
    clickLab->setName("img_clicklab");
    clickLab->setTouchEnabled(true);
    panel->addChildWidget(clickLab);
    root->addChildWidget(panel);
    group->addWidget(root);
    auto& guide = GuideRenderMgr::getInstance();
    guide.renderInitMask(root);

    guide.renderMainTutorialVo(root, panel, 10001);
    EXPECT_EQ(guide.touchAreaTbl(), (GuideRenderMgr::TouchArea{0, 0, 0, 0}));
    EXPECT_EQ(vo(10001).hasExecute, 1);
    EXPECT_TRUE(panel->isTouchEnabled());
    frames(200);  // the text types
    EXPECT_FALSE(clickLab->isTouchEnabled());
    EXPECT_EQ(guide.touchAreaTbl(), (GuideRenderMgr::TouchArea{100, 100, 200, 100}));
    auto area = panel->find("guide_tap_area");
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(test::saveFixtureScreen(engine::Director::getInstance().capture(), "guide_window_step"));
    EXPECT_EQ(area->position(), (engine::Vec2{200, 150}));

    tap({200, 150});
    EXPECT_EQ(forces, (std::vector<std::string>{"startbattle"}));
    step();
    EXPECT_EQ(panel->find("guide_tap_area"), nullptr);
    EXPECT_TRUE(triggers.empty());  // only its key ends it

    report("click_startbattle", 10001);
    frames(10);
    EXPECT_EQ(triggers, (std::vector<int>{10001}));
    EXPECT_EQ(records, (std::vector<int>{10001}));
    EXPECT_EQ(armatures(*panel), 0);
    report("click_startbattle", 10001);
    frames(10);
    EXPECT_EQ(triggers, (std::vector<int>{10001}));
    EXPECT_EQ(records, (std::vector<int>{10001}));
}

}  // namespace
