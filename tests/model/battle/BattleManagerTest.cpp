/*
 * Drives the battle manager through whole battles without a scene or a server: start, gem refills,
 * result, paid cards, replays, speed and energy. A test makes a request, looks at the messages in
 * sent, delivers a hand-built reply, and then checks the manager's state, the runner's counters
 * and the events in heard. The manager is a singleton, so the fixture lends it a runner in SetUp
 * and takes it back in TearDown. Requests come before their replies, and a battle is ended before
 * the next one starts.
 */
#include "model/battle/BattleManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../team/TeamFixture.h"
#include "base/LiteralReader.h"
#include "common/BattleChecksum.h"
#include "common/Masking.h"
#include "common/RecordCompression.h"
#include "engine/ui/Label.h"
#include "framework/Alert.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleRunner.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "support/Replies.h"
#include "tables/ziv_battle_data.pb.h"
#include "tables/ziv_dungeon_data.pb.h"
#include "tables/ziv_item_data.pb.h"
#include "tables/ziv_skill_argument.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace test {
namespace {

using model::BattleManager;

// A battle without a scene that counts what the manager asks of it.
class CountingRunner : public model::BattleRunner {
public:
    void beginBattle() override { ++begun; }
    void endBattle() override { ++ended; }
    model::BattleSummary summary() override { return battleSummary; }
    int enemyHurtTimes() override { return hits; }
    void clearStatistics() override {}
    void resetRecord(const model::BattleRecordInit& init) override { record = init; }
    std::string generateReport() override { return report; }
    void setTimeScale(double value) override { scale = value; }

    int begun = 0;
    int ended = 0;
    // A test sets this to choose how many hits the enemy has taken; the treasure shown depends on
    // it.
    int hits = 0;
    double scale = 1;
    model::BattleSummary battleSummary;
    model::BattleRecordInit record;
    // The upload test expects exactly this text back after unpacking the request.
    std::string report = "reportData = {version=\"1.0\",id=1001,subId=1,pvType=1}; return reportData";
};

// The stage 1001 of the sample battles, started with the lead hero in the normal formation.
class BattleManagerTest : public TeamFixture {
protected:
    void SetUp() override {
        // The base fixture goes first; the tables, the hero and the team below are added to what
        // it prepares.
        TeamFixture::SetUp();
        // The team skill Agility: 40 at level 1, 55 at level 2.
        auto pet = petTable();
        for (auto [lev, agility] : {std::pair{1, 40}, std::pair{2, 55}}) {
            auto* row = pet.add_base_data_rows();
            row->set_id(model::TeamSkillID::AGILITY);
            row->set_name("Agility");
            row->set_level(lev);
            auto* speed = pet.add_agility_rows();
            speed->set_id(model::TeamSkillID::AGILITY);
            speed->set_level(lev);
            speed->set_agility(agility);
        }
        writeTable("ziv_pet_data.dat", pet);
        tbl::ziv_battle_data definitions;
        auto* stage = definitions.add_init_data_rows();
        // Stage 1001 is the one the tests enter by default. A downloaded record must also name a
        // battle from this table, or it is refused.
        stage->set_id(1001);
        stage->set_sub_id(1);
        stage->set_battle_type(model::BattleType::DUNGEON);
        stage->set_settlement_type(2);
        stage->set_monster_list("{300001,1}");
        stage->set_max_round(30);
        // A battle of each kind that the start request tells apart, at ids 1002 on.
        for (auto [id, kind] :
             {std::pair{1002, model::BattleType::ARENA}, std::pair{1003, model::BattleType::GLORY_ROAD},
              std::pair{1004, model::BattleType::GUILD_FIGHT}, std::pair{1005, model::BattleType::GUILD_BOSS}}) {
            auto* row = definitions.add_init_data_rows();
            row->set_id(id);
            row->set_sub_id(1);
            row->set_battle_type(kind);
            row->set_monster_list("{300001,1}");
            row->set_max_round(30);
        }
        writeTable("ziv_battle_data.dat", definitions);
        writeTable("ziv_skill_data_convert_2.dat", tbl::ziv_skill_data_convert_2());
        writeTable("ziv_skill_argument.dat", tbl::ziv_skill_argument());
        tbl::ziv_item_data items;
        // The item type decides where a reward goes. The result test finds 50001 in exp, 50002 in
        // gold, 50004 in heroExp and 50005 in skillPoint, while 40001 of type 0 lands in the item
        // list.
        for (auto [id, type] : {std::pair{40001, 0}, std::pair{40002, 0}, std::pair{50001, 12}, std::pair{50002, 14},
                                std::pair{50003, 15}, std::pair{50004, 13}, std::pair{50005, 18}}) {
            auto* row = items.add_normal_item_rows();
            row->set_base_id(id);
            row->set_name("Item " + std::to_string(id));
            row->set_item_type(type);
        }
        writeTable("ziv_item_data.dat", items);
        own({kLead});
        pb::team_base_info base;
        base.set_lev(20);
        model::TeamManager::getInstance()._freshTeamInfoBySrv(model::TeamType::Normal, base, line({{1, kLead}}), {},
                                                              {});
        // Without a runner a start is refused with a toast, so it has to be in place before a test
        // calls reqBattleStart.
        battles().setRunner(&runner);
        auto& bus = framework::Notifier::getInstance();
        // The handlers add the event's name to heard, so a test can check which events came and in
        // what order.
        for (const auto* event : {&CmdName::BATTLE_RSP_START, &CmdName::BATTLE_RSP_RESULT, &CmdName::BATTLE_RSP_END,
                                  &CmdName::BATTLE_RSP_GET_GEM})
            bus.regist(*event, {owner, std::string(event->name), [this, event] { heard.emplace_back(event->name); }});
        // Recorded only when the event arrives without raids data, which is how the refusal for
        // lack of energy reaches its listeners.
        bus.regist(CmdName::DUNGEON_UPDATE_RAIDS,
                   {owner, "raids", [this](const std::optional<model::DungeonRaidsVO>& raids) {
                        if (!raids) heard.emplace_back(CmdName::DUNGEON_UPDATE_RAIDS.name);
                    }});
        bus.regist(CmdName::BATTLE_PAY_LOTTERY_RSP,
                   {owner, "pay", [this](int code) { heard.push_back("pay " + std::to_string(code)); }});
    }
    void TearDown() override {
        // The runner is a member of this fixture and dies with it, while the manager lives on; its
        // pointer has to be dropped first.
        battles().setRunner(nullptr);
        TeamFixture::TearDown();
    }

