#include "framework/ServerTimerManager.h"

#include "base/Log.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"

namespace framework {

void ServerTimerManager::setSrvTime(std::int64_t serverTime) {
    _diffValue = serverTime - deviceTime();
    base::log::info("Time-lapse with server {}", _diffValue);
    Notifier::getInstance().dispatchCmd(CmdName::SYSTEM_UPDATE_TIME);
}

void ServerTimerManager::takeAttachedSystemInfo(std::int64_t serverTime, int openDay) {
    setSrvTime(serverTime);
    if (_openDay == 0 || _openDay == openDay) return;
    _openDay = openDay;
    Notifier::getInstance().dispatchCmd(CmdName::updateOpenTime);
}

}  // namespace framework
