// The shared tables that the features fill from their registrations: the texts of the result codes and the
// message layer's tags, the battle kinds and the developer console's local commands; and the hooks that a feature
// fills for a lower one: the sign-in's part of the reward centre's red dot, an outfit's hero and slot for the bag,
// the item table's rows that the chest draws and the resource dungeons keep, and the guide's progress.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "RegisteredFeatures.h"
#include "base/Owner.h"
#include "battle/flow/BattleKinds.h"
#include "framework/ConsoleCommands.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuideProgress.h"
#include "model/guide/GuideDataProxy.h"
#include "model/item/ItemManager.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/rescontend/ResContendManager.h"
#include "model/reward/RewardDataProxy.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"
#include "model/sign/SignDataProxy.h"
#include "protocol/error_code.pb.h"

namespace {

class FeatureTables : public test::RegisteredFeatures {};

TEST_F(FeatureTables, EveryResultCodeButSuccessHasAText) {
    const auto* codes = pb::msg_ret::code_descriptor();
    for (int i = 0; i < codes->value_count(); ++i) {
        const int code = codes->value(i)->number();
        if (code == pb::msg_ret::success) continue;
        EXPECT_TRUE(framework::Helper::errMsgDict().contains(code)) << codes->value(i)->name();
    }
}

TEST_F(FeatureTables, EachTagOfTheMessageLayerIsItsDesignedUsers) {
    const std::map<int, std::string> designed = {
        {1005, "Alert"},
        {1006, "Loading"},
        {1009, "ScrollBroad"},
        {1105, "ItemInfoPanel"},
        {1777, "CheckPhysicalScene"},
        {2505, "HeroAdvInfoTips"},
        {3509, "GuildPopChatView"},
        {3775, "FashionAdditionPanel"},
    };
    auto& layers = framework::GameLayerMgr::getInstance();
    EXPECT_EQ(layers.msgTags(), designed);
    EXPECT_THROW(layers.claimMsgTag(1105, "another tooltip"), std::logic_error);
    layers.claimMsgTag(1105, "ItemInfoPanel");  // its own user may claim it again
}

TEST_F(FeatureTables, TheConsoleOffersATextToTheBattleTestsThenTheGuideThenTheResourceDungeons) {
    using P = framework::ConsolePlace;
    const std::vector<std::pair<P, std::string>> designed = {
        {P::battleTest, "战斗测试"}, {P::guideTest, "新手引导"}, {P::resContendTest, "资源争夺"}};
    EXPECT_EQ(framework::ConsoleCommands::getInstance().order(), designed);
}

TEST_F(FeatureTables, TheBattleKindsAgainstOthersAreDeclaredByTheirFeatures) {
    namespace BT = model::BattleType;
    auto& kinds = battle::BattleKinds::getInstance();
    // The sky war's is its own registration's, which the game's boot leaves out.
    EXPECT_EQ(kinds.declared(),
              (std::vector<int>{BT::ARENA, BT::GLORY_ROAD, BT::GUILD_BOSS, BT::RES_DUNGEON, BT::GUILD_FIGHT}));
    for (const int sprite : {BT::ARENA, BT::GLORY_ROAD})
        EXPECT_TRUE(kinds.find(sprite)->rivalSprite) << sprite;
    EXPECT_FALSE(kinds.find(BT::GUILD_FIGHT)->rivalSprite);
    EXPECT_THROW(kinds.add(BT::ARENA, battle::BattleKinds::opponent(true)), std::logic_error);
}

TEST_F(FeatureTables, TheRewardCentresDotShowsWhileASignInClaimWaits) {
    base::Owner listener;
    std::vector<std::string> dots;
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::MAIN_SHOW_NEWS_TIP, {listener, "show", [&](const std::string& k) { dots.push_back("+" + k); }});
    bus.regist(CmdName::MAIN_HIDE_NEWS_TIP, {listener, "hide", [&](const std::string& k) { dots.push_back("-" + k); }});
    auto& sign = model::SignDataProxy::getInstance();
    // No other reward waits: the sign-in's claim alone decides the dot.
    sign.hasNewTips = 0;
    model::RewardDataProxy::getInstance().isShowNewsTips();
    sign.hasNewTips = 1;
    model::RewardDataProxy::getInstance().isShowNewsTips();
    const std::string reward(model::NewTipsEnum::reward);
    EXPECT_EQ(dots, (std::vector<std::string>{"+" + reward, "-" + reward}));
}

TEST_F(FeatureTables, TheBagFindsAnOutfitsHeroAndSlotThroughTheHeroes) {
    auto& steps = model::ItemManager::getInstance().heroSteps();
    const auto slot = steps.fashionSlotOf(60016);  // the Moonlit Garb of the hero table's outfit rows
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->heroId, 10000);
    EXPECT_EQ(slot->pos, 100);
    EXPECT_FALSE(steps.fashionSlotOf(10001));  // a weapon, which no outfit row names
}

TEST_F(FeatureTables, TheItemTableHandsItsHeroItemsAndGuardGoodsToTheirFeatures) {
    (void)model::ItemManager::getInstance().getItemModelByBaseId(45001);  // reads the item table
    const auto* hero = model::LotteryDataProxy::getInstance().getLotteryHeroItemVoById(45004);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroId, 10004);
    EXPECT_EQ(hero->heroStars, 2);
    const auto* goods = model::ResContendManager::getInstance().getGuardGoodsByGuardId(20001, 1);
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->baseId, 48002);
}

TEST_F(FeatureTables, TheFeaturesBelowTheGuideReadItsProgress) {
    auto& guide = model::GuideDataProxy::getInstance();
    const auto& progress = model::GuideProgress::getInstance();
    EXPECT_FALSE(progress.isStep({10406}));
    EXPECT_EQ(progress.createNameArea(), model::GuideCreateNameArea::None);
    guide.nowMainTutroialEventId = 10406;
    guide.showCreateNameArea = model::GuideCreateNameArea::BattleScene;
    EXPECT_TRUE(progress.isStep({10406}));
    EXPECT_FALSE(progress.isStep({10407}));
    EXPECT_EQ(progress.createNameArea(), model::GuideCreateNameArea::BattleScene);
}

}  // namespace