    static BattleManager& battles() { return BattleManager::getInstance(); }

    // Ids run from 1 to count, so a gem's id tells its place in the queue. Types cycle through 2,
    // 3, 1: gem 1 has type 2, gem 2 type 3, gem 3 type 1.
    static void addGems(google::protobuf::RepeatedPtrField<pb::combat_gem>* to, int count) {
        for (int i = 1; i <= count; ++i) {
            auto* gem = to->Add();
            gem->set_id(static_cast<std::uint32_t>(i));
            gem->set_type(static_cast<pb::combat_gem::gem_type>(1 + i % 3));
        }
    }

    static constexpr std::int64_t kMask = 987654;
    static constexpr int kSeed = 4242;

    // Starts stage 1001 (or another definition) at difficulty 1 and answers it.
    void enter(int id = 1001) {
        // The request comes first because the manager must be waiting for a start when the reply
        // arrives.
        battles().reqBattleStart(id, 1);
        pb::combat_start_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        reply.set_rand_seed(kSeed);
        // The reply brings the mask along with the values masked by it, so the hero's attributes
        // below can be read with it.
        reply.set_encrypt_mask(kMask);
        addGems(reply.mutable_init_gems(), 12);
        addGems(reply.mutable_backup_gems(), 30);
        // The groups take 8 + 10 + 9 = 27 of the 30 backup gems, so a second pass through the
        // groups begins near the end of the queue and wraps.
        for (int size : {8, 10, 9})
            reply.add_round_gems(size);
        auto* hero = reply.mutable_self_info()->add_heroes();
        hero->set_hero_id(kLead);
        for (auto [flag, value] : {std::pair{pb::hp_max, 1500.0}, std::pair{pb::hp, 1500.0}}) {
            auto* attr = hero->add_attrs();
            attr->set_name(flag);
            attr->set_val(common::maskValue(value, kMask));
        }
        test::deliver(reply);
    }

    static pb::item_info item(int id, int baseId, int quantity) {
        pb::item_info info;
        info.set_id(id);
        info.set_base_id(baseId);
        info.set_quantity(quantity);
        return info;
    }

    static std::string recordReply(std::string_view text) {
        pb::combat_record_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        // Type 2 marks a download; type 1 is used for an upload.
        reply.set_type(2);
        const auto packed = common::compressRecord(text);
        reply.set_bin_content(packed->cs);
        // Both lengths travel with the packed bytes. The replay test falsifies this one to see the
        // record refused.
        reply.set_size_before_zip(static_cast<std::int32_t>(packed->sourceLen));
        reply.set_size_after_zip(static_cast<std::int32_t>(packed->compressLen));
        return reply.SerializeAsString();
    }

    // The text of the shared toast, which a case empties first.
    static std::string shownToast() { return framework::Alert::getInstance().label()->text(); }
    // The label belongs to a singleton and keeps its text, so a message left by an earlier case
    // could pass for a new one.
    static void clearToast() { framework::Alert::getInstance().label()->setText(""); }

