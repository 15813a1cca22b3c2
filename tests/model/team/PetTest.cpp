/*
 * Puts the sprite into a known state with a snapshot, then sends requests and delivers server
 * replies, and checks what the model holds, which events it raises in which order and which toasts
 * it shows. The fixture loads the pet tables on top of the team's, lends the proxy the team's
 * skill answers and binds the replies. Its listeners add a word per event to heard and keep the
 * latest payload in step, so a test that looks at the events of a later reply clears heard first.
 */
#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetLocalReader.h"
#include "model/pet/PetNetTask.h"
#include "model/team/TeamManager.h"
#include "protocol/common_2.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/team.pb.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::PetDataProxy;
using model::PetNetTask;

class PetTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        model::PetLocalReader::getInstance().loadInProxy();
        // The sprite's questions about the team skills go to the team, as the team's registration hands them over.
        auto& team = model::TeamManager::getInstance();
        PetDataProxy::getInstance().setTeamSkillSteps({
            .activateSkillName = {&team, &model::TeamManager::petActivateSkillName},
            .upgradeSkillIds = {&team, &model::TeamManager::petUpgradeSkillIds},
            .skillFcAddition = {&team, &model::TeamManager::petSkillFcAddition},
        });
        // Creating the task binds the replies. The activation test delivers before it sends any
        // request, so the binding cannot wait for one.
        PetNetTask::getInstance();
        auto& bus = framework::Notifier::getInstance();
        for (const auto* event : {&PetEvent::Update_Pet_Lev_Btn, &PetEvent::Update_Pet_Star_Btn,
                                  &PetEvent::Upgrade_Success, &PetEvent::Update_PetScene})
            bus.regist(*event, {owner, std::string(event->name), [this, event] { heard.emplace_back(event->name); }});
        bus.regist(PetEvent::Update_Pet_Lev, {owner, "lev", [this](const model::PetStepEvent& e) {
                                                  heard.emplace_back("lev");
                                                  step = e;
                                              }});
        bus.regist(PetEvent::Update_Pet_Star, {owner, "star", [this](const model::PetStepEvent& e) {
                                                   heard.emplace_back("star");
                                                   step = e;
                                               }});
    }

    static pb::team_sprite_info sprite(int active, int lev, int star, const std::string& name) {
        pb::team_sprite_info info;
        info.set_is_active(active);
        info.set_lev(lev);
        info.set_star(star);
        // Experience 30 and luck 40 are the same in each snapshot and come back later as the
        // progress values and as the oldValue of the first feeding and evolution.
        info.set_exp(30);
        info.set_lucky(40);
        info.set_sprite_name(name);
        return info;
    }

    std::vector<std::string> heard;
    model::PetStepEvent step;
};

TEST_F(PetTest, TheSnapshotSpriteIsRazUntilActivatedAndNamed) {
    auto& proxy = PetDataProxy::getInstance();
    // An inactive sprite does not take these values: level 7, luck 40 and the name Bolt give way
    // to 0, 0 and Raz.
    proxy.makeRefreshPet(sprite(0, 7, 2, "Bolt"));
    EXPECT_EQ(proxy.getCurPetVo().name, "Raz");
    EXPECT_EQ(proxy.getCurPetVo().lev, 0);
    EXPECT_EQ(proxy.getCurPetVo().curStarSche, 0);
    // Once active it takes the progress, but an empty name still falls back to Raz.
    proxy.makeRefreshPet(sprite(1, 3, 1, ""));
    EXPECT_EQ(proxy.getCurPetVo().name, "Raz");
    EXPECT_EQ(proxy.getCurPetVo().curLevSche, 30);
    proxy.makeRefreshPet(sprite(1, 3, 1, "Bolt"));
    EXPECT_EQ(proxy.getCurPetVo().name, "Bolt");
}

TEST_F(PetTest, TheBonusGrowsWithTheStarsGrowthAndNeedsBothRows) {
    auto& proxy = PetDataProxy::getInstance();
    // Level 2 gives 300 hit points, star 1 gives 100, and star 1 grows by 150 per cent.
    const auto bonus = proxy.getAttrAddition(1, 2);
    // Star comes first in the arguments, then level. The growth applies to the sum of both rows:
    // (300 + 100) * 1.5 = 600.
    EXPECT_DOUBLE_EQ(bonus.hp, 600);
    EXPECT_DOUBLE_EQ(bonus.act, (10 + 10) * 1.5);
    EXPECT_DOUBLE_EQ(bonus.def, (4 + 4) * 1.5);
    // Star 5 and level 9 have no row here; one missing row gives zero and not the other row's
    // share.
    for (auto [star, lev] : {std::pair{5, 1}, std::pair{1, 9}}) {
        const auto none = proxy.getAttrAddition(star, lev);
        EXPECT_EQ(none.hp + none.act + none.def, 0) << star << "/" << lev;
    }
    const auto before = proxy.getAttrAddition();
    EXPECT_DOUBLE_EQ(before.act, 10) << "level 0 and star 0 rows";
}

TEST_F(PetTest, TheSpritesLevelTellsWhichTeamSkillsCanBeLearned) {
    auto& proxy = PetDataProxy::getInstance();
    // Level 4 passes over 10001 although it is first in display order; 10000 is the first one
    // left, and the upgrade list holds the other two in that order.
    proxy.makeRefreshPet(sprite(1, 4, 1, ""));
    // 10001 needs level 5, 10000 level 1, Assist level 3; display order 10001, 10000, 11000.
    EXPECT_EQ(proxy.getCurActivateSkillName(), "Skill 10000");
    EXPECT_EQ(proxy.getCurUpgradeSkillId(), (std::vector<int>{10000, 11000}));
}

