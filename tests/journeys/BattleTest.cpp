// Battles as the player meets them, against the stand-in server: a stage started from the town puts the battle
// scene with its stone board in front of the town, and each turn waits for the chain that the player's finger
// drags over the board.
//   Battle: two stones hand nothing to the round; chains of 3, 6 and 9 stones use their skills' tiers; a shield
//     and a stun or freeze; the thief's second stance; a goblin's twin strike and its cloud; the next waves; the
//     victory's card settlement with a free and a paid card, the statistics, and the prizes in the bag.
//   BattleControls: a fresh refill queue in mid-battle, a purple chain's cut-in, the speed, the pause window
//     holding the battle, and auto play to a plain victory settlement.
//   BattleDefeat: the gates of auto play and speed, a hero's revival, a lost battle, its suggestions and
//     statistics.
//   BattleTreasure: a treasure stage's counter adding up each hit's treasure, and its graded victory.
//   BattleRefusals: a start refused for want of energy, a result that the server refuses, and a link cut at the
//     result, whose retry is settled once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "battle/board/BoardStone.h"
#include "battle/board/StoneVO.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/rules/EntityBase.h"
#include "battle/rules/EntityManager.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "framework/FrameworkKeys.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideLocalReader.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/result/BattleFailView.h"
#include "screens/battle/result/BattleSettlementCardView.h"
#include "screens/battle/result/BattleSettlementNormalView.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/BattleTreasureView.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "BattleField.h"
#include "StoneChains.h"
#include "StoryReading.h"

namespace {

using battle::board::BoardStone;
namespace WT = model::BattleWindowType;
namespace Buff = common::BuffType;

constexpr int kPurple = 3;  // the colour of a chain of purple stones

using journeys::chainOf;

// A stage's battle, played through the player's fingers.
struct Fight {
    test::Player& player;
    screens::BattleSceneRunner& stage = screens::BattleSceneRunner::getInstance();
    model::BattleManager& battles = model::BattleManager::getInstance();
    screens::BattleWindowManager& windows = screens::BattleWindowManager::getInstance();

    bool start(int id, int subId) {
        player.advance(0.2);
        battles.reqBattleStart(id, subId);
        return player.waitFor([&] { return battles.isBattle() && stage.battle() != nullptr; }, "the battle", 5);
    }
    // The player's turn: the round waits for a chain and the board takes one.
    [[nodiscard]] bool myTurn() const {
        return stage.battle() && stage.board() && stage.battle()->awaitingChain() &&
               stage.board()->board().enableSelect();
    }
    bool waitForTurn(const char* what = "the player's turn") {
        return player.waitFor([&] { return stage.battle() && (stage.battle()->settled() || myTurn()); }, what, 60);
    }
    [[nodiscard]] std::vector<engine::Vec2> pointsOf(const std::vector<const BoardStone*>& run) const {
        std::vector<engine::Vec2> points;
        for (const BoardStone* stone : run)
            points.push_back(stage.board()->cellWorldPoint(stone->data()->row(), stone->data()->col()));
        return points;
    }
    // The longest chain on the board, up to `most` stones, dragged and lifted; one of the colour when there is.
    std::size_t dragChain(std::size_t most = 9, int colour = 0) {
        auto run = chainOf(stage.board()->board(), most, colour);
        if (run.size() < 3) run = chainOf(stage.board()->board(), most);
        EXPECT_GE(run.size(), 3U) << "the board holds no chain";
        if (run.size() < 3) return 0;
        EXPECT_TRUE(player.dragThrough(pointsOf(run)));
        return run.size();
    }
    // Every turn gets the longest chain until the battle is settled; `watch` looks at each frame.
    bool fightToTheEnd(const std::function<void()>& watch = {}, int colour = 0) {
        for (int chains = 0; chains < 80; ++chains) {
            if (!player.waitFor(
                    [&] {
                        if (watch) watch();
                        return stage.battle() && (stage.battle()->settled() || myTurn());
                    },
                    "the next turn", 60))
                return false;
            if (stage.battle()->settled()) return true;
            if (dragChain(9, colour) == 0) return false;
        }
        return stage.battle()->settled();
    }
    [[nodiscard]] bool shown(std::string_view key) const { return windows.isShown(key); }
    bool leave() {
        return player.waitFor([&] { return !battles.isBattle() && stage.layer() == nullptr; }, "the town", 5);
    }
};

// The tiers of the hero skills that the player's fighters have used in this round so far.
std::set<int> tiersUsed(battle::Battle& fought) {
    std::set<int> tiers;
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getAllyEntityDict()) {
        const auto* skill = fought.roundData().getRoundAttackSkillData(id);
        if (skill && skill->cfg._id >= 10000) tiers.insert(skill->cfg._eliminateBaseNum);
    }
    return tiers;
}