    CountingRunner runner;
    std::vector<std::string> heard;
};

TEST_F(BattleManagerTest, AStartSendsOneRequestAndItsReplyEntersTheBattleWithMaskedHeroes) {
    battles().reqBattleStart(1001, 1);
    // The second call comes while the first still waits for its reply, so just one request may
    // leave.
    battles().reqBattleStart(1001, 1);
    const auto requests = sentOf<pb::combat_start_req>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].info().type(), pb::combat_info::normal_dungeon);
    EXPECT_EQ(requests[0].info().dun_id(), 1001);
    EXPECT_EQ(requests[0].info().dun_difficulty(), 1);
    // Drops the first request from the list, since enter sends another one.
    sent.clear();
    // A server error ends the wait for the start reply.
    framework::Notifier::getInstance().dispatchCmd(CmdName::ERR_SERVER, std::string("failed"));
    enter();
    EXPECT_TRUE(battles().isBattle());
    EXPECT_EQ(runner.begun, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"CmdName.BATTLE_RSP_START"});
    EXPECT_EQ(battles().getInitGemLen(), 12);
    EXPECT_EQ(battles().getWaveIndex(), 1);
    const auto& self = battles().getStartData()->selfRoleData.heroDict;
    ASSERT_EQ(self.count(kLead), 1u);
    // The value was masked in the reply, so 1500 shows that the manager took over the reply's
    // mask. A missing attribute would count as 0 and fail the check.
    EXPECT_DOUBLE_EQ(self.at(kLead).getEncryptAttrData().getAttr(23).value_or(0), 1500);
    // A start reply while the battle runs changes nothing.
    pb::combat_start_rsp late;
    late.set_ret(pb::msg_ret::success);
    test::deliver(late);
    EXPECT_EQ(runner.begun, 1);
}

TEST_F(BattleManagerTest, WithoutTheBattlesSceneNoBattleStarts) {
    // Takes away the runner that SetUp installed, which leaves the manager as it is when no battle
    // scene exists.
    battles().setRunner(nullptr);
    battles().reqBattleStart(1001, 1);
    battles().reqBattlePlot();
    EXPECT_TRUE(sentOf<pb::combat_start_req>().empty());
    EXPECT_FALSE(battles().isBattle());
    // Two entries, one for the refused start and one for the refused plot battle.
    EXPECT_EQ(toasts, std::vector<std::string>(2, "This feature is not yet unlocked, please stay tuned. "));
}

TEST_F(BattleManagerTest, TheRefillQueueCyclesByGroupAndAResetDropsTheRestOfItsLastGroup) {
    enter();
    // 19 gems need the groups of 8 and 10 and one gem of the group of 9. The other 8 gems of that
    // group are skipped, so the queue moves on by 27 rather than 19.
    const auto reset = battles().getResetGemSeq(19);
    ASSERT_EQ(reset.size(), 19u);
    EXPECT_EQ(reset.front().id, 1);
    EXPECT_EQ(reset.back().id, 19);
    // The third group was drawn whole: the next refill is the first group again, 27 gems in, wrapping at 30.
    const auto next = battles().getWaitNextSeqGem();
    // The first group asks for 8 gems: ids 28, 29 and 30 end the queue, and 1 to 5 follow from its
    // start.
    ASSERT_EQ(next.size(), 8u);
    EXPECT_EQ(next[0].id, 28);
    EXPECT_EQ(next[3].id, 1);
}

TEST_F(BattleManagerTest, AGemRefillReplacesTheQueueOnlyOnSuccess) {
    enter();
    for (int code : {pb::msg_ret::failed, pb::msg_ret::err_cfg_illegal}) {
        pb::combat_gem_rsp refused;
        refused.set_ret(code);
        // The refusal carries gems as well, so a handler that ignored the code would shrink the
        // queue from 30 to 5.
        addGems(refused.mutable_backup_gems(), 5);
        test::deliver(refused);
        EXPECT_EQ(battles().getWaitGemList().size(), 30u) << code;
    }
    pb::combat_gem_rsp refill;
    refill.set_ret(pb::msg_ret::success);
    addGems(refill.mutable_backup_gems(), 5);
    refill.add_round_gems(5);
    test::deliver(refill);
    // Five and not 35: the new gems take the place of the old queue instead of joining it.
    EXPECT_EQ(battles().getWaitGemList().size(), 5u);
    EXPECT_EQ(heard.back(), "CmdName.BATTLE_RSP_GET_GEM");
}

