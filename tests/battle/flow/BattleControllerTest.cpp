// The rules that the battle applies for its screen, by fighter id: a change of hit points and what it floats, the
// steps of a death with its sound and its timings, the targets of a passive among the living, and the guide's
// transformation of a hero. The battle is held at the player's first turn, so that every fighter stands.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/FighterStates.h"
#include "battle/flow/FlowFixture.h"
#include "battle/flow/HeadlessView.h"
#include "battle/rules/EntityManager.h"
#include "framework/effect/EffectManager.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroManager.h"
#include "model/pet/PetLocalReader.h"
#include "tables/ziv_effect_data.pb.h"

namespace {

using namespace flow_test;

// The headless view that writes down what the battle shows.
struct Recorder : battle::HeadlessView {
    using HeadlessView::HeadlessView;
    struct Float {
        int id;
        double amount;
    };
    std::vector<Float> floats;
    std::vector<int> sounds;
    std::vector<int> deaths;
    std::vector<int> fades;
    std::vector<int> models;
    std::vector<std::pair<int, int>> sprites;     // camp, model
    std::vector<std::pair<int, double>> bonuses;  // camp, power

    void playDemonEnter(int camp, int modelId, battle::Done onDone) override {
        sprites.emplace_back(camp, modelId);
        HeadlessView::playDemonEnter(camp, modelId, std::move(onDone));
    }
    void playDemonAddFC(int camp, double bonus) override { bonuses.emplace_back(camp, bonus); }

    void displayHurtNum(int id, double amount, bool, bool) override { floats.push_back({id, amount}); }
    void playAudio(int soundId, double) override { sounds.push_back(soundId); }
    void playStandAction(int id) override { stances.emplace_back(id, false); }
    void playStandAction2(int id) override { stances.emplace_back(id, true); }
    std::vector<std::pair<int, bool>> stances;  // fighter, second stance
    void updateEntityModel(int id) override { models.push_back(id); }
    void playDeadMovement(int id, battle::Done onEnd) override {
        deaths.push_back(id);
        HeadlessView::playDeadMovement(id, std::move(onEnd));
    }
    void playEntityFade(int id, double delay, double seconds, battle::Done onDone) override {
        fades.push_back(id);
        HeadlessView::playEntityFade(id, delay, seconds, std::move(onDone));
    }
};

battle::BattleController& controller() {
    return battle::BattleController::getInstance();
}

class BattleController : public FlowFixture {
protected:
    // Heroes 1 (the leading hero, 100 of 1000 HP, attack 120), 2 and 3 against one guard with a death sound; held at
    // the player's first turn.
    void hold(bool male = true, std::vector<battle::SpriteEntry> sprites = {}) {
        Team team;
        base::Random random(3);
        for (const int pos : {1, 2, 3})
            team.heroes[pos] = randomHero(random, 20000 + pos);
        team.heroes[1].record.baseId = model::HeroManager::LEADING_HERO_ID;
        setup = setupOf(team, 7, outcome);
        // The player's heroes as the battle makes them from the start reply, so that they are heroes to the rules.
        for (auto& spec : setup.allies) {
            const Hero& hero = team.heroes[spec.position];
            model::BattleEncryptHeroData data;
            data.base_id = hero.record.baseId;
            for (const auto& slot : hero.record.activeSkills) {
                data.default_skills.emplace_back();
                data.default_skills.back().setData(slot.skillId, slot.level);
            }
            auto attrs = hero.attrs;
            attrs["atk"] = 120;
            if (spec.position == 1) attrs["hp"] = 1000;
            data.getEncryptAttrData().setIsEncrypt(false);
            data.getEncryptAttrData().setClientAttrs(attrs);
            spec.fighter = battle::Role::create(BT::ATTACKER, data);
            spec.fighter->setCurrentHp(spec.position == 1 ? 100 : attrs["hp"], false, true);
        }
        battle::FighterRecord guard = team.heroes[2].record;
        guard.baseId = 300001;
        guard.deadAudioId = 41007;
        setup.waves = {battle::WaveSetup{}};
        setup.waves[0].roleJoinType = model::BattleJoinType::STAND;
        setup.waves[0].monsterJoinType = model::BattleJoinType::STAND;
        auto foe = battle::BattleGuard::create(BT::STRIKER, guard);
        model::BattleEncryptAttrData attrs;
        attrs.setIsEncrypt(false);
        attrs.setClientAttrs({{"hp", 5000}, {"atk", 50}, {"atk_speed", 10}});
        foe->setBaseAttrData(attrs);
        foe->setCurrentHp(5000, false, true);
        setup.waves[0].enemies.push_back({foe, 10, 1, BT::MONSTER, 0});
        setup.playerMale = male;
        setup.sprites = std::move(sprites);
        setup.beginPlay = [] {};
        fought.emplace(std::move(setup));
        view.emplace(fought->clock());
        fought->setView(*view);
        fought->begin();
        while (!fought->awaitingChain() && fought->clock().runNext()) {
        }
        ASSERT_TRUE(fought->awaitingChain());
        view->floats.clear();
        view->sounds.clear();
    }
    battle::EntityBase& fighter(int id) { return *battle::EntityManager::getInstance().getEntityWithID(id); }