// The buttons of a settlement view stand whole below its panel, not across the panel's rim.
void expectButtonsBelowPanel(const engine::ui::Widget& data, const engine::ui::Widget& confirm) {
    const auto* view = data.parent();
    const auto panel = view->childByName("panel_bg");
    ASSERT_TRUE(panel);
    const float rim = panel->boundingBox().minY();
    for (const auto* button : {&data, &confirm})
        EXPECT_LE(button->boundingBox().maxY(), rim) << button->name();
}

// A message box's button, once the box is open.
engine::ui::WidgetPtr boxButton(std::string_view name) {
    const auto box = framework::WindowCtrl::getInstance().cachedWin(CmdName::Comm_MsgBox.name);
    return box ? box->uiLayer->find(name) : nullptr;
}

// The statistics window's close button.
engine::ui::WidgetPtr closeOf(const std::shared_ptr<screens::BattleWindow>& window) {
    return window ? window->uiLayer->find("button_close") : nullptr;
}

TEST(Journey, Battle) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    Fight fight{player};
    auto& entities = battle::EntityManager::getInstance();
    auto& items = model::ItemManager::getInstance();
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    // The Broken Gate at its hardest pays its first prize, 40003, on the free row and its last, 40001, on the paid
    // one.
    constexpr int kFreePrize = 40003;
    constexpr int kPaidPrize = 40001;
    const int freePrizes = items.getQuantityByBaseId(kFreePrize);
    const int paidPrizes = items.getQuantityByBaseId(kPaidPrize);
    const auto diamonds = assets.getDiamond();

    // Blue stones only, so that any length of chain can be drawn: the blue skills guard, stun, freeze and strike.
    // At its hardest the Broken Gate's three waves, goblins among them, hold out against the whole team for the
    // three tiers and a round or two more, in which the team's stuns and freezes are rolled many times over,
    // whatever the server's seed.
    ASSERT_TRUE(test::developerCommand(player, "stones 2x300"));
    ASSERT_TRUE(fight.start(10001, 3));
    auto& stage = fight.stage;
    ASSERT_TRUE(stage.layer());
    // Each hero fights with the figures that its panels show: stars, passives, outfits, the gear of its position,
    // the Assist share and the sprite, every one as the server sent it; its hit points start full.
    const auto& start = fight.battles.getStartData();
    ASSERT_TRUE(start);
    ASSERT_EQ(start->selfRoleData.heroDict.size(), 5U);
    for (const auto& [id, hero] : start->selfRoleData.heroDict) {
        SCOPED_TRACE(id);
        const auto panel = model::HeroManager::getInstance().getHeroFinalAttr(hero.base_id);
        for (const auto& [flag, value] : panel)
            EXPECT_EQ(hero.getEncryptAttrData().getAttr(flag), value) << "attribute " << flag;
        EXPECT_EQ(hero.getEncryptAttrData().getAttr(model::AttrHelper::hp_cur), panel.at(model::AttrHelper::hp));
    }
    ASSERT_TRUE(fight.waitForTurn("the first turn"));
    auto* board = stage.board();
    ASSERT_TRUE(board);
    // The guide hears of every chain that reaches the round, and of nothing else.
    int chainsHeard = 0;
    base::Owner guide;
    framework::Notifier::getInstance().regist(GuideEvent::LineFinish,
                                              framework::Notifier::Stays<void>(guide, "line", [&] { ++chainsHeard; }));

    // Two stones are no chain: the turn still waits, and the board still holds its stones.
    const auto pair = chainOf(board->board(), 2);
    ASSERT_EQ(pair.size(), 2U);
    const auto before = board->board().stones();
    ASSERT_TRUE(player.dragThrough(fight.pointsOf(pair)));
    player.advance(0.5);
    EXPECT_TRUE(stage.battle()->awaitingChain());
    EXPECT_EQ(stage.battle()->roundIndex(), 1);
    EXPECT_EQ(board->board().stones(), before);
    EXPECT_EQ(chainsHeard, 0);

    // What the rounds show on the way: a hero's stone skin shields it; a shield bash or a goblin's sling stuns a
    // fighter, or a frost lance freezes one (each a chance of its own); a blow's number; the next waves.
    bool shielded = false, attackShot = false;
    std::set<int> held;
    int lastWave = 0;
    // The thief's second stance while its smoke veil lasts, and the cloud that a goblin's twin strike leaves where
    // it stood: each pictured a few frames after it is first seen, once the figure has settled into it.
    constexpr int kSettleFrames = 12;
    int stanceSeen = 0, cloudSeen = 0;
    // The clone that the twin strike sends at the second target, swinging beside it while its fighter swings at
    // the first: pictured a few frames into its swing. It lasts no longer than the swing.
    constexpr int kCloneFrames = 4;
    int cloneSeen = 0;
    const auto cloneOnTheField = [&] {
        const auto* view = battle::BattleController::getInstance().getBattleScene();
        if (!view) return false;
        for (const auto* side : {&entities.getAllyAliveEntityDict(), &entities.getEnemyAliveEntityDict()})
            for (const auto& [id, fighter] : *side)
                if (view->hasCloneEntity(id)) return true;
        return false;
    };
    const auto watch = [&] {
        if (!stage.battle()) return;
        auto& fought = *stage.battle();
        if (stage.layer() && stanceSeen <= kSettleFrames) {
            bool standing = false;
            for (const auto& [id, ally] : entities.getAllyEntityDict())
                if (const auto node = stage.layer()->fighterNode(id);
                    node && node->getAnimation() && node->getAnimation()->currentMovementId() == "attack02_01")
                    standing = true;
            if (standing || stanceSeen > 0) ++stanceSeen;
            if (stanceSeen == kSettleFrames) player.screenshot("battle_thief_stance");
        }
        if (stage.layer() && cloudSeen <= kSettleFrames) {
            const bool cloud =
                framework::EffectManager::getInstance().getEffect(*stage.layer()->getFighterLayer(), 23062) != nullptr;
            if (cloud || cloudSeen > 0) ++cloudSeen;
            if (cloudSeen == kSettleFrames) player.screenshot("battle_phantom_cloud");
        }
        if (stage.layer() && cloneSeen < kCloneFrames) {
            cloneSeen = cloneOnTheField() ? cloneSeen + 1 : 0;
            if (cloneSeen == kCloneFrames) player.screenshot("battle_sprite_clone");
        }
        lastWave = std::max(lastWave, fought.waveIndex());
        for (const auto& [id, ally] : entities.getAllyEntityDict())
            if (ally->getCurrentShieldHp() > 0) shielded = true;
        for (const auto& [id, buffs] : fought.roundData().getBuffDict())
            for (const auto& buff : buffs)
                if (buff.id == Buff::STUN || buff.id == Buff::STONE) held.insert(buff.id);
        // A blow landing: its number over the fighter.
        if (!attackShot && stage.layer())
            for (const auto& [id, enemy] : entities.getEnemyEntityDict())
                if (const auto node = stage.layer()->fighterNode(id);
                    node && node->getInfoContainer()->children().size() > 1) {
                    attackShot = true;
                    player.screenshotInMotion("battle_strike");
                    break;
                }
    };

    // Chains of 3, 6 and 9: while the finger is down the preview names the tier and the lines join the stones;
    // the lifted finger hands the chain to the round, whose heroes use that tier of their skills.
    for (const int length : {3, 6, 9}) {
        SCOPED_TRACE(length);
        ASSERT_FALSE(stage.battle()->settled()) << "the battle ended before the chain of " << length;
        const auto run = chainOf(board->board(), static_cast<std::size_t>(length));
        ASSERT_EQ(run.size(), static_cast<std::size_t>(length));
        const auto points = fight.pointsOf(run);
        const auto finger = player.dragThrough(points, 0.1, false);
        ASSERT_TRUE(finger);
        EXPECT_FALSE(board->shownPair().empty());
        EXPECT_EQ(board->drawnLines(), run.size() - 1);
        if (length == 6) {
            player.screenshot("battle");
            for (const auto& fault : journeys::fieldFaults(*stage.layer()))
                ADD_FAILURE() << fault;
        }
        const int round = stage.battle()->roundIndex();
        const int heard = chainsHeard;
        player.lift(*finger, points.back());
        EXPECT_FALSE(stage.battle()->awaitingChain()) << "the chain went to the round";
        EXPECT_EQ(chainsHeard, heard + 1);
        std::set<int> tiers;
        ASSERT_TRUE(player.waitFor(
            [&] {
                watch();
                const auto now = tiersUsed(*stage.battle());
                tiers.insert(now.begin(), now.end());
                return stage.battle()->settled() || fight.myTurn();
            },
            "the next turn", 60));
        EXPECT_EQ(tiers, std::set<int>{length}) << "in round " << round;
    }

    // On to the end.
    ASSERT_TRUE(fight.fightToTheEnd(watch));
    EXPECT_TRUE(shielded) << "no hero was shielded";
    EXPECT_FALSE(held.empty()) << "nobody was stunned or frozen";
    EXPECT_EQ(lastWave, 3);
    EXPECT_TRUE(attackShot);
    EXPECT_GT(stanceSeen, 0) << "the thief never took its second stance";
    EXPECT_GT(cloudSeen, 0) << "no twin strike left its cloud";
    EXPECT_EQ(cloneSeen, kCloneFrames) << "no twin strike sent its clone for as long as a picture takes";

    ASSERT_EQ(stage.outcome()->result, model::BattleResultType::VICTORY);

    // The card settlement: a tap turns a free card, the free row shows what the others held, and the paid row
    // asks for its diamonds first.
    ASSERT_TRUE(player.waitFor([&] { return fight.shown(WT::SETTLEMENT_VIEW); }, "the victory window", 10));
    const auto result = fight.battles.getBattleResultData();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->resultType, model::BattleResultType::VICTORY);
    auto shell = std::dynamic_pointer_cast<screens::BattleSettlementView>(fight.windows.window(WT::SETTLEMENT_VIEW));
    ASSERT_TRUE(shell);
    ASSERT_TRUE(player.waitFor([&] { return shell->cardView() && shell->cardView()->freeCards()[3]->isCardEnabled(); },
                               "the deal", 10));
    const auto cards = shell->cardView();
    const auto free = cards->freeCards()[1];
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(free)));
    ASSERT_TRUE(player.waitFor([&] { return cards->payPanel()->isVisible(); }, "the free row's reveal", 10));
    EXPECT_TRUE(free->isPrize());
    ASSERT_TRUE(player.waitFor([&] { return free->isItemShown(); }, "the prize's face"));
    EXPECT_EQ(free->item()->mode->base_id, kFreePrize);
    EXPECT_EQ(cards->priceLabel()->text(), "20");
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(cards->payCards()[2])));
    ASSERT_TRUE(player.waitFor("Are you sure you want to spend 20 diamonds to draw?"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap(boxButton("btn_ok")));
    const auto paid = cards->payCards()[2];
    ASSERT_TRUE(player.waitFor([&] { return paid->isPrize() && paid->isItemShown(); }, "the paid prize", 10));
    EXPECT_EQ(paid->item()->mode->base_id, kPaidPrize);
    EXPECT_EQ(assets.getDiamond(), diamonds - 20);
    // A second paid card is not sold once the paid prize is out.
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(cards->payCards()[0])));
    EXPECT_TRUE(cards->pending().empty());
    player.advance(1);
    expectButtonsBelowPanel(*cards->dataButton(), *cards->confirmButton());
    player.screenshot("battle_settlement_view_cards");

    // The statistics: the damage of each fighter, over the settlement and closed again.
    ASSERT_TRUE(player.tap(cards->dataButton()));
    ASSERT_TRUE(player.waitFor([&] { return fight.shown(WT::STATISTIC_VIEW); }, "the statistics"));
    player.advance(0.8);
    EXPECT_TRUE(player.shows("Damage Dealt"));
    player.screenshot("battle_statistic_view");
    ASSERT_TRUE(player.tap(closeOf(fight.windows.window(WT::STATISTIC_VIEW))));
    EXPECT_FALSE(fight.shown(WT::STATISTIC_VIEW));

    // Confirm leaves the battle: the town is back, and the free and the paid prize are in the bag. The board,
    // even if something still held its node, is emptied and hears no more of the guide or of gem replies.
    const auto boardNode = board->shared();
    ASSERT_TRUE(player.tap(cards->confirmButton()));
    ASSERT_TRUE(fight.leave());
    EXPECT_TRUE(board->board().stones().empty());
    EXPECT_EQ(framework::Notifier::getInstance().listenerCount(CmdName::BATTLE_CONTROL_STONE.name), 0U);
    EXPECT_FALSE(fight.shown(WT::SETTLEMENT_VIEW));
    EXPECT_EQ(items.getQuantityByBaseId(kFreePrize), freePrizes + 1);
    EXPECT_EQ(items.getQuantityByBaseId(kPaidPrize), paidPrizes + 1);
}

