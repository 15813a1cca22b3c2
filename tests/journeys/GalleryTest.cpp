// Every widget of the kit in each of its states, English and Chinese text, and a figure in mid-attack, on one
// sheet: build/fixture-screens/gallery.png, for a person to look at whenever the engine or the kit changes. Any
// missing picture, or a text too long for its box, fails the test. Then the tabs of windows that the journeys pass
// through without showing each one, opened by taps as the veteran and named by the window's key and the tab.

#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TouchGroup.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "screens/hero/HeroListView.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/select/CustomMenu.h"

namespace {

using namespace engine::ui;

constexpr const char* kFigures[] = {"knight", "goblin"};
constexpr const char* kSlash = "slash_fire";

struct Row {
    const char* row;
    const char* picture;
    const char* name;
    int count;
};
constexpr Row kRows[] = {
    {"row_potion", "potion.png", "Healing Draught", 19}, {"row_scroll", "scroll.png", "Scroll of Return", 33},
    {"row_gem", "gem.png", "Verdant Gem", 40},           {"row_crystal", "crystal.png", "Frost Crystal", 21},
    {"row_book", "book.png", "Tome of Embers", 28},
};
constexpr const char* kQualityPictures[] = {"ring.png", "boots.png", "helm.png", "amulet.png", "sword.png"};

// The frame of a movement at which its "hit" event falls.
int hitFrame(engine::Armature& figure, const std::string& movement) {
    auto& animation = figure.getAnimation();
    animation.play(movement, 0, engine::Loop::Once);
    int hit = -1;
    const base::Owner owner;
    animation.setFrameHandler({owner, "hit", [&hit](const engine::FrameEventInfo& event) {
                                   if (event.name == "hit" && hit < 0) hit = event.currentFrame;
                               }});
    for (int i = 0; i < animation.durationFrames() && hit < 0; ++i)
        animation.step();
    animation.setFrameHandler({});
    return hit;
}

void fillViews(Widget& gallery) {
    auto list = gallery.get<ListView>("list");
    for (const Row& r : kRows) {
        auto row = list->get<Widget>(r.row);
        row->get<ImageView>("icon")->loadTexture(r.picture);
        row->get<Label>("name")->setText(r.name);
        row->get<Label>("count")->setText("x" + std::to_string(r.count));
    }
    // Part way down, so that the clip at the edges shows.
    list->jumpToPercentVertical(30);

    for (int q = 0; q < 5; ++q) {
        auto cell = gallery.get<Widget>("quality_" + std::to_string(q));
        cell->get<ImageView>("frame_bg")->loadTexture("quality_bg_" + std::to_string(q) + ".png");
        cell->get<ImageView>("picture")->loadTexture(kQualityPictures[q]);
        cell->get<ImageView>("frame")->loadTexture("quality_border_" + std::to_string(q) + ".png");
        cell->get<Label>("count")->setText(q == 4 ? "F" : std::to_string(q * 6 + 2));
    }
    auto selected = ImageView::create("item_select.png");
    selected->setPosition({44, 44});
    gallery.get<Widget>("quality_4")->addChild(selected, 5);

    auto rich = gallery.get<RichText>("rich_cost");
    rich->ignoreContentAdaptWithSize(false);
    const engine::Color3 light{0xFB, 0xF1, 0xA0};
    rich->pushBackElement(RichText::Text{1, light, 255, "Enchant for ", "body", 18});
    // The icon at a line's height: an inline picture shows at its own size, so a scaled one goes in as a node.
    auto crystal = ImageView::create("crystal.png");
    crystal->setScale(0.4f);
    rich->pushBackElement(RichText::Custom{2, engine::Color3::white(), 255, crystal});
    rich->pushBackElement(RichText::Text{3, engine::Color3::white(), 255, " 1,250", "body", 18});
    rich->pushBackElement(RichText::Text{4, {0x8e, 0xf0, 0x6a}, 255, " 升级", "body", 18});
}

void stageFight(Widget& gallery) {
    auto& cache = engine::ArmatureDataCache::getInstance();
    for (const char* name : kFigures)
        cache.addFile(std::string("ui/effects/") + name + "/" + name + ".ExportJson");
    cache.addFile(std::string("ui/effects/") + kSlash + "/" + kSlash + ".ExportJson");
    auto stage = gallery.get<Widget>("stage");

    // The knight, facing left as drawn, strikes the goblin, who is mirrored to face him.
    auto knight = engine::Armature::create("knight");
    const int hit = hitFrame(*knight, "attack01");
    EXPECT_GE(hit, 0) << "attack01 sends no hit event";
    knight->getAnimation().play("attack01", 0, engine::Loop::Once);
    knight->getAnimation().gotoAndPause(std::max(hit, 0));
    knight->setScale(0.8f);
    knight->setPosition({180, 26});
    stage->addChild(knight, 3);

    auto goblin = engine::Armature::create("goblin");
    goblin->getAnimation().play("hurt", 0, engine::Loop::Once);
    goblin->getAnimation().gotoAndPause(2);
    goblin->setScale(-0.8f, 0.8f);
    goblin->setPosition({82, 26});
    stage->addChild(goblin, 2);

    auto slash = engine::Armature::create(kSlash);
    slash->getAnimation().playWithIndex(0, 0);
    slash->getAnimation().gotoAndPause(slash->getAnimation().durationFrames() / 2);
    slash->setScale(0.6f);
    slash->setPosition({96, 96});
    stage->addChild(slash, 4);

    auto damage = DigitLabel::create("-1234", "ui/num/damage.png", {26, 40}, U'+', 22);
    damage->setScale(0.7f);
    damage->setPosition({40, 150});
    stage->addChild(damage, 5);
}

TEST(GalleryTest, DrawsEveryWidgetInEveryState) {
    // Twice the design size, as on a dense display, so that the picture can be looked at closely.
    test::Player player({.width = 1920, .height = 1280});
    auto gallery = loadLayout("ui/gallery/gallery.ExportJson");
    auto group = TouchGroup::create();
    group->addWidget(gallery);
    engine::Director::getInstance().runningScene()->addChild(group, 10);
    fillViews(*gallery);
    stageFight(*gallery);
    player.step();

    EXPECT_TRUE(player.shows("勇者之剑"));
    EXPECT_TRUE(player.shows("Type a hero's name"));
    EXPECT_TRUE(player.fixtureScreenshot("gallery"));
}

// A tap on the tab at that place of the first tab strip among the window's children, where it is drawn.
bool tapTab(test::Player& player, const engine::Node& window, int position) {
    for (const auto& child : window.children()) {
        if (auto* menu = dynamic_cast<widgets::CustomMenu*>(child.get())) {
            auto item = menu->getItemByIdx(position);
            const auto at = item->convertToWorldSpace({item->contentSize().width / 2, item->contentSize().height / 2});
            return player.drag(at, at, 0.05);
        }
    }
    return false;
}

TEST(GalleryTest, EachTabOfTheRoster) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("hero_btn"));
    ASSERT_TRUE(player.waitFor("hero_sc_view"));
    player.advance(1);
    auto roster = std::dynamic_pointer_cast<screens::HeroListView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Hero_List_View.name));
    ASSERT_TRUE(roster);
    // All and Front are in the heroes' journey; each tab lists the heroes of its line, owned or not, and no other.
    auto& heroes = model::HeroManager::getInstance();
    const auto shown = [&](const model::HeroInfo* hero) {
        const auto* tile = roster->tileOf(hero->base_id);
        return tile && tile->parent();
    };
    const std::pair<int, const char*> tabs[] = {{3, "central"}, {4, "back"}};
    for (const auto& [position, name] : tabs) {
        ASSERT_TRUE(tapTab(player, *roster, position)) << name;
        player.advance(1);
        const auto [owned, others] = heroes.getHeroArrByPos(position - 1);
        EXPECT_FALSE(owned.empty() && others.empty()) << name;
        for (const auto* hero : owned)
            EXPECT_TRUE(shown(hero)) << hero->name;
        for (const auto* hero : others)
            EXPECT_TRUE(shown(hero)) << hero->name;
        for (const auto* hero : heroes.getHeroArrByPos(1).first)
            EXPECT_FALSE(shown(hero)) << hero->name << " of the front line";
        EXPECT_TRUE(player.screenshot(std::string(CmdName::Hero_List_View.name) + "_" + name));
    }
}

}  // namespace
