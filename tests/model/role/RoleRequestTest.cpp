/*
 * Checks what purchase, energy, naming and head-change messages do to the player's record. A
 * fixture sets known balances and listens for the purchase animation and scene events. Tests build
 * a protobuf reply, push it through test::deliver, and read the outcome from the CharacterManager
 * and CharacterDataProxy singletons, the captured events, the toasts or the log. Requests are
 * checked the other way round: the net task is called and the sent messages are read back with
 * sentOf. The expected numbers count from the balances given in SetUp, so a change there moves
 * them.
 */
#include <gtest/gtest.h>

#include "RoleFixture.h"
#include "framework/LogCapture.h"
#include "framework/Notifier.h"
#include "model/core/GuideProgress.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"
#include "protocol/error_code.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/role.pb.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::CharacterDataProxy;
using model::CharacterManager;
using model::CharacterNetTask;

class RoleRequestTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        // The role comes first, then both balances are written straight into the asset record.
        // Later sums start from here: 500 diamonds, 1000 gold, and the 60 energy that a purchase
        // of 120 raises to 180.
        role(1, 0, 60);
        auto& assets = CharacterManager::getInstance().getAssetData();
        assets._diamond = 500;
        assets._gold = 1000;
        auto& bus = framework::Notifier::getInstance();
        bus.regist(BuyAssetEvent::CB_SHOW_ANIM,
                   {owner, "anim", [this](const model::BuyCoinAnim& a) { anims.push_back(a); }});
        bus.regist(BuyAssetEvent::CB_UPDATE_SCENE, {owner, "scene", [this] { ++sceneUpdates; }});
        // Where the naming panel shows comes from the guide, as the guide's registration hands it over.
        model::GuideProgress::getInstance().setSteps(model::guide::progressSteps(owner));
    }
    // One purchase record: spend leaves the diamonds, newcoin reaches the gold, and coin is the
    // plain amount newcoin is measured against. With coin at 1000, a newcoin of 2000 counts as
    // critical and 1500 does not.
    static pb::coin_reward_lists portion(int spend, int coin, int newcoin) {
        pb::coin_reward_lists record;
        record.set_spend(spend);
        record.set_coin(coin);
        record.set_newcoin(newcoin);
        return record;
    }
    CharacterNetTask& task = CharacterNetTask::getInstance();
    std::vector<model::BuyCoinAnim> anims;
    int sceneUpdates = 0;
};

// The first record in each reply is a decoy: applying it would cost 99 diamonds and add 777 gold.
// From 500 and 1000, the first pass ends at 490 diamonds and 3000 gold, the second at 480 and
// 4500.
TEST_F(RoleRequestTest, AGoldPurchaseAppliesItsLastRecordAndLogsThemAll) {
    struct Case {
        int newcoin;
        bool critical;
    };
    for (const Case c : {Case{2000, true}, Case{1500, false}}) {
        auto& assets = CharacterManager::getInstance().getAssetData();
        // Read anew on each pass, because the singleton still holds what the previous pass bought.
        const auto gold = assets.getGold();
        const auto diamonds = assets.getDiamond();
        pb::coin_add_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        *reply.add_lists() = portion(99, 1000, 777);
        *reply.add_lists() = portion(10, 1000, c.newcoin);
        EXPECT_EQ(test::deliver(reply), 1u);
        EXPECT_EQ(assets.getGold(), gold + c.newcoin);
        EXPECT_EQ(assets.getDiamond(), diamonds - 10);
        // back() on an empty vector is undefined, so a missing animation has to stop the test
        // here.
        ASSERT_FALSE(anims.empty());
        EXPECT_EQ(anims.back().num, c.newcoin);
        EXPECT_EQ(anims.back().isBoom, c.critical);
    }
    auto& proxy = CharacterDataProxy::getInstance();
    // The log counts records and hadBuyNum counts replies: two replies with two records each give
    // 4 here and 2 below.
    EXPECT_EQ(proxy.getBuyCoinItemVoList().size(), 4u);
    EXPECT_EQ(proxy.getBuyCoinSceneVo().hadBuyNum, 2);
    EXPECT_EQ(proxy.getBuyCoinSceneVo().diamon, 40) << "the price of purchase number 2";
    EXPECT_EQ(sceneUpdates, 2);
}

