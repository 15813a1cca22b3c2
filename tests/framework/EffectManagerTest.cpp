/*
 * Plays effects from a small table into one container and steps the director to see when they
 * show, finish and leave. A request goes through playEffect, which looks up the row, then either
 * adds an effect to the container's list or falls back on one already there and returns null.
 * Completion runs the caller's callback, and unless told otherwise the effect has left the list by
 * then. The file paths of the armatures are reference counted by AnimateManager, so the tests also
 * check that the counts return to 0. The last test needs no scene: it parses a table and reads the
 * data back.
 */
#include "framework/effect/EffectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectFixture.h"
#include "LogCapture.h"
#include "framework/effect/AnimateManager.h"

namespace {

constexpr int kSlash = 10001;      // one pass of a movement that plays once (14 frames)
constexpr int kGlowTwice = 10004;  // two passes of a looping movement (40 frames, 1.33 s a pass)
// Shares its file with the effect above and differs only in its play times, where 0 means without
// end.
constexpr int kGlowEndless = 10005;
constexpr int kSparks = 20001;  // particles, 500 ms
constexpr int kEmbers = 20002;  // particles that never complete
constexpr int kNoContent = 20003;
// The path under which AnimateManager counts the users of the slash armature, built from the row's
// bare name.
constexpr char kSlashFile[] = "ui/effects/slash/slash.ExportJson";

class EffectManagerTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // The columns are id, file name, type, play times and duration in milliseconds. Type 1 is
        // an armature, which ends after its passes; type 2 is a particle effect, which ends after
        // its duration, or never when that is 0.
        table({{kSlash, "slash", 1, 1},
               {kGlowTwice, "glow", 1, 2},
               {kGlowEndless, "glow", 1, 0},
               {kSparks, "hit_sparks", 2, 0, 500},
               {kEmbers, "field_embers", 2, 0, 0},
               {kNoContent, "nothing", 0}});
    }

    // Every callback made here writes to the same three members, so the size and container seen
    // are those of the latest completion, while the ids pile up in order.
    framework::Effect::CompleteCallback recordCompletion() {
        return {owner, "done", [this](engine::Node& where, int id) {
                    completions.push_back(id);
                    // By now the effect has left its container's list.
                    listSizeAtCompletion = static_cast<int>(effects.effectsOf(where).size());
                    completedIn = &where;
                }};
    }

    base::Owner owner;
    std::vector<int> completions;
    int listSizeAtCompletion = -1;
    const engine::Node* completedIn = nullptr;
};

TEST_F(EffectManagerTest, NoEffectForIdZeroOrAnIdThatTheTableLacks) {
    // Id 0 is a quiet way to ask for nothing: the result is null and the container does not even
    // get a list. An unknown id is also null but leaves a log line.
    EXPECT_EQ(effects.playEffect(container, 0), nullptr);
    EXPECT_FALSE(effects.hasContainer(*container));

    test::LogCapture log;
    EXPECT_EQ(effects.playEffect(container, 424242), nullptr);
    EXPECT_NE(log.text().find("---------This effect 424242 has no allocation data"), std::string::npos);
    EXPECT_TRUE(container->children().empty());

    // A row of another type files as a particle effect without content, and never plays.
    auto none = effects.playEffect(container, kNoContent);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->isPlay());
    EXPECT_EQ(none->getData().getFileFullPathName(), "ui/effects/particle/nothing.plist");
}

