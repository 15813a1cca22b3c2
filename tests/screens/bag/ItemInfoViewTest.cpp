// The attribute row and the item detail panel: the rows that each kind of item shows and what the use button
// does, with the sample tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/forge/ForgeKeys.h"
#include "model/hero/HeroKeys.h"
#include "model/item/BagKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/CommandOf.h"
#include "protocol/bag.pb.h"
#include "screens/ItemWindowFixture.h"
#include "screens/bag/AttrLabel.h"
#include "screens/bag/ItemCountViews.h"
#include "screens/bag/ItemInfoView.h"
#include "screens/bag/ItemUpgradeView.h"

namespace {

using screens::AttrLabel;
using screens::ItemInfoView;

// A window that keeps the parameters of each opening.
class OpenedWindow : public framework::WindowBase {
public:
    static inline std::vector<std::any> openings;
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<OpenedWindow>(); }
    void init() override { createUiLayer(); }
    void open() override { openings.push_back(params); }
};

class ItemInfoViewTest : public ItemWindowFixture {
protected:
    void SetUp() override {
        ItemWindowFixture::SetUp();
        framework::WindowRegistry::getInstance().add<screens::BatchUseItemView>(
            CmdName::BatchUseItemView, framework::ContainerType::right,
            framework::WindowHelper::WinType::second_unfull);
        model::CharacterManager::getInstance().getTeamData()._lev = 30;
        OpenedWindow::openings.clear();
        panel = ItemInfoView::create(0);
        group->addWidget(panel);
    }

    // The name texts of the rows that the list shows, in order.
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (const auto& row : panel->attr_listview->widgets())
            if (auto attr = std::dynamic_pointer_cast<AttrLabel>(row))
                names.push_back(attr->flag_name_label->text());
            else
                names.push_back("(box)");
        return names;
    }
    std::shared_ptr<AttrLabel> row(std::string_view name) const {
        for (const auto& widget : panel->attr_listview->widgets())
            if (auto attr = std::dynamic_pointer_cast<AttrLabel>(widget); attr && attr->flag_name_label->text() == name)
                return attr;
        return nullptr;
    }

    // A tap on the middle of a widget.
    static void press(const std::shared_ptr<engine::ui::Widget>& widget) {
        const auto size = widget->contentSize();
        tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0.2);
    }

    std::shared_ptr<ItemInfoView> panel;
};

TEST_F(ItemInfoViewTest, AnAttributeRowShowsOnlyWhatItIsGiven) {
    auto attr = AttrLabel::create();
    group->addWidget(attr);
    attr->setData("ATK:", 144.0, 15.0, 1);
    EXPECT_EQ(attr->value_label->text(), "144");
    EXPECT_EQ(attr->ext_label->text(), "+15");
    ASSERT_TRUE(attr->arrow_img);
    EXPECT_TRUE(attr->arrow_img->isVisible());
    attr->setEachLabelColor(2, model::ItemHelper::colors::blue);
    attr->setData("HP:");
    EXPECT_FALSE(attr->value_label->isVisible());
    EXPECT_FALSE(attr->ext_label->isVisible());
    EXPECT_FALSE(attr->arrow_img->isVisible());
    attr->setData("HP:", 0.0);
    EXPECT_EQ(attr->value_label->text(), "0");
    attr->setData("HP:", 10.0, std::string());
    EXPECT_FALSE(attr->ext_label->isVisible());
    attr->setData("HP:", 10.0, 0.0, 3);
    EXPECT_EQ(attr->ext_label->text(), "+0");
    EXPECT_FALSE(attr->arrow_img->isVisible());
    attr->setData("HP:", 10.0, 0.0, 1);
    EXPECT_TRUE(attr->arrow_img->isVisible());
    // Colours stay across later rows.
    EXPECT_EQ(attr->value_label->look().color, engine::Color4(model::ItemHelper::colors::blue));
}

