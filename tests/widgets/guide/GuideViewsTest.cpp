// The guide's own views on a shown scene, by touches through the real dispatcher: the tip layer that a tip step
// shows and draws on, the new-hero card that the chest draw and the guide share with its OK led by where the
// card is shown, and the transformation panel with its figure chosen by the player's sex.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/effect/EffectManager.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "support/Screens.h"
#include "tables/ziv_guide_data.pb.h"
#include "tables/ziv_nickname_data.pb.h"
#include "widgets/cards/HeroActPlayer.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/guide/GuideChangeSkinView.h"
#include "widgets/guide/GuideHeroAnim.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideVipSpeedTips.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace {

using model::GuideDataProxy;
using model::GuideGetHeroArea;
using widgets::GuideLayer;
using widgets::LotteryRenderMgr;

class GuideViewsTest : public UiFixture, public base::Owner {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        framework::TimerManager::getInstance().start();
        framework::EffectManager::getInstance().parseEffectData();
        framework::Notifier::getInstance().regist(
            GuideEvent::ShowResuleView, framework::Notifier::Stays<void>{*this, "result", [this] { ++results; }});
        framework::Notifier::getInstance().regist(
            GuideEvent::ClickFinish, framework::Notifier::Stays<void>{*this, "click", [this] { ++clicks; }});
    }
    static void seconds(double s) {
        for (double t = 0; t < s; t += 1.0 / 60)
            step(1.0 / 60);
    }
    // A full-screen layout in the shown touch group, as the card's hosts give it.
    std::shared_ptr<engine::ui::Layout> host() {
        auto layout = engine::ui::Layout::create();
        layout->setContentSize(engine::kDesignSize);
        group->addWidget(layout);
        return layout;
    }

    int results = 0;
    int clicks = 0;
};

TEST_F(GuideViewsTest, ATipStepShowsTheLayerOnceAboveTheWindowsAndDrawsOnIt) {
    tbl::ziv_guide_data table;
    auto& row = *table.add_guide_normal_rows();
    row.set_id(10201);
    row.set_group(2);
    row.set_step_type(2);
    row.set_cond1("teamlev_3");
    row.set_anim1("res_gongnengyindao_Animation1");
    row.set_anim1_p("480,320");
    row.set_anim1_repeat(1);
    row.set_target1("freashman_layer");
    row.set_cond_end("click_10000");
    model::GuideLocalReader::getInstance().loadInProxy(table, {});
    engine::Director::getInstance().runWithScene(framework::GameLayerMgr::getInstance().getMainScene());
    auto& layer = GuideLayer::getInstance();
    const auto tips = framework::GameLayerMgr::getInstance().getFreshmanTipLayer();

    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(GuideEvent::ShowGuideTip, model::GuideStepAnimMsg{10201, "freashman_layer"});
    bus.dispatchCmd(GuideEvent::ShowGuideTip, model::GuideStepAnimMsg{10201, "freashman_layer"});
    ASSERT_EQ(tips->children().size(), 1U);  // a second show replaces, never stacks
    EXPECT_EQ(tips->childByTag(GuideLayer::kTag).get(), &layer);
    const auto& drawn = widgets::GuideRenderMgr::getInstance().animObjTbl(10201);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().obj->parent(), &layer);  // the pointer, drawn once on the layer itself
    // Armed on "click_10000": the text lock layer takes the first tap anywhere, which ends the step.
    step();
    EXPECT_TRUE(layer.lock_lab_layer->isTouchEnabled());
    tap({100, 100});
    step();
    EXPECT_FALSE(layer.lock_lab_layer->isTouchEnabled());

    // Hiding an ordinary step keeps the guide's pictures; a group's closing step releases them.
    auto& resources = framework::ComResMgr::getInstance();
    resources.loadResWithPlist("ui/guide/guide/guide_img_tutorial.plist");
    layer.show();
    layer.hide(model::GuideEndType::TutorialBegin);
    EXPECT_EQ(tips->childByTag(GuideLayer::kTag), nullptr);
    EXPECT_TRUE(resources.isLoaded("ui/guide/guide/guide_img_tutorial.plist"));
    layer.show();
    layer.hide(model::GuideEndType::TutorialEnd);
    EXPECT_FALSE(resources.isLoaded("ui/guide/guide/guide_img_tutorial.plist"));
}

