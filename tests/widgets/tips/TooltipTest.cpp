// The press-and-hold tooltips of items, monsters and outfits on the message layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/UiFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "framework/GameLayerMgr.h"
#include "framework/LogCapture.h"
#include "model/battle/MonsterManager.h"
#include "support/Screens.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_item_data.pb.h"
#include "widgets/tips/FashionAdditionPanel.h"
#include "widgets/tips/ItemInfoPanel.h"
#include "widgets/tips/MonsterInfoPanel.h"
#include "widgets/tips/TipLayer.h"

namespace {

using widgets::ItemInfoPanel;
using widgets::MonsterInfoPanel;

// The item ids exist only in the tables that writeTables() builds. The herbs take 70010 to 70014,
// so a new id must stay clear of these.
constexpr int kPotion = 70001;
constexpr int kSmallPack = 70101;  // two contents
constexpr int kLargePack = 70102;  // five contents
constexpr int kBlade = 70201;
constexpr int kMeadowSlime = 300001;  // of the packed monster table

// The packed assets with an item table of the test's own in front of them.
class TooltipTest : public UiFixture {
protected:
    // The order matters: the roots must point at the test's folder and the tables must lie in it
    // before anything looks an item up. The main scene is then run so that the message layer,
    // where the tooltips appear, is part of a live scene.
    void SetUp() override {
        UiFixture::SetUp();
        // The random suffix keeps test processes that run side by side out of each other's
        // folders.
        _updates = std::filesystem::temp_directory_path() / ("talsun-tips-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_updates);
        auto& assets = engine::Assets::getInstance();
        // The packed root stays in place, so files that the test does not write, such as the
        // monster table, still come from there.
        assets.setRoots(assets.packagedRoot(), _updates);
        writeTables();
        model::MonsterManager::getInstance().readData();  // as the loading steps do
        engine::Director::getInstance().runWithScene(layers().getMainScene());
        step();
    }
    // The folder is deleted after the base fixture has shut down, and the error code overload
    // keeps a failed delete from throwing out of the teardown.
    void TearDown() override {
        UiFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(_updates, ignored);
    }
    static framework::GameLayerMgr& layers() { return framework::GameLayerMgr::getInstance(); }

    // Writes the two tables that the item tooltip draws on. Their rows are tied together by id and
    // by gear values, so a change on one side needs the same change on the other.
    void writeTables() {
        tbl::ziv_item_data items;
        auto normal = [&](int id, const char* name, int type, const char* desc) {
            auto* row = items.add_normal_item_rows();
            row->set_base_id(id);
            row->set_name(name);
            row->set_icon_id(40001);
            row->set_item_type(type);
            row->set_quality(1);
            row->set_desc(desc);
        };
        normal(kPotion, "Dawnroot Tonic", 0, "A bitter brew that mends small wounds.");
        for (int i = 0; i < 5; ++i)
            normal(70010 + i, ("Herb " + std::to_string(i + 1)).c_str(), 0, "A herb.");
        for (const auto& [id, contents] : {std::pair{kSmallPack, 2}, std::pair{kLargePack, 5}}) {
            auto* pack = items.add_gift_data_rows();
            pack->set_base_id(id);
            pack->set_name("Traveller's Chest");
            pack->set_icon_id(50101);
            pack->set_item_type(21);
            pack->set_quality(3);
            pack->set_desc("Packed for the road.");
            for (int i = 0; i < contents; ++i) {
                // Contents are rows of their own that point back to the pack by gift id. The small
                // pack holds one of Herb 1 and two of Herb 2; the large one runs on to five of
                // Herb 5.
                auto* content = items.add_gift_relation_rows();
                content->set_gift_id(id);
                content->set_base_id(70010 + i);
                content->set_quantity(i + 1);
            }
        }
        // Gear needs matching rows in the second table: its quality 2 picks the ratio, while its
        // stand 1, type 4, level 40 and gear quality 3 match the stand, pos, lev and eqm_quality
        // of the base attributes.
        auto* blade = items.add_equip_item_rows();
        blade->set_base_id(kBlade);
        blade->set_name("Emberfall Blade");
        blade->set_icon_id(10001);
        blade->set_item_type(4);
        blade->set_quality(2);
        blade->set_eqm_quality(3);
        blade->set_limit_lev(40);
        blade->set_limit_stand(1);
        blade->set_desc("Forged in the last fire of the kings.");
        write("ziv_item_data.dat", items.SerializeAsString());

        tbl::ziv_eqm_data eqm;
        auto* ratio = eqm.add_quality_ratio_rows();
        ratio->set_quality(2);
        // The ratio counts in ten-thousandths: 12000 is a factor of 1.2, which turns the attack of
        // 120 below into the 144 that the tooltip shows.
        ratio->set_ratio(12000);
        auto* stats = eqm.add_base_attr_rows();
        stats->set_stand(1);
        stats->set_pos(4);
        stats->set_lev(40);
        stats->set_eqm_quality(3);
        stats->set_atk(120);
        write("ziv_eqm_data.dat", eqm.SerializeAsString());
    }
    void write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be read straight away. Binary mode keeps the serialized bytes unchanged.
        std::ofstream(_updates / name, std::ios::binary) << bytes;
    }

