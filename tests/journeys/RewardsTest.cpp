// The reward centre as a player meets it, by taps against the stand-in server: the HUD's activity button opens the
// centre only through its entrance reply (a refused entrance opens nothing and says nothing); the registration
// gift is claimed and its tab goes; the login days, team levels and fund are claimed where they are open and
// refused where they are not; the card flip turns a day's cards and, on the third login day, pays its gold; gift
// codes are redeemed and refused.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroManager.h"
#include "model/login/SdkChannelMgr.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardTypeCfg.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "screens/guide/GuideHeroAnimScene.h"
#include "screens/reward/RewardFirstRechargeView.h"
#include "screens/reward/RewardItems.h"
#include "screens/reward/RewardLottery.h"
#include "screens/reward/RewardMenuItem.h"
#include "screens/reward/RewardPanels.h"
#include "screens/reward/RewardRenderMgr.h"
#include "screens/reward/RewardScene.h"
#include "screens/reward/RewardViews.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Developer.h"
#include "support/PayPage.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/ItemIcon.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace {

namespace Kind = model::RewardTypeCfg;

bool rewardsOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

model::RewardDataProxy& rewards() {
    return model::RewardDataProxy::getInstance();
}

screens::RewardRenderMgr& switcher() {
    return screens::RewardRenderMgr::getInstance();
}

template <class Row>
std::shared_ptr<Row> rowOf(int kind, int key) {
    return std::dynamic_pointer_cast<Row>(switcher().cell(kind, key));
}

bool menuHas(int kind) {
    auto scene = screens::RewardScene::getInstance();
    if (!scene) return false;
    for (const auto& item : scene->menu()->items())
        if (auto cell = std::dynamic_pointer_cast<screens::RewardMenuItem>(item); cell && cell->key == kind)
            return true;
    return false;
}

// Opens the centre from the HUD and waits for it.
bool openCentre(test::Player& player) {
    if (!player.tap("activity_btn")) return false;
    return player.waitFor([] { return rewardsOpen(CmdName::Reward_Scene.name); }, "the reward centre", 3);
}

bool showTab(test::Player& player, int kind) {
    const std::string name = "reward_tab_" + std::to_string(kind);
    // The menu scrolls: a tab below its fold is brought up first, one flick at a time.
    for (int flick = 0; flick < 4; ++flick) {
        auto tab = player.find(name);
        if (!tab) return false;
        if (player.touchPoint(*tab)) break;
        auto list = screens::RewardScene::getInstance()->menu();
        const bool below = tab->convertToWorldSpace({0, 0}).y < list->convertToWorldSpace({0, 0}).y + 60;
        const auto middle = list->convertToWorldSpace({list->contentSize().width / 2, list->contentSize().height / 2});
        player.drag(middle, {middle.x, middle.y + (below ? 220.0F : -220.0F)}, 0.3);
        player.advance(1);
    }
    if (!player.tap(name)) return false;
    player.advance(0.3);
    return switcher().lastShown() == kind;
}

bool owns(int heroId) {
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(heroId);
    return hero && hero->isOwned();
}

// Lets a toast go before the next one is read.
void letToastGo(test::Player& player) {
    player.advance(2.5);
}

}  // namespace