TEST_F(BattleManagerTest, ATreasureStageTakesItsKindFromAKnownItemAndIsOrdinaryWithoutOne) {
    tbl::ziv_dungeon_data stages;
    auto* stage = stages.add_base_data_rows();
    stage->set_id(1001);
    stage->set_diff(1);
    stage->set_dun_type(1);  // Treasure
    writeTable("ziv_dungeon_data.dat", stages);
    // Parsing has to follow the writing of the table; the start then finds stage 1001 marked as a
    // treasure stage.
    model::DungeonManager::getInstance().parseDungeonData();
    // Starts the stage and answers with one main item, followed by the given number of extra ones.
    // The extras take base ids from 40001 on, and the tables know just 40001 and 40002, so more
    // than two would bring in unknown items.
    const auto startWith = [this](int baseId, int quantity, int more = 0) {
        battles().reqBattleStart(1001, 1);
        pb::combat_start_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        addGems(reply.mutable_init_gems(), 12);
        reply.mutable_info()->set_type(pb::combat_info::normal_dungeon);
        *reply.mutable_info()->add_items() = item(0, baseId, quantity);
        for (int k = 1; k <= more; ++k)
            *reply.mutable_info()->add_items() = item(k, 40000 + k, 1);
        test::deliver(reply);
    };
    // Diamonds are counted in hundredths: 250 are 2.5.
    startWith(50003, 250);
    ASSERT_TRUE(battles().isBattle());
    // The kind is the item type of the treasure: 50003 is listed with type 15.
    EXPECT_EQ(battles().getTreasureDungeonType(), 15);
    ASSERT_EQ(battles().getTreasureItemList().size(), 1u);
    EXPECT_DOUBLE_EQ(battles().getTreasureItemList()[0].quantity, 2.5);
    // Ends the battle so that the next startWith is accepted; a start reply during a running
    // battle changes nothing.
    battles().reqBattleEnd();
    // Each hit on the enemy shows the next treasure in turn: the last one at 0, 3 or 6 hits of three.
    startWith(50003, 250, 2);
    ASSERT_EQ(battles().getTreasureItemList().size(), 3u);
    // With three treasures the expected place is (hits + 2) mod 3: no hit gives 2, one hit 0, two
    // hits 1, and 6 hits give 2 again. Adding 2 rather than subtracting 1 keeps the place from
    // being negative at no hits.
    for (auto [hits, shown] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 2}, std::pair{6, 2}}) {
        runner.hits = hits;
        // Compares addresses, so the result must be the list's own entry and not an equal copy.
        EXPECT_EQ(battles().getTreasureItem(), &battles().getTreasureItemList()[static_cast<std::size_t>(shown)])
            << hits;
    }
    battles().reqBattleEnd();
    // An item that the tables lack makes no treasure: the stage is fought as an ordinary one, and its result says so.
    startWith(99999, 3);
    ASSERT_TRUE(battles().isBattle());
    // The stage is still marked as treasure in the table; the missing item alone turns the battle
    // into an ordinary one.
    EXPECT_FALSE(battles().getTreasureDungeonType());
    EXPECT_TRUE(battles().getTreasureItemList().empty());
    // With an empty list there is nothing to show, and callers get a null pointer.
    EXPECT_EQ(battles().getTreasureItem(), nullptr);
    battles().reqBattleResult(model::BattleResultType::VICTORY);
    pb::combat_result_rsp result;
    result.set_ret(pb::msg_ret::success);
    test::deliver(result);
    ASSERT_TRUE(battles().getBattleResultData());
    EXPECT_FALSE(battles().getBattleResultData()->isTreasureDungeon);
}

TEST_F(BattleManagerTest, AWantOfEnergyOffersEnergyAndOtherRefusalsToastTheirText) {
    battles().reqBattleStart(1001, 1);
    pb::combat_start_rsp refused;
    refused.set_ret(pb::msg_ret::err_not_physical);
    test::deliver(refused);
    EXPECT_FALSE(battles().isBattle());
    // The whole list is compared, so the start event must not have been raised beside the energy
    // offer.
    EXPECT_EQ(heard, std::vector<std::string>{"CmdName.DUNGEON_UPDATE_RAIDS"});
    // The refusal also ends the wait; otherwise the player could not try again after buying
    // energy.
    EXPECT_FALSE(battles().isWaitRsp());
}

