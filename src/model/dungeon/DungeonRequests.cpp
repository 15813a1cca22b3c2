// The campaign's requests and their replies: the progress snapshot and single stage, the sweep with its paid
// draw, the chapter chest claim and the attempt purchase.

#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ToastSink.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "model/team/TeamManager.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

DungeonManager::DungeonManager() : IManager("Dungeon debug") {
    using framework::Ext;
    using framework::Refusal;
    // A reply's attached changes come after its own steps, but for a paid draw's and a chest claim's, which come
    // before the events that show what was paid. A refused snapshot or stage update is logged with the manager's
    // own line; a refused chest claim also tells its window. An attempt purchase is shown once its attached changes
    // are applied, since a day's reset that comes with it gives the stages their attempts and purchases again: a
    // second binding, heard after the first, raises its events.
    framework::bindReply(this, &DungeonManager::onScheduleRsp, Ext::after, Refusal::handler);
    framework::bindReply(this, &DungeonManager::onUpdateScheduleOneRsp, Ext::after, Refusal::handler);
    framework::bindReply(this, &DungeonManager::onGetDungeonBox, Ext::midway, Refusal::handler);
    framework::bindReply(this, &DungeonManager::onRaidsPayCard, Ext::midway, Refusal::toast);
    framework::bindReply(this, &DungeonManager::onDungeonBuyBattleNum, Ext::after, Refusal::toast);
    // The first binding already covers the attached changes and the refusal toast, so this one
    // asks for neither. It finds the stage through _pendingBuy, which still holds the requested id
    // and difficulty.
    framework::bindReply<pb::dungeon_buy_num_rsp>(
        *this, "bought shown",
        [this](const pb::dungeon_buy_num_rsp&) {
            framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_UPDATE_DESC);
            if (const DungeonVO* stage = getDungeonData(_pendingBuy.first, _pendingBuy.second))
                raiseOneSchedule(*stage);
        },
        Ext::none, Refusal::quiet);
}

// --- progress ----------------------------------------------------------------------------------------------

void DungeonManager::reqScheduleInfo() {
    sendProto(pb::dungeon_schedule_req{});
}

void DungeonManager::reqOneSchedule(int stageId, int diff) {
    pb::dungeon_schedule_one_req request;
    request.mutable_id_difficulty()->set_dungeon_id(stageId);
    request.mutable_id_difficulty()->set_dungeon_difficulty(diff);
    sendProto(request);
}

// Asks again for the stage set as the current one; when none is set, nothing is sent.
void DungeonManager::reqCurrentOneSchedule() {
    if (_currentHandle) reqOneSchedule(_currentHandle->first, _currentHandle->second);
}

// A refusal leaves the stored progress untouched and raises no event, while a success rebuilds it
// through the same path as the role snapshot.
void DungeonManager::onScheduleRsp(const pb::dungeon_schedule_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        log("Dungeon progress check fail:  %d", reply.ret());
        return;
    }
    initDungeonSchedule(reply.progs_normal(), reply.progs_hard(), reply.progs_nightmare(), reply.chapter_info(),
                        reply.buy_dungeon());
}

// The reply names its own stage and difficulty, so no pending request has to be remembered for it.
void DungeonManager::onUpdateScheduleOneRsp(const pb::dungeon_schedule_one_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        log("Single dungeon progress update fail:  %d", reply.ret());
        return;
    }
    updateOneScheduleBySrv(reply.base().dungeon_id(), reply.base().dungeon_difficulty(), reply.grade(), reply.number());
}

// --- sweep and its paid draw ------------------------------------------------------------------------------

void DungeonManager::reqRaids(int stageId, int diff, int count) {
    framework::awaitReply(this, &DungeonManager::onUpdateRaids, framework::Ext::after, framework::Refusal::handler);
    pb::dungeon_sweep_req request;
    request.set_id(stageId);
    request.set_difficulty(diff);
    request.set_sweep_number(count);
    // The paid draw sends this count later, since its own request takes just the stage and
    // difficulty. It is set when the sweep is asked for, not when it succeeds.
    _currentRaidsNum = count;
    sendProto(request);
}