TEST_F(GuideViewsTest, TheHeroCardWaitsForItsSpinThenShowsTheHeroWhoseOkLeadsByWhereItIsShown) {
    auto& guide = GuideDataProxy::getInstance();
    auto& cards = LotteryRenderMgr::getInstance();
    guide.showGetHeroArea = GuideGetHeroArea::Battle;
    auto layout = host();
    cards.renderShowCard(layout, 10002);
    seconds(1.2);
    auto card = cards.card();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    // Still spinning: a tap does nothing.
    tap({480, 320});
    step();
    EXPECT_EQ(cards.heroPanel(), nullptr);
    seconds(4.5);
    ASSERT_TRUE(test::saveScreen(engine::Director::getInstance().capture(), "hero_card"));
    // The small card's hint, which says what to tap, is as tall on screen as a body text.
    const auto hint = card->find("card_hint");
    ASSERT_TRUE(hint);
    EXPECT_GE(hint->worldBoundingBox().size.height, 18);
    tap({480, 320});
    step();
    auto panel = cards.heroPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(panel->get<engine::ui::Label>("lab_name")->text(), "Lyra Fernshot");
    EXPECT_TRUE(panel->get<engine::ui::Widget>("lab_title")->isVisible());
    // The hero plays its action list, then its figure can be tapped to play it again.
    ASSERT_NE(cards.heroShow(), nullptr);
    EXPECT_TRUE(cards.heroShow()->isPlaying());
    seconds(6);
    EXPECT_FALSE(cards.heroShow()->isPlaying());
    EXPECT_TRUE(panel->get<engine::ui::Widget>("img_click")->isTouchEnabled());
    ASSERT_TRUE(test::saveScreen(engine::Director::getInstance().capture(), "hero_card_hero"));

    // In battle, OK shows the battle's result and takes the card away.
    const auto ok = panel->get<engine::ui::Button>("btn_ok");
    tap(ok->convertToWorldSpace({ok->contentSize().width / 2, ok->contentSize().height / 2}));
    step();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(layout->parent(), nullptr);

    // A hero already owned comes as souls: the card says how many; outside battle OK raises nothing.
    guide.showGetHeroArea = GuideGetHeroArea::Lottery;
    auto again = host();
    cards.renderShowCard(again, 10003,
                         model::LotteryRewardVo{.t = "stone", .heroId = 10003, .heroStar = 2, .quality = 15});
    seconds(5.5);
    auto souls = again->find<engine::ui::Label>("lab_stone");
    ASSERT_NE(souls, nullptr);
    EXPECT_EQ(souls->text(), "Hero already acquired, will become 15 Hero Souls");
    ASSERT_TRUE(test::saveScreen(engine::Director::getInstance().capture(), "hero_card_souls"));
    tap({100, 100});  // the backdrop takes the tap as well as the card
    step();
    ASSERT_NE(cards.heroPanel(), nullptr);
    EXPECT_FALSE(cards.heroPanel()->get<engine::ui::Widget>("lab_title")->isVisible());
    const auto next = cards.heroPanel()->get<engine::ui::Button>("btn_ok");
    tap(next->convertToWorldSpace({next->contentSize().width / 2, next->contentSize().height / 2}));
    step();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(again->parent(), nullptr);
}

