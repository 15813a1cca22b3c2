#pragma once
// What the chat, mail and notice journeys share: the chat window's lists read as texts, and a line said in a channel of
// the stand-in server by a made-up player or a recruiting guild.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "framework/WindowCtrl.h"
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"
#include "screens/chat/ChatItemGrid.h"
#include "screens/chat/ChatScene.h"
#include "screens/town/MainScene.h"
#include "standin/server/Core.h"
#include "standin/server/Server.h"
#include "standin/server/chat/ChatChannels.h"
#include "standin/server/guild/Guilds.h"
#include "support/Player.h"
#include "support/Town.h"

namespace test {

// The texts of a chat list's rows, oldest first.
inline std::vector<std::string> rowTexts(Player& player, const std::shared_ptr<engine::ui::ListView>& list) {
    const auto here = player.visit();
    std::vector<std::string> texts;
    if (!list) return texts;
    for (const auto& item : list->items())
        if (auto row = std::dynamic_pointer_cast<screens::ChatItemGrid>(item)) texts.push_back(row->txt);
    return texts;
}

inline int countOf(const std::vector<std::string>& texts, const std::string& text) {
    int n = 0;
    for (const auto& t : texts)
        n += t == text ? 1 : 0;
    return n;
}

// The account of the player's role.
inline std::int64_t accountOf(Player& player) {
    const auto here = player.visit();
    return model::CharacterManager::getInstance().getRoleId().uin;
}

// A line said in a channel by a made-up player, written straight into the server's table while no client talks.
inline void madeUpSays(Player& player, const standin::ChatChannel& channel, int uin, const std::string& name,
                       const std::string& text, int guildId = 0) {
    pb::chat_msg_info line;
    line.mutable_from()->set_uin(uin);
    line.mutable_from()->set_channel_id(1);
    line.mutable_from()->set_zone_id(channel.type == standin::channel::kWorld ? channel.zone : 3);
    line.set_from_name(name);
    line.set_content(text);
    line.set_time(static_cast<std::int32_t>(player.server().core().now()));
    line.set_face_id(10003);
    line.set_team_lev(35);
    if (guildId > 0) {
        line.set_guild_id(guildId);
        line.set_guild_apply_lev(10);
        line.set_guild_is_activation(1);
    }
    player.server().core().shared<standin::ChatChannels>().say(channel, line);
}

// Makes the role a member of a guild of the stand-in's tables, and tells the client so, as joining would.
inline int joinGuild(Player& player, const std::string& name, int guildId = 0) {
    auto& guilds = player.server().core().shared<standin::Guilds>();
    const standin::RoleKey key{accountOf(player), 3};
    if (guildId == 0) guildId = guilds.found({.zone = 3, .name = name, .icon = 2, .lev = 3}).id;
    guilds.saveMember({guildId, key, standin::post::kCommon, 10});
    const auto here = player.visit();
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    guild._id = guildId;
    guild._name = name;
    return guildId;
}

}  // namespace test