TEST_F(EffectManagerTest, ARepeatedRequestReusesTheLiveEffectUnlessForcedNew) {
    auto first = effects.playEffect(container, kGlowEndless);
    ASSERT_TRUE(first);
    // Lets the animation move off its first frame; otherwise a restart by the next request could
    // not be told from leaving it alone.
    play(0.3);
    const int frame = std::dynamic_pointer_cast<engine::Armature>(first->getContent())->getAnimation().currentFrame();
    // Null here means that the live effect was kept, not that playing failed. A caller who needs
    // the effect itself cannot rely on the return value of a repeated request.
    EXPECT_EQ(effects.playEffect(container, kGlowEndless), nullptr);
    EXPECT_EQ(effects.effectsOf(*container).size(), 1U);
    // Not restarted: still where it was.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Armature>(first->getContent())->getAnimation().currentFrame(), frame);

    auto second = effects.playEffect(container, kGlowEndless, {.forceNew = true});
    ASSERT_TRUE(second);
    EXPECT_EQ(first->getSameUnique(), 2);  // keys run 2, 3, ... in a fresh run
    EXPECT_EQ(second->getSameUnique(), 3);

    // Two effects with the same id differ only in their key. Removing by key takes exactly the
    // second and leaves the older one in place.
    effects.removeEffect(*container, kGlowEndless, second->getSameUnique());
    EXPECT_EQ(effects.effectsOf(*container), std::vector{first});
    auto third = effects.playEffect(container, kGlowEndless, {.forceNew = true});
    effects.removeEffect(*container, kGlowEndless);  // without a key: the oldest
    EXPECT_EQ(effects.effectsOf(*container), std::vector{third});
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(effects.hasContainer(*container));
}

// Two passes of 1.33 s end at about 2.67 s: after 1.5 s just one is done, and after 2.8 s both
// are.
TEST_F(EffectManagerTest, AnArmatureEffectCompletesAfterItsPassesAndLeavesItsContainerFirst) {
    auto glow = effects.playEffect(container, kGlowTwice, {.onComplete = recordCompletion()});
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->getContent()->isVisible());
    play(1.5);  // one pass
    EXPECT_TRUE(completions.empty());
    play(1.3);  // the second
    EXPECT_EQ(completions, std::vector{kGlowTwice});
    EXPECT_EQ(listSizeAtCompletion, 0);
    EXPECT_EQ(completedIn, container.get());
    EXPECT_FALSE(glow->isPlay());
    // The armature file is released on completion, even though the test still holds the effect
    // through its shared pointer.
    EXPECT_EQ(framework::AnimateManager::getInstance().retainCount("ui/effects/glow/glow.ExportJson"), 0);

    // Endless: the pass counter never runs out.
    completions.clear();
    effects.playEffect(container, kGlowEndless, {.onComplete = recordCompletion()});
    // Six seconds cover more than four passes, so a counter that treated 0 as a small limit would
    // have completed by now.
    play(6);
    EXPECT_TRUE(completions.empty());
    // A loop given by the caller wins over the row's.
    effects.playEffect(container, kGlowTwice, {.onComplete = recordCompletion(), .loop = 1});
    play(1.5);
    EXPECT_EQ(completions, std::vector{kGlowTwice});
}

// The delay is in milliseconds. Frames of 1/64 s round each wait up: 0.15 s takes ten frames,
// 0.156 s, still short of the 0.2 s; seven more reach 0.266 s, past it.
TEST_F(EffectManagerTest, ADelayedEffectCountsAsPlayingButShowsOnlyAfterItsDelay) {
    auto slash = effects.playEffect(container, kSlash, {.onComplete = recordCompletion(), .delay = 200});
    ASSERT_TRUE(slash);
    EXPECT_TRUE(slash->isPlay());
    play(0.15);
    EXPECT_FALSE(slash->getContent()->isVisible());
    play(0.1);
    EXPECT_TRUE(slash->getContent()->isVisible());
    play(0.6);
    EXPECT_EQ(completions, std::vector{kSlash});
}

// The duration starts after the delay, so the sparks end at 0.1 + 0.5 = 0.6 s: not yet at 0.5 s,
// but by 0.625 s. The embers run beside them in the same container and must stay unaffected.
TEST_F(EffectManagerTest, AParticleEffectCompletesAfterItsDurationOrNever) {
    auto sparks = effects.playEffect(container, kSparks, {.onComplete = recordCompletion(), .delay = 100});
    auto embers = effects.playEffect(container, kEmbers, {.onComplete = recordCompletion()});
    ASSERT_TRUE(sparks && embers);
    play(0.5);  // 0.1 s of delay and 0.4 s of the 0.5 s
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(sparks->getContent()->isVisible());
    play(0.125);
    EXPECT_EQ(completions, std::vector{kSparks});
    play(5);
    EXPECT_EQ(completions, std::vector{kSparks});
    EXPECT_TRUE(embers->isPlay());
}

