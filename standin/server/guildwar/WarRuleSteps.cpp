// The rule that the town's war button follows: the week's schedule, whether the role's guild is signed up, its
// opponent of the round at hand and the two red dots, attached to a role's first reply after the war turns
// for it and to every member's next reply when an officer signs the guild up.

#include <string>

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/GuildWars.h"
#include "standin/server/guildwar/War.h"
#include "standin/server/guildwar/WarRule.h"

namespace standin::guildwar {

void fillSchedule(const WarWeek& w, pb::combat_time_rule& rule) {
    rule.set_signup_start(static_cast<std::int32_t>(w.signup_start));
    rule.set_signup_end(static_cast<std::int32_t>(w.signup_end));
    for (const auto& round : w.rounds) {
        auto& entry = *rule.add_matches();
        entry.set_matches(round.matches);
        entry.set_ready_start(static_cast<std::int32_t>(round.ready_start));
        entry.set_ready_end(static_cast<std::int32_t>(round.ready_end));
        entry.set_combat_start(static_cast<std::int32_t>(round.combat_start));
        entry.set_combat_end(static_cast<std::int32_t>(round.combat_end));
    }
}

namespace {

// The standing of a guild's members (or of a role outside any guild, for 0): the current week's schedule;
// signed up or not; the opponent of the round under way, or of the first round before the rounds begin; the
// entrance's dot while the signup is open to a guild that has not signed up; the button's dot while a round's
// preparation or battle runs for a guild that has an opponent.
pb::guild_combat_login_role ruleOf(War& war, int guildId) {
    pb::guild_combat_login_role rule;
    fillSchedule(war.current, *rule.mutable_rule());
    rule.set_guild_id(guildId);
    if (guildId == 0) return rule;
    const bool signedUpNow = isSignedUp(war, war.current, guildId);
    rule.set_is_signup(signedUpNow ? 1 : 0);
    const bool signupOpen = war.current.signup_start <= war.now && war.now < war.current.signup_end;
    rule.set_entrance_green(signupOpen && !signedUpNow ? 1 : 0);
    if (!signedUpNow) return rule;
    const WarRound* round = war.current.roundAt(war.now);
    const int other = opponentIn(war, war.current, round != nullptr ? round->matches : 1, guildId);
    if (const auto guild = other != 0 ? war.core().shared<Guilds>().find(other) : std::nullopt)
        rule.set_other_name(guild->name);
    const bool running = round != nullptr && (war.now < round->ready_end || war.now >= round->combat_start);
    rule.set_is_green(running && !rule.other_name().empty() ? 1 : 0);
    return rule;
}

}  // namespace

// Tells every real member of the guild its standing with its next reply.
void attachRule(War& war, int guildId) {
    pb::ext_info ext;
    auto& attached = *ext.mutable_combat_rule();
    attached.set_is_filled(1);
    *attached.mutable_rule() = ruleOf(war, guildId);
    for (const auto& member : war.core().shared<Guilds>().members(guildId))
        if (isReal(member.role)) war.request.attachTo(member.role, ext);
}

namespace {

// Where the war stands for a role, as far as its rule can change: its guild, the week, and the part of it.
std::string ruleTurn(Request& request, const Role& role) {
    const auto member = request.shared<Guilds>().memberOf(role.key);
    if (!member) return "0";
    const std::int64_t now = request.now();
    const int rounds = request.shared<GuildWars>().rounds(role.key.zone);
    const std::int64_t start = warWeekStart(now);
    auto week = warWeek(start, rounds);
    if (now >= week.end()) week = warWeek(start + kWarWeek, rounds);
    std::string part = now < week.signup_start ? "before" : now < week.signup_end ? "signup" : "after";
    if (const WarRound* round = week.roundAt(now))
        part = std::to_string(round->matches) + (now < round->ready_end      ? "ready"
                                                 : now < round->combat_start ? "pause"
                                                                             : "battle");
    return std::to_string(member->guildId) + ":" + std::to_string(week.start) + ":" + part;
}

// At a role's request after the war has turned for it, its standing goes with the reply.
void tellRuleOnTurn(Request& request, Role& role) {
    const auto turn = ruleTurn(request, role);
    if (role.state.value("warRuleTurn", std::string()) == turn) return;
    role.state["warRuleTurn"] = turn;
    pb::ext_info ext;
    auto& attached = *ext.mutable_combat_rule();
    attached.set_is_filled(1);
    *attached.mutable_rule() = warRule(request, role);
    request.attach(ext);
}

const Handlers warRuleSteps([](Registry& r) { r.onRoleLoaded(tellRuleOnTurn); });

}  // namespace

}  // namespace standin::guildwar

namespace standin {

pb::guild_combat_login_role warRule(Request& request, const Role& role) {
    using namespace guildwar;
    const auto member = request.shared<Guilds>().memberOf(role.key);
    auto war = openWar(request, false);
    return ruleOf(war, member ? member->guildId : 0);
}

}  // namespace standin