// The controls of a player who has them all: a purple chain's cut-in, the speed steps up, the pause window holds
// the battle at the end of the round, and auto play fights the stage to its end with no finger on the board; a
// tower floor settles plainly.
TEST(Journey, BattleControls) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    Fight fight{player};
    auto& stage = fight.stage;
    auto& battles = fight.battles;
    ASSERT_TRUE(test::developerCommand(player, "stones 3x40"));
    // The guide hears the battle's steps: it begins, the first wave has stood in, and each round starts.
    std::vector<std::vector<int>> guideHeard;
    base::Owner guide;
    framework::Notifier::getInstance().regist(
        GuideEvent::Dungeon,
        framework::Notifier::Stays<std::vector<int>>(
            guide, "dungeon", [&](const std::vector<int>& heard) { guideHeard.push_back(heard); }));
    ASSERT_TRUE(fight.start(2001, 1));
    ASSERT_TRUE(fight.waitForTurn("the first turn"));
    namespace Cond = model::GuideCondType;
    EXPECT_EQ(guideHeard, (std::vector<std::vector<int>>{{Cond::Into}, {Cond::Begin}, {Cond::Round, 1, 1}}));

    // The refill queue asked for again in mid-battle (no screen asks for it): the server deals a fresh one, which
    // replaces the old, and the board refills from it for the rest of the floor.
    int queues = 0;
    base::Owner listener;
    framework::Notifier::getInstance().regist(CmdName::BATTLE_RSP_GET_GEM,
                                              framework::Notifier::Stays<void>(listener, "gems", [&] { ++queues; }));
    const auto oldQueue = battles.getWaitGemList();
    battles.reqGem();
    ASSERT_TRUE(player.waitFor([&] { return queues == 1; }, "the fresh refill queue", 5));
    const auto& queue = battles.getWaitGemList();
    ASSERT_FALSE(queue.empty());
    EXPECT_NE(queue, oldQueue);
    for (std::size_t k = 0; k < queue.size(); ++k)
        EXPECT_EQ(queue[k].id, static_cast<int>(k) + 1);

    // VIP 5 steps the speed through 2 and 3 and back to 1; the battle goes on at 2.
    for (const int speed : {2, 3, 1, 2}) {
        ASSERT_TRUE(player.tap("battle_speed_btn"));
        EXPECT_EQ(battles.getCurrentSpeed(), speed);
    }

    // A purple chain of three: the first hero's skill comes with the full-screen cut-in, and the round plays at
    // the chosen speed.
    const auto cutIn = [&] {
        for (const auto& child : stage.layer()->getUILayer()->children())
            if (std::dynamic_pointer_cast<engine::Armature>(child) && child->isVisible()) return true;
        return false;
    };
    const int round = stage.battle()->roundIndex();
    const int wave = stage.battle()->waveIndex();
    EXPECT_EQ(fight.dragChain(3, kPurple), 3U);
    EXPECT_EQ(stage.battle()->roundData().getGemColor(), kPurple);
    ASSERT_TRUE(player.waitFor(cutIn, "the cut-in", 10));
    // The speed-up waits while the player chooses and through the cut-in, and comes back as the action starts.
    EXPECT_DOUBLE_EQ(engine::Director::getInstance().timeScale(), 1);
    player.advance(0.5);
    player.screenshotInMotion("battle_cut_in");
    ASSERT_TRUE(player.waitFor([] { return engine::Director::getInstance().timeScale() == 2; }, "the speed-up", 10));

    // The pause while the round plays: the window covers the board and the battle holds at the round's end.
    ASSERT_TRUE(player.tap("battle_pause_btn"));
    EXPECT_TRUE(battles.isPause());
    ASSERT_TRUE(player.waitFor("button_continue", 2));
    player.advance(0.5);
    player.screenshot("battle_pause_view");
    player.advance(20);
    EXPECT_EQ(stage.battle()->waveIndex(), wave);
    EXPECT_EQ(stage.battle()->roundIndex(), round);
    EXPECT_FALSE(stage.battle()->awaitingChain());
    ASSERT_TRUE(player.tap("button_continue"));
    EXPECT_FALSE(battles.isPause());
    ASSERT_TRUE(fight.waitForTurn());
    ASSERT_FALSE(stage.battle()->settled());

    // Auto play: the board picks the chains, and the floor is won with no finger on it.
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    EXPECT_TRUE(battles.getAutoPlay());
    ASSERT_TRUE(player.waitFor([&] { return fight.shown(WT::SETTLEMENT_VIEW); }, "the victory by itself", 240));
    EXPECT_EQ(stage.outcome()->result, model::BattleResultType::VICTORY);

    // A plain settlement: the gains counted up, then the statistics and the way out.
    auto shell = std::dynamic_pointer_cast<screens::BattleSettlementView>(fight.windows.window(WT::SETTLEMENT_VIEW));
    ASSERT_TRUE(shell);
    EXPECT_FALSE(shell->cardView() && shell->cardView()->isOpen());
    const auto details = shell->normalView();
    ASSERT_TRUE(player.waitFor([&] { return details->confirmButton()->isEnabled(); }, "the details' end", 10));
    EXPECT_TRUE(player.shows("+" + std::to_string(battles.getBattleResultData()->gold)));
    expectButtonsBelowPanel(*details->dataButton(), *details->confirmButton());
    player.screenshot("battle_settlement_view");
    ASSERT_TRUE(player.tap(details->dataButton()));
    ASSERT_TRUE(player.waitFor([&] { return fight.shown(WT::STATISTIC_VIEW); }, "the statistics"));
    ASSERT_TRUE(player.tap(closeOf(fight.windows.window(WT::STATISTIC_VIEW))));
    ASSERT_TRUE(player.tap(details->confirmButton()));
    ASSERT_TRUE(fight.leave());
    EXPECT_DOUBLE_EQ(engine::Director::getInstance().timeScale(), 1);
}

