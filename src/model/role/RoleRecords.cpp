/*
 * Login getters forward to the login model, while the role identity is built from them once and
 * cached. Writing energy also drives the regeneration clock and the full-energy notice held by
 * CharacterDataProxy. Joining a guild sets today's worship count from the VIP table.
 */
#include "model/role/RoleRecords.h"

#include <algorithm>

#include "framework/ServerTimerManager.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/VipLevelTable.h"
#include "model/role/CharacterDataProxy.h"

namespace model {

std::int64_t LoginData::getAcctId() const {
    return LoginDataProxy::getInstance().acctId;
}
std::string LoginData::getAcctName() const {
    return LoginDataProxy::getInstance().acctName;
}
int LoginData::getChannelId() const {
    return LoginDataProxy::getInstance().channelId;
}
int LoginData::getZoneId() const {
    return LoginDataProxy::getInstance().zoneId;
}
std::string LoginData::getZoneName() const {
    return LoginDataProxy::getInstance().zoneName;
}
std::string LoginData::getSession() const {
    return LoginDataProxy::getInstance().session;
}
std::string LoginData::getDeviceId() const {
    return LoginDataProxy::getInstance().deviceId;
}

// Later changes to the login ids do not reach the cached identity, so the first call must come
// after they are filled.
const RoleId& LoginData::getRoleId() {
    if (!_roldId) {
        _roldId = RoleId::create();
        _roldId->setData(getAcctId(), getChannelId(), getZoneId());
    }
    return *_roldId;
}

void RoleAssetData::setPhysical(std::int64_t value) {
    const std::int64_t old = _physical;
    _physical = std::max<std::int64_t>(0, value);
    // The clamped value is compared, so writing -5 over 0 touches neither clock nor notice.
    if (_physical == old) return;
    auto& proxy = CharacterDataProxy::getInstance();
    const std::int64_t maximum = proxy.getCurLevPhysicalMax();
    auto& server = framework::ServerTimerManager::getInstance();
    // Only the crossing counts: with a maximum of 100, going from 100 to 95 restarts the clock,
    // but 95 to 90 leaves lastTime alone.
    if (old >= maximum && _physical < maximum) {
        // Regeneration only runs below the maximum, so the next point comes a whole step from now.
        proxy.getCheckPhysicalSceneVo().lastTime = server.getCurTime();
        CharacterDataProxy::refreshPhysicalTimer();
        CharacterDataProxy::resetPhysicalTimer();
    }
    const std::int64_t full = proxy.getRecoverAllPhysicalTime();
    // The time is on the server's clock and is converted to the client's for the notice.
    if (full > 0) proxy.noticeFullPhysical(server.transSrvTime2Client(full));
}

void GuildData::initJoinGuild() {
    _worship_today = VipLevelTable::getInstance().getPrivilegeValueAt(VipPrivilegeType::GuildWorshipMax,
                                                                      CharacterDataProxy::getInstance().getVipLev());
}

}  // namespace model
