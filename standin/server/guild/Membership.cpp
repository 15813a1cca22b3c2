/*
 * Builds the guild section of a role's record by laying the current guild tables over the copy in
 * the role's snapshot, so fields not set or cleared here keep their snapshot values.
 */
#include "standin/server/guild/Membership.h"

#include "protocol/role.pb.h"
#include "standin/server/Core.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/role/Role.h"

namespace standin {

pb::guild_base_chat membershipRecord(Core& core, const Role& role) {
    pb::guild_base_chat record = role.snapshot.base_info().guild();
    const auto member = core.shared<Guilds>().memberOf(role.key);
    // A membership whose guild row is gone counts as having no guild.
    const auto guild = member ? core.shared<Guilds>().find(member->guildId) : std::nullopt;
    // Without this the snapshot's old applications would stay ahead of the current ones. The list
    // is filled before the guildless return, since roles without a guild apply too.
    record.clear_apply_list();
    for (const auto& application : core.shared<Guilds>().applicationsOf(role.key))
        record.add_apply_list()->set_guild_id(application.guildId);
    if (!guild) {
        record.set_id(0);
        record.clear_name();
        record.clear_guild_icon();
        record.clear_lev();
        record.clear_members();
        record.clear_post();
        record.clear_worship_reward();
        record.clear_worship_today();
        return record;
    }
    record.set_id(guild->id);
    record.set_name(guild->name);
    record.set_guild_icon(guild->icon);
    record.set_lev(guild->lev);
    record.set_members(static_cast<int>(core.shared<Guilds>().members(guild->id).size()));
    record.set_post(member->post);
    record.set_worship_reward(member->worshipCoin);
    // The worships that the role has made today.
    const auto& daily = role.state.contains("daily") ? role.state["daily"] : nlohmann::json::object();
    // No counter for the day means 0.
    record.set_worship_today(daily.contains("guild_worships") ? daily["guild_worships"].get<int>() : 0);
    return record;
}

}  // namespace standin
