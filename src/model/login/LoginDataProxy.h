#pragma once
// What the login leaves behind for the rest of the run: the account, its channel, the zone chosen and the
// session. The login scene fills it; the role record reads it anew each time.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Run.h"

namespace model {

class LoginDataProxy : public base::Singleton<LoginDataProxy> {
public:
    std::int64_t acctId = 0;
    std::string acctName;
    int channelId = 0;
    int zoneId = 0;
    std::string zoneName;
    std::string session;
    std::string deviceId;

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
    LoginDataProxy() = default;
};

}  // namespace model