// With no last record to take, a successful reply leaves the gold alone, counts no purchase and
// raises no animation. The batch reply differs: an empty one still raises an animation.
TEST_F(RoleRequestTest, AGoldPurchaseWithoutARecordAppliesOnlyItsAttachedChanges) {
    pb::coin_add_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(CharacterManager::getInstance().getAssetData().getGold(), 1000);
    EXPECT_EQ(CharacterDataProxy::getInstance().getBuyCoinSceneVo().hadBuyNum, 0);
    EXPECT_TRUE(anims.empty());
}

// A batch sums its records: 10 + 20 diamonds leave 470, and 1000 + 2000 gold on top of 1000 make
// 4000. The critical flag is judged per record, since the second doubles its coin while the total,
// 3000 for 2000, has the same ratio as the 1500 for 1000 that is not critical.
TEST_F(RoleRequestTest, ABatchIsCriticalWhenOnePurchaseIsAndAnEmptyOneChangesNothing) {
    pb::coin_add_base_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    *reply.add_lists() = portion(10, 1000, 1000);
    *reply.add_lists() = portion(20, 1000, 2000);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(CharacterManager::getInstance().getAssetData().getGold(), 4000);
    EXPECT_EQ(CharacterManager::getInstance().getAssetData().getDiamond(), 470);
    ASSERT_EQ(anims.size(), 1u);
    EXPECT_EQ(anims[0].num, 3000);
    EXPECT_TRUE(anims[0].isBoom);

    pb::coin_add_base_rsp empty;
    empty.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(empty), 1u);
    ASSERT_EQ(anims.size(), 2u);
    EXPECT_EQ(anims[1].num, 0);
    EXPECT_FALSE(anims[1].isBoom);
    EXPECT_EQ(CharacterManager::getInstance().getAssetData().getGold(), 4000);
}

// The refused reply carries a complete record on purpose: if ret were not checked before the
// records, the gold would rise to 2000.
TEST_F(RoleRequestTest, ARefusedPurchaseToastsItsTextAndChangesNothing) {
    pb::coin_add_rsp reply;
    reply.set_ret(pb::msg_ret::err_not_enough_gold);
    *reply.add_lists() = portion(10, 1000, 1000);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(toasts, std::vector<std::string>{"Insufficient diamonds"});
    EXPECT_EQ(CharacterManager::getInstance().getAssetData().getGold(), 1000);
}

// The bought energy is added without being cut at the maximum, 60 + 120 = 180, and the reply's
// now_time becomes the lastTime that recovery is counted from.
TEST_F(RoleRequestTest, AnEnergyPurchaseMayPassTheMaximumAndRestartsTheClockFromItsTime) {
    pb::physical_add_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_physical(120);
    reply.set_spend(50);
    reply.set_now_time(static_cast<std::int32_t>(now() + 5));
    EXPECT_EQ(test::deliver(reply), 1u);
    const auto& assets = CharacterManager::getInstance().getAssetData();
    EXPECT_EQ(assets.getPhysical(), 180);
    EXPECT_EQ(assets.getDiamond(), 450);
    const auto& status = CharacterDataProxy::getInstance().getCheckPhysicalSceneVo();
    EXPECT_EQ(status.buyCout, 1);
    EXPECT_EQ(status.lastTime, now() + 5);
    // lastTime lies 5 seconds ahead of the test clock, so the elapsed time is negative and must
    // neither add nor take energy.
    CharacterDataProxy::refreshPhysicalTimer();
    EXPECT_EQ(assets.getPhysical(), 180) << "a last step ahead of the clock adds nothing";
}

