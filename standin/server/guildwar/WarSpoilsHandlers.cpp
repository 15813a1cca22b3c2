// The members' war scores and the guild's spoils: who allots them, to whom, and their log. Spoils left waiting a
// whole day allot themselves.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/bag/Catalogue.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/War.h"
#include "standin/server/mail/MailKinds.h"
#include "standin/server/mail/Mailboxes.h"
#include "standin/server/players/MadeUpPlayers.h"

namespace standin::guildwar {

namespace {

// Keeps a guild's spoils and hands them out, by an officer's choice or by themselves when overdue.
// The guild's record in the war's document holds the waiting "items", the "log", the "given" list
// of receivers and the "way" of allotting, and is completed here with defaults, so the other
// functions can read its parts without checking. The handlers that show scores, spoils or the log,
// and the one that gives a spoil, call allotOverdue first so that they work on the state as of
// now. Both ways of allotting end in give, which delivers, logs and marks the receiver.
json& spoilsOf(War& war, int guildId) {
    auto& spoils = war.doc["spoils"][std::to_string(guildId)];
    if (!spoils.contains("way")) spoils["way"] = 1;
    if (!spoils.contains("items")) spoils["items"] = json::array();
    if (!spoils.contains("log")) spoils["log"] = json::array();
    if (!spoils.contains("given")) spoils["given"] = json::array();
    return spoils;
}

void give(War& war, json& spoils, const json& item, RoleKey to, const std::string& by) {
    auto& core = war.core();
    std::string name = "?";
    // A real role gets the item by mail; a made-up one has only its name looked up for the log. If
    // no name is found, the log shows "?".
    if (isReal(to)) {
        if (const auto role = core.roles.load(to)) name = role->snapshot.base_info().base().name();
        // When the receiver is the caller, the name comes from the role held by the request
        // instead of the loaded one.
        if (war.request.role().key == to) name = war.request.role().snapshot.base_info().base().name();
        core.shared<Mailboxes>().send(to,
                                      mailOf("Guild War spoils", "Guild", "Spoils of the guild war, allotted to you.",
                                             static_cast<std::uint32_t>(war.now),
                                             {{static_cast<std::uint32_t>(item["base"].get<int>()),
                                               static_cast<std::uint32_t>(item["qty"].get<int>())}}));
    } else if (const auto figure = core.shared<Guilds>().figure(to)) {
        name = figure->name;
    } else if (const auto player = core.shared<MadeUpPlayers>().find(static_cast<int>(to.account))) {
        name = player->name;
    }
    // An item without a catalogue row is still logged, with an empty name.
    const auto row = itemRow(war.request, item["base"].get<int>());
    const std::string itemName = row ? row->name : std::string();
    spoils["log"].push_back({{"base_name", itemName}, {"role_name", name}, {"gain_way", by}, {"at", war.now}});
    // This entry is what keeps the member from being allotted another spoil. The caller takes the
    // item itself out of "items".
    spoils["given"].push_back(keyText(to));
}

int memberScore(War& war, const WarWeek& w, RoleKey key) {
    const auto& all = war.week(w)["attackers"];
    // A member with no attacker record in that week scores 0.
    const auto found = all.find(keyText(key));
    return found == all.end() ? 0 : found->value("score", 0);
}

// Spoils left waiting a whole day go by themselves to the highest-scoring members not yet given one.
void allotOverdue(War& war, int guildId) {
    auto& spoils = spoilsOf(war, guildId);
    json left = json::array();
    for (const auto& item : spoils["items"]) {
        // A spoil waits until its age reaches kSpoilWait; younger ones are kept in their order.
        if (war.now - item["at"].get<std::int64_t>() < kSpoilWait) {
            left.push_back(item);
            continue;
        }
        std::vector<GuildMember> members = war.core().shared<Guilds>().members(guildId);
        // The sort is stable, so members with equal scores keep the order in which the guild lists
        // them.
        std::stable_sort(members.begin(), members.end(), [&](const auto& a, const auto& b) {
            return memberScore(war, war.fought, a.role) > memberScore(war, war.fought, b.role);
        });
        // This refers to the live list, which give extends, so the next overdue spoil in the same
        // pass goes to someone else. With three overdue spoils and members at 90 and 50 points who
        // have none yet, the first goes to the 90, the second to the 50 and the third is dropped.
        const auto& given = spoils["given"];
        const auto next = std::find_if(members.begin(), members.end(), [&](const GuildMember& m) {
            return std::find(given.begin(), given.end(), keyText(m.role)) == given.end();
        });
        if (next == members.end()) continue;  // everyone has one: the spoil goes to no one
        give(war, spoils, item, next->role, "System");
    }
    // The list is replaced only after the loop, which is still walking over it.
    spoils["items"] = left;
}

pb::guild_members_integral_rsp memberScores(WarCall& call, const pb::guild_members_integral_req&) {
    auto& [request, war, me, guild] = call;
    allotOverdue(war, guild.id);
    const auto& given = spoilsOf(war, guild.id)["given"];
    struct Row {
        RoleKey role;
        int score = 0;
        int total = 0;
    };
    // Only members who have fought in a war have war scores; the others are not listed.
    std::vector<Row> rows;
    for (const auto& member : war.core().shared<Guilds>().members(guild.id)) {
        // The score is that of war.fought alone, while the total, 0 here, is summed below over all
        // recorded weeks: 40 in that week and 25 in an earlier one give 40 and 65.
        Row row{member.role, memberScore(war, war.fought, member.role), 0};
        bool fought = false;
        for (const auto& [start, week] : war.doc["weeks"].items()) {
            if (!week.contains("attackers") || !week["attackers"].contains(keyText(member.role))) continue;
            const auto& record = week["attackers"][keyText(member.role)];
            row.total += record.value("score", 0);
            // An attacker record alone is not enough, since one can exist without a fight; one
            // week with num above 0 is.
            fought = fought || record.value("num", 0) > 0;
        }
        if (fought) rows.push_back(row);
    }
    // Rows are ordered by the week's score, not the total, and ranks follow the position, so equal
    // scores still get different ranks.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    pb::guild_members_integral_rsp response;
    int rank = 0;
    for (const auto& row : rows) {
        auto& entry = *response.add_integral();
        const auto card = memberRecord(request, {guild.id, row.role});
        setRoleId(*entry.mutable_id(), row.role);
        entry.set_name(card.name());
        entry.set_rank(++rank);
        entry.set_integral(row.score);
        entry.set_integraltotal(row.total);
        entry.set_is_spoils(std::find(given.begin(), given.end(), keyText(row.role)) != given.end() ? 1 : 0);
    }
    return response;
}

// A template because the list's reply and the giving's reply are different message types with the
// same spoils entries.
template <class Response>
void fillSpoils(json& spoils, Response& response) {
    for (const auto& item : spoils["items"]) {
        auto& entry = *response.add_spoils();
        entry.set_id(item["id"].get<int>());
        entry.set_base_id(item["base"].get<int>());
        entry.set_quantity(item["qty"].get<int>());
        entry.set_create_time(static_cast<std::int32_t>(item["at"].get<std::int64_t>()));
    }
}

pb::guild_spoils_reward_rsp spoilsList(WarCall& call, const pb::guild_spoils_reward_req&) {
    auto& [request, war, me, guild] = call;
    allotOverdue(war, guild.id);
    auto& spoils = spoilsOf(war, guild.id);
    pb::guild_spoils_reward_rsp response;
    fillSpoils(spoils, response);
    response.set_gain_way(spoils["way"].get<int>());
    return response;
}

// Way 1: the President allots; way 2: the President and the Vice-presidents; way 3: nobody, the system does.
pb::guild_spoils_gain_rsp giveSpoil(WarCall& call, const pb::guild_spoils_gain_req& message) {
    auto& [request, war, me, guild] = call;
    // A spoil that has just become overdue is allotted here first, so its id is no longer found
    // below and the request is refused.
    allotOverdue(war, guild.id);
    auto& spoils = spoilsOf(war, guild.id);
    const int way = spoils["way"].get<int>();
    const bool allowed = (way == 1 && me.post == post::kMaster) || (way == 2 && officer(me));
    if (!allowed) throw Refused(pb::msg_ret::err_guild_no_right);
    const RoleKey to = keyOf(message.role_id(), war.zone);
    const auto member = war.core().shared<Guilds>().memberOf(to);
    // The receiver must belong to the caller's own guild at this moment.
    if (!member || member->guildId != guild.id) throw Refused(pb::msg_ret::err_illegal_target);
    const auto& given = spoils["given"];
    // A member takes one spoil at most while listed in "given", the same rule that allotOverdue
    // follows.
    if (std::find(given.begin(), given.end(), keyText(to)) != given.end())
        throw Refused(pb::msg_ret::err_not_enough_num);
    json left = json::array();
    std::optional<json> chosen;
    for (const auto& item : spoils["items"]) {
        // The first item with the asked id is taken out and the others are kept. Nothing has been
        // stored yet, so an unknown id leaves the spoils as they were.
        if (!chosen && item["id"].get<int>() == message.id())
            chosen = item;
        else
            left.push_back(item);
    }
    if (!chosen) throw Refused(pb::msg_ret::err_item_illegal);
    spoils["items"] = left;
    // The log's label follows the caller's post, not the way: under way 2 the President is still
    // logged as "President".
    give(war, spoils, *chosen, to, me.post == post::kMaster ? "President" : "Vice-pres.");
    pb::guild_spoils_gain_rsp response;
    fillSpoils(spoils, response);
    return response;
}

pb::guild_change_gain_way_rsp changeWay(WarCall& call, const pb::guild_change_gain_way_req& message) {
    auto& [request, war, me, guild] = call;
    if (me.post != post::kMaster) throw Refused(pb::msg_ret::err_guild_no_right);
    if (message.gain_way() < 1 || message.gain_way() > 3) throw Refused(pb::msg_ret::err_cfg_illegal);
    // The way is stored for the guild and stays until it is changed again; a guild without a
    // spoils record gets one here.
    spoilsOf(war, guild.id)["way"] = message.gain_way();
    pb::guild_change_gain_way_rsp response;
    response.set_gain_way(message.gain_way());
    return response;
}

pb::guild_spoils_log_rsp spoilsLog(WarCall& call, const pb::guild_spoils_log_req&) {
    auto& [request, war, me, guild] = call;
    allotOverdue(war, guild.id);
    pb::guild_spoils_log_rsp response;
    // give appends to the log, so the lines go out oldest first.
    for (const auto& entry : spoilsOf(war, guild.id)["log"]) {
        auto& line = *response.add_log();
        line.set_base_name(entry["base_name"].get<std::string>());
        line.set_role_name(entry["role_name"].get<std::string>());
        line.set_gain_way(entry["gain_way"].get<std::string>());
        line.set_create_time(static_cast<std::int32_t>(entry["at"].get<std::int64_t>()));
    }
    return response;
}

const Handlers warSpoilsHandlers([](Registry& r) {
    r.on(inWar<memberScores>);
    r.on(inWar<spoilsList>);
    r.on(inWar<giveSpoil>);
    r.on(inWar<changeWay>);
    r.on(inWar<spoilsLog>);
});

}  // namespace

}  // namespace standin::guildwar
