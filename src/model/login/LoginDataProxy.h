#pragma once
// What the login leaves behind for the rest of the run: the account, its channel, the zone chosen and the
// session. The login scene fills it; the role record reads it anew each time.

#include <cstdint>
#include <string>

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

private:
    friend base::Singleton<LoginDataProxy>;
    LoginDataProxy() = default;
};

}  // namespace model