void DungeonManager::onUpdateRaids(const pb::dungeon_sweep_rsp& reply) {
    auto& bus = framework::Notifier::getInstance();
    if (reply.ret() != pb::msg_ret::success) {
        // Too little energy leads to the energy purchase check in place of an error message.
        if (reply.ret() == pb::msg_ret::err_not_physical)
            CharacterNetTask::getInstance().requestCheckBuyPhysical();
        else
            framework::Helper::showErrMsg(reply.ret());
        // The event is raised on refusal too, with an empty optional, so a listener can tell that
        // the sweep ended without a result. A successful sweep carries a value even if its reward
        // list is empty.
        bus.dispatchCmd(CmdName::DUNGEON_UPDATE_RAIDS, std::optional<DungeonRaidsVO>{});
        return;
    }
    DungeonRaidsVO raids;
    auto& items = ItemManager::getInstance();
    for (const auto& battle : reply.number_reward()) {
        DungeonRaidsRewardVO reward;
        reward.index = static_cast<int>(battle.sweep_number());
        reward.coin = static_cast<int>(battle.mustcoin());
        for (const auto& entry : battle.info()) {
            const int baseId = static_cast<int>(entry.base_id());
            const ItemModel* model = items.getItemModelByBaseId(baseId);
            // Team experience arrives as an item entry but is reported as a number: an entry of
            // 120 of such an item sets exp to 120 and stays out of itemTbl. An item with no known
            // model is listed like an ordinary one.
            if (model && model->item_type == ItemHelper::itemType::team_exp)
                reward.exp = static_cast<int>(entry.num());
            else
                reward.itemTbl.emplace_back(baseId, static_cast<int>(entry.num()));
        }
        raids.rewardTbl.push_back(std::move(reward));
    }
    // Items, assets and heroes are updated before the event, so its listeners read the new
    // holdings. The team data follows after the event.
    items.addMultiItem(reply.items());
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    for (const auto& hero : reply.hero_upgrades())
        HeroManager::getInstance().updateHeroInfoByClient(hero.id(), hero.lev(), hero.exp());
    bus.dispatchCmd(CmdName::DUNGEON_UPDATE_RAIDS, std::optional<DungeonRaidsVO>{std::move(raids)});
    if (reply.has_team_base()) TeamManager::getInstance()._initBaseData(reply.team_base());
    // The stage's new battle count comes only with the dungeon record of the attached changes, after the sweep
    // event.
}

// _currentRaidsNum comes from the latest reqRaids and is 0 before the first, so a sweep has to be
// requested before this call.
void DungeonManager::requestRaidsPayCard(int stageId, int diff) {
    pb::dungeon_pay_card_req request;
    request.set_id(stageId);
    request.set_difficulty(diff);
    request.set_sweep_number(_currentRaidsNum);
    sendProto(request);
}

// There is no ret check here because the binding uses Refusal::toast; the handlers that compare
// ret themselves are bound with Refusal::handler.
void DungeonManager::onRaidsPayCard(const pb::dungeon_pay_card_rsp& reply, framework::AttachedChanges& changes) {
    ItemManager::getInstance().addMultiItem(reply.items());
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    // Applied by hand because the binding is Ext::midway: the drawn cards are shown after the
    // payment and the other attached changes are in place.
    changes.apply();
    std::vector<DungeonLotteryItem> drawn;
    for (const auto& item : reply.items())
        drawn.push_back({item.base_id(), static_cast<int>(item.quantity())});
    framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_SHOW_LOTTERY, drawn);
}

// --- chapter chests ----------------------------------------------------------------------------------------

void DungeonManager::requestDungeonBox(int diff, int chapter, int boxType) {
    // The record's order is chapter, difficulty, type, unlike the parameters: requestDungeonBox(2,
    // 5, 1) stores {5, 2, 1}. The claim is kept because the reply handler takes the chest's
    // identity from here and not from the reply.
    _pendingBox = {chapter, diff, boxType};
    pb::dungeon_chapter_clearance_reward_req request;
    auto& box = *request.mutable_chapter_info();
    box.set_chapter(chapter);
    box.set_difficulty(diff);
    box.set_type(boxType);
    sendProto(request);
}

void DungeonManager::onGetDungeonBox(const pb::dungeon_chapter_clearance_reward_rsp& reply,
                                     framework::AttachedChanges& changes) {
    // On refusal the pending chest is not added to the claimed ones and the attached changes are
    // not applied by this handler; the window hears DUNGEON_BOX_REFUSED.
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_BOX_REFUSED);
        return;
    }
    ItemManager::getInstance().addMultiItem(reply.items());
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    // The claim is recorded before the events below, so a window that refreshes on them already
    // finds the chest in getClaimedBoxes().
    _claimedBoxes.push_back(_pendingBox);
    changes.apply();
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(CmdName::DUNGEON_CB_CLOSE_BOX);
    bus.dispatchCmd(CmdName::DUNGEON_UPDATE_REARDBOX);
}

// --- attempt purchase --------------------------------------------------------------------------------------

void DungeonManager::requestDungeonBuyBattleNum(int stageId, int diff) {
    // Both bindings of the purchase reply look the stage up by this pair, so it must stay set
    // after the first one has run.
    _pendingBuy = {stageId, diff};
    pb::dungeon_buy_num_rep request;
    request.set_id(stageId);
    request.set_diff(diff);
    sendProto(request);
}

// The assets and the toast do not depend on the stage: they are handled even if the pair matches
// no configured stage.
void DungeonManager::onDungeonBuyBattleNum(const pb::dungeon_buy_num_rsp& reply) {
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    framework::ToastSink::getInstance().show("Purchased");
    DungeonVO* stage = getDungeonData(_pendingBuy.first, _pendingBuy.second);
    if (stage) {
        // A purchase refills the attempts to the maximum and does not add to what is left: with a
        // maximum of 3, both 0 and 1 become 3. The purchase count is taken from the reply, not
        // counted up locally.
        stage->_remainTimes = stage->_maxTimes;
        stage->_hasBeenBuyNum = reply.num();
    }
}

}  // namespace model
