// The figure of a defence team for its battle: the made-up player that stands for it.

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/War.h"

namespace standin::guildwar {

// The guild store is asked first, and only a key without a figure there goes on to ladderPlayer,
// whose answer is then returned as it is. The account half of the key becomes the player's uin.
std::optional<MadeUpPlayer> teamPlayer(Request& request, RoleKey key) {
    auto& core = request.core();
    if (const auto figure = core.shared<Guilds>().figure(key)) {
        MadeUpPlayer player;
        player.uin = static_cast<int>(key.account);
        player.name = figure->name;
        player.team_lev = figure->lev;
        player.face_id = figure->faceId;
        player.sex = figure->sex;
        player.fight_capacity = figure->fc;
        // The counter is raised before use, so places start at 1: three heroes get 1, 2 and 3 in
        // the figure's own order. Every hero takes the team's level.
        int pos = 0;
        for (const auto& [hero, stars] : figure->heroes)
            player.heroes.push_back({hero, stars, figure->lev, ++pos});
        return player;
    }
    return ladderPlayer(request, key);
}

}  // namespace standin::guildwar
