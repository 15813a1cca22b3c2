#pragma once
// The guild's requests, as far as the town needs them: which guild the player belongs to, whose reply opens the
// guild's windows (the join window without a guild, the guild hall with one).

#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace model {

class GuildNetTask : public base::Singleton<GuildNetTask>, public base::Owner, public framework::IManager {
public:
    void requestMyGuildInfo();

private:
    friend base::Singleton<GuildNetTask>;
    GuildNetTask();

    void handleMyGuildInfo(const std::string& bytes);
};

}  // namespace model