TEST_F(ItemInfoViewTest, EachKindOfItemShowsItsRows) {
    EXPECT_EQ(panel->getItemId(), 0);
    // A potion: its level, then the description.
    panel->setItemData(putInBag(1, 40001, 5));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Level:  ", "(box)"}));

    // Purple gear without appraisal lines says so; Blue gear shows no appraisal row.
    panel->setItemData(putInBag(2, 11063, 1));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Level:  ", "Type:  ", "DEF:", "Appraisal:  ", "(box)"}));
    EXPECT_EQ(row("Appraisal:  ")->value_label->text(), "Unappraised");
    panel->setItemData(putInBag(3, 11062, 1));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Level:  ", "Type:  ", "DEF:", "(box)"}));
    EXPECT_FALSE(row("DEF:")->ext_label->isVisible());  // enchant 0: no extra

    // Worn gear, enhanced and enchanted, with gems in slots 1 and 3: two gem rows one after the other.
    pb::item_info worn;
    worn.set_id(9);
    worn.set_base_id(11043);
    worn.set_quantity(1);
    worn.mutable_eqm_info()->set_powered_lev(10);
    worn.mutable_eqm_info()->set_enchant_lev(2);
    for (int slot : {1, 3}) {
        auto* gem = worn.mutable_eqm_info()->add_gems();
        gem->set_pos(slot);
        gem->set_item_base_id(41201 + slot);
    }
    panel->setItemData(model::ItemManager::getInstance().addEqmItem(10000, worn));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Level:  ", "Type:  ", "ATK:", "Enhance:  ", "ATK:", "Enchant:  ",
                                                    "Appraisal:  ", "Topaz, Grade 2:", "Topaz, Grade 4:", "(box)"}));
    EXPECT_EQ(row("Enchant:  ")->value_label->text(), "Lv.2");
    EXPECT_TRUE(row("ATK:")->ext_label->isVisible());

    // A timed pack: level, validity, then its description and contents.
    auto pack = putInBag(4, 50102, 1);
    panel->setItemData(pack);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Level:  ", "Valid:  ", pack->mode->desc, "(box)"}));
    EXPECT_EQ(row("Valid:  ")->value_label->text(), "72 Hour");
    EXPECT_FALSE(panel->lab_couttime->text().empty());
    // A pack with a price in diamonds names the currency straight after the amount.
    panel->setItemData(putInBag(6, 50104, 1));
    ASSERT_TRUE(row("Cost:  "));
    EXPECT_EQ(row("Cost:  ")->value_label->text(), "50 Diamond");
}

TEST_F(ItemInfoViewTest, TheUseButtonActsByTheItemsFunction) {
    // One money card is sold at once; three open the batch dialog.
    panel->setItemData(putInBag(1, 40020, 1));
    press(panel->apply_btn);
    EXPECT_EQ(commands, std::vector<std::uint32_t>{static_cast<std::uint32_t>(pb::commandOf<pb::bag_sell_req>())});
    panel->setItemData(putInBag(2, 40021, 3));
    press(panel->apply_btn);
    EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::BatchUseItemView.name));
    EXPECT_EQ(commands.size(), 1u);
    framework::WindowCtrl::getInstance().closeAllWin();
    step(0.5);

    // A pack for VIP 3 refuses on VIP before its team level.
    panel->setItemData(putInBag(3, 50105, 1));
    press(panel->apply_btn);
    EXPECT_EQ(toasts.back(), "Your VIP level is too low to open this Pack");
    // Gear above the team level.
    panel->setItemData(putInBag(5, 11044, 1));
    press(panel->apply_btn);
    EXPECT_EQ(toasts.back(), "Your team level is not yet 60, keep fighting for it!");
    EXPECT_EQ(commands.size(), 1u);
    // A bag stack of gear never offers better gear or an advance.
    EXPECT_FALSE(panel->btn_upgrade->isEnabled());
    EXPECT_FALSE(panel->btn_getbetter->isEnabled());
}

