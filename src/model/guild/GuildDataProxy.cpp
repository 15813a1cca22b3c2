#include "model/guild/GuildDataProxy.h"

namespace model {

const GuildIconVo* GuildDataProxy::getIconVoById(int id) const {
    auto it = _icons.find(id);
    return it == _icons.end() ? nullptr : &it->second;
}

}  // namespace model