TEST_F(EffectManagerTest, AnEffectThatStaysIsStoppedInItsListAndStartsAgainOnTheNextRequest) {
    auto slash = effects.playEffect(container, kSlash, {.onComplete = recordCompletion(), .autoRemove = false});
    play(0.6);
    EXPECT_EQ(completions, std::vector{kSlash});
    // Unlike an effect that removes itself, this one is still in the list while its callback runs.
    EXPECT_EQ(listSizeAtCompletion, 1);
    EXPECT_FALSE(slash->isPlay());
    EXPECT_EQ(slash->parent(), container.get());

    // Its own settings come back; the new ones are ignored.
    EXPECT_EQ(effects.playEffect(container, kSlash, {.delay = 5000, .autoRemove = true}), nullptr);
    EXPECT_TRUE(slash->isPlay());
    EXPECT_EQ(slash->getDelay(), 0);
    play(0.6);
    EXPECT_EQ(completions, (std::vector{kSlash, kSlash}));
    EXPECT_EQ(effects.effectsOf(*container), std::vector{slash});

    // An effect that stays holds on to its armature file until it is removed. Clearing drops the
    // container's list, detaches the node and brings the file's count back to 0.
    effects.clearEffect(*container);
    EXPECT_FALSE(effects.hasContainer(*container));
    EXPECT_EQ(slash->parent(), nullptr);
    EXPECT_EQ(framework::AnimateManager::getInstance().retainCount(kSlashFile), 0);
}

// This works because the finished effect leaves the list before its callback runs. Were it still
// there, the request for the same id would reuse it, with its old callback, and the inner one
// would never be called.
TEST_F(EffectManagerTest, ACompletionCallbackMayPlayIntoTheSameContainer) {
    framework::Effect::CompleteCallback chain{
        owner, "chain", [this](engine::Node&, int id) {
            completions.push_back(id);
            if (completions.size() < 3)
                effects.playEffect(
                    container, kSlash,
                    {.onComplete = {owner, "again", [this](engine::Node&, int i) { completions.push_back(i); }}});
        }};
    effects.playEffect(container, kSlash, {.onComplete = chain});
    // Long enough for both slashes in turn. The inner callback only records and starts nothing, so
    // the chain ends at two completions.
    play(1.2);
    EXPECT_EQ(completions, (std::vector{kSlash, kSlash}));
    EXPECT_TRUE(effects.effectsOf(*container).empty());
}

TEST_F(EffectManagerTest, StopAndResetOfAPlayingEffect) {
    auto glow = effects.playEffect(container, kGlowTwice, {.onComplete = recordCompletion()});
    play(1.5);
    effects.stopEffect(*container, kGlowTwice);
    EXPECT_FALSE(glow->isPlay());
    EXPECT_TRUE(glow->getContent()->isVisible());  // an armature keeps its pose
    // The stop came after one full pass. Had that pass still counted, the next 1.5 s would finish
    // the effect; instead it needs both passes again and completes only in the further 1.3 s.
    glow->reset();                                 // the pass count starts again from 0
    play(1.5);
    EXPECT_TRUE(completions.empty());
    play(1.3);
    EXPECT_EQ(completions, std::vector{kGlowTwice});
}