// All three calls send the same message type, so the clock moves on between them to pass the
// sender's guard against quick repeats.
TEST_F(RoleRequestTest, TheRequestsCarryWhatTheirKindSends) {
    task.requestCreateGender(model::CharacterCfg::Female);
    clock.advance(200);
    task.requestCreateName("Mira");
    clock.advance(200);
    task.sendChangeHeadReq(12);
    const auto sentChanges = sentOf<pb::role_change_sexname_req>();
    ASSERT_EQ(sentChanges.size(), 3u);
    EXPECT_EQ(sentChanges[0].type(), 2);
    EXPECT_EQ(sentChanges[0].sex(), 0);
    // Presence is checked apart from the value, because an unset protobuf field reads as its
    // default: the gender request does send a name, though an empty one, while the head request
    // leaves sex out.
    EXPECT_TRUE(sentChanges[0].has_name());
    EXPECT_EQ(sentChanges[0].name(), "");
    EXPECT_EQ(sentChanges[1].sex(), 1);
    EXPECT_EQ(sentChanges[1].name(), "Mira");
    EXPECT_EQ(sentChanges[2].type(), 3);
    EXPECT_EQ(sentChanges[2].face_id(), 12);
    EXPECT_FALSE(sentChanges[2].has_sex());
}

// One refusal is delivered under three values of showCreateNameArea. The two scenes together give
// one toast and one alert, while the panel event is raised every time, even when no text is shown.
TEST_F(RoleRequestTest, ARefusedChangeReportsWhereTheNamingInputIs) {
    std::vector<std::string> alerts;
    int reopened = 0;
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CharacterEvent::SHOW_ERR_ALERT, {owner, "alert", [&](const std::string& t) { alerts.push_back(t); }});
    bus.regist(CharacterEvent::CB_UPDATE_CREATE_NAME_PANEL, {owner, "panel", [&] { ++reopened; }});
    pb::role_change_sexname_rsp refused;
    refused.set_ret(pb::msg_ret::err_change_namesex_size);
    auto& guide = model::GuideDataProxy::getInstance();
    EXPECT_EQ(test::deliver(refused), 1u);  // no naming panel yet: nothing shown
    guide.showCreateNameArea = model::GuideCreateNameArea::MainScene;
    EXPECT_EQ(test::deliver(refused), 1u);
    guide.showCreateNameArea = model::GuideCreateNameArea::BattleScene;
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(reopened, 3);
}

// The record is read only after both replies, so the gender from the first must survive the
// second, which carries just a name.
TEST_F(RoleRequestTest, TheGenderAndNameRepliesChangeTheRecord) {
    pb::role_change_sexname_rsp gender;
    gender.set_ret(pb::msg_ret::success);
    gender.set_type(model::CharacterCfg::Gender);
    gender.set_sex(model::CharacterCfg::Female);
    EXPECT_EQ(test::deliver(gender), 1u);
    pb::role_change_sexname_rsp name;
    name.set_ret(pb::msg_ret::success);
    name.set_type(model::CharacterCfg::Name);
    name.set_name("Mira");
    EXPECT_EQ(test::deliver(name), 1u);
    const auto& base = CharacterManager::getInstance().getBaseData();
    EXPECT_EQ(base.getSex(), model::CharacterCfg::Female);
    EXPECT_EQ(base.getName(), "Mira");
    EXPECT_EQ(base.getHasCreateName(), 1);
}

// The energy times request has no caller; its reply is only logged.
TEST_F(RoleRequestTest, TheEnergyTimesRequestGoesOutAndItsReplyIsLogged) {
    task.requestPhysicalStatus();
    EXPECT_EQ(sentOf<pb::physical_time_req>().size(), 1u);
    pb::physical_time_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_time(1893456100);
    reply.set_last_time(1893456000);
    // Created right before the delivery, so that it is listening when the reply is logged.
    LogCapture log;
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_NE(log.text().find("physical time 1893456100, last time 1893456000"), std::string::npos) << log.text();
}

}  // namespace
}  // namespace test