TEST(Journey, Rewards) {
    test::Player player({.role = "patron"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    EXPECT_EQ(rewards().getTotalLoginDay(), 1);
    ASSERT_TRUE(player.isShown("activity_btn"));

    // The centre opens only by its entrance reply: a refused one opens nothing and shows nothing.
    player.server().controls().refuseNext(pb::msg_ret::err_cfg_illegal);
    ASSERT_TRUE(player.tap("activity_btn"));
    player.advance(1);
    EXPECT_FALSE(rewardsOpen(CmdName::Reward_Scene.name));
    EXPECT_FALSE(player.shows("Invalid game data"));
    ASSERT_TRUE(openCentre(player));
    player.advance(1);

    // The registration gift, first in the menu: claimed once, and its tab goes.
    EXPECT_EQ(switcher().lastShown(), Kind::Regist);
    EXPECT_TRUE(player.shows("Registration and Login Reward"));
    EXPECT_TRUE(menuHas(Kind::Regist));
    player.advance(1.2);
    player.screenshot("Reward_Scene");
    auto regist = screens::RewardScene::getInstance()->panel()->find<engine::ui::Button>("btn_ok");
    ASSERT_TRUE(regist);
    // Its hero card brings the hero herself, who was not in the roster.
    constexpr int kGiftHero = 10002;
    auto& heroes = model::HeroManager::getInstance();
    ASSERT_FALSE(heroes.getHeroInfoByBaseId(kGiftHero) && heroes.getHeroInfoByBaseId(kGiftHero)->isOwned());
    ASSERT_TRUE(player.tap(regist));
    EXPECT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_TRUE(rewards().hasGetRegistReward());
    ASSERT_TRUE(heroes.getHeroInfoByBaseId(kGiftHero));
    EXPECT_TRUE(heroes.getHeroInfoByBaseId(kGiftHero)->isOwned());
    player.advance(0.5);
    EXPECT_FALSE(menuHas(Kind::Regist));
    EXPECT_EQ(switcher().lastShown(), Kind::Login);
    letToastGo(player);

    // The login days: day 1 is claimed, day 2 refused on the client, its rows filled one by one.
    player.advance(2);
    auto day1 = rowOf<screens::RewardLoginItem>(Kind::Login, 1);
    auto day2 = rowOf<screens::RewardLoginItem>(Kind::Login, 2);
    ASSERT_TRUE(day1 && day2);
    EXPECT_TRUE(day1->hasBtnEffect());
    EXPECT_FALSE(day2->hasBtnEffect());
    player.screenshot("Reward_Scene_login");
    ASSERT_TRUE(player.tap(day2->btnOk));
    EXPECT_TRUE(player.waitFor("Accumulative Login has not reached 2 Days", 2));
    player.advance(0.5);
    player.screenshot("Reward_Scene_login_refused");
    letToastGo(player);
    ASSERT_TRUE(player.tap(day1->btnOk));
    EXPECT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_EQ(rewards().getLoginRewardVoById(1)->isGet, 1);
    EXPECT_TRUE(day1->imgHasGet->isVisible());
    EXPECT_FALSE(day1->btnOk->isVisible());
    letToastGo(player);

    // Team levels: the player's level 12 opens levels 5 and 10.
    ASSERT_TRUE(showTab(player, Kind::Levup));
    player.advance(1.5);
    auto lev5 = rowOf<screens::RewardLevupItem>(Kind::Levup, 5);
    auto lev15 = rowOf<screens::RewardLevupItem>(Kind::Levup, 15);
    ASSERT_TRUE(lev5 && lev15);
    ASSERT_TRUE(player.tap(lev15->btnOk));
    EXPECT_TRUE(player.waitFor("Team Level is not yet 15", 2));
    letToastGo(player);
    const auto goldBefore = model::CharacterManager::getInstance().getAssetData().getGold();
    ASSERT_TRUE(player.tap(lev5->btnOk));
    EXPECT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), goldBefore + 3000);
    player.screenshot("Reward_Scene_levup");
    letToastGo(player);

    // The level bands and arena ranks are shown only, without a button.
    ASSERT_TRUE(showTab(player, Kind::Arena));
    player.advance(1.5);
    auto first = rowOf<screens::RewardArenaItem>(Kind::Arena, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->labTitle->text(), "Arena Rank 1");
    EXPECT_EQ(rowOf<screens::RewardArenaItem>(Kind::Arena, 2)->labTitle->text(), "Arena Rank 2 to 3");
    EXPECT_FALSE(first->btnOk);
    player.screenshot("Reward_Scene_arena");
    ASSERT_TRUE(showTab(player, Kind::Quickup));
    player.advance(1.5);
    auto band = rowOf<screens::RewardQuickupItem>(Kind::Quickup, 1);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->labTitle->text(), "Team Level reached 40 to 60");
    EXPECT_FALSE(band->btnOk);
    EXPECT_TRUE(player.shows("Reward:"));
    player.screenshot("Reward_Scene_quickup");

    // The partner's advert, while its dates hold: its button asks the channel for a session, whose reply hands
    // the advert its query.
    ASSERT_TRUE(showTab(player, Kind::Advert));
    player.advance(1.5);
    player.screenshot("Reward_Scene_advert");
    std::vector<std::string> queries;
    base::Owner advertWatch;
    framework::Notifier::getInstance().regist(
        CmdName::ShowAdvView, framework::Notifier::Stays<std::string>{
                                  advertWatch, "query", [&](const std::string& query) { queries.push_back(query); }});
    ASSERT_TRUE(player.tap(switcher().view(Kind::Advert)->find<engine::ui::Button>("btn_ok")));
    ASSERT_TRUE(player.waitFor([&] { return !queries.empty(); }, "the advert's query", 3));
    EXPECT_EQ(queries.size(), 1U);
    EXPECT_NE(queries.front().find("&level=12&"), std::string::npos) << queries.front();
    EXPECT_NE(queries.front().find("&ck="), std::string::npos);

    // The growth fund: a claim before buying is the server's to refuse; bought, level 10 pays.
    ASSERT_TRUE(showTab(player, Kind::Invesment));
    player.advance(1.5);
    auto fund10 = rowOf<screens::RewardInvesItem>(Kind::Invesment, 10);
    ASSERT_TRUE(fund10);
    EXPECT_FALSE(fund10->hasBtnEffect());
    player.screenshot("Reward_Scene_fund");
    ASSERT_TRUE(player.tap(fund10->btnOk));
    EXPECT_TRUE(player.waitFor("Buy the growth fund to claim its rewards", 2));
    EXPECT_EQ(rewards().getFundItemVoById(10)->isGet, 0);
    player.advance(0.5);
    player.screenshot("Reward_Scene_fund_refused");
    letToastGo(player);
    auto fundView = std::dynamic_pointer_cast<screens::RewardInvestView>(switcher().view(Kind::Invesment));
    ASSERT_TRUE(fundView);
    EXPECT_TRUE(fundView->hasBuyGlow());
    const auto diamondsBefore = model::CharacterManager::getInstance().getAssetData().getDiamond();
    ASSERT_TRUE(player.tap(fundView->find<engine::ui::Button>("btn_ok")));
    EXPECT_TRUE(player.waitFor("Purchased", 2));
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getDiamond(), diamondsBefore - 500);
    EXPECT_FALSE(fundView->hasBuyGlow());
    EXPECT_TRUE(fund10->hasBtnEffect());
    letToastGo(player);
    ASSERT_TRUE(player.tap(fund10->btnOk));
    EXPECT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_EQ(rewards().getFundItemVoById(10)->isGet, 1);
    letToastGo(player);

    // Gift codes: a good one once, an empty and a bad one refused.
    ASSERT_TRUE(showTab(player, Kind::Code));
    auto codeView = std::dynamic_pointer_cast<screens::RewardCodeView>(switcher().view(Kind::Code));
    ASSERT_TRUE(codeView);
    auto redeem = codeView->find<engine::ui::Button>("btn_ok");
    player.screenshot("Reward_Scene_code");
    ASSERT_TRUE(player.tap(redeem));
    EXPECT_TRUE(player.waitFor("This gift code is not valid", 2));
    EXPECT_FALSE(rewardsOpen(CmdName::Reward_MuilItemPanel.name));
    letToastGo(player);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(codeView->input())));
    ASSERT_TRUE(player.type("NOT-A-CODE"));
    player.finishTyping();
    ASSERT_TRUE(player.tap(redeem));
    EXPECT_TRUE(player.waitFor("This gift code is not valid", 2));
    player.advance(0.5);
    player.screenshot("Reward_Scene_code_refused");
    letToastGo(player);
    codeView->input()->setText("");
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(codeView->input())));
    ASSERT_TRUE(player.type("TALSUN-WELCOME"));
    player.finishTyping();
    ASSERT_TRUE(player.tap(redeem));
    ASSERT_TRUE(player.waitFor([] { return rewardsOpen(CmdName::Reward_MuilItemPanel.name); }, "the gift", 3));
    player.advance(1);
    EXPECT_TRUE(player.shows("Welcome Gift"));
    auto gift = std::dynamic_pointer_cast<screens::RewardMultItemPanel>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Reward_MuilItemPanel.name));
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->icons().size(), 3U);
    player.screenshot("Reward_MuilItemPanel");
    ASSERT_TRUE(player.tap(gift->layout()->find<engine::ui::Button>("btn_ok")));
    player.advance(1);
    EXPECT_FALSE(rewardsOpen(CmdName::Reward_MuilItemPanel.name));
    ASSERT_TRUE(player.tap(redeem));
    EXPECT_TRUE(player.waitFor("You've already redeemed this gift code", 2));
    letToastGo(player);

    // The card flip on day 1: the hundred-thousands turns, the rest wait for their days.
    ASSERT_TRUE(showTab(player, Kind::Lottery));
    player.advance(1.2);
    auto view = std::dynamic_pointer_cast<screens::RewardLotteryView>(switcher().view(Kind::Lottery));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->resultText(), " ? ? ? ? ? ?");
    auto card6 = rowOf<screens::RewardLotteryItem>(Kind::Lottery, 6);
    auto card1 = rowOf<screens::RewardLotteryItem>(Kind::Lottery, 1);
    ASSERT_TRUE(card6 && card1);
    EXPECT_TRUE(card6->hasHint());
    EXPECT_FALSE(card1->hasHint());
    player.screenshot("Reward_Scene_cards_empty");
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(card1->imgBg)));
    EXPECT_TRUE(player.waitFor("Login 3 Days to Flip a Card", 2));
    letToastGo(player);
    ASSERT_TRUE(player.tap(view->find<engine::ui::Button>("btn_ok")));
    EXPECT_TRUE(player.waitFor("Login to flip cards and claim equal Gold after 3d.", 2));
    letToastGo(player);
    // A refused turn says why and leaves the card face down.
    player.server().controls().refuseNext(pb::msg_ret::err_not_enough_num);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(card6->imgBg)));
    player.advance(1);
    EXPECT_FALSE(card6->isTurning());
    EXPECT_FALSE(card6->showsFace());
    EXPECT_EQ(rewards().getLotteryRewardVoById(6)->isGet, 0);
    EXPECT_TRUE(card6->hasHint());
    player.screenshot("Reward_Scene_cards_refused");
    letToastGo(player);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(card6->imgBg)));
    ASSERT_TRUE(player.waitFor([&] { return card6->isTurning(); }, "the card turning", 2));
    // The turn's light opens from a point to the card's full size in its first quarter second: the picture is
    // taken there, while the card still turns.
    player.advance(0.25);
    ASSERT_TRUE(card6->isTurning());
    player.screenshotInMotion("Reward_Scene_cards");
    ASSERT_TRUE(player.waitFor([&] { return card6->showsFace(); }, "the card's digit", 3));
    EXPECT_NE(view->resultText().substr(0, 2), " ?");
    EXPECT_EQ(rewards().getLotteryRewardVoById(6)->isGet, 1);

    // Two more login days: every card turns, and the gold is paid.
    framework::WindowCtrl::getInstance().close(CmdName::Reward_Scene);
    player.advance(0.5);
    ASSERT_TRUE(test::developerCommand(player, "clock +1d"));
    player.advance(1);
    ASSERT_TRUE(test::developerCommand(player, "clock +1d"));
    player.advance(1);
    ASSERT_TRUE(openCentre(player));
    EXPECT_EQ(rewards().getTotalLoginDay(), 3);
    ASSERT_TRUE(showTab(player, Kind::Lottery));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(
        std::static_pointer_cast<engine::ui::Widget>(rowOf<screens::RewardLotteryItem>(Kind::Lottery, 4)->imgBg)));
    player.advance(1.5);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(card1->imgBg)));
    player.advance(1.5);
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(rewards().getLotteryRewardVoById(id)->isGet, 1) << id;
    const int total = rewards().lotteryTotal();
    EXPECT_GT(total, 0);
    EXPECT_EQ(view->resultText().find('?'), std::string::npos);
    player.screenshot("Reward_Scene_cards_full");
    const auto goldAtClaim = model::CharacterManager::getInstance().getAssetData().getGold();
    ASSERT_TRUE(player.tap(view->find<engine::ui::Button>("btn_ok")));
    ASSERT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), goldAtClaim + total);
    EXPECT_TRUE(rewards().hasGetLotteryReward());
    auto centre = screens::RewardScene::getInstance();
    const int burstsBefore = centre->burstsStarted();
    ASSERT_TRUE(player.waitFor([&] { return centre->burstsPlaying() > 0; }, "the coins", 1.2));
    // The shower's amount, caught once it stands whole with its caption beside it, as the player reads it.
    ASSERT_TRUE(player.waitFor(
        [&] {
            const auto amount = player.find("lab_gold_amount");
            return amount && amount->isVisible() && amount->scaleX() == 1.0F;
        },
        "the amount at its size", 3));
    player.screenshotInMotion("Reward_Scene_gold");
    EXPECT_FALSE(menuHas(Kind::Lottery));
    player.advance(3);
    EXPECT_EQ(centre->burstsStarted() - burstsBefore, screens::RewardScene::kCoinBursts);
    EXPECT_EQ(centre->burstsPlaying(), 0);
    EXPECT_FALSE(player.isShown("lab_gold_amount"));
    framework::WindowCtrl::getInstance().close(CmdName::Reward_Scene);
    player.advance(1);
}

