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
    // Leaving the guild, and disbanding it (a president alone in it); either success raises Guild_Exit.
    void requestExitOrganiz();
    void requestDestoryOrganiz();
    // Joining a guild from its recruiting call in chat: an application that waits for approval, or joining at
    // once, after which the guild hall opens.
    void requestAppleJoinOrganiz(int guildId);
    void requestQuickJoinOrganiz(int guildId);

private:
    friend base::Singleton<GuildNetTask>;
    GuildNetTask();

    void handleMyGuildInfo(const std::string& bytes);
    void handleGuildHandle(const std::string& bytes);
    void handleApplyJoin(const std::string& bytes);
    void handleQuickJoin(const std::string& bytes);
    void sendHandle(int handleType);
};

}  // namespace model