TEST_F(PetTest, AFeedingRefusedAtTheTeamLevelChangesNothing) {
    auto& proxy = PetDataProxy::getInstance();
    proxy.makeRefreshPet(sprite(1, 2, 1, ""));
    PetNetTask::getInstance().requestPetLevup(model::PetLevupType::Auto, 40030);
    const auto sentFeed = sentOf<pb::team_sprite_levup_req>();
    ASSERT_EQ(sentFeed.size(), 1u);
    EXPECT_EQ(sentFeed[0].auto_feed(), 1);
    EXPECT_EQ(sentFeed[0].item_id(), 40030);

    pb::team_sprite_levup_rsp capped;
    capped.set_ret(pb::msg_ret::err_lev_max);
    // The refused reply names level 3, but the sprite stays at 2. Only the button event is raised,
    // along with the toast.
    capped.set_lev(3);
    EXPECT_EQ(test::deliver(capped), 1u);
    EXPECT_EQ(toasts, std::vector<std::string>{"Raz's Level can't be over Team Level"});
    EXPECT_EQ(heard, std::vector<std::string>{"pet_update_lev_btn"});
    EXPECT_EQ(proxy.getCurPetVo().lev, 2);

    pb::team_sprite_levup_rsp fed;
    fed.set_ret(pb::msg_ret::success);
    fed.set_lev(3);
    fed.set_exp(5);
    fed.set_auto_feed(1);
    EXPECT_EQ(test::deliver(fed), 1u);
    EXPECT_EQ(proxy.getCurPetVo().lev, 3);
    EXPECT_EQ(step.type, 1);
    // The old value is taken before the reply's exp of 5 replaces the 30 of the snapshot.
    EXPECT_EQ(step.param.oldValue, 30);
    EXPECT_EQ(step.param.oldLimit, 2);
    EXPECT_EQ(step.param.type, model::PetCfg::Levup);
}

TEST_F(PetTest, EvolutionRepliesCarryTheirCritAndAConfirmTakesTheStarFirst) {
    auto& proxy = PetDataProxy::getInstance();
    proxy.makeRefreshPet(sprite(1, 2, 1, ""));
    PetNetTask::getInstance().requestPetUpgrade(model::PetUpgradeType::Normal, 40031);
    ASSERT_EQ(sentOf<pb::team_sprite_upgrade_req>().size(), 1u);
    EXPECT_EQ(sentOf<pb::team_sprite_upgrade_req>()[0].upgrade_type(), 0);

    pb::team_sprite_upgrade_rsp step2;
    step2.set_ret(pb::msg_ret::success);
    // The crit reaches the event as 2, while luck goes from 40 to 80 and the star stays at 1.
    step2.set_is_crit(2);
    step2.set_star(1);
    step2.set_lucky(80);
    EXPECT_EQ(test::deliver(step2), 1u);
    EXPECT_EQ(step.param.cirType, 2);
    EXPECT_EQ(step.param.oldValue, 40);
    EXPECT_EQ(proxy.getCurPetVo().curStarSche, 80);

    heard.clear();
    pb::team_sprite_upgrade_rsp confirm;
    confirm.set_ret(pb::msg_ret::success);
    confirm.set_auto_upgrade(model::PetUpgradeType::Confirm);
    confirm.set_star(2);
    EXPECT_EQ(test::deliver(confirm), 1u);
    // The success event comes before the star event, and the scene's update closes the sequence.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"pet_update_star_btn", "pet_Upgrade_Success", "star", "pet_Update_PetScene"}));
    EXPECT_EQ(proxy.getCurPetVo().star, 2);
}

TEST_F(PetTest, ActivationAndRenameTakeWhatTheServerSays) {
    auto& proxy = PetDataProxy::getInstance();
    proxy.makeRefreshPet(sprite(0, 0, 0, ""));
    pb::team_sprite_active_rsp refused;
    refused.set_ret(pb::msg_ret::err_cfg_illegal);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(proxy.isCurPetActivate(), 0);
    pb::team_sprite_active_rsp active;
    active.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(active), 1u);
    // The reply sets only ret, yet an activated sprite starts at level 1 and star 1, not at the
    // snapshot's 0.
    EXPECT_EQ(proxy.isCurPetActivate(), 1);
    EXPECT_EQ(proxy.getCurPetVo().lev, 1);
    EXPECT_EQ(proxy.getCurPetVo().star, 1);

    PetNetTask::getInstance().requestPetEditName("Bolt!");
    pb::team_sprite_rename_rsp renamed;
    renamed.set_ret(pb::msg_ret::success);
    renamed.set_sprite_name("Bolt");
    EXPECT_EQ(test::deliver(renamed), 1u);
    EXPECT_EQ(proxy.getCurPetVo().name, "Bolt") << "the name in force, not the one sent";
    // Only the refused activation left a toast; the successful activation and the rename added
    // none.
    EXPECT_EQ(toasts, std::vector<std::string>{framework::Helper::getErrStr(pb::msg_ret::err_cfg_illegal)});
}

}  // namespace
}  // namespace test
