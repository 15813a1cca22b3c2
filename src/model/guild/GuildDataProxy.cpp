#include "model/guild/GuildDataProxy.h"

#include "framework/Notifier.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"

namespace model {

const GuildIconVo* GuildDataProxy::getIconVoById(int id) const {
    auto it = _icons.find(id);
    return it == _icons.end() ? nullptr : &it->second;
}

void GuildDataProxy::progressSchedule() {
    auto& notifier = framework::Notifier::getInstance();
    const std::string key(NewTipsEnum::mainui_guild_fight);
    notifier.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, key);
    notifier.dispatchCmd(CmdName::MAIN_HIDE_NEWS_ICON, key);
}

}  // namespace model
