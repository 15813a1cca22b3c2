#include "model/battle/BattleManager.h"

#include "common/Masking.h"
#include "framework/ComSender.h"

namespace model {

std::string BattleManager::getEncryptValue(double value) const {
    return common::maskValue(value, _encryptMask);
}

double BattleManager::getDecryptValue(std::string_view masked) const {
    return common::unmaskValue(masked, _encryptMask).value_or(0);
}

void BattleManager::sendLastPkg() {
    framework::ComSender::getInstance().sendLastPkg();
}

}  // namespace model
