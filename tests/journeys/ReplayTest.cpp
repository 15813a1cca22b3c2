// A battle's record as a player meets it, against the stand-in server: a campaign battle fought by auto play on
// the battle scene to its victory window, its record uploaded and downloaded again and replayed on the same scene
// to the end-of-replay window, watched again and left; a record that the server no longer keeps and one whose
// bytes were damaged are refused with their texts.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "framework/ComSender.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "protocol/CommandOf.h"
#include "protocol/combat.pb.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/result/BattlePlaybackView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "StoneChains.h"
#include "StoryReading.h"

namespace {

namespace WT = model::BattleWindowType;
using screens::BattleWindowManager;

// Battles play at the player's pace: whole battles take a minute or two of game time.
constexpr double kBattleSeconds = 240;

bool shown(std::string_view key) {
    return BattleWindowManager::getInstance().isShown(key);
}

}  // namespace

TEST(Journey, Replay) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    auto& battles = model::BattleManager::getInstance();

    // No window of the game leads to a stage yet (the campaign's map is still to come): the stage's battle is
    // asked for as its button will ask.
    battles.reqBattleStart(10001, 1);
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the battle", 10));
    // The turns wait for chains on the board: auto play drags them.
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    ASSERT_TRUE(battles.getAutoPlay());
    // The picture of the fight: the first blows land while the team sprite's power bonus stands whole, after the
    // beam that the wizard's cast sends up through it for a few frames at the third second.
    player.advance(3.4);
    player.screenshot("replay_fought");
    // The gate's closing story and the new hero's card that it shows come before the result.
    ASSERT_TRUE(journeys::readStoriesUntil(
        player, [] { return shown(WT::SETTLEMENT_VIEW) || shown(WT::FAIL_VIEW); }, "the result", kBattleSeconds));
    ASSERT_TRUE(shown(WT::SETTLEMENT_VIEW)) << "the champion loses the first stage";
    const std::string key = battles.getRecordKey();
    ASSERT_FALSE(key.empty());
    ASSERT_TRUE(journeys::leaveVictory(player));

    // The record goes up under the key that the result named, as an arena battle's does, and comes down again.
    battles.reqHandleRecord(1, key);
    player.advance(0.5);
    battles.reqHandleRecord(2, key);
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && battles.getIsOB(); }, "the replay"));
    ASSERT_TRUE(player.waitFor(journeys::guideTextsTyped, "the replay's opening words to type", 15));
    player.screenshot("replay_watched");
    // The replay does not wait for its opening story, but its interface keeps off the dialogue until the story
    // gives the field back.
    const auto& layer = screens::BattleSceneRunner::getInstance().layer();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->getUILayer()->isVisible()) << "the replay's header and portraits over the story";
    ASSERT_TRUE(journeys::readStories(player));
    EXPECT_TRUE(layer->getUILayer()->isVisible()) << "the replay's interface once its story is over";
    ASSERT_TRUE(player.waitFor([] { return shown(WT::PLAYBACK_VIEW); }, "the end of the replay", kBattleSeconds));
    player.advance(1);
    EXPECT_TRUE(player.shows("Lv."));
    player.screenshot("battle_playback_view");

    // Again: the same record from its first round, to the same window.
    ASSERT_TRUE(player.tap("button_again"));
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && !shown(WT::PLAYBACK_VIEW); }, "the replay again"));
    ASSERT_TRUE(player.waitFor([] { return shown(WT::PLAYBACK_VIEW); }, "its end", kBattleSeconds));
    ASSERT_TRUE(player.tap("button_quit"));
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the town after the replay"));
    EXPECT_TRUE(battles.getIsOB());

    // A record the server no longer keeps.
    battles.reqHandleRecord(2, key + "-gone");
    ASSERT_TRUE(player.waitFor("This battle recording has expired"));
    EXPECT_FALSE(battles.isBattle());

    // A record whose bytes were damaged on the way: its lengths claim what its bytes are not. (The sender lets
    // one command through a tenth of a second after the last.)
    player.advance(0.2);
    pb::combat_record_req damaged;
    damaged.set_type(1);
    damaged.set_record_key(key + "-damaged");
    damaged.set_bin_content(std::string(64, 'x'));
    damaged.set_size_before_zip(1 << 20);
    damaged.set_size_after_zip(64);
    ASSERT_TRUE(framework::ComSender::getInstance().send(pb::commandOf<pb::combat_record_req>(), damaged));
    player.advance(0.5);
    battles.reqHandleRecord(2, key + "-damaged");
    ASSERT_TRUE(player.waitFor("View recording error"));
    EXPECT_FALSE(battles.isBattle());
}
