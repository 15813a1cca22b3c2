#include "model/battle/BattleManager.h"

#include "common/Masking.h"
#include "framework/ComSender.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "model/battle/BattleKeys.h"

namespace model {

std::string BattleManager::getEncryptValue(double value) const {
    return common::maskValue(value, _encryptMask);
}

double BattleManager::getDecryptValue(std::string_view masked) const {
    return common::unmaskValue(masked, _encryptMask).value_or(0);
}

void BattleManager::reqBattlePlot() {
    framework::cclog("BattleManager >> the opening story battle is not in this build");
    framework::ToastSink::getInstance().show("This feature is not yet unlocked, please stay tuned. ");
}

void BattleManager::reqHandleRecord(int kind) {
    framework::cclog("BattleManager >> battle records (%d) are not in this build", kind);
}

void BattleManager::reqBattleEnd() {
    if (!_result) {
        framework::cclog("BattleManager >> no battle runs");
        return;
    }
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_END);
}

void BattleManager::reqBattleTest(const CombatInitData& battle) {
    framework::cclog("BattleManager >> test battle %d of %d waves is not in this build", battle.id, battle.totalWave);
}

void BattleManager::reqBattleStart(const BattleStartRequest& request) {
    _lastStart = request;
    framework::cclog("BattleManager >> battle %d (%d) of team kind %d is not in this build", request.id, request.subId,
                     request.teamType);
    framework::ToastSink::getInstance().show("This feature is not yet unlocked, please stay tuned. ");
}

void BattleManager::sendLastPkg() {
    framework::ComSender::getInstance().sendLastPkg();
}

}  // namespace model
