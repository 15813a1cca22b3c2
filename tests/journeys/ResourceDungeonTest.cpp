// The resource dungeons as a player meets them, by taps against the stand-in server: the town's guard station
// lists every dungeon and its "Go" leads to the campaign map, where a stage's window shows who holds it and, while
// a made-up player holds it, asks the server for another opponent; a plunder is fought and won, its result leads to
// placing guards on the stage just taken, and the placement reaches the server; the store fills and is gathered; a
// guard's stars rise with its cards while another guard's are refused; the album's bonus stands in the heroes'
// attributes; the new guard that the plunder brought is shown card by card; after hours of holding a made-up player
// takes the stage back, and the records show both battles, the won one replayed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/BattleEnums.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamVO.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/dungeon/DungeonItem.h"
#include "screens/dungeon/DungeonView.h"
#include "screens/hero/HeroListView.h"
#include "screens/rescontend/ResContendDFRuleView.h"
#include "screens/rescontend/ResContendDescView.h"
#include "screens/rescontend/ResContendGuardIcon.h"
#include "screens/rescontend/ResContendGuardView.h"
#include "screens/rescontend/ResContendNGView.h"
#include "screens/rescontend/ResContendOTView.h"
#include "screens/rescontend/ResContendRecordView.h"
#include "screens/rescontend/ResContendSGView.h"
#include "screens/town/MainScene.h"
#include "screens/town/MainUI.h"
#include "screens/town/SceneItem.h"
#include "support/Overlaps.h"
#include "support/Player.h"
#include "support/ScreenText.h"
#include "support/SignIn.h"
#include "widgets/select/CustomMenu.h"

#include "StoneChains.h"

namespace {

namespace WT = model::BattleWindowType;
namespace S = model::ResContendEnum::STATUS;
using model::ResContendManager;

constexpr int kVault = 90000;
constexpr double kPlunderSeconds = 400;

bool resOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

template <class W>
std::shared_ptr<W> resWindow(std::string_view key) {
    return std::dynamic_pointer_cast<W>(framework::WindowCtrl::getInstance().cachedWin(key));
}

const model::ResDungeonData* resVault() {
    return ResContendManager::getInstance().getDungeonInfo(kVault);
}

// A finger on a widget that is not drawn but takes touches (the treasure under its glow).
bool resTapPlace(test::Player& player, const engine::ui::Widget& widget) {
    const auto at = widget.parent()->convertToWorldSpace(widget.position());
    return player.drag(at, at, 0.05);
}

bool resShown(std::string_view kind) {
    return screens::BattleWindowManager::getInstance().isShown(kind);
}

// Takes the new-guard card and every guard behind it, one touch each, until the window closes.
void resMeetNewGuards(test::Player& player, bool picture) {
    auto view = resWindow<screens::ResContendNGView>(CmdName::RES_CONTEND_NG_VIEW.name);
    ASSERT_TRUE(view);
    if (picture) player.screenshot("RES_CONTEND_NG_VIEW");
    // The card and the guards answer the start of a touch.
    ASSERT_TRUE(resTapPlace(player, *player.find("image_contract")));
    player.advance(1);
    EXPECT_TRUE(player.shows("Power:  "));
    if (picture) player.screenshot("RES_CONTEND_NG_VIEW_guard");
    for (int touches = 0; touches < 5 && resOpen(CmdName::RES_CONTEND_NG_VIEW.name); ++touches) {
        ASSERT_TRUE(resTapPlace(player, *player.find("image_detail")));
        player.advance(0.5);
    }
    EXPECT_FALSE(resOpen(CmdName::RES_CONTEND_NG_VIEW.name));
}

// A finger on a tab of the guard window's menu, which lies outside its layouts.
bool resTapTab(test::Player& player, const widgets::CustomMenu& menu, int tab) {
    auto item = menu.getItemByIdx(tab);
    if (!item) return false;
    const auto size = item->contentSize();
    const auto at = item->convertToWorldSpace({size.width / 2, size.height / 2});
    return player.drag(at, at, 0);
}

// The drawn label under root that reads text, or none.
const engine::ui::Label* resDrawnLabel(const engine::Node& root, const std::string& text) {
    if (const auto* label = dynamic_cast<const engine::ui::Label*>(&root);
        label && label->text() == text && test::isDrawnInTree(*label))
        return label;
    for (const auto& child : root.children())
        if (const auto* found = resDrawnLabel(*child, text)) return found;
    return nullptr;
}

}  // namespace

