// The chat blacklist: players that the role no longer hears in chat. The list lives in the role's server state;
// the names, levels and portraits come from the server's own records of the targets, never from the request.

#include <algorithm>

#include "protocol/chat.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "standin/server/role/Role.h"

namespace standin {
namespace {

// The request types that the switch below accepts; any other is refused.
constexpr int kList = 1;
constexpr int kAdd = 2;
constexpr int kRemove = 3;
constexpr std::size_t kMostListed = 50;

// All three parts must match, because the same uin may stand in several zones. A missing key reads
// as 0.
bool sameTarget(const nlohmann::json& entry, const pb::role_id& target) {
    return entry.value("uin", 0) == target.uin() && entry.value("channel_id", 0) == target.channel_id() &&
           entry.value("zone_id", 0) == target.zone_id();
}

// Entries are sent back only for a list request; adding and removing answer with the type alone.
pb::chat_blacklist_rsp blacklist(Request& request, Role& role, const pb::chat_blacklist_req& message) {
    auto& list = role.state["blacklist"];
    // A role without a list gets a null value from the lookup above, which becomes an empty array
    // here.
    if (!list.is_array()) list = nlohmann::json::array();
    pb::chat_blacklist_rsp response;
    response.set_type(message.type());
    const pb::role_id& target = message.target_id();
    // The iterator points into the stored list and stays valid only until the list changes, so
    // each case uses it before its single change.
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& e) { return sameTarget(e, target); });
    switch (message.type()) {
        case kList:
            break;
        case kAdd: {
            const bool ownRole = target.uin() == role.key.account && target.zone_id() == role.key.zone;
            if (ownRole || target.channel_id() != kChannel) throw Refused(pb::msg_ret::err_illegal_target);
            // A made-up player, or another real role: what the list shows comes from the server's own record.
            std::string name;
            int teamLev = 0;
            int faceId = 0;
            // Made-up players are looked up first, by uin alone; only when none matches is a
            // stored role loaded by uin and zone. A target that is neither is refused.
            if (const auto player = request.shared<MadeUpPlayers>().find(target.uin())) {
                name = player->name;
                teamLev = player->team_lev;
                faceId = player->face_id;
            } else if (const auto other = request.core().roles.load(RoleKey{target.uin(), target.zone_id()})) {
                const auto& base = other->snapshot.base_info();
                name = base.base().name();
                teamLev = base.team_base().lev();
                faceId = base.base().face_id();
            } else {
                throw Refused(pb::msg_ret::err_illegal_target);
            }
            // Adding a listed player again succeeds and changes nothing, even when the list is
            // full. The limit concerns new entries only: the 50th is accepted, the 51st refused.
            if (found == list.end()) {
                if (list.size() >= kMostListed) throw Refused(pb::msg_ret::err_cfg_illegal);
                // Name, level and portrait are copied at this moment, so the list keeps showing
                // them as they were when the player was added.
                list.push_back({{"uin", target.uin()},
                                {"channel_id", target.channel_id()},
                                {"zone_id", target.zone_id()},
                                {"name", name},
                                {"team_lev", teamLev},
                                {"face_id", faceId}});
            }
            break;
        }
        case kRemove:
            // Removing a player who is not listed is no error.
            if (found != list.end()) list.erase(found);
            break;
        default:
            throw Refused(pb::msg_ret::err_cfg_illegal);
    }
    // The conditional yields a temporary copy of the list, or an empty array for the other types,
    // which lives until the loop ends.
    for (const auto& entry : message.type() == kList ? list : nlohmann::json::array()) {
        auto* info = response.add_list();
        info->mutable_target_id()->set_uin(entry.value("uin", 0));
        info->mutable_target_id()->set_channel_id(entry.value("channel_id", 0));
        info->mutable_target_id()->set_zone_id(entry.value("zone_id", 0));
        info->set_name(entry.value("name", ""));
        // The unsigned default makes value() return an unsigned number.
        info->set_team_lev(entry.value("team_lev", 0U));
        info->set_face_id(entry.value("face_id", 0U));
    }
    return response;
}

const Handlers blacklistHandlers([](Registry& r) { r.on(blacklist); });

}  // namespace
}  // namespace standin
