// The tooltips by real touches: a finger held on an item or a monster icon shows its tooltip on the message
// layer, lifting it takes the tooltip off, and moving to the other icon replaces one tooltip by the other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchGroup.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/battle/MonsterManager.h"
#include "support/Player.h"
#include "support/Town.h"
#include "widgets/ItemIcon.h"
#include "widgets/MonsterIcon.h"
#include "widgets/tips/ItemInfoPanel.h"
#include "widgets/tips/MonsterInfoPanel.h"
#include "widgets/tips/TipLayer.h"

namespace {

constexpr int kBlade = 10001;         // Emberfall Blade of the sample items
constexpr int kMeadowSlime = 300001;  // of the sample monsters

// What the tooltips showed at each touch, as the icons' callbacks saw it.
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// A window with one item icon and one monster icon, wired as the features' windows wire theirs.
class TipsWindow : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<TipsWindow>(); }
    void init() override {
        auto& group = createUiLayer();
        auto item = widgets::ItemIcon::create();
        item->setBaseId(kBlade);
        item->setPosition({380, 320});
        item->getClickImg()->setName("blade_icon");
        item->getClickImg()->setTag(kBlade);
        item->setTouchEvent({this, &TipsWindow::onItem});
        group.addWidget(item);
        auto monster = widgets::MonsterIcon::create();
        monster->setMonsterId(kMeadowSlime);
        monster->setPosition({580, 320});
        monster->icon_img->setName("slime_icon");
        monster->icon_img->setTag(kMeadowSlime);
        monster->setClickEvent({this, &TipsWindow::onMonster});
        group.addWidget(monster);
    }

private:
    static std::string shown() {
        for (const auto& child : framework::GameLayerMgr::getInstance().getMsgLayer()->children())
            if (child->tag() == widgets::TipLayer::kItemTipTag) {
                if (child == widgets::ItemInfoPanel::getInstance().popup()) return "item tooltip";
                if (child == widgets::MonsterInfoPanel::getInstance().popup()) return "monster tooltip";
            }
        return "nothing";
    }
    void onItem(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Began) {
            widgets::ItemInfoPanel::show(sender.tag());
            journal().push_back("held item: " + shown());
        } else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled) {
            widgets::ItemInfoPanel::hide();
            journal().push_back("lifted: " + shown());
        }
    }
    void onMonster(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Began) {
            widgets::MonsterInfoPanel::show(sender.tag());
            journal().push_back("held monster: " + shown());
        } else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled) {
            widgets::MonsterInfoPanel::hide();
            journal().push_back("lifted: " + shown());
        }
    }
};

inline constexpr framework::WindowKey<int> TipsProbe{"TipsProbe"};

TEST(TooltipJourney, AHeldIconShowsItsTooltipUntilTheFingerLifts) {
    test::Player player;
    journal().clear();
    model::MonsterManager::getInstance().readData();  // as the loading steps do
    framework::WindowRegistry::getInstance().add<TipsWindow>(TipsProbe, framework::ContainerType::middle,
                                                             framework::WindowHelper::WinType::second_unfull);
    test::showTown();
    auto& windows = framework::WindowCtrl::getInstance();
    windows.open(TipsProbe);
    ASSERT_TRUE(player.waitFor("blade_icon"));

    ASSERT_TRUE(player.hold("blade_icon", 400));
    ASSERT_TRUE(player.hold("slime_icon", 400));
    EXPECT_EQ(journal(), (std::vector<std::string>{"held item: item tooltip", "lifted: nothing",
                                                   "held monster: monster tooltip", "lifted: nothing"}));
    EXPECT_EQ(widgets::ItemInfoPanel::getInstance().panelContent().get<engine::ui::Label>("lab_name")->text(),
              "Emberfall Blade");

    // Shown from the item, then the monster without a lift between: one tooltip at a time.
    widgets::ItemInfoPanel::show(kBlade);
    widgets::MonsterInfoPanel::show(kMeadowSlime);
    player.step();
    EXPECT_TRUE(player.shows("Meadow Slime"));
    EXPECT_FALSE(player.shows("Emberfall Blade"));
    player.screenshot("journey_tooltip");
    widgets::MonsterInfoPanel::hide();
}

}  // namespace
