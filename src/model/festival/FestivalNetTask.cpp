/*
 * Sends the holiday requests and applies their replies to the holiday model, the bag and the
 * balances. A claim request puts the festival and the kind on the wire and, for five of the six
 * claims, keeps the caller's row here, because the reply handler needs it to say which row to
 * refresh. The claim handlers take the gains, change the entry's progress and then raise the row's
 * events. The remembered values are one per kind, so a reply is matched with the latest request of
 * its kind.
 */
#include "model/festival/FestivalNetTask.h"

#include "framework/Alert.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/WindowCtrl.h"
#include "model/festival/FestivalDataProxy.h"
#include "model/festival/FestivalKeys.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/activitie.pb.h"

namespace model {

namespace {

constexpr char kFestivalClaimed[] = "领取成功";

// Works for any reply that has gain_items() and assets(). The check matters because protobuf hands
// out a default message for an unset field, and the balances would then be updated from values
// that the server did not send.
template <class Reply>
void festivalTakeGains(const Reply& reply) {
    ItemManager::getInstance().addMultiItem(reply.gain_items());
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
}

// Called after the entry is changed, so that a listener that reads the model finds the new
// progress. UPDATE_ITEM names the one row, while UPDATE_SCENE carries nothing.
void festivalRowChanged(int festivalId, int kindId, int rowId) {
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(FestivalEvent::UPDATE_ITEM,
                    FestivalItemRef{.festival_id = festivalId, .act_id = kindId, .id = rowId});
    bus.dispatchCmd(FestivalEvent::UPDATE_SCENE);
}

}  // namespace

FestivalNetTask::FestivalNetTask() : IManager("Festival debug") {
    using framework::Ext;
    using framework::Refusal;
    // A refusal shows its code's text as a toast and changes nothing. The progress reply's attached changes come
    // between taking the progress and opening the window, so that the window shows them; each claim's come after
    // its row's events, and the exchange's and the spending's before their toast.
    framework::bindReply(this, &FestivalNetTask::handleFestivalInfos, Ext::midway, Refusal::toast);
    // The choice of Ext goes with the handler's signature: a midway handler takes the
    // AttachedChanges and calls apply() itself, while one bound with Ext::after has no such
    // parameter.
    framework::bindReply(this, &FestivalNetTask::handleFestivalFirstCharge, Ext::after, Refusal::toast);
    framework::bindReply(this, &FestivalNetTask::handleFestivalExchange, Ext::midway, Refusal::toast);
    framework::bindReply(this, &FestivalNetTask::handleFestivalTotalCharge, Ext::after, Refusal::toast);
    framework::bindReply(this, &FestivalNetTask::handleFestivalEnchantReward, Ext::after, Refusal::toast);
    framework::bindReply(this, &FestivalNetTask::handleRecostReward, Ext::midway, Refusal::toast);
    framework::bindReply(this, &FestivalNetTask::handleCircRechargeReward, Ext::after, Refusal::toast);
}

// A claim reply that arrives after this still brings its items and changes its entry, but its
// UPDATE_ITEM names row 0, except for the spending claim, which takes the row from the reply. A
// late progress reply opens the window with festival 0.
void FestivalNetTask::destoryInstance() {
    _festivalId = 0;
    _firstChargeRow = 0;
    _totalChargeRow = 0;
    _enchantRow = 0;
    _exchangeRow = 0;
    _circRechargeRow = 0;
}

// --- requests ---------------------------------------------------------------------------------------------------

void FestivalNetTask::requestFestivalInfos(int festivalId) {
    // The message itself is empty, so the festival is kept only for opening the window. After two
    // calls in a row, both replies open it on the second festival.
    _festivalId = festivalId;
    sendProto(pb::activitie_holiday_entrance_req{});
}

void FestivalNetTask::requestFirstCharge(int festivalId, int kindId, int rowId) {
    pb::activitie_holiday_charge_req request;
    request.set_holiday_id(festivalId);
    request.set_son_id(kindId);
    // The row never goes to the server. It is kept before sending, so that
    // handleFestivalFirstCharge finds it when the reply comes.
    _firstChargeRow = rowId;
    sendProto(request);
}

void FestivalNetTask::requestTotalChargeReward(int festivalId, int kindId, int target, int rowId) {
    pb::activitie_holiday_total_charge_req request;
    request.set_holiday_id(festivalId);
    request.set_son_id(kindId);
    // The target, not the row, tells the server which reward is claimed. It comes back as the
    // reply's charge and joins the claimed targets.
    request.set_charge(target);
    _totalChargeRow = rowId;
    sendProto(request);
}

void FestivalNetTask::requestEnchantReward(int festivalId, int kindId, int enchantLevel, int rowId) {
    pb::activitie_holiday_enchant_req request;
    request.set_holiday_id(festivalId);
    request.set_son_id(kindId);
    // The level comes back in the reply and selects the waiting rewards to clear; the row serves
    // only the refresh.
    request.set_enchant_lev(enchantLevel);
    _enchantRow = rowId;
    sendProto(request);
}

void FestivalNetTask::requestExchangeReward(int festivalId, int kindId, int rowId) {
    pb::activitie_holiday_exchange_req request;
    request.set_holiday_id(festivalId);
    request.set_son_id(kindId);
    _exchangeRow = rowId;
    sendProto(request);
}

// No row is remembered here, so destoryInstance has nothing to clear for this claim.
void FestivalNetTask::requestRecostReward(int festivalId, int kindId, int target) {
    pb::activitie_holiday_loss_gold_reward_req request;
    request.set_holiday_id(festivalId);
    request.set_son_id(kindId);
    request.set_gold(target);
    sendProto(request);
}

void FestivalNetTask::requestCircRecharge(int festivalId, int kindId, int rowId) {
    pb::activitie_holiday_for_charge_reward_req request;
    request.set_holiday_id(festivalId);
    request.set_son_id(kindId);
    _circRechargeRow = rowId;
    sendProto(request);
}

// --- replies ----------------------------------------------------------------------------------------------------
// A claim reply for an entry that the client does not hold (the client only claims entries that it holds) still
// brings its items: they are taken, and only the entry's own change is skipped.

void FestivalNetTask::handleFestivalInfos(const pb::activitie_holiday_entrance_rsp& reply,
                                          framework::AttachedChanges& changes) {
    // Nothing else in the client hands the model a progress list: the reply's is kept (which reads the table on
    // its first time in a run) and applied.
    auto& festivals = FestivalDataProxy::getInstance();
    festivals.saveRewardInfo(reply.holiday());
    festivals.delayExcFestivalInfos();
    changes.apply();
    framework::WindowCtrl::getInstance().open(CmdName::FestivalView, {.festival_id = _festivalId});
}

void FestivalNetTask::handleFestivalFirstCharge(const pb::activitie_holiday_charge_rsp& reply) {
    // This reply calls its list items() and not gain_items(), so festivalTakeGains cannot take it,
    // and the same two steps are written out.
    ItemManager::getInstance().addMultiItem(reply.items());
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    framework::Alert::show(kFestivalClaimed);
    // The state is copied from the reply and not set to 2 here, so the entry shows what the server
    // reports.
    if (auto* entry = FestivalDataProxy::getInstance().getMenuItemVoByActId(reply.holiday_id(), reply.son_id()))
        entry->rewardInfos.is_charge = reply.is_charge();
    else
        log("a first-recharge claim for %d_%d, an entry not held", reply.holiday_id(), reply.son_id());
    festivalRowChanged(reply.holiday_id(), reply.son_id(), _firstChargeRow);
}

void FestivalNetTask::handleFestivalTotalCharge(const pb::activitie_holiday_total_charge_rsp& reply) {
    festivalTakeGains(reply);
    framework::Alert::show(kFestivalClaimed);
    // Only the list of claimed targets grows; total_charge stays as the last progress reply left
    // it. A claim of target 500 adds 500 to finish_total_charge.
    if (auto* entry = FestivalDataProxy::getInstance().getMenuItemVoByActId(reply.holiday_id(), reply.son_id()))
        entry->rewardInfos.finish_total_charge.push_back(reply.charge());
    else
        log("a recharge claim for %d_%d, an entry not held", reply.holiday_id(), reply.son_id());
    festivalRowChanged(reply.holiday_id(), reply.son_id(), _totalChargeRow);
}

void FestivalNetTask::handleFestivalEnchantReward(const pb::activitie_holiday_enchant_rsp& reply) {
    festivalTakeGains(reply);
    framework::Alert::show(kFestivalClaimed);
    if (auto* entry = FestivalDataProxy::getInstance().getMenuItemVoByActId(reply.holiday_id(), reply.son_id())) {
        // The record of the claimed level stays in the list with nothing waiting, and other levels
        // keep their counts. With {lev 10, num 2} and {lev 20, num 1}, a reply for level 10 leaves
        // 0 and 1.
        for (auto& waiting : entry->rewardInfos.enchant)
            if (waiting.lev == reply.enchant_lev()) waiting.num = 0;
    } else {
        log("an enchant claim for %d_%d, an entry not held", reply.holiday_id(), reply.son_id());
    }
    festivalRowChanged(reply.holiday_id(), reply.son_id(), _enchantRow);
}

void FestivalNetTask::handleFestivalExchange(const pb::activitie_holiday_exchange_rsp& reply,
                                             framework::AttachedChanges& changes) {
    festivalTakeGains(reply);
    // The exchange is the one claim that also takes items from the bag; they come in a list of
    // their own, apart from the gains.
    ItemManager::getInstance().updateOrDelMultiItems(reply.del_items());
    // The reply carries the count itself, so it is assigned and not added to the old one.
    if (auto* entry = FestivalDataProxy::getInstance().getMenuItemVoByActId(reply.holiday_id(), reply.son_id()))
        entry->rewardInfos.exchange_num = reply.exchange_num();
    else
        log("an exchange for %d_%d, an entry not held", reply.holiday_id(), reply.son_id());
    festivalRowChanged(reply.holiday_id(), reply.son_id(), _exchangeRow);
    changes.apply();
    framework::Alert::show(kFestivalClaimed);
}

void FestivalNetTask::handleRecostReward(const pb::activitie_holiday_loss_gold_reward_rsp& reply,
                                         framework::AttachedChanges& changes) {
    festivalTakeGains(reply);
    // The reply's gold serves twice: as the spending target that is now claimed and, below, as the
    // row in UPDATE_ITEM. With gold 300, total_cost_arr gains 300 and the event names row 300.
    if (auto* entry = FestivalDataProxy::getInstance().getMenuItemVoByActId(reply.holiday_id(), reply.son_id()))
        entry->rewardInfos.total_cost_arr.push_back(reply.gold());
    else
        log("a spending claim for %d_%d, an entry not held", reply.holiday_id(), reply.son_id());
    festivalRowChanged(reply.holiday_id(), reply.son_id(), reply.gold());
    changes.apply();
    framework::Alert::show(kFestivalClaimed);
}

void FestivalNetTask::handleCircRechargeReward(const pb::activitie_holiday_for_charge_reward_rsp& reply) {
    festivalTakeGains(reply);
    framework::Alert::show(kFestivalClaimed);
    // What is left for further rewards is the recharged sum less the part already turned into
    // rewards: 250 recharged with 200 used leaves 50. The result replaces the old value, so it
    // does not depend on what the client held before.
    if (auto* entry = FestivalDataProxy::getInstance().getMenuItemVoByActId(reply.holiday_id(), reply.son_id()))
        entry->rewardInfos.circle_charge = reply.for_charge() - reply.for_charge_finish_gold();
    else
        log("a repeated-recharge claim for %d_%d, an entry not held", reply.holiday_id(), reply.son_id());
    festivalRowChanged(reply.holiday_id(), reply.son_id(), _circRechargeRow);
}

}  // namespace model
