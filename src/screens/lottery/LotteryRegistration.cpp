// The chest draws: the item table's hero items, the login's free-draw states, the daily reset of the free draws, the
// reveal's restart that the draw's reply asks for, and the chest and result windows.

#include "framework/ComSender.h"
#include "framework/WindowRegistry.h"
#include "model/item/ItemManager.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryKeys.h"
#include "model/lottery/LotteryNetTask.h"
#include "model/role/CharacterManager.h"
#include "screens/Registrations.h"
#include "screens/lottery/LotteryResult.h"
#include "screens/lottery/LotteryScene.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace screens {

void registerLottery(const Registration& /*r*/) {
    using model::LotteryDataProxy;
    auto& lottery = LotteryDataProxy::getInstance();
    model::CharacterManager::getInstance().baseInfoSteps().add(model::BaseInfoPlace::lotteryTips, "setNewsTipBoxs",
                                                               {&lottery, &LotteryDataProxy::applySnapshotTips});
    framework::ComSender::getInstance().resetSteps().add(framework::ResetPlace::lottery, "refreshLottery",
                                                         {&lottery, &LotteryDataProxy::refreshLottery});
    // The items that stand for a hero at a star count come with the item table.
    model::ItemManager::getInstance().setHeroItemRows(
        {lottery, "heroItemRows", [&lottery](int itemId, int heroId, int heroStars) {
             lottery.setLotteryHeroItemVo(LotteryDataProxy::createLotteryHeroItemVo(itemId, heroId, heroStars));
         }});
    model::LotteryNetTask::getInstance().setSteps(
        {.resetReveal = {lottery, "resetReveal",
                         [] { widgets::LotteryRenderMgr::getInstance().renderRewardIdx = 0; }}});

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<LotteryScene>(CmdName::Lottery_Scene, ContainerType::only_middle, WinType::second_full);
    rows.add<LotteryResult>(CmdName::Lottery_Result, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
