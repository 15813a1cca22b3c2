#pragma once
// What the login leaves behind for the rest of the run: the account, its channel, the zone chosen and the
// session. The login scene fills it; the role record reads it anew each time.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Run.h"
#include "bridge/SdkManager.h"

namespace model {

// One zone of the zone list.
struct ZoneVo {
    std::uint32_t zoneId = 0;
    std::string zoneIP;
    std::uint32_t zonePort = 0;
    int status = 1;       // shown: 1 new, 2 hot
    int real_status = 1;  // zone_status: 0 stopped, 1 normal, 2 busy, 3 full
    std::string zoneName;
};

class LoginDataProxy : public base::Singleton<LoginDataProxy> {
public:
    std::int64_t acctId = 0;
    std::string acctName;
    int channelId = 0;
    int zoneId = 0;
    std::string zoneName;
    std::string session;
    std::string deviceId;
    // The account service's login token of the last account step.
    std::string token;
    // The password of the account step in progress, until its reply decides whether it is remembered.
    std::string _password;

    // The zone list, by id; the highest id is the zone recommended to a new player.
    std::map<std::uint32_t, ZoneVo> voZoneList;
    bool _isGetSrvZoneList = false;
    std::int64_t first_open_time = 0;

    [[nodiscard]] int getChannelId() const { return channelId; }
    [[nodiscard]] const std::map<std::uint32_t, ZoneVo>& getZoneVoList() const { return voZoneList; }
    [[nodiscard]] const ZoneVo* getZoneVoById(std::uint32_t id) const {
        const auto it = voZoneList.find(id);
        return it == voZoneList.end() ? nullptr : &it->second;
    }
    void setZoneVo(ZoneVo vo) { voZoneList.insert_or_assign(vo.zoneId, std::move(vo)); }
    // The highest zone id, 0 for an empty list.
    [[nodiscard]] std::uint32_t getRdZoneId() const { return voZoneList.empty() ? 0 : voZoneList.rbegin()->first; }
    [[nodiscard]] static ZoneVo createZoneVo() { return {}; }
    [[nodiscard]] std::int64_t getFirstOpenTime() const { return first_open_time; }
    void setFirstOpenTime(std::int64_t time) { first_open_time = time; }
    [[nodiscard]] bool isGetSrvZoneList() const { return _isGetSrvZoneList; }
    void setIsGetZoneList(bool got) { _isGetSrvZoneList = got; }

    // The number of loading steps between the zone login and the main scene.
    int loadingTotal = 0;
    // The tips that the loading panel shows one of, in table order.
    std::vector<std::string> techTipList;

    // One tip drawn uniformly from the list; empty when there is none.
    [[nodiscard]] std::string getRandTechTip(base::Random& random) const {
        if (techTipList.empty()) return {};
        return techTipList[static_cast<std::size_t>(random.between(0, std::int64_t(techTipList.size()) - 1))];
    }

private:
    friend base::Singleton<LoginDataProxy>;
    // The channel is the build's, taken once.
    LoginDataProxy() : channelId(bridge::SdkManager::getInstance().getSdkPlatform()) {}
};

}  // namespace model