    battle::BattleSetup setup;
    battle::BattleOutcome outcome;
    std::optional<battle::Battle> fought;
    std::optional<Recorder> view;
};

TEST_F(BattleController, HpChangesFloatWhatMovedAndOnlyALivingFighterChanges) {
    hold();
    battle::EntityBase& hero = fighter(2);
    const double full = hero.getTotalHp();

    // A heal at full HP still floats its whole amount.
    EXPECT_FALSE(controller().updateEntityHp(2, 300));
    EXPECT_EQ(hero.getCurrentHp(), full);
    ASSERT_EQ(view->floats.size(), 1U);
    EXPECT_EQ(view->floats[0].amount, 300);

    // A loss that the shield takes whole floats nothing; one that passes it floats the loss asked for.
    hero.setShieldHp(500);
    EXPECT_FALSE(controller().updateEntityHp(2, -200));
    EXPECT_EQ(hero.getCurrentHp(), full);
    EXPECT_EQ(view->floats.size(), 1U);
    EXPECT_FALSE(controller().updateEntityHp(2, -200, true, {}, false));
    EXPECT_EQ(hero.getCurrentHp(), full - 200);
    ASSERT_EQ(view->floats.size(), 2U);
    EXPECT_EQ(view->floats[1].amount, -200);

    // Nothing for no change, an unknown fighter or a non-number.
    EXPECT_FALSE(controller().updateEntityHp(2, 0));
    EXPECT_FALSE(controller().updateEntityHp(999, -50));
    EXPECT_FALSE(controller().updateEntityHp(2, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(view->floats.size(), 2U);

    // A lethal loss without the death check kills and starts no death; the dead then ignore even a heal.
    EXPECT_FALSE(controller().updateEntityHp(3, -1e9, false));
    EXPECT_TRUE(fighter(3).getIsDead());
    EXPECT_TRUE(view->deaths.empty());
    const auto shown = view->floats.size();
    EXPECT_FALSE(controller().updateEntityHp(3, 500));
    EXPECT_TRUE(fighter(3).getIsDead());
    EXPECT_EQ(view->floats.size(), shown);
}

TEST_F(BattleController, ADeathCriesFallsCallsBackAt500AndTakesTheBodyAwayAfterItsFade) {
    struct Case {
        bool male;
        int fighterId;
        int sound;
    };
    for (const Case c : {Case{true, 1, battle::Battle::kLeaderCryMale},
                         Case{false, 1, battle::Battle::kLeaderCryFemale}, Case{true, 10, 41007}, Case{true, 2, 0}}) {
        SCOPED_TRACE(c.fighterId);
        hold(c.male);
        double calledAt = -1;
        const double start = fought->clock().now();
        EXPECT_TRUE(controller().updateEntityHp(c.fighterId, -1e9, true, [&](int id) {
            EXPECT_EQ(id, c.fighterId);
            calledAt = fought->clock().now();
        }));
        // A fighter without a cry plays nothing.
        EXPECT_EQ(view->sounds, c.sound != 0 ? std::vector<int>{c.sound} : std::vector<int>{});
        ASSERT_EQ(view->deaths.size(), 1U);
        // A second death of the same fighter only calls back.
        controller().playDeadAction(c.fighterId, {});
        EXPECT_EQ(view->deaths.size(), 1U);

        fought->clock().advance(499);
        EXPECT_LT(calledAt, 0);
        fought->clock().advance(1);
        EXPECT_EQ(calledAt, start + 500);
        EXPECT_FALSE(fighter(c.fighterId).isClearNode());  // "dead" and the fade still play
        fought->clock().advance(view->timings.dead);
        EXPECT_EQ(view->fades, std::vector<int>{c.fighterId});
        EXPECT_FALSE(fighter(c.fighterId).isClearNode());
        fought->clock().advance((battle::Battle::kDeadFadeDelay + battle::Battle::kDeadFade) * 1000);
        EXPECT_TRUE(fighter(c.fighterId).isClearNode());
        fought.reset();
        view.reset();
    }
}

TEST_F(BattleController, PassiveTargetsAreTakenFromTheLivingCandidatesOnly) {
    hold();
    controller().updateEntityHp(3, -1e9, false);
    const auto chosen = controller().getAccordTarget(model::SkillTargetType::targetType_13, 6, {1, 3, 999, 2}, 1);
    std::vector<int> ids;
    for (const auto& [id, entity] : chosen)
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

TEST_F(BattleController, OnlyTheThiefsModelTakesItsSecondStanceWhileTheAssassinsBuffLastsUndeformed) {
    tbl::ziv_effect_data models;
    for (const auto& [id, file] : {std::pair{39001, "daozei"}, std::pair{39002, "swordsman"}}) {
        auto* row = models.add_effect_rows();
        row->set_id(id);
        row->set_file_name(file);
        row->set_type(3);
    }
    framework::EffectManager::getInstance().parseEffectData(models);
    hold();
    auto& round = fought->roundData();
    const auto buff = [](int type) {
        model::BuffEffectVO made;
        made.id = type;
        made.round = 3;
        return made;
    };
    const auto stance = [&](int model, std::vector<int> buffs) {
        auto& hero = static_cast<battle::Role&>(fighter(1));
        hero.setModel(model);
        round.removeBuff(1, model::BuffType::ADD_CRIT_PERCENT_ASSASSIN);
        round.removeBuff(1, model::BuffType::DEFORM);
        battle::BuffResult given;
        for (const int type : buffs)
            given[1].push_back(buff(type));
        round.addBuffDict(given);
        view->stances.clear();
        hero.getStateMachine().changeState(battle::FighterStandState::create(*fought), true);
        return view->stances.size() == 1 && view->stances[0].first == 1 && view->stances[0].second;
    };
    EXPECT_TRUE(stance(39001, {model::BuffType::ADD_CRIT_PERCENT_ASSASSIN}));
    EXPECT_FALSE(stance(39001, {}));
    EXPECT_FALSE(stance(39001, {model::BuffType::ADD_CRIT_PERCENT_ASSASSIN, model::BuffType::DEFORM}));
    EXPECT_FALSE(stance(39002, {model::BuffType::ADD_CRIT_PERCENT_ASSASSIN})) << "another model has one stance";
}

TEST_F(BattleController, ATransformationDoublesAttackAndMaximumAndKeepsTheShareOfHp) {
    struct Case {
        double hp;
        double total;
        double newHp;
    };
    for (const Case c : {Case{50, 100, 100}, Case{33, 100, 66}, Case{1000, 1000, 2000}}) {
        hold();
        battle::EntityBase& hero = fighter(1);
        hero.getAttrData().setAttr(model::AttrHelper::hp, c.total);
        hero.updateTotalHp(c.total);
        hero.setCurrentHp(c.hp, false, true);
        controller().transformEntity(model::HeroManager::LEADING_HERO_ID, 300002);
        EXPECT_EQ(hero.getTotalHp(), c.total * 2);
        EXPECT_EQ(hero.getCurrentHp(), c.newHp);
        EXPECT_EQ(hero.getAttrData().getAttr(model::AttrHelper::atk), 240);
        EXPECT_EQ(hero.getModelId(), 300002);
        EXPECT_EQ(view->models, std::vector<int>{1});
        // A base id that no hero of the player has changes nothing.
        controller().transformEntity(424242, 300003);
        EXPECT_EQ(hero.getTotalHp(), c.total * 2);
        fought.reset();
        view.reset();
    }
}

// The team sprites enter with the first wave, by their stars' models, each with its power bonus; a sprite of no
// stars shows nothing.
TEST_F(BattleController, TeamSpritesEnterWithTheFirstWaveByTheirStars) {
    model::PetLocalReader::getInstance().loadInProxy();
    hold(true, {{BT::ATTACKER, 1, 320}, {BT::STRIKER, 0, 100}, {BT::STRIKER, 3, 0}});
    using Entry = std::pair<int, int>;
    EXPECT_EQ(view->sprites, (std::vector<Entry>{{BT::ATTACKER, 30101}, {BT::STRIKER, 30103}}));
    EXPECT_EQ(view->bonuses, (std::vector<std::pair<int, double>>{{BT::ATTACKER, 320}, {BT::STRIKER, 100}}))
        << "a bonus needs no sprite of its own";
}

// The guide ends a story battle through the controller: the battle settles from where it stands.
TEST_F(BattleController, TheGuideEndsAStoryBattleThroughTheController) {
    hold();
    controller().showBattleResult();
    EXPECT_TRUE(fought->runToEnd(fought->clock().now() + 10000));
}

}  // namespace