TEST_F(ItemInfoViewTest, TheWornGearPanelChangesForgesAndLeadsToBetterGearForItsHero) {
    auto& registry = framework::WindowRegistry::getInstance();
    registry.add<OpenedWindow>(CmdName::Eqm_Forge_View, framework::ContainerType::left,
                               framework::WindowHelper::WinType::second_full);
    registry.add<OpenedWindow>(CmdName::FindEqmView, framework::ContainerType::right,
                               framework::WindowHelper::WinType::second_unfull);
    std::vector<std::vector<int>> sidePanels;
    framework::Notifier::getInstance().regist(
        CmdName::CtrlRoleLeftPanel, framework::Notifier::Stays<std::vector<int>>{
                                        *this, "side panel", [&](const auto& panel) { sidePanels.push_back(panel); }});
    // A front-stand sword worn by a hero of the middle stand; the guide leads to a better sword.
    auto& items = model::ItemManager::getInstance();
    items.setHeroSteps({.findFitHeroToEqmOn = {*this, "fit", [](const model::Item&) { return 10003; }},
                        .getBetterEqmGuideInfos = {*this, "guide", [](int, int) {
                                                       return std::vector<model::ItemManager::BetterEqmGuide>{
                                                           {.hero_pos = 1, .eqm_type = 4, .target_base_id = 11043}};
                                                   }}});
    pb::item_info sword;
    sword.set_id(9);
    sword.set_base_id(11041);
    sword.set_quantity(1);
    const auto piece = items.addEqmItem(10003, sword);
    panel->removeFromParent();
    auto worn = ItemInfoView::create(1);
    group->addWidget(worn);
    worn->setItemData(piece);
    EXPECT_EQ(worn->apply_btn->titleText(), "Change");
    EXPECT_TRUE(worn->btn_getbetter->isEnabled());
    EXPECT_FALSE(worn->btn_upgrade->isEnabled());

    // "Change" asks the hero window for the candidates of the sword's slot.
    press(worn->apply_btn);
    EXPECT_EQ(sidePanels, (std::vector<std::vector<int>>{{model::HeroHelper::leftPanelType::equipListView, 4}}));
    // "Forge" opens the forge for the piece.
    press(worn->sell_btn);
    ASSERT_EQ(OpenedWindow::openings.size(), 1u);
    const auto* forge = std::any_cast<model::EqmForgeParams>(&OpenedWindow::openings[0]);
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->item, piece);
    EXPECT_EQ(forge->item_type, 4);
    // Better gear is looked for at the stand of the hero who would wear it.
    press(worn->btn_getbetter);
    ASSERT_EQ(OpenedWindow::openings.size(), 2u);
    const auto* find = std::any_cast<model::FindEqmParams>(&OpenedWindow::openings[1]);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->hero_pos, model::ItemHelper::limitStand::Middle);
    EXPECT_EQ(find->eqm_type, 4);
    EXPECT_EQ(find->find_type, model::ItemHelper::find_type::better_eqm);
    EXPECT_TRUE(toasts.empty()) << toasts.front();
}

}  // namespace

namespace {

// The panel of a window that the run keeps until its end, when the event bus may already be gone: its guide
// listener falls silent with it and asks nothing of the bus on the way out.
TEST_F(ItemInfoViewTest, APanelLeftOnTheScreenAtTheRunsEndGoesQuietly) {
    pb::item_info sword;
    sword.set_id(9);
    sword.set_base_id(11043);
    sword.set_quantity(1);
    sword.mutable_eqm_info()->set_enchant_lev(6);
    auto worn = ItemInfoView::create(1);
    worn->setItemData(model::ItemManager::getInstance().addEqmItem(10000, sword));
    auto shown = engine::Scene::create();
    auto layer = engine::ui::TouchGroup::create();
    layer->addWidget(worn);
    shown->addChild(layer);
    engine::Director::getInstance().replaceScene(shown);
    step();
    worn.reset();
    layer.reset();
    shown.reset();
    // Newest first: the bus goes before the director, whose scene still holds the panel.
    EXPECT_NO_THROW(run.clear());
}

}  // namespace

TEST_F(ItemInfoViewTest, TheAdvanceWindowLeavesTheShardsRowsSortedForTheNextOpening) {
    // Shard 46001 advances the longsword (team level 40) and, listed after it, the glaive (60). At team level 30
    // neither may advance, so the head of the list is the choice: the file's head the first time, the highest
    // row once the first opening has sorted the shared list.
    framework::WindowRegistry::getInstance().add<screens::ItemUpgradeView>(
        CmdName::ItemUpgradeView, framework::ContainerType::right, framework::WindowHelper::WinType::second_unfull);
    auto& ctrl = framework::WindowCtrl::getInstance();
    const auto shard = putInBag(7, 46001, 6);
    std::vector<std::string> names;
    for (int opening = 0; opening < 2; ++opening) {
        ctrl.open(CmdName::ItemUpgradeView, {.item = shard});
        step(0.5);
        auto window = ctrl.cachedWin(CmdName::ItemUpgradeView.name);
        ASSERT_TRUE(window);
        names.push_back(std::dynamic_pointer_cast<engine::ui::Label>(window->uiLayer->find("lab_name"))->text());
        ctrl.close(CmdName::ItemUpgradeView);
        step(0.5);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Runed Warden Longsword", "Runed Skirmisher Glaive"}));
    const auto& rows = model::ItemManager::getInstance().getEqmUpgradeInfoByResId(46001);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.front().base_id, 12043);
}