TEST_F(GuideViewsTest, TheTransformationTakesThePlayersSexAndWaitsForTheShowBeforeItsFigureReplays) {
    auto& role = model::CharacterManager::getInstance().getBaseData();
    struct Case {
        int sex;
        int given;
        int shown;
    };
    for (const auto& c :
         {Case{model::CharacterCfg::Female, 100001, 100002}, Case{model::CharacterCfg::Male, 100001, 100001},
          Case{model::CharacterCfg::Female, 30019, 30019}}) {
        role._sex = c.sex;
        EXPECT_EQ(widgets::GuideChangeSkinView::create({}, c.given, 10000)->effectId(), c.shown) << c.given;
    }

    role._sex = model::CharacterCfg::Male;
    int confirmed = 0;
    auto panel = widgets::GuideChangeSkinView::create([&] { ++confirmed; }, 30019, 10000);
    group->addWidget(panel);
    ASSERT_NE(panel->figure(), nullptr);
    EXPECT_FALSE(panel->clickPanel()->isTouchEnabled());
    ASSERT_NE(panel->show(), nullptr);
    EXPECT_TRUE(panel->show()->isPlaying());
    seconds(6);
    EXPECT_FALSE(panel->show()->isPlaying());
    EXPECT_TRUE(panel->clickPanel()->isTouchEnabled());
    ASSERT_TRUE(test::saveScreen(engine::Director::getInstance().capture(), "GuideChangeSkinView"));
    // A tap on the figure plays the show again, and locks the figure until it is over.
    tap(panel->clickPanel()->convertToWorldSpace({150, 180}));
    step();
    EXPECT_TRUE(panel->show()->isPlaying());
    EXPECT_FALSE(panel->clickPanel()->isTouchEnabled());
    const auto ok = panel->find<engine::ui::Button>("btn_ok");
    tap(ok->convertToWorldSpace({ok->contentSize().width / 2, ok->contentSize().height / 2}));
    step();
    EXPECT_EQ(confirmed, 1);
}

// Nothing in the game forgets these layers or takes the card away by itself: a forgotten layer is built afresh at
// its next use, and the card's hide takes it off whatever holds it.
TEST_F(GuideViewsTest, TheTransformationsBackdropCoversAWideScreenWhole) {
    auto& director = engine::Director::getInstance();
    auto& display = framework::DisplayUtil::getInstance();
    director.resize(1920, 1080);
    display.init();
    auto layer = framework::DisplayUtil::newFitLayer();
    auto panel = widgets::GuideChangeSkinView::create({}, 30019, 10000);
    layer->addChild(panel);
    const auto backdrop = panel->find("img_bg");
    ASSERT_TRUE(backdrop);
    const auto box = backdrop->worldBoundingBox();
    EXPECT_LE(box.minX(), 0.5F);
    EXPECT_GE(box.maxX(), engine::kDesignSize.width - 0.5F);
    EXPECT_LE(box.minY(), 0.5F);
    EXPECT_GE(box.maxY(), engine::kDesignSize.height - 0.5F);
    // The title stays in the middle, at its own size.
    const auto title = panel->find("lab_title")->worldBoundingBox();
    EXPECT_NEAR(title.center().x, engine::kDesignSize.width / 2, 1);
    director.resize(static_cast<int>(engine::kDesignSize.width), static_cast<int>(engine::kDesignSize.height));
    display.init();
}

TEST_F(GuideViewsTest, AForgottenLayerIsBuiltAfreshAndTheCardCanBeTakenAway) {
    const auto tip = GuideLayer::getInstance().shared_from_this();
    GuideLayer::destoryInstance();
    EXPECT_NE(&GuideLayer::getInstance(), tip.get());
    const auto hint = widgets::GuideVipSpeedTips::getInstance().shared_from_this();
    widgets::GuideVipSpeedTips::destoryInstance();
    EXPECT_NE(&widgets::GuideVipSpeedTips::getInstance(), hint.get());

    auto& card = widgets::GuideHeroAnim::getInstance();
    const auto held = card.shared_from_this();
    group->addChild(held);
    card.hide();
    EXPECT_EQ(card.parent(), nullptr);
    card.hide();  // not shown: nothing to do
    widgets::GuideHeroAnim::destoryInstance();
    EXPECT_NE(&widgets::GuideHeroAnim::getInstance(), held.get());
}

}  // namespace
