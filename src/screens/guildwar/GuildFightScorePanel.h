#pragma once
// A guild's battle report of the current or the last war (Guild_View_FightScorePanel), a row a round; built at
// each opening.

#include <memory>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildVo.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "screens/guildwar/GuildWarRow.h"

namespace screens {

class GuildFightScorePanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildFightScorePanel>(); }
    void init() override;
    void open() override;
    void close() override;
    void update();

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> list_score;
    model::GuildFightScoreParams _params;
};

class GuildFightScoreItem : public GuildWarRecordRow<GuildFightScoreItem, model::GuildFightCombatRecordVo> {
public:
    static std::shared_ptr<GuildFightScoreItem> create();
    void update();

private:
    std::shared_ptr<widgets::GuildIcon> _emblem1, _emblem2;
};

}  // namespace screens