    // The result of the lookup is used without a check, so the name must exist in the given panel.
    static engine::ui::Label& label(engine::ui::Widget& in, const char* name) {
        return *in.get<engine::ui::Label>(name);
    }
    // All tooltips carry the same tag, so this finds whichever are on the current message layer,
    // and its size tells whether one replaced another or was added beside it.
    static std::vector<std::shared_ptr<engine::Node>> tipsShown() {
        std::vector<std::shared_ptr<engine::Node>> shown;
        for (const auto& child : layers().getMsgLayer()->children())
            if (child->tag() == widgets::TipLayer::kItemTipTag) shown.push_back(child);
        return shown;
    }

private:
    std::filesystem::path _updates;
};

TEST_F(TooltipTest, AGiftPackListsItsContentsUnderItsDescription) {
    auto& tip = ItemInfoPanel::getInstance();
    ASSERT_TRUE(tip.setBaseId(kSmallPack));
    auto& content = tip.panelContent();
    auto normal = content.get<engine::ui::Widget>("panel_normal");
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(content.get<engine::ui::Widget>("panel_eqm")->isVisible());
    // This reference is read again after the second setBaseId, which works because the panel
    // refills the same label.
    auto& desc = label(*normal, "lab_desc");
    EXPECT_EQ(desc.text(), "Packed for the road.\nHerb 1x1\nHerb 2x2\n");
    // The sum used for the large pack would give 22 + 3 * 22 = 88 for these three lines; the
    // expected 110 shows that it does not govern a short text.
    EXPECT_EQ(desc.contentSize(), (engine::Size{462, 110}));
    EXPECT_EQ(tip.background().contentSize(), (engine::Size{548, 288}));

    ASSERT_TRUE(tip.setBaseId(kLargePack));
    EXPECT_EQ(desc.contentSize().height, 154);  // 22 + 6 * 22
    // The text grew by 44 and the background by 50, so the background is not simply the text
    // height plus a fixed margin.
    EXPECT_EQ(tip.background().contentSize(), (engine::Size{548, 338}));
}

TEST_F(TooltipTest, GearShowsItsLevelTypeAndMainAttribute) {
    auto& tip = ItemInfoPanel::getInstance();
    ASSERT_TRUE(tip.setBaseId(kBlade));
    auto& content = tip.panelContent();
    auto gear = content.get<engine::ui::Widget>("panel_eqm");
    EXPECT_TRUE(gear->isVisible());
    EXPECT_FALSE(content.get<engine::ui::Widget>("panel_normal")->isVisible());
    EXPECT_EQ(label(content, "lab_name").text(), "Emberfall Blade");
    // The label called lab_team carries the level limit of the gear, 40 in the test's row.
    EXPECT_EQ(label(*gear, "lab_team").text(), "40");
    EXPECT_EQ(label(*gear, "lab_type").text(), "Weapon");
    EXPECT_EQ(label(*gear, "lab_append").text(), "ATK:");
    // 120 base attack * 12000 / 10000 = 144.
    EXPECT_EQ(label(*gear, "lab_appendv").text(), "144");
    EXPECT_EQ(label(*gear, "lab_desc").contentSize().height, 66);
    EXPECT_EQ(tip.background().contentSize(), (engine::Size{548, 338}));
    EXPECT_FLOAT_EQ(tip.icon().scaleX(), 0.8F);
    EXPECT_EQ(tip.icon().position(), content.get<engine::ui::Widget>("p_icon")->position());

    // The one panel is reused for each item, so going from gear to a plain item must hide the gear
    // part and bring the background back from 338 to 288.
    ASSERT_TRUE(tip.setBaseId(kPotion));
    EXPECT_EQ(label(*content.get<engine::ui::Widget>("panel_normal"), "lab_desc").text(),
              "A bitter brew that mends small wounds.");
    EXPECT_FALSE(content.get<engine::ui::Widget>("panel_eqm")->isVisible());
    EXPECT_EQ(tip.background().contentSize(), (engine::Size{548, 288}));
}

TEST_F(TooltipTest, ShowingAndHidingMoveTheContentAndShareOneTag) {
    ItemInfoPanel::show(kPotion, engine::Vec2{300, 100});
    auto& tip = ItemInfoPanel::getInstance();
    EXPECT_EQ(tip.panelContent().position(), (engine::Vec2{300, 100}));
    EXPECT_TRUE(widgets::TipLayer::isShown(*tip.popup()));
    ItemInfoPanel::hide();
    EXPECT_FALSE(widgets::TipLayer::isShown(*tip.popup()));
    // Shown without a position, the tooltip goes to its resting place instead of staying at (300,
    // 100) from the call before.
    ItemInfoPanel::show(kPotion);
    EXPECT_EQ(tip.panelContent().position(), ItemInfoPanel::kRestingPosition);

    // The monster tooltip replaces the item tooltip, and the item tooltip's hide takes the monster's off.
    MonsterInfoPanel::show(kMeadowSlime);
    // One entry, not two: the potion tooltip was still up when the monster's was shown.
    auto shown = tipsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], MonsterInfoPanel::getInstance().popup());
    ItemInfoPanel::hide();
    EXPECT_TRUE(tipsShown().empty());
    ItemInfoPanel::hide();  // nothing shown: nothing happens
}