TEST_F(BattleManagerTest, TheResultCarriesTheChecksumAndItsReplyFillsTheSettlement) {
    enter();
    // The manager takes the number of deaths and the killed monsters from the runner's summary
    // when it builds the result.
    runner.battleSummary.deadNums = 1;
    runner.battleSummary.killedMonsters = {{300001, 2}};
    battles().reqBattleResult(model::BattleResultType::VICTORY);
    const auto results = sentOf<pb::combat_result_req>();
    ASSERT_EQ(results.size(), 1u);
    const auto& outcome = results[0].combat_result();
    EXPECT_EQ(outcome.rand_seed(), kSeed);
    EXPECT_EQ(outcome.dead_nums(), 1);
    // The checksum covers the seed from the start reply, the outcome and the number of deaths, so
    // the values sent and the values hashed must agree.
    EXPECT_EQ(outcome.checksum(),
              common::battleResultChecksum(common::battleResultText(kSeed, model::BattleResultType::VICTORY, 1)));
    ASSERT_EQ(outcome.killed_monsters_size(), 1);
    // A broken link's Retry sends the same result again.
    battles().sendLastPkg();
    ASSERT_EQ(sentOf<pb::combat_result_req>().size(), 2u);
    // Compares the serialized bytes, so the second message must match the first in its whole
    // content, checksum included.
    EXPECT_EQ(sentOf<pb::combat_result_req>()[1].SerializeAsString(), results[0].SerializeAsString());

    pb::combat_result_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_record_key("k-1");
    reply.set_stars_num(2);
    *reply.add_must() = item(0, 50002, 340);
    *reply.add_must() = item(0, 50005, 1);
    *reply.add_reward_info() = item(0, 50001, 36);
    *reply.add_reward_info() = item(0, 50004, 130);
    *reply.add_reward_info() = item(0, 50003, 5);  // diamonds are no free award outside a treasure stage
    *reply.add_reward_info() = item(77, 40001, 1);
    // Four free cards, of which the first is marked as the award; all four are kept so that the
    // settlement can show them.
    for (int award : {1, 0, 0, 0}) {
        auto* card = reply.add_free_reward_info();
        card->set_is_award(award);
        *card->mutable_card_info() = item(77, 40001, 1);
    }
    reply.mutable_pay_card_loss_info()->set_type(2);
    reply.mutable_pay_card_loss_info()->set_loss_value(20);
    test::deliver(reply);
    const auto& data = battles().getBattleResultData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->numStars, 2);
    EXPECT_EQ(data->gold, 340);
    EXPECT_EQ(data->skillPoint, 1);
    EXPECT_EQ(data->exp, 36);
    EXPECT_EQ(data->heroExp, 130);
    // Of the four rewards, two become exp and heroExp, the diamonds are left out, and the item
    // 40001 remains.
    ASSERT_EQ(data->itemList.size(), 1u);
    EXPECT_EQ(data->itemList[0]->mode->base_id, 40001);
    EXPECT_EQ(data->freeAwardList.size(), 4u);
    EXPECT_EQ(data->payCardCostValue, 20);
    EXPECT_EQ(battles().getRecordKey(), "k-1");
    EXPECT_EQ(heard.back(), "CmdName.BATTLE_RSP_RESULT");
    // Once answered, Retry has no result to send again.
    sent.clear();
    battles().reqBattleEnd();
    EXPECT_EQ(heard.back(), "CmdName.BATTLE_RSP_END");
    EXPECT_FALSE(battles().isBattle());
    // Leaving the battle keeps the result, so it can still be read afterwards.
    EXPECT_TRUE(battles().getBattleResultData());
}

TEST_F(BattleManagerTest, ARefusedResultOffersOnlyToLeave) {
    enter();
    battles().reqBattleResult(model::BattleResultType::VICTORY);
    pb::combat_result_rsp refused;
    refused.set_ret(pb::msg_ret::failed);
    test::deliver(refused);
    EXPECT_FALSE(battles().getBattleResultData());
    // A refusal does not end the battle by itself; it goes on until reqBattleEnd is called.
    EXPECT_TRUE(battles().isBattle());
}

TEST_F(BattleManagerTest, APaidCardFillsThePaidListAndARefusalIsHeardToo) {
    battles().reqLotteryPayCard();
    pb::combat_pay_card_rsp refused;
    refused.set_ret(pb::msg_ret::err_not_enough_gold);
    test::deliver(refused);
    EXPECT_FALSE(battles().hasPayAwards());
    // The event carries the server's code, so a listener learns of a refusal by the same path as
    // of a success.
    EXPECT_EQ(heard.back(), "pay " + std::to_string(pb::msg_ret::err_not_enough_gold));
    // Asking again after a refusal has to work, so the refusal must not leave the manager waiting.
    battles().reqLotteryPayCard();
    pb::combat_pay_card_rsp paid;
    paid.set_ret(pb::msg_ret::success);
    *paid.add_reward_info() = item(90, 40002, 1);
    *paid.add_reward_info() = item(0, 50002, 100);  // a currency never enters the bag
    test::deliver(paid);
    EXPECT_TRUE(battles().hasPayAwards());
    // Success arrives as code 0.
    EXPECT_EQ(heard.back(), "pay 0");
}