// A drag as a hand draws it: small steps of a few units, wandering off the stones' centres, through five purple
// stones that touch (four along the bottom row and the one above two of them). It joins all five, on a board
// laid as a newcomer met it, with a gold star among its stones.
TEST(Journey, BattleDragOfTouchingStones) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    Fight fight{player};
    auto& stage = fight.stage;
    // The opening board, in the order that the first fill lays it: (2,1), (1,1.5), (3,1.5), (2,2), ...
    ASSERT_TRUE(test::developerCommand(player, "stones 6 3 3 1 3 1 3 3 1 1 3 1 1 1 1 2 3 2 1"));
    ASSERT_TRUE(fight.start(2001, 1));
    ASSERT_TRUE(fight.waitForTurn("the first turn"));
    const auto& board = stage.board()->board();
    const std::vector<std::pair<int, double>> cells{{1, 1.5}, {1, 2.5}, {2, 3}, {1, 3.5}, {1, 4.5}};
    for (const auto& [row, col] : cells) {
        ASSERT_NE(board.stoneAt(row, col), nullptr);
        ASSERT_EQ(board.stoneAt(row, col)->getStoneType(), kPurple) << row << "_" << col;
    }
    // Off the centres by up to a third of a stone, as a finger lands and wanders.
    const std::vector<engine::Vec2> off{{6, -12}, {-9, 14}, {11, -7}, {-4, -15}, {13, 9}};
    std::vector<engine::Vec2> corners;
    for (std::size_t i = 0; i < cells.size(); ++i)
        corners.push_back(stage.board()->cellWorldPoint(cells[i].first, cells[i].second) + off[i]);
    std::vector<engine::Vec2> path{corners.front()};
    constexpr float kStep = 3;
    for (std::size_t leg = 1; leg < corners.size(); ++leg) {
        const engine::Vec2 from = corners[leg - 1];
        const engine::Vec2 to = corners[leg];
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        const int steps = std::max(1, static_cast<int>(length / kStep));
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            path.push_back({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
    }
    const auto touch = player.dragThrough(path, test::Player::kFrameSeconds, false);
    ASSERT_TRUE(touch);
    EXPECT_EQ(board.chain().size(), 5U);
    player.lift(*touch, path.back());
    EXPECT_EQ(stage.battle()->roundData().getGemColor(), kPurple);
    EXPECT_EQ(stage.battle()->roundData().getGemNum(), 5);
}

// The ultimate's cut-in shows the player's own lead: the female lead for a player who chose her.
TEST(Journey, BattleCutInOfTheFemaleLead) {
    test::Player player({.role = "pathfinder"});
    ASSERT_TRUE(test::signIn(player));
    Fight fight{player};
    auto& stage = fight.stage;
    ASSERT_TRUE(test::developerCommand(player, "stones 3x40"));
    ASSERT_TRUE(fight.start(2001, 1));
    ASSERT_TRUE(fight.waitForTurn("the first turn"));
    EXPECT_EQ(fight.dragChain(3, kPurple), 3U);
    std::shared_ptr<engine::Armature> cutIn;
    ASSERT_TRUE(player.waitFor(
        [&] {
            for (const auto& child : stage.layer()->getUILayer()->children()) {
                auto armature = std::dynamic_pointer_cast<engine::Armature>(child);
                if (armature && armature->isVisible()) cutIn = armature;
            }
            return cutIn != nullptr;
        },
        "the cut-in", 10));
    EXPECT_EQ(cutIn->getAnimation().currentMovementId(), "nv");
    player.advance(0.5);
    player.screenshotInMotion("battle_cut_in_female");
}

// A team too weak for the stage loses: the defeat window shows its suggestions and its damage statistics, and a
// suggestion leaves the battle for the window that it names. The squire's lone hero of the first level meets the
// warlord of the first chapter.
TEST(Journey, BattleDefeat) {
    test::Player player({.role = "squire"});
    ASSERT_TRUE(test::signIn(player));
    Fight fight{player};
    auto& stage = fight.stage;
    auto& battles = fight.battles;
    ASSERT_TRUE(fight.start(10008, 1));
    ASSERT_TRUE(fight.waitForTurn("the warlord's first turn"));
    player.screenshot("battle_warlord");
    // Below level 12 auto play is refused, and below VIP 1 the speed stays.
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    EXPECT_TRUE(player.waitFor("Auto mode unlocks at Lv.12", 2));
    EXPECT_FALSE(battles.getAutoPlay());
    ASSERT_TRUE(player.tap("battle_speed_btn"));
    EXPECT_TRUE(player.waitFor("Become VIP 1 to enable Battle Acceleration", 2));
    EXPECT_EQ(battles.getCurrentSpeed(), 1);
    // The hero falls, rises again once with the oath's hit points, and falls for good.
    std::set<int> fallen, risen;
    const auto watch = [&] {
        for (const auto& [id, hero] : battle::EntityManager::getInstance().getAllyEntityDict()) {
            if (hero->getIsDead()) {
                fallen.insert(id);
            } else if (fallen.count(id) != 0 && risen.insert(id).second) {
                EXPECT_NEAR(hero->getCurrentHp(), 360, 1e-9);
            }
        }
    };
    ASSERT_TRUE(fight.fightToTheEnd(watch));
    EXPECT_EQ(stage.outcome()->result, model::BattleResultType::FAIL);
    EXPECT_EQ(risen.size(), 1U) << "the hero did not rise again";

    ASSERT_TRUE(player.waitFor([&] { return fight.shown(WT::FAIL_VIEW); }, "the defeat window", 10));
    auto fail = std::dynamic_pointer_cast<screens::BattleFailView>(fight.windows.window(WT::FAIL_VIEW));
    ASSERT_TRUE(fail);
    player.advance(2);
    // The defeat closes like a victory: its Data and OK stand below its panel, where the settlement's stand.
    const auto data = fail->uiLayer->find("button_data");
    const auto ok = fail->uiLayer->find("button_ok");
    ASSERT_TRUE(data && ok);
    expectButtonsBelowPanel(*data, *ok);
    EXPECT_EQ(data->position(), (engine::Vec2{330, 44}));
    EXPECT_EQ(ok->position(), (engine::Vec2{630, 44}));
    player.screenshot("battle_fail_view");
    std::shared_ptr<screens::FunctionIcon> suggestion;
    for (const auto& icon : fail->functionIcons())
        if (icon && icon->isVisible() && icon->data().windowId == screens::BattleFailView::LinkWins::hero_upgrade)
            suggestion = icon;
    ASSERT_TRUE(suggestion) << "no suggestion to level the heroes up";

    ASSERT_TRUE(player.tap("button_data"));
    ASSERT_TRUE(player.waitFor([&] { return fight.shown(WT::STATISTIC_VIEW); }, "the statistics", 5));
    player.advance(0.8);
    player.screenshot("battle_statistic_view_defeat");
    ASSERT_TRUE(player.tap(closeOf(fight.windows.window(WT::STATISTIC_VIEW))));
    EXPECT_FALSE(fight.shown(WT::STATISTIC_VIEW));

    // Levelling the heroes up: the battle is left for the list of heroes.
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(suggestion)));
    ASSERT_TRUE(fight.leave());
    EXPECT_TRUE(player.waitFor(
        [] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Hero_List_View.name); },
        "the list of heroes"));
    player.advance(0.5);
    player.screenshot("battle_fail_view_followed");
}

