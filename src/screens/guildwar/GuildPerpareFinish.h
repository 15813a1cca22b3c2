#pragma once
// The guild war's confirmation of the defence team (Guild_View_PerpareFinish). It is rebuilt at each opening.

#include <memory>

#include "framework/WindowBase.h"
#include "screens/guildwar/GuildWarCommon.h"

namespace screens {

class GuildPerpareFinish : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildPerpareFinish>(); }
    void init() override;
};

}  // namespace screens