TEST(EffectTableTest, RowsBecomeEffectsModelsAndTheirAnimationAndFlightData) {
    base::Run run;
    tbl::ziv_effect_data data;
    // Gives each row the same flip flag and flight speed, so a test row is told by its id, file
    // and type alone. Type 3 rows are models and are stored apart from the effects.
    auto row = [&](int id, const char* file, int type) {
        auto* r = data.add_effect_rows();
        r->set_id(id);
        r->set_file_name(file);
        r->set_type(type);
        r->set_need_flip(1);
        r->set_fly_speed(900);
        return r;
    };
    row(10003, "bolt", 1);
    row(20001, "hit_sparks", 2);
    row(30000, "lead_male", 3);
    row(30001, "lead_female", 3);
    row(30019, "lead_male_white", 3);
    row(30020, "lead_female_white", 3);
    auto* entrance = data.add_animation_data_rows();
    entrance->set_id(30000);
    entrance->set_enter_frame("12,20");
    entrance->set_body_height(150);
    entrance->set_skill_halo_offset("0,70");
    data.add_animation_data_rows()->set_id(30001);  // no entrance
    data.add_animation_data_rows()->set_id(10003);  // not a model: ignored
    // Relation rows add to an effect already described by its main row. The start position is
    // text, "60,80", read as a vector; the target position is left out and must come back empty
    // rather than as a zero vector.
    auto* flight = data.add_effect_relate_rows();
    flight->set_id(10003);
    flight->set_hierarchy(2);
    flight->set_fly_start_pos("60,80");
    data.add_effect_relate_rows()->set_id(30000);  // a model: ignored

    auto& effects = framework::EffectManager::getInstance();
    effects.parseEffectData(data);

    const auto* bolt = effects.getEffectData(10003);
    ASSERT_TRUE(bolt);
    EXPECT_EQ(bolt->getFileFullPathName(), "ui/effects/bolt/bolt.ExportJson");
    EXPECT_EQ(bolt->getMoveSpeed(), 900);
    EXPECT_TRUE(bolt->needFlip());
    EXPECT_EQ(bolt->getHierarchy(), 2);
    EXPECT_EQ(bolt->getFlyStartPos(), (engine::Vec2{60, 80}));
    EXPECT_FALSE(bolt->getFlyTargetPos());
    EXPECT_EQ(effects.getEffectData(20001)->getFileFullPathName(), "ui/effects/particle/hit_sparks.plist");
    EXPECT_EQ(effects.getEffectData(30000), nullptr);  // models are no effects

    const auto* male = effects.getActionData(30000, 1);
    ASSERT_TRUE(male);
    EXPECT_EQ(male->enterFromFrame, 12);
    EXPECT_EQ(male->enterToFrame, 20);
    EXPECT_EQ(male->defaultBodyHeight, 150);
    EXPECT_EQ(male->skillHaloOffset, (engine::Vec2{0, 70}));
    // A model without an entrance text keeps the field empty, so that a frame number of 0 is not
    // mistaken for one.
    EXPECT_EQ(effects.getActionData(30001, 1)->enterFromFrame, std::nullopt);
    EXPECT_EQ(effects.getActionData(10003), nullptr);

    // The player's own models follow the sex: the given one, else the player's (male until the role says).
    struct Cases {
        int id;
        std::optional<int> sex;
        int expected;
    };
    // Sex 0 turns a male lead model into its female counterpart, 30000 into 30001 and 30019 into
    // 30020. The change runs one way: 30001 stays as it is even when sex 1 is given.
    for (const auto& c : std::vector<Cases>{{30000, std::nullopt, 30000},
                                            {30000, 0, 30001},
                                            {30019, 0, 30020},
                                            {30000, 1, 30000},
                                            {30001, 1, 30001},
                                            {30001, 0, 30001}}) {
        EXPECT_EQ(effects.getActionData(c.id, c.sex)->_id, c.expected) << c.id;
    }
    struct Female : base::Owner {
    } female;
    // Set only after the table of cases, whose first entry relies on no player's sex being known.
    // From here a request without a sex asks this step and gets the female model, while a sex
    // passed in still wins.
    effects.setSteps({.playerSex = {female, "sex", [] { return 0; }}});
    EXPECT_EQ(effects.getActionData(30000)->_id, 30001);
    EXPECT_EQ(effects.getActionData(30000, 1)->_id, 30000);
}

}  // namespace