// Downloaded records come from another client: damaged bytes, lying lengths, old versions and records that name
// no battle of this client are refused before any battle is entered.
TEST_F(BattleManagerTest, ADownloadedRecordIsCheckedBeforeTheReplayIsEntered) {
    // A record that is accepted. The damaged, lying, unknown and old cases below each change one
    // thing in it, so a refusal can be laid to that change.
    const std::string good =
        "reportData = {version=\"1.0\",id=1001,subId=1,pvType=1,"
        "fighter={[1]={{fighterList={{id=1,position=1,baseInfo={id=10000,hp=1500,totalHp=1500,modelId=30000}}}}}}};"
        " return reportData";
    struct Case {
        std::string name;
        std::string reply;
        std::string toast;
    };
    pb::combat_record_rsp damaged;
    damaged.ParseFromString(recordReply(good));
    // Six bytes are replaced by six others, so both lengths stay true and just the packed content
    // is wrong.
    damaged.mutable_bin_content()->replace(4, 6, "garble");
    pb::combat_record_rsp lying;
    lying.ParseFromString(recordReply(good));
    // Claims two billion bytes for a text of a few hundred. The value still fits a 32-bit signed
    // field, so it reaches the length check as it is.
    lying.set_size_before_zip(2000000000);
    std::string unknownBattle = good;
    // 7777 is not among the battles 1001 to 1005 that SetUp defines. The first 1001 in the text is
    // the record's battle id.
    unknownBattle.replace(unknownBattle.find("1001"), 4, "7777");
    std::string old = good;
    // The record is otherwise sound, so the version alone leads to the refusal, which has a toast
    // of its own.
    old.replace(old.find("1.0"), 3, "0.9");
    const std::vector<Case> cases = {
        {"damaged", damaged.SerializeAsString(), "View recording error"},
        {"lying", lying.SerializeAsString(), "View recording error"},
        {"not a table", recordReply("return 5"), "View recording error"},
        {"unknown battle", recordReply(unknownBattle), "View recording error"},
        {"no fighters", recordReply("reportData = {version=\"1.0\",id=1001,subId=1}; return reportData"),
         "View recording error"},
        {"old", recordReply(old), "Picture not found"},
    };
    for (const auto& c : cases) {
        // Several cases expect the same text, so a toast left from the case before would hide a
        // missing one.
        clearToast();
        battles().reqHandleRecord(2, "k");
        // Delivers the prepared bytes as they are, under the record reply's type.
        test::deliverBytes<pb::combat_record_rsp>(c.reply);
        EXPECT_EQ(shownToast(), c.toast) << c.name;
        EXPECT_FALSE(battles().isBattle()) << c.name;
        // The counter runs across the whole loop, so no refused record may have begun a battle
        // even for a moment.
        EXPECT_EQ(runner.begun, 0) << c.name;
    }

    clearToast();
    // The good record comes after the refused ones, which also shows that they leave the manager
    // ready for another request.
    battles().reqHandleRecord(2, "k");
    test::deliverBytes<pb::combat_record_rsp>(recordReply(good));
    EXPECT_EQ(shownToast(), "");
    EXPECT_TRUE(battles().isBattle());
    EXPECT_TRUE(battles().getIsOB());
    EXPECT_EQ(battles().getMaxSpeed(), BattleManager::kReplayMaxSpeed);
    battles().reqBattleEnd();
    // The replay mark outlasts the end of the battle, and reqObserveAgain can start the replay
    // again without another reply: the runner begins once for the download and once more here.
    EXPECT_TRUE(battles().getIsOB());
    battles().reqObserveAgain();
    EXPECT_EQ(runner.begun, 2);
}

TEST_F(BattleManagerTest, AnExpiredRecordToastsTheServersText) {
    battles().reqHandleRecord(2, "gone");
    ASSERT_EQ(sentOf<pb::combat_record_req>().size(), 1u);
    EXPECT_EQ(sentOf<pb::combat_record_req>()[0].record_key(), "gone");
    pb::combat_record_rsp expired;
    // The code alone makes this a refusal; the reply has no packed content to fail on.
    expired.set_ret(pb::msg_ret::err_combat_record_expire);
    test::deliver(expired);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(battles().isBattle());
}

TEST_F(BattleManagerTest, AnUploadPacksTheReportWithBothLengths) {
    enter();
    // Type 1 uploads the record of the battle just entered, taken from the runner's
    // generateReport.
    battles().reqHandleRecord(1, "k-9");
    const auto uploads = sentOf<pb::combat_record_req>();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].type(), 1);
    EXPECT_EQ(uploads[0].size_before_zip(), static_cast<int>(runner.report.size()));
    // Rebuilds the holder from the three fields of the request alone, as a receiver would.
    // Unpacking it to the same text shows that both lengths fit the bytes.
    common::SCompressStrData holder{uploads[0].bin_content(), static_cast<std::uint32_t>(uploads[0].size_before_zip()),
                                    static_cast<std::uint32_t>(uploads[0].size_after_zip())};
    EXPECT_EQ(common::uncompressRecord(holder), runner.report);
}

TEST_F(BattleManagerTest, SpeedAndAutoPlayKeepTheirGates) {
    enter();
    // The press is refused at this VIP level: the toast names the level needed and the speed stays
    // at 1.
    battles().reqAccelerate();
    EXPECT_EQ(shownToast(), "Become VIP 1 to enable Battle Acceleration");
    EXPECT_EQ(battles().getCurrentSpeed(), 1);
    // Auto-play opens at team level 12.
    auto& team = model::CharacterManager::getInstance().getTeamData();
    // 11 and 12 lie on either side of the limit, so an error of one level in the comparison would
    // show.
    team._lev = 11;
    battles().reqUpdateAutoPlay(true);
    EXPECT_EQ(shownToast(), "Auto mode unlocks at Lv.12");
    EXPECT_FALSE(battles().getAutoPlay());
    team._lev = 12;
    battles().reqUpdateAutoPlay(true);
    EXPECT_TRUE(battles().getAutoPlay());
}

