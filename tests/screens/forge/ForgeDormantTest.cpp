// The forge's parts that nothing in the game reaches: the enchant material row as a widget, the enchant and gem
// set windows, the overview's older cell, and the forge window's pulse.

#include <gtest/gtest.h>

#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Notifier.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "protocol/common.pb.h"
#include "screens/ItemWindowFixture.h"
#include "screens/forge/EnchantItem.h"
#include "screens/forge/EnchantSuitDesc.h"
#include "screens/forge/EqmExchItem_tmp.h"
#include "screens/forge/EqmForgeView.h"
#include "screens/forge/GemSuitDetailView.h"
#include "widgets/BatchItemIcon.h"

namespace {

// Drives the forge's widgets and windows by hand on the UI fixture's scene: each test creates its
// object, attaches it, calls its methods or taps the screen, then reads the labels, visibility or
// scale that result. Deriving from base::Owner as well lets a test pass itself as the owner of a
// notifier registration.
class ForgeDormantTest : public UiFixture, public base::Owner {};

TEST_F(ForgeDormantTest, EnchantRowCountsItsUnitsAndAsksForThem) {
    std::vector<int> asked;
    // The row only announces a wish to change, so the test records each change_type here and plays
    // the answering side itself through changeContent.
    framework::Notifier::getInstance().regist(
        CmdName::EqmEnchantEnergy,
        framework::Notifier::Stays<widgets::EnchantEnergyChange>{
            *this, "asked", [&](const widgets::EnchantEnergyChange& change) { asked.push_back(change.change_type); }});
    auto row = screens::EnchantItem::create();
    group->addWidget(row);
    row->setData(putInBag(1, 40003, 2));
    EXPECT_EQ(row->countLabel()->text(), "0/2");
    EXPECT_FALSE(row->minusButton()->isVisible());
    EXPECT_FALSE(row->isFeed());
    // A tap alone leaves the count as it was; changeContent(1) then raises it, so two rounds go
    // from 0/2 to 2/2.
    row->tapIcon();
    row->changeContent(1);
    row->tapIcon();
    row->changeContent(1);
    row->tapIcon();  // every unit chosen: no more is asked for
    EXPECT_EQ(row->countLabel()->text(), "2/2");
    EXPECT_TRUE(row->minusButton()->isVisible());
    row->tapMinus();
    // From 2 chosen, the three calls give 1, 0 and 0 again.
    row->changeContent(2);
    row->changeContent(2);
    row->changeContent(2);  // never below 0
    EXPECT_EQ(row->chosen(), 0);
    EXPECT_FALSE(row->minusButton()->isVisible());
    // Two icon taps sent 1 and the minus tap sent 2; the third icon tap, made at 2/2, added
    // nothing.
    EXPECT_EQ(asked, (std::vector<int>{1, 1, 2}));
}

TEST_F(ForgeDormantTest, SetWindowsShowAGearWithoutSetsAndCloseOnATap) {
    auto enchant = std::dynamic_pointer_cast<screens::EnchantSuitDesc>(screens::EnchantSuitDesc::create());
    enchant->init();
    scene->addChild(enchant);
    enchant->open();
    step();
    EXPECT_EQ(enchant->currentText(), "0星附魔套");
    EXPECT_EQ(enchant->nextText(), "1星附魔套");
    tap({480, 320});
    step();
    EXPECT_FALSE(enchant->parent());

    auto gems = std::dynamic_pointer_cast<screens::GemSuitDetailView>(screens::GemSuitDetailView::create());
    // The params go in before init and open; the level 3 here is the one the label shows.
    gems->params = screens::GemSuitParams{.min_gem_lv = 3, .gem_count = 5};
    gems->init();
    scene->addChild(gems);
    gems->open();
    step();
    EXPECT_EQ(gems->levelLabel()->text(), "3级宝石套");
    EXPECT_TRUE(gems->topLabel()->isVisible());
    EXPECT_EQ(gems->topLabel()->text(), "当前已经是\n最高等级");
    tap({480, 320});
    step();
    // Having no parent is the sign that the tap took the window out of the scene.
    EXPECT_FALSE(gems->parent());
}

TEST_F(ForgeDormantTest, OlderOverviewCellAndThePulse) {
    pb::item_info info;
    info.set_id(201);
    info.set_base_id(11043);
    info.set_quantity(1);
    auto piece = model::ItemManager::getInstance().addEqmItem(10000, info);
    auto cell = screens::EqmExchItem_tmp::create();
    group->addWidget(cell);
    cell->setData(piece, 5, 1);
    EXPECT_EQ(cell->nameLabel()->text(), "Runed Warden Longsword");
    EXPECT_EQ(cell->identifyLabel()->text(), "Not appraised");

    auto node = engine::Node::create();
    scene->addChild(node);
    // The pulse is a static call on a bare node, so no forge window has to be opened.
    screens::EqmForgeView::tipsPointPlayAct(*node);
    const auto play = [](double seconds) {
        // A step counts as a sixtieth of a second, so 0.6 seconds is 36 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            step();
    };
    play(0.6);
    EXPECT_NEAR(node->scaleX(), 1.1F, 0.03F);
    play(0.6);
    // This reading comes 1.2 seconds in, as the second play continues the same pulse: large at
    // 0.6, small at 1.2.
    EXPECT_NEAR(node->scaleX(), 0.9F, 0.03F);
}

}  // namespace
