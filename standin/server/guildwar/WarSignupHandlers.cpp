// Signing a guild up for the week's war, and the list of the guilds signed up.

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/War.h"

namespace standin::guildwar {

namespace {

// Signs the caller's guild up for the current week and lists the guilds that have done so. A
// signup passes all its checks before anything changes; then the cost is paid, the guild saved and
// the entry written to the week's "signups". The reply's count and the rule sent to members are
// made last, because both read that entry.
pb::guild_combat_signup_rsp signup(WarCall& call, const pb::guild_combat_signup_req& message) {
    auto& [request, war, me, guild] = call;
    if (!officer(me)) throw Refused(pb::msg_ret::err_guild_no_right);
    // The start belongs to the signup time and the end does not: a request at exactly signup_end
    // is refused.
    if (war.now < war.current.signup_start || war.now >= war.current.signup_end)
        throw Refused(pb::msg_ret::err_cfg_illegal);
    if (isSignedUp(war, war.current, guild.id)) throw Refused(pb::msg_ret::err_guild_signed_up);
    const auto [funds, level] = signupRule(war.core());
    if (guild.lev < level) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    if (guild.funds < funds) throw Refused(pb::msg_ret::err_not_enough_point);
    guild.funds -= funds;
    guild.declaration = message.declaration();
    // A signup starts the guild's cheers again from 0.
    guild.cheers = 0;
    war.core().shared<Guilds>().save(guild);
    war.week(war.current)["signups"][std::to_string(guild.id)] = {{"declaration", message.declaration()},
                                                                  {"at", war.now}};
    pb::guild_combat_signup_rsp response;
    response.set_signup_num(static_cast<int>(signedUp(war, war.current).size()));
    *response.mutable_assets() = request.role().assets();
    *response.mutable_lists() = guildRecord(war.core(), guild);
    attachRule(war, guild.id);
    return response;
}

pb::guild_signup_name_list_rsp signupList(WarCall& call, const pb::guild_signup_name_list_req&) {
    auto& [request, war, me, guild] = call;
    pb::guild_signup_name_list_rsp response;
    for (const int id : signedUp(war, war.current))
        if (const auto found = war.core().shared<Guilds>().find(id))
            *response.add_lists() = guildRecord(war.core(), *found);
    return response;
}

const Handlers warSignupHandlers([](Registry& r) {
    r.on(inWar<signup>);
    r.on(inWar<signupList>);
});

}  // namespace

}  // namespace standin::guildwar