// A treasure stage: each hit on a foe floats what it brings in over the foe and counts the treasure up in the
// corner, by the stage's treasure for each hit, and the victory grades the haul in place of stars.
TEST(Journey, BattleTreasure) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    Fight fight{player};
    auto& stage = fight.stage;
    auto& battles = fight.battles;
    ASSERT_TRUE(fight.start(10004, 1));
    const auto counter = stage.layer()->treasureView();
    ASSERT_TRUE(counter) << "a treasure stage counts its treasure";
    EXPECT_FALSE(stage.layer()->pauseButton()) << "and cannot be paused";
    EXPECT_EQ(counter->label()->text(), "0");
    const auto& treasures = battles.getTreasureItemList();
    ASSERT_FALSE(treasures.empty());

    ASSERT_TRUE(fight.waitForTurn("the first turn"));
    ASSERT_GE(fight.dragChain(), 3U);
    // The treasure flies into the counter first, and the counter then counts up to it.
    ASSERT_TRUE(player.waitFor([&] { return counter->treasure() > 0; }, "the first treasure", 30));
    EXPECT_EQ(counter->label()->text(), "0");
    ASSERT_TRUE(player.waitFor([&] { return counter->label()->text() != "0"; }, "the count", 5));
    player.screenshotInMotion("battle_treasure");
    ASSERT_TRUE(fight.fightToTheEnd());
    ASSERT_TRUE(player.waitFor([&] { return !counter->isUpdating(); }, "the count's end", 5));
    // Each hit brings in the stage's next treasure in turn: the counter ends on what the foes' hits brought.
    const int hits = battle::BattleStatisticManager::getInstance().getEnemyHurtTimes();
    EXPECT_GT(hits, 0);
    double total = 0;
    for (int hit = 0; hit < hits; ++hit)
        total += treasures[static_cast<std::size_t>(hit) % treasures.size()].quantity;
    EXPECT_NEAR(counter->treasure(), total, 1e-9);
    EXPECT_EQ(counter->label()->text(), screens::BattleTreasureView::numberText(counter->treasure()));
    // The vault's counter shows gold, and every hit brings in whole gold: no other kind is added under its icon.
    for (const auto& treasure : treasures)
        EXPECT_EQ(treasure.item->mode->base_id, 50002);
    EXPECT_EQ(counter->label()->text().find('.'), std::string::npos) << counter->label()->text();

    ASSERT_TRUE(player.waitFor([&] { return fight.shown(WT::SETTLEMENT_VIEW); }, "the victory", 10));
    auto shell = std::dynamic_pointer_cast<screens::BattleSettlementView>(fight.windows.window(WT::SETTLEMENT_VIEW));
    ASSERT_TRUE(shell);
    ASSERT_TRUE(player.waitFor([&] { return shell->grade()->isVisible(); }, "the haul's grade", 10));
    // The picture waits for the end of the window's count, when its way on is offered: the cards to pick from, or
    // the confirm button.
    ASSERT_TRUE(player.waitFor(
        [&] {
            const auto& cards = shell->cardView();
            return (cards && cards->isVisible()) || shell->normalView()->confirmButton()->isEnabled();
        },
        "the way on", 10));
    player.advance(1);
    player.screenshot("battle_treasure_settled");
}