// The first recharge: before any payment its button leads to the pay page; a payment opens the gift, whose claim
// brings its heroes, each revealed in turn, and greys the button.
TEST(Journey, RewardsFirstRecharge) {
    test::Player player({.role = "patron"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    auto& windows = framework::WindowCtrl::getInstance();
    auto& base = model::CharacterManager::getInstance().getBaseData();
    EXPECT_EQ(base.getChargeStatus(), 0);
    ASSERT_TRUE(player.tap("btn_firstcharge"));
    ASSERT_TRUE(player.waitFor([] { return rewardsOpen(CmdName::Reward_FirstRechargeView.name); }, "the offer", 2));
    player.advance(1);
    auto offer = std::dynamic_pointer_cast<screens::RewardFirstRechargeView>(
        windows.cachedWin(CmdName::Reward_FirstRechargeView.name));
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->icons().size(), 5U);
    EXPECT_EQ(offer->icons()[4]->position().x, 793);
    EXPECT_TRUE(offer->showcasePlaying());
    EXPECT_EQ(offer->offer()->text(), "Make your first recharge of any amount to claim:");
    player.advance(6);
    player.screenshot("Reward_FirstRechargeView");
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([] { return rewardsOpen("Vip_View"); }, "the pay page", 3));
    EXPECT_FALSE(rewardsOpen(CmdName::Reward_FirstRechargeView.name));

    // The first payment: the gift waits, and its button says so.
    ASSERT_TRUE(player.waitFor([] { return test::payCell("1") != nullptr; }, "the goods on offer", 3));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(test::payCell("1")->button()));
    ASSERT_TRUE(player.waitFor([&] { return base.getChargeStatus() == 1; }, "the paid gift", 5));
    player.advance(2);
    windows.closeAllWin();
    player.advance(1);
    ASSERT_TRUE(player.tap("btn_firstcharge"));
    ASSERT_TRUE(player.waitFor([] { return rewardsOpen(CmdName::Reward_FirstRechargeView.name); }, "the offer", 2));
    player.advance(6);
    const auto paid = std::dynamic_pointer_cast<screens::RewardFirstRechargeView>(
        windows.cachedWin(CmdName::Reward_FirstRechargeView.name));
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->offer()->text(), "Your first recharge is in: claim your gift:");
    player.screenshot("Reward_FirstRechargeView_paid");
    EXPECT_FALSE(owns(10001));
    EXPECT_FALSE(owns(10003));
    // A refused claim says why; the gift still waits behind a bright button.
    player.server().controls().refuseNext(pb::msg_ret::err_bag_full);
    ASSERT_TRUE(player.tap("btn_ok"));
    player.advance(0.8);
    EXPECT_EQ(base.getChargeStatus(), 1);
    EXPECT_TRUE(player.find<engine::ui::Button>("btn_ok")->isBright());
    EXPECT_FALSE(rewardsOpen(CmdName::GuideHeroAnimScene.name));
    player.screenshot("Reward_FirstRechargeView_refused");
    letToastGo(player);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return base.getChargeStatus() == 2; }, "the claim", 3));
    EXPECT_TRUE(owns(10001));
    EXPECT_TRUE(owns(10003));
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    for (const int heroId : {10001, 10003}) {
        ASSERT_TRUE(player.waitFor([] { return rewardsOpen(CmdName::GuideHeroAnimScene.name); }, "a hero's card", 3));
        ASSERT_TRUE(player.waitFor([&] { return cards.card() && cards.card()->isVisible(); }, "the card", 3));
        player.advance(5);
        ASSERT_TRUE(player.tap(cards.card()->getClickWidget()));
        ASSERT_TRUE(player.waitFor([&] { return cards.heroPanel() != nullptr; }, "the hero", 2));
        player.advance(0.5);
        EXPECT_EQ(screens::GuideHeroAnimScene::getInstance()->shown().hero_id, heroId);
        if (heroId == 10001) player.screenshot("Reward_FirstRecharge_hero");
        ASSERT_TRUE(player.tap(cards.heroPanel()->find("btn_ok")));
        player.advance(0.3);
    }
    ASSERT_TRUE(player.waitFor([] { return !rewardsOpen(CmdName::GuideHeroAnimScene.name); }, "the last card", 3));
    EXPECT_TRUE(model::RewardDataProxy::getInstance().getFirstChargeGetHeroList().empty());
    EXPECT_FALSE(player.find("btn_firstcharge")->isVisible());
    // The offer stays open with its button grey.
    ASSERT_TRUE(rewardsOpen(CmdName::Reward_FirstRechargeView.name));
    EXPECT_FALSE(player.find<engine::ui::Button>("btn_ok")->isBright());
    EXPECT_EQ(paid->offer()->text(), "Your first-recharge gift has been claimed:");
    player.screenshot("Reward_FirstRechargeView_claimed");
}
