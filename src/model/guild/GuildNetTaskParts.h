#pragma once
// What the files of the guild's network task share: the store, the player's guild record, the bus, the toast,
// the member copy and the balances of a reply. Each file holds one area's requests and replies; the frame
// (GuildNetTask.cpp) binds them all and holds the management dispatcher and the guild's attached changes.

#include <string>
#include <string_view>

#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"

namespace model::guildnet {

// The player is no longer in a guild.
constexpr int kGone = pb::msg_ret::err_server_not_schedule_query;

inline framework::Notifier& bus() {
    return framework::Notifier::getInstance();
}

inline GuildDataProxy& store() {
    return GuildDataProxy::getInstance();
}

inline GuildData& guildData() {
    return CharacterManager::getInstance().getGuildData();
}

inline void toast(std::string_view text) {
    framework::ToastSink::getInstance().show(std::string(text));
}

// The members of a reply, each with the guild's name and its heroes, added to the member list.
template <class Members>
void copyMembers(const Members& members, const std::string& guildName) {
    for (const auto& record : members) {
        auto member = GuildDataProxy::createPlayerVo();
        member.guild = guildName;
        OrganizHelper::makeMemberInfo(&member, record);
        for (const auto& hero : record.hero())
            member.heroList.push_back({hero.hero_id(), hero.stars()});
        store().setPlayerVo(std::move(member));
    }
}

// The role's balances as the reply gives them, where it gives them.
template <class Reply>
void updateAssets(const Reply& reply) {
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
}

}  // namespace model::guildnet