// The developer's test battle starts with its simulated stones and ends without asking the server anything.
TEST_F(BattleManagerTest, ATestBattleDealsItsOwnStonesAndReportsNothing) {
    model::CombatInitData battle;
    battle.id = 1;
    battle.battleType = model::BattleType::DUNGEON;
    // No reply is delivered after this call; the test battle is entered within the call itself.
    battles().reqBattleTest(battle);
    ASSERT_TRUE(battles().isBattle());
    EXPECT_TRUE(battles().getStartData()->test);
    EXPECT_EQ(heard, std::vector<std::string>{"CmdName.BATTLE_RSP_START"});
    std::vector<int> opening;
    for (const auto& gem : battles().getInitGemList())
        opening.push_back(gem.gemType);
    // The opening stones must come in this exact order, so their types cannot be drawn at random.
    EXPECT_EQ(opening, (std::vector<int>{2, 2, 3, 1, 3, 3, 1, 3, 2, 1}));
    const auto& queue = battles().getWaitGemList();
    ASSERT_EQ(queue.size(), 500u);
    EXPECT_EQ(queue.back().id, 500);
    // Adds up the group sizes to see that they cover the queue. With at most 10 stones in a group,
    // 500 stones need at least 50 groups.
    int taken = 0;
    for (const int size : battles().getWaitGemNumList()) {
        EXPECT_GE(size, 8);
        EXPECT_LE(size, 10);
        taken += size;
    }
    EXPECT_GE(taken, 500);

    // The result of a test battle goes straight to the end: no request leaves, the end event is
    // raised, and no settlement is stored.
    battles().reqBattleResult(model::BattleResultType::VICTORY);
    EXPECT_TRUE(sentOf<pb::combat_result_req>().empty());
    EXPECT_FALSE(battles().isBattle());
    EXPECT_EQ(heard.back(), "CmdName.BATTLE_RSP_END");
    EXPECT_FALSE(battles().getBattleResultData());
}

// The start request of each kind carries what that kind's server needs, and the start data keeps the rest.
TEST_F(BattleManagerTest, EachKindOfStartSendsItsOwnFields) {
    const model::RoleId rival{77, 100, 3};
    // The options are filled for all the kinds at once, so a kind that picked up another's field
    // would be noticed in the checks below.
    model::BattleStartOptions options;
    options.roleId = rival;
    options.level = 9;
    options.bossId = 300001;
    options.bossHp = 5000;
    options.fightArea = model::GuildFightArea::Defense;
    options.cheerPerc = 30;
    for (int id : {1002, 1003, 1004, 1005}) {
        SCOPED_TRACE(id);
        sent.clear();
        battles().reqBattleStart(id, 1, std::nullopt, options);
        const auto requests = sentOf<pb::combat_start_req>();
        ASSERT_EQ(requests.size(), 1u);
        const auto& info = requests[0].info();
        // The start data can be read before any reply arrives, because it is filled when the
        // request is made.
        const auto& start = *battles().getStartData();
        EXPECT_EQ(info.dun_id(), id);
        EXPECT_TRUE(start.roleId.has_value());
        // Just the arena and the guild fight name an opponent in the request, although the options
        // hold a role for all four kinds.
        EXPECT_EQ(info.has_target_id(), id == 1002 || id == 1004);
        if (info.has_target_id()) {
            EXPECT_EQ(info.target_id().uin(), 77);
        }
        switch (id) {
            case 1002:
                EXPECT_EQ(info.type(), pb::combat_info::arena);
                EXPECT_EQ(info.dun_difficulty(), 1);
                break;
            case 1003:  // the Sky Altar's level in place of the sub id
                EXPECT_EQ(info.type(), pb::combat_info::glory);
                EXPECT_EQ(info.dun_difficulty(), 9);
                break;
            case 1004:
                EXPECT_EQ(info.type(), pb::combat_info::guild_combat);
                // The cheer is given as 30 percent and kept as the fraction 0.3.
                EXPECT_DOUBLE_EQ(start.cheerPercent, 0.3);
                EXPECT_EQ(start.fightArea, model::GuildFightArea::Defense);
                break;
            default:
                EXPECT_EQ(info.type(), pb::combat_info::guild_boss);
                EXPECT_EQ(info.boss_id(), 300001);
                // Stops the test here if no boss was stored, since the next line reads through it.
                ASSERT_TRUE(start.boss);
                EXPECT_DOUBLE_EQ(start.boss->hp, 5000);
        }
        // The server's error ends the wait, so that the next kind may start.
        framework::Notifier::getInstance().dispatchCmd(CmdName::ERR_SERVER, std::string("failed"));
    }
}