// The potion is shown first on purpose: an unknown id must also take down the tooltip that is
// already there, or the player would read the text of the wrong item.
TEST_F(TooltipTest, AnIdWithoutARecordShowsNoTooltipAndIsLogged) {
    test::LogCapture log;
    ItemInfoPanel::show(kPotion);
    ItemInfoPanel::show(99999);
    EXPECT_TRUE(tipsShown().empty());
    EXPECT_NE(log.text().find("no item record for the base id 99999"), std::string::npos);
    MonsterInfoPanel::show(123);
    EXPECT_TRUE(tipsShown().empty());
    EXPECT_NE(log.text().find("no monster record for the id 123"), std::string::npos);
}

// The expected texts come from the packed monster table and not from writeTables(), so editing
// that record means editing this test.
TEST_F(TooltipTest, TheMonsterTooltipShowsItsRecord) {
    MonsterInfoPanel::show(kMeadowSlime, engine::Vec2{120, 300});
    auto& tip = MonsterInfoPanel::getInstance();
    auto& content = tip.panelContent();
    EXPECT_EQ(label(content, "lab_name").text(), "Meadow Slime");
    EXPECT_EQ(label(content, "lab_level").text(), "2");
    EXPECT_EQ(label(content, "lab_desc").text(), "A wobbling green blob that swallows stray boots.");
    EXPECT_FLOAT_EQ(tip.icon().scaleX(), 0.8F);
    EXPECT_EQ(content.position(), (engine::Vec2{120, 300}));
    MonsterInfoPanel::hide();
    // Hiding also puts the content back to its resting place, so a position given once does not
    // leak into the next show.
    EXPECT_EQ(content.position(), MonsterInfoPanel::kRestingPosition);

    // Holding the old popup keeps its memory in use, so the new popup cannot get the same address
    // and the comparison below is meaningful. The references tip and content must not be used once
    // the instance is destroyed.
    const auto before = tip.popup();
    MonsterInfoPanel::destoryInstance();
    EXPECT_NE(MonsterInfoPanel::getInstance().popup(), before);
}

