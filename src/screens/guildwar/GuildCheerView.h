#pragma once
// Inspiring the guild's teams for the war (Guild_View_CheerView), rebuilt at every opening.

#include <memory>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "screens/guildwar/GuildWarCommon.h"

namespace screens {

class GuildCheerView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildCheerView>(); }
    void init() override;
    void open() override;
    void update();
    void dispose() override;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
};

}  // namespace screens