// Against another player's team the side with more agility acts first in every round; equal agility is a fair
// draw.
TEST_F(BattleManagerTest, AgainstAnotherPlayerTheQuickerSideActsFirst) {
    // Plays one arena start with the given Agility levels and returns which side acts first. The
    // answer is read before the battle is ended.
    const auto allyFirst = [this](int ours, int theirs) {
        battles().reqBattleStart(1002, 1);
        pb::combat_start_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        reply.set_encrypt_mask(kMask);
        addGems(reply.mutable_init_gems(), 12);
        auto* mine = reply.mutable_self_info()->add_team_skills();
        // The player's own skills arrive masked, id and level alike, while the rival's below are
        // plain numbers. Reading both sides the same way would give wrong levels for one of them.
        mine->set_id(common::maskValue(model::TeamSkillID::AGILITY, kMask));
        mine->set_lev(common::maskValue(ours, kMask));
        auto* rival = reply.mutable_target()->add_team_skills();
        rival->set_id(model::TeamSkillID::AGILITY);
        rival->set_lev(theirs);
        test::deliver(reply);
        EXPECT_TRUE(battles().isBattle());
        EXPECT_EQ(battles().getPvType(), model::BattleType::PVP);
        const bool first = battles().isAllyAttackFirst();
        battles().reqBattleEnd();
        return first;
    };
    // Level 1 gives 40 agility and level 2 gives 55, so here the rival is quicker and in the next
    // line the player's side is.
    EXPECT_FALSE(allyFirst(1, 2));
    EXPECT_TRUE(allyFirst(2, 1));
    std::set<bool> drawn;
    // With equal agility both answers must turn up. The chance that 40 fair draws all fall the
    // same way is 2 in 2^40, about one in 550 billion.
    for (int k = 0; k < 40; ++k)
        drawn.insert(allyFirst(1, 1));
    EXPECT_EQ(drawn.size(), 2u);
}

// Outside battles against other players the speed button shows, and the VIP level sets how far it goes; a speed
// chosen while the speed-up is held takes effect when it is let go.
TEST_F(BattleManagerTest, TheSpeedStepsFollowTheVipLevelAndTheKind) {
    struct Case {
        int vip;
        int id;
        bool shown;
        std::vector<int> speeds;  // after each press
    };
    // The speed goes up by one with each press and falls back to 1 after the highest allowed: VIP
    // 3 in stage 1001 gives 2, 3, 1. In battles 1002 to 1004 the button is hidden and presses
    // leave the speed at 1, whatever the VIP level allows elsewhere.
    const Case cases[] = {
        {0, 1001, true, {1}},     {1, 1001, true, {2, 1}},  {3, 1001, true, {2, 3, 1}},
        {3, 1002, false, {1, 1}}, {3, 1003, false, {1, 1}}, {3, 1004, false, {1, 1}},
    };
    auto& role = model::CharacterManager::getInstance().getBaseData();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vip) + " in " + std::to_string(c.id));
        role._vip_lv = c.vip;
        enter(c.id);
        ASSERT_TRUE(battles().isBattle());
        EXPECT_EQ(battles().showAccelerate(), c.shown);
        std::vector<int> speeds;
        for (std::size_t k = 0; k < c.speeds.size(); ++k) {
            battles().reqAccelerate();
            speeds.push_back(battles().getCurrentSpeed());
            // The runner must be told of the speed at once, so its scale is compared after every
            // press.
            EXPECT_DOUBLE_EQ(runner.scale, battles().getCurrentSpeed());
        }
        EXPECT_EQ(speeds, c.speeds);
        // The speed lists all end at 1, so the next case starts from speed 1 whether or not ending
        // a battle resets it.
        battles().reqBattleEnd();
    }
    role._vip_lv = 3;
    enter();
    battles().pauseAccelerate();
    battles().reqAccelerate();
    EXPECT_EQ(battles().getCurrentSpeed(), 2);
    // While held, the manager already keeps the chosen speed 2, but the runner still plays at 1;
    // the two meet again on resuming.
    EXPECT_DOUBLE_EQ(runner.scale, 1);
    battles().resumeAcclerate();
    EXPECT_DOUBLE_EQ(runner.scale, 2);
}

// A campaign battle spends its stage's energy before the result leaves: all of it for a victory, the smaller
// cost for a defeat.
TEST_F(BattleManagerTest, ACampaignResultChargesTheStagesEnergyFirst) {
    tbl::ziv_dungeon_data stages;
    auto* stage = stages.add_base_data_rows();
    stage->set_id(1001);
    stage->set_diff(1);
    stage->set_physical_cost(6);
    stage->set_physical_cost_fail(1);
    writeTable("ziv_dungeon_data.dat", stages);
    model::DungeonManager::getInstance().parseDungeonData();
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    // Enough for both rounds: 20 less 6 leaves 14, and 14 less 1 leaves 13.
    assets.setPhysical(20);
    for (auto [outcome, cost] :
         {std::pair{model::BattleResultType::VICTORY, 6}, std::pair{model::BattleResultType::FAIL, 1}}) {
        SCOPED_TRACE(outcome);
        enter();
        // Read after the battle is entered, so that just the energy spent by the result request is
        // counted.
        const auto before = assets.getPhysical();
        battles().reqBattleResult(outcome);
        // No result reply has been delivered yet, so the energy must be charged on the client when
        // the result is requested.
        EXPECT_EQ(before - assets.getPhysical(), cost);
        // Leaves the battle without waiting for the result's reply, so that the defeat can be
        // played next.
        battles().reqBattleEnd();
    }
}

}  // namespace
}  // namespace test