// On a wide screen the first chapter's road looks like itself: the ford, the watchtower and the bridge each stand
// behind their own stage's fight.
TEST(Journey, BattleBackdropsOfTheRoad) {
    for (const int stageId : {10002, 10003, 10007}) {
        test::Player player({.width = 1920, .height = 1080, .role = "champion"});
        ASSERT_TRUE(test::signIn(player));
        Fight fight{player};
        ASSERT_TRUE(fight.start(stageId, 1));
        ASSERT_TRUE(fight.waitForTurn("the first turn"));
        player.screenshot("battle_road_" + std::to_string(stageId));
    }
    // The palisade's second wave brings out the warlord himself, a head taller than the goblins around him, to speak
    // before he fights.
    test::Player player({.width = 1920, .height = 1080, .role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    Fight fight{player};
    ASSERT_TRUE(fight.start(10008, 1));
    const auto warlord = [] {
        for (const auto& [id, enemy] : battle::EntityManager::getInstance().getEnemyEntityDict())
            if (enemy->getAvatorId() == 300018) return dynamic_cast<const battle::Monster*>(enemy);
        return static_cast<const battle::Monster*>(nullptr);
    };
    for (int chains = 0; chains < 20 && !warlord(); ++chains) {
        ASSERT_TRUE(fight.waitForTurn());
        ASSERT_FALSE(fight.stage.battle()->settled());
        fight.dragChain();
        player.advance(0.5);
    }
    ASSERT_TRUE(warlord()) << "the warlord's wave";
    EXPECT_GT(warlord()->getArmatureScale(), 1.0);
    player.advance(3);  // he steps in and speaks
    player.screenshot("battle_road_10008_warlord");
}

// What the server refuses: a start without the energy (the offer to buy some follows, and bought energy starts
// the stage), a result, and a result whose link was cut, which the retry gets settled once.
TEST(Journey, BattleRefusals) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    Fight fight{player};
    auto& battles = fight.battles;
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    auto& controls = player.server().controls();
    // The guide's stories are read after the sign-in: the gate's story plays at the first start only once they are.
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));

    ASSERT_TRUE(test::developerCommand(player, "energy 2"));
    ASSERT_EQ(assets.getPhysical(), 2);
    battles.reqBattleStart(10001, 1);
    ASSERT_TRUE(player.waitFor("continue?"));
    EXPECT_FALSE(battles.isBattle());
    player.advance(0.3);
    ASSERT_TRUE(player.tap(boxButton("btn_ok")));
    ASSERT_TRUE(player.waitFor([&] { return assets.getPhysical() > 6; }, "the bought energy"));
    ASSERT_TRUE(fight.start(10001, 1));
    // The gate's story comes first.
    ASSERT_TRUE(journeys::readStories(player));

    // The result refused: the box ends the battle, with no result for the features to read. The first win's
    // closing story shows a new hero's card, and the result goes as its OK is tapped.
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    ASSERT_TRUE(journeys::readStoriesUntil(player, journeys::heroCardOnScreen, "the gate's new hero", 240));
    ASSERT_TRUE(journeys::takeHeroCard(player, {}, [&] { controls.refuseNext(pb::msg_ret::failed); }));
    ASSERT_TRUE(player.waitFor("Battle termination anomaly, tap OK to exit", 240));
    EXPECT_FALSE(fight.shown(WT::SETTLEMENT_VIEW));
    player.advance(0.3);
    player.screenshot("battle_result_refused");
    ASSERT_TRUE(player.tap(boxButton("btn_ok")));
    ASSERT_TRUE(fight.leave());
    EXPECT_FALSE(battles.getBattleResultData());

    // The link is cut as the result goes: "Retry" sends it again, and the server settles the battle once.
    // (The start's answer brings the balances as the server holds them.)
    ASSERT_TRUE(fight.start(10001, 1));
    const auto gold = assets.getGold();
    const auto energy = assets.getPhysical();
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    ASSERT_TRUE(player.waitFor([&] { return fight.stage.battle()->settled(); }, "the battle's end", 240));
    controls.cutNext();
    ASSERT_TRUE(player.waitFor("Connection has been delayed, please retry", 240));
    EXPECT_FALSE(fight.shown(WT::SETTLEMENT_VIEW));
    player.advance(0.3);
    ASSERT_TRUE(player.tap(boxButton("btn_ok")));
    ASSERT_TRUE(player.waitFor([&] { return fight.shown(WT::SETTLEMENT_VIEW); }, "the victory after the retry", 10));
    const auto result = battles.getBattleResultData();
    ASSERT_TRUE(result);
    EXPECT_EQ(assets.getGold(), gold + result->gold) << "paid once";
    EXPECT_EQ(assets.getPhysical(), energy - 6) << "charged once";
    battles.reqBattleEnd();
    ASSERT_TRUE(fight.leave());
}

}  // namespace
