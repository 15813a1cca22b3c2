/*
 * Works out from server time when the bronze and gold chests have a free draw, and drives the red
 * dot and the gold chest's reminder from that. The login snapshot fills newsTipBoxList;
 * progressSchedule and getLottery48HTargetTime measure its records against the free periods, and
 * refreshLottery overwrites the used counts at the daily reset. Chests without a record are
 * skipped.
 */
#include "model/lottery/LotteryDataProxy.h"

#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "model/shop/MoneyType.h"
#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"
#include "protocol/role.pb.h"

namespace model {

namespace {

std::int64_t serverNow() {
    return framework::ServerTimerManager::getInstance().getCurTime();
}

// A red-dot record is ready when a free draw is left and its period has run out (or it was never drawn).
bool readyForDot(LotteryTipsBoxVo& record, std::int64_t period, std::int64_t now) {
    if (record.freeUse >= record.freeMax) return false;
    if (record.startFreeTime == 0) {
        record.lastFreeTime = 0;
        return true;
    }
    // With a period of 600 and a draw at 1000, time 1450 leaves 150 seconds to wait; at 1601 the
    // result is -1 and the draw is ready.
    const std::int64_t left = period - (now - record.startFreeTime);
    if (left < 0) {
        record.lastFreeTime = 0;
        return true;
    }
    record.lastFreeTime = left;
    return false;
}

}  // namespace

const LotteryBoxVo* LotteryDataProxy::getBoxVoByKind(int type, int buyType) const {
    // Rows are visited by ascending id, so the lowest id wins if two rows share both kinds.
    for (const auto& [id, row] : boxVoList)
        if (row.type == type && row.buyType == buyType) return &row;
    return nullptr;
}

LotteryResultVo& LotteryDataProxy::createResultVo() {
    if (!resultVo) resultVo.emplace();
    resultVo->rewards.clear();
    return *resultVo;
}

bool LotteryDataProxy::isCostDiamon(int rowId) const {
    const auto found = boxVoList.find(rowId);
    return found != boxVoList.end() && found->second.currency == MoneyType::Diamond;
}

void LotteryDataProxy::setNewsTipBoxs(const pb::box_type_time& bronze, const pb::box_type_time& gold) {
    int index = 1;
    // The order of this list fixes the indexes, bronze 1 and gold 2, that the other methods look
    // up.
    for (const auto* state : {&bronze, &gold}) {
        if (!newsTipBoxList.contains(index)) {
            LotteryTipsBoxVo record = createLotteryTipsBoxVo();
            record.startFreeTime = state->time();
            record.freeMax = static_cast<int>(state->num_max());
            record.freeUse = static_cast<int>(state->num());
            newsTipBoxList[index] = record;
        }
        ++index;
    }
}

void LotteryDataProxy::applySnapshotTips(const pb::role_info_base& baseInfo) {
    setNewsTipBoxs(baseInfo.green().bronze(), baseInfo.green().gold());
}

std::int64_t LotteryDataProxy::getLottery48HTargetTime() {
    const std::int64_t now = serverNow();
    auto* gold = getLotteryTipsBoxVoById(2);
    // Without a record the answer is now, which isCanAddOneOffNotice takes as nothing to schedule.
    if (gold == nullptr) return now;
    // Drawn at 1000 and asked at 101000, this leaves 172800 - 100000 = 72800 seconds, so the
    // method returns 173800.
    gold->lastFreeTime = kGoldFreePeriod - (now - gold->startFreeTime);
    if (gold->lastFreeTime < 0) {
        gold->lastFreeTime = 0;
        return now;
    }
    return now + gold->lastFreeTime;
}

void LotteryDataProxy::isCanAddOneOffNotice() {
    const std::int64_t now = serverNow();
    const std::int64_t target = getLottery48HTargetTime();
    if (target == now) return;
    // The target is in server time, so it is converted to the client's clock for the notice.
    SysSettingMgr::getInstance().addOneOffNoticeByUnixTime(
        TipsNameList::LOTTERY_48H_TIPS, framework::ServerTimerManager::getInstance().transSrvTime2Client(target));
}

void LotteryDataProxy::progressSchedule() {
    auto& lottery = getInstance();
    // While the altar is closed the dot is left as it is, neither shown nor hidden.
    if (!ActivateDataProxy::getInstance().isCanOpen(ActivateCfg::Altar, {}, false)) return;
    const std::int64_t now = serverNow();
    auto [bronze, gold] = lottery.getNewsTipBox();
    // Each chest is checked in its own statement, so both countdowns are refreshed even when gold
    // alone would light the dot.
    const bool goldReady = gold != nullptr && readyForDot(*gold, kGoldFreePeriod, now);
    const bool bronzeReady = bronze != nullptr && readyForDot(*bronze, kBronzeFreePeriod, now);
    auto& notifier = framework::Notifier::getInstance();
    if (goldReady || bronzeReady)
        notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(NewTipsEnum::lottery));
    else
        notifier.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(NewTipsEnum::lottery));
}

void LotteryDataProxy::refreshLottery(const pb::ext_info_global_reset& reset) {
    const auto& boxdraw = reset.boxdraw();
    // The cells may not be loaded yet, hence the null checks; the dot's records below are updated
    // independently of them.
    if (auto* bronze = getBoxViewVoById(1)) bronze->freeUse = boxdraw.bronze_num();
    if (auto* gold = getBoxViewVoById(2)) gold->freeUse = boxdraw.gold_num();
    // The red dot's records start their day too, or a chest used up today would never show its dot again.
    if (auto* bronze = getLotteryTipsBoxVoById(1)) bronze->freeUse = boxdraw.bronze_num();
    if (auto* gold = getLotteryTipsBoxVoById(2)) gold->freeUse = boxdraw.gold_num();
}

}  // namespace model
