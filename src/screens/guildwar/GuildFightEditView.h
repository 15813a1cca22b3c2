#pragma once
// The guild war's team edit window (Guild_View_FightEdit): a team's area and lock. It is rebuilt at each
// opening.

#include <array>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "screens/guildwar/GuildWarCommon.h"

namespace widgets {
class HeroIcon;
}  // namespace widgets

namespace screens {

class GuildFightEditView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildFightEditView>(); }
    void init() override;
    void open() override;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::array<std::shared_ptr<widgets::HeroIcon>, 6> _heroes;
    std::string _id;
};

}  // namespace screens
