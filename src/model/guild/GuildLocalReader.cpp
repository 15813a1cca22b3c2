#include "model/guild/GuildLocalReader.h"

#include "framework/FileUtils.h"
#include "model/guild/GuildDataProxy.h"
#include "tables/ziv_guild_data.pb.h"

namespace model {

void GuildLocalReader::loadInProxy() {
    if (_loaded) return;
    _loaded = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_guild_data>();
    auto& proxy = GuildDataProxy::getInstance();
    for (const auto& row : table.guild_icon_rows())
        proxy.setIconVo({row.id(), row.res_id(), row.bg_id()});
}

}  // namespace model