TEST(Journey, ResourceDungeon) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    auto& contend = ResContendManager::getInstance();
    auto& battles = model::BattleManager::getInstance();
    auto& role = model::CharacterManager::getInstance();

    // The album of the two owned guard types stands in the heroes' attributes from the login on.
    ASSERT_EQ(contend.getAcquireIsAttr().size(), 2U);
    auto& heroes = model::HeroManager::getInstance();
    const auto withAlbum = heroes.getHeroFinalAttr(10000, model::TeamType::Normal);
    contend.initIllustrateAttr({});
    const auto withoutAlbum = heroes.getHeroFinalAttr(10000, model::TeamType::Normal);
    contend.initIllustrateAttr({20000, 20001});
    EXPECT_DOUBLE_EQ(withAlbum.at(model::AttrHelper::hp) - withoutAlbum.at(model::AttrHelper::hp), 320);
    // The hero window shows it: the captain's attributes, reached from the HUD by taps, read his hit points with
    // the album's share; the windows' close buttons lead back to the town.
    auto& windows = framework::WindowCtrl::getInstance();
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("hero_btn"));
    ASSERT_TRUE(player.waitFor("hero_sc_view"));
    player.advance(1);
    auto roster = std::dynamic_pointer_cast<screens::HeroListView>(windows.cachedWin(CmdName::Hero_List_View.name));
    ASSERT_TRUE(roster);
    auto* captainTile = roster->tileOf(10000);
    ASSERT_TRUE(captainTile && player.tap(captainTile->find("bg_btn")));
    ASSERT_TRUE(player.waitFor("hero_panel_2"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("attr_btn"));
    player.advance(0.3);
    EXPECT_TRUE(player.shows(std::to_string(static_cast<int>(withAlbum.at(model::AttrHelper::hp)))));
    player.screenshot("Hero_View_attributes_with_album");
    for (const auto key : {CmdName::Hero_View.name, CmdName::Hero_List_View.name}) {
        ASSERT_TRUE(player.tap(windows.cachedWin(key)->close_btn)) << key;
        player.advance(1);
    }
    ASSERT_TRUE(player.waitFor([&] { return !windows.hasOpeningWinByName(CmdName::Hero_List_View.name); }, "the town"));

    // The town's guard station, further along the town: a drag brings it into sight; it lists every dungeon.
    ASSERT_TRUE(player.waitFor(
        [] {
            auto town =
                std::dynamic_pointer_cast<screens::MainScene>(framework::WindowCtrl::getInstance().getMainScene());
            return town && town->isBuilt();
        },
        "the town's buildings", 5));
    player.advance(1);
    auto town = std::dynamic_pointer_cast<screens::MainScene>(framework::WindowCtrl::getInstance().getMainScene());
    for (int drags = 0; drags < 4; ++drags) {
        const auto station = town->building("monster_station");
        const auto at =
            station->convertToWorldSpace({station->contentSize().width / 2, station->contentSize().height / 2});
        if (at.x > 120 && at.x < 840) break;
        ASSERT_TRUE(
            player.drag(engine::Vec2{480, 200}, engine::Vec2{std::clamp(480 + (480 - at.x), 80.0F, 880.0F), 200}, 0.5));
        player.advance(1.5);
    }
    ASSERT_TRUE(player.tap("monster_station"));
    ASSERT_TRUE(player.waitFor([] { return resOpen(CmdName::RES_CONTEND_GUARD_VIEW.name); }, "the guard station"));
    auto guards = resWindow<screens::ResContendGuardView>(CmdName::RES_CONTEND_GUARD_VIEW.name);
    ASSERT_TRUE(guards);
    ASSERT_TRUE(player.waitFor([&] { return guards->situationRows().size() >= 4; }, "the intel rows"));
    player.advance(1);
    EXPECT_TRUE(player.shows("Intel"));
    EXPECT_TRUE(player.shows("Maren Ashgrove"));  // the made-up holder of the vault
    EXPECT_TRUE(player.shows("Mine Wardens"));    // the mine's guardians
    player.screenshot("RES_CONTEND_GUARD_VIEW_intel");

    // Its "Go" leads to the vault on the campaign map, whose window opens over it.
    ASSERT_TRUE(guards->situationRows().at(0)->getData());
    EXPECT_EQ(guards->situationRows().at(0)->getData()->baseId, kVault);
    ASSERT_TRUE(player.tap(guards->situationRows().at(0)->goButton()));
    ASSERT_TRUE(player.waitFor([] { return resOpen(CmdName::RES_CONTEND_DESC_VIEW.name); }, "the vault's window", 6));
    ASSERT_TRUE(player.waitFor([] { return resVault() != nullptr; }, "the vault's state"));
    player.advance(1);
    auto desc = resWindow<screens::ResContendDescView>(CmdName::RES_CONTEND_DESC_VIEW.name);
    ASSERT_TRUE(desc);
    EXPECT_EQ(resVault()->status, S::ENEMY);
    EXPECT_TRUE(player.shows("Occupied by the enemy..."));
    EXPECT_TRUE(player.shows("3600 per hour"));
    EXPECT_TRUE(player.isShown("button_attack"));
    const auto shownIcons = [&] {
        std::vector<int> icons;
        for (const auto& icon : desc->guardIcons())
            icons.push_back(icon->iconId());
        return icons;
    };
    const auto madeUpIcons = shownIcons();
    EXPECT_EQ(std::count(madeUpIcons.begin(), madeUpIcons.end(), 0), 3);
    EXPECT_NE(madeUpIcons[0], 0);  // battle position 1 on the rightmost icon
    // A made-up player holds it: the server offers another opponent.
    EXPECT_TRUE(player.isShown("button_change"));
    player.screenshot("RES_CONTEND_DESC_VIEW_enemy");
    // The treasure stands closed in every state, and a tap on it asks to gather whoever holds the stage: the
    // server refuses a stage held by another, and the player is told so.
    ASSERT_TRUE(player.tap("image_asset_large"));
    ASSERT_TRUE(player.waitFor("Take this stage to gather its treasure", 3));
    player.advance(0.3);
    player.screenshot("RES_CONTEND_DESC_VIEW_enemy_gather_refused");
    player.advance(2);
    EXPECT_EQ(resVault()->status, S::ENEMY);
    ASSERT_TRUE(player.tap("button_change"));
    ASSERT_TRUE(player.waitFor("Tobin Reedwater", 3));
    player.advance(1);
    EXPECT_EQ(resVault()->status, S::ENEMY);
    EXPECT_EQ(resVault()->level, 1);  // only a capture raises it
    EXPECT_EQ(resVault()->guards.size(), 3U);
    EXPECT_NE(shownIcons(), madeUpIcons);  // his own guards
    EXPECT_TRUE(player.isShown("button_change"));
    player.screenshot("RES_CONTEND_DESC_VIEW_changed");
    // No battle was fought over it yet: its records say so.
    ASSERT_TRUE(player.tap("button_record"));
    ASSERT_TRUE(player.waitFor("No battles fought here yet", 3));
    player.advance(1);
    player.screenshot("RES_CONTEND_RECORD_VIEW_empty");
    ASSERT_TRUE(player.tap(resWindow<screens::ResContendRecordView>(CmdName::RES_CONTEND_RECORD_VIEW.name)
                               ->uiLayer->find("button_close")));
    player.advance(0.5);
    EXPECT_FALSE(resOpen(CmdName::RES_CONTEND_RECORD_VIEW.name));

    // The window closes to the map, and the stage's own button opens it again.
    ASSERT_TRUE(player.tap(desc->close_btn));
    player.advance(0.5);
    auto* map = screens::DungeonView::getInstance();
    ASSERT_TRUE(map);
    screens::DungeonItem* stage = nullptr;
    for (auto* item : map->pageItems())
        if (item->dungeonId() == kVault) stage = item;
    ASSERT_TRUE(stage);
    // The holder's name and the word after it stand apart as drawn, outlines included: 3 units, less the half
    // unit or so that a letter's ink reaches past its advance.
    const auto* holderName = resDrawnLabel(*map, "Tobin Reedwater");
    const auto* occupying = resDrawnLabel(*map, "Occupying");
    ASSERT_TRUE(holderName && occupying);
    const auto nameBox = test::lettersBox(*holderName);
    const auto wordBox = test::lettersBox(*occupying);
    ASSERT_TRUE(nameBox && wordBox);
    EXPECT_GE(wordBox->minX() - nameBox->maxX(), 2);
    player.screenshot("Dungeon_View_resource_stages");
    ASSERT_TRUE(player.tap(stage->button()));
    ASSERT_TRUE(player.waitFor([] { return resOpen(CmdName::RES_CONTEND_DESC_VIEW.name); }, "the vault again", 4));
    player.advance(1);

    // The plunder: fought and won; its result leads on to placing guards.
    const auto coinBefore = role.getAssetData().getGold();
    ASSERT_TRUE(player.tap("button_attack"));
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && screens::BattleSceneRunner::getInstance().battle(); },
                               "the plunder", 10));
    player.advance(3);
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    ASSERT_TRUE(player.waitFor([] { return resShown(WT::SETTLEMENT_VIEW) || resShown(WT::FAIL_VIEW); },
                               "the plunder's end", kPlunderSeconds));
    ASSERT_TRUE(resShown(WT::SETTLEMENT_VIEW)) << "the veteran loses the plunder";
    ASSERT_TRUE(journeys::leaveVictory(player));
    const std::string plunderKey = battles.getRecordKey();
    // The plunder result stands over the new-guard card that the win brought, which waits beneath it.
    ASSERT_TRUE(player.waitFor([] { return resOpen(CmdName::RES_CONTEND_OT_VIEW.name); }, "the plunder result", 5));
    player.advance(1);
    EXPECT_TRUE(resOpen(CmdName::RES_CONTEND_NG_VIEW.name));
    EXPECT_TRUE(player.shows("5760"));
    EXPECT_GE(role.getAssetData().getGold(), coinBefore + 5760);  // the plunder, with the battle's own gold
    player.screenshot("RES_CONTEND_OT_VIEW");
    auto plunder = resWindow<screens::ResContendOTView>(CmdName::RES_CONTEND_OT_VIEW.name);
    ASSERT_TRUE(plunder);
    ASSERT_TRUE(player.tap(plunder->uiLayer->find("button_dispatch")));

    // Guards placed on the stage just taken.
    ASSERT_TRUE(player.waitFor([&] { return guards->isGetGuard() && guards->fillEnded(); }, "the owned guards"));
    player.advance(1);
    EXPECT_EQ(guards->currentTag(), 1);
    EXPECT_EQ(contend.getAcquireGuardIdList().size(), 3U);  // the new guard among them
    EXPECT_TRUE(player.shows("Guard"));
    player.screenshot("RES_CONTEND_GUARD_VIEW_guard_empty");
    ASSERT_TRUE(player.tap("guard_20000"));
    ASSERT_TRUE(player.tap("guard_20001"));
    player.advance(0.5);
    ASSERT_TRUE(contend.getPutOnGuards(kVault));
    EXPECT_EQ(contend.getPutOnGuards(kVault)->size(), 2U);
    EXPECT_GT(contend.getGuardFC(kVault), 0);
    EXPECT_EQ(guards->powerText(), std::to_string(contend.getGuardFC(kVault)));
    player.advance(1);
    player.screenshot("RES_CONTEND_GUARD_VIEW_guard");
    // A station taps its guard back off.
    ASSERT_TRUE(player.tap(guards->positionButton(model::BattlePosType::FRONT_2)));
    player.advance(0.3);
    EXPECT_EQ(contend.getPutOnGuards(kVault)->size(), 1U);
    ASSERT_TRUE(player.tap("guard_20001"));
    ASSERT_TRUE(player.tap("button_confirm"));
    EXPECT_TRUE(player.waitFor("Guard Set", 3));
    // The rules of the guards.
    player.advance(2.5);
    ASSERT_TRUE(player.tap(guards->uiLayer->find("button_rule")));
    ASSERT_TRUE(player.waitFor([] { return resOpen(CmdName::RES_CONTEND_DF_RULE_VIEW.name); }, "the guard rules"));
    player.advance(1);
    player.screenshot("RES_CONTEND_DF_RULE_VIEW");
    ASSERT_TRUE(player.tap(resWindow<screens::ResContendDFRuleView>(CmdName::RES_CONTEND_DF_RULE_VIEW.name)
                               ->uiLayer->find("button_close")));
    player.advance(0.5);

    // The Evolve tab: the guard with cards enough rises a star; the star-up window compares it.
    ASSERT_TRUE(resTapTab(player, *guards->menu(), 2));
    player.advance(1);
    EXPECT_EQ(guards->currentTag(), 2);
    EXPECT_EQ(guards->chosenGuard(), 20000);
    EXPECT_TRUE(player.shows("Cinder Hound Grade 1"));
    EXPECT_TRUE(player.shows("6/5"));  // more cards than the star needs: a full bar, both numbers
    EXPECT_FLOAT_EQ(guards->advanceRows().at(20000)->bar()->percent(), 100);
    player.screenshot("RES_CONTEND_GUARD_VIEW_evolve");
    const auto goldBefore = role.getAssetData().getGold();
    ASSERT_TRUE(player.tap("button_advance"));
    ASSERT_TRUE(player.waitFor([] { return resOpen(CmdName::RES_CONTEND_SG_VIEW.name); }, "the star-up result"));
    player.advance(1);
    EXPECT_EQ(contend.getAcquireGuard(20000)->stars, 2);
    EXPECT_EQ(contend.getAcquireGuard(20000)->currentExp, 1);
    EXPECT_EQ(role.getAssetData().getGold(), goldBefore - 5000);
    auto starUp = resWindow<screens::ResContendSGView>(CmdName::RES_CONTEND_SG_VIEW.name);
    ASSERT_TRUE(starUp);
    EXPECT_EQ(starUp->starsShown(false), 1);
    EXPECT_EQ(starUp->starsShown(true), 2);
    EXPECT_TRUE(player.shows("Growth:  100%"));
    EXPECT_TRUE(player.shows("Growth:  115%"));  // 11500 of the table, not the 114 of a rounded ratio
    player.screenshot("RES_CONTEND_SG_VIEW");
    ASSERT_TRUE(player.tap("button_ok"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Cinder Hound Grade 2"));

    // A guard short of cards: the server refuses and nothing changes.
    ASSERT_TRUE(player.tap("evolve_20001"));
    player.advance(0.3);
    EXPECT_EQ(guards->chosenGuard(), 20001);
    const auto goldThen = role.getAssetData().getGold();
    ASSERT_TRUE(player.tap("button_advance"));
    player.advance(0.5);
    EXPECT_FALSE(resOpen(CmdName::RES_CONTEND_SG_VIEW.name));
    EXPECT_EQ(contend.getAcquireGuard(20001)->stars, 1);
    EXPECT_EQ(contend.getAcquireGuard(20001)->currentExp, 2);
    EXPECT_EQ(role.getAssetData().getGold(), goldThen);
    player.screenshot("RES_CONTEND_GUARD_VIEW_evolve_refused");
    player.advance(2.5);

    // The Album tab and its total.
    ASSERT_TRUE(resTapTab(player, *guards->menu(), 3));
    player.advance(1);
    EXPECT_EQ(guards->currentTag(), 3);
    EXPECT_TRUE(player.shows("HP+120"));
    player.screenshot("RES_CONTEND_GUARD_VIEW_album");
    ASSERT_TRUE(player.tap("button_total_add"));
    ASSERT_TRUE(player.waitFor([] { return resOpen(CmdName::RES_CONTEND_ATTR_VIEW.name); }, "the album's total"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("HP+320"));
    player.screenshot("RES_CONTEND_ATTR_VIEW");
    ASSERT_TRUE(player.drag({200, 100}, {200, 100}, 0.05));
    player.advance(0.5);
    EXPECT_FALSE(resOpen(CmdName::RES_CONTEND_ATTR_VIEW.name));

    // Back on the vault, the new-guard card that waited comes up: the guard that the plunder won, touch by touch.
    ASSERT_TRUE(player.tap(guards->close_btn));
    player.advance(1);
    ASSERT_TRUE(resOpen(CmdName::RES_CONTEND_NG_VIEW.name));
    resMeetNewGuards(player, true);
    player.advance(0.5);
    // The vault: held, with the placed guards; the store fills over an hour and is gathered.
    ASSERT_TRUE(resOpen(CmdName::RES_CONTEND_DESC_VIEW.name));
    ASSERT_TRUE(resVault());
    EXPECT_EQ(resVault()->status, S::OUR);
    int stationed = 0;
    for (const auto& icon : desc->guardIcons())
        stationed += icon->iconId() != 0 ? 1 : 0;
    EXPECT_EQ(stationed, 2);  // the placement that the server accepted
    EXPECT_TRUE(player.shows("Occupied by us..."));
    EXPECT_TRUE(player.isShown("button_dispatch"));
    EXPECT_FALSE(player.isShown("button_attack"));
    EXPECT_FALSE(player.isShown("button_change"));  // no opponent to change for a stage of one's own
    player.clock().setWall(player.clock().wallMs() + 3600 * 1000);
    contend.reqDungeonInfo(kVault);
    ASSERT_TRUE(player.waitFor([] { return resVault()->canGainsRes >= 3600; }, "an hour's stock"));
    player.advance(1.5);
    EXPECT_EQ(desc->gatherStatus(), 1);
    player.screenshot("RES_CONTEND_DESC_VIEW_ours");
    // The gather starts a second of the server's clock, so that a second touch at once falls in that second,
    // before the store has made anything: the server refuses it and the gold stays.
    player.clock().setWall((player.clock().wallMs() / 1000 + 1) * 1000 + 50);
    const auto coinThen = role.getAssetData().getGold();
    ASSERT_TRUE(resTapPlace(player, *player.find("image_asset_large")));
    ASSERT_TRUE(player.waitFor([&] { return role.getAssetData().getGold() > coinThen; }, "the gathered gold"));
    EXPECT_GE(role.getAssetData().getGold() - coinThen, 3600);
    EXPECT_LT(resVault()->canGainsRes, 10);
    const auto coinGathered = role.getAssetData().getGold();
    player.advance(0.15);  // past the sender's guard against a repeated request
    ASSERT_TRUE(resTapPlace(player, *player.find("image_asset_large")));
    ASSERT_TRUE(player.waitFor("Still cooling down, please wait", 2));
    EXPECT_EQ(role.getAssetData().getGold(), coinGathered);
    player.advance(0.3);
    player.screenshot("RES_CONTEND_DESC_VIEW_gather_refused");
    player.advance(1.5);  // the refusal's toast goes
    player.screenshot("RES_CONTEND_DESC_VIEW_gathered");

    // Hours later a made-up player takes the vault back: the plundered notice, and the records of both battles.
    player.clock().setWall(player.clock().wallMs() + 12 * 3600 * 1000);
    contend.reqDungeonInfo(kVault);
    ASSERT_TRUE(player.waitFor([] { return resVault()->status == S::ENEMY; }, "the vault taken back"));
    player.advance(1);
    ASSERT_TRUE(contend.getBeRobIds());
    EXPECT_TRUE(desc->redDot()->isVisible());
    ASSERT_TRUE(player.tap("button_record"));
    ASSERT_TRUE(player.waitFor([] { return resOpen(CmdName::RES_CONTEND_RECORD_VIEW.name); }, "the records"));
    auto records = resWindow<screens::ResContendRecordView>(CmdName::RES_CONTEND_RECORD_VIEW.name);
    ASSERT_TRUE(records);
    ASSERT_TRUE(player.waitFor([&] { return records->list()->items().size() == 2; }, "both records"));
    player.advance(1);
    EXPECT_FALSE(desc->redDot()->isVisible());
    const auto& list = *contend.getRecordList();
    EXPECT_EQ(list[0].camp, 0);  // the made-up player's plunder, defended and lost
    EXPECT_EQ(list[0].result, 0);
    EXPECT_EQ(list[0].res, -5760);
    EXPECT_EQ(list[1].camp, 1);  // the player's own plunder
    EXPECT_EQ(list[1].res, 5760);
    EXPECT_EQ(list[1].recordKey, plunderKey);
    EXPECT_TRUE(player.shows("-5760"));
    EXPECT_TRUE(player.shows("+5760"));
    player.screenshot("RES_CONTEND_RECORD_VIEW");
    // The won plunder's record plays back; a won replay brings no plunder result.
    ASSERT_TRUE(player.tap(records->rows().at(1)->replayButton()));
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && battles.getIsOB(); }, "the replay", 10));
    player.advance(3);
    player.screenshot("res_dungeon_replay");
    ASSERT_TRUE(player.waitFor([] { return resShown(WT::PLAYBACK_VIEW); }, "the end of the replay", kPlunderSeconds));
    player.advance(1);
    ASSERT_TRUE(player.tap("button_quit"));
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the map after the replay"));
    player.advance(1);
    EXPECT_FALSE(resOpen(CmdName::RES_CONTEND_OT_VIEW.name));
    // The made-up player's plunder left no stored battle: its replay is refused.
    ASSERT_TRUE(resOpen(CmdName::RES_CONTEND_RECORD_VIEW.name));
    ASSERT_TRUE(player.tap(records->rows().at(0)->replayButton()));
    EXPECT_TRUE(player.waitFor("This battle recording has expired", 3));
    EXPECT_FALSE(battles.isBattle());
    player.screenshot("RES_CONTEND_RECORD_VIEW_replay_refused");
}