TEST_F(TooltipTest, ATooltipFollowsTheMessageLayerIntoABattleAndOut) {
    base::Owner owner;
    bool battle = false;
    auto battleWin = engine::Node::create();
    auto battleMsg = engine::Node::create();
    layers().injectBattleLayer(battleWin, battleMsg);
    // The message layer depends on this callback's answer at the time of asking, so flipping the
    // local flag is enough to enter and leave the battle.
    layers().setBattleRunning({owner, "battle", [&battle] { return battle; }});
    ItemInfoPanel::show(kPotion);
    auto popup = ItemInfoPanel::getInstance().popup();
    battle = true;
    ItemInfoPanel::show(kBlade);  // left on the main scene's layer, now shown on the battle's
    // A node has one parent, so the popup must leave the main scene's layer before it can join the
    // battle's; checking the parent proves the move.
    EXPECT_EQ(popup->parent(), battleMsg.get());
    battle = false;
    ItemInfoPanel::show(kPotion);
    EXPECT_EQ(popup->parent(), layers().getMsgLayer().get());
}

// Rows count from 1 to 12. Two attributes fill rows 1 and 2, and the other ten must be hidden in
// both columns.
TEST_F(TooltipTest, TheOutfitPopupShowsOneRowForEachAttribute) {
    auto& outfits = widgets::FashionAdditionPanel::getInstance();
    outfits.fillRows({{model::AttrHelper::hp, 240}, {model::AttrHelper::atk, 35}});
    EXPECT_TRUE(outfits.nameLabel(1).isVisible());
    EXPECT_EQ(outfits.nameLabel(1).text(), "HP");
    EXPECT_EQ(outfits.valueLabel(1).text(), "240");
    EXPECT_EQ(outfits.nameLabel(2).text(), "ATK");
    for (int row = 3; row <= 12; ++row)
        EXPECT_FALSE(outfits.nameLabel(row).isVisible() || outfits.valueLabel(row).isVisible()) << row;
    // A hero that the player does not own gives no rows and no popup.
    test::LogCapture log;
    // A failed update also clears what was there: row 1 still held "HP" from the fillRows call
    // above.
    EXPECT_FALSE(outfits.update(10001));
    EXPECT_FALSE(outfits.nameLabel(1).isVisible());
    widgets::FashionAdditionPanel::show(10001);
    EXPECT_FALSE(widgets::TipLayer::isShown(*outfits.popup()));
    widgets::FashionAdditionPanel::hide();
}

// The three popups side by side for a person to look at.
TEST_F(TooltipTest, DrawsASheetOfTooltips) {
    // The popups are filled and added to the layer by hand, because show() would take down the
    // tooltip before it and leave only the last one on the sheet.
    auto& item = ItemInfoPanel::getInstance();
    ASSERT_TRUE(item.setBaseId(kBlade));
    item.setPosition({20, 330});
    auto& monster = MonsterInfoPanel::getInstance();
    ASSERT_TRUE(monster.setMonsterId(kMeadowSlime));
    monster.setPosition({20, 40});
    auto& outfits = widgets::FashionAdditionPanel::getInstance();
    outfits.fillRows({{model::AttrHelper::hp, 240}, {model::AttrHelper::atk, 35}, {model::AttrHelper::crit, 12}});
    // Here the whole popup is moved, whereas the other two are placed through their own
    // setPosition.
    outfits.popup()->setPosition({220, -60});
    auto msg = layers().getMsgLayer();
    msg->addChild(item.popup());
    msg->addChild(monster.popup());
    msg->addChild(outfits.popup());
    step(0.1);
    ASSERT_TRUE(test::saveFixtureScreen(engine::Director::getInstance().capture(), "tooltips"));
}

}  // namespace
