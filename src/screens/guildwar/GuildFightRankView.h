#pragma once
// The war's rankings (Guild_View_RankView): the all-time power ranking and the season's, with their rows; built at
// each opening.

#include <memory>
#include <optional>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "model/reward/RewardKeys.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "screens/guildwar/GuildWarRow.h"

namespace screens {

class GuildFightRankView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildFightRankView>(); }
    void init() override;
    void open() override;
    void dispose() override;

private:
    void select(bool world);
    void onWorld();
    void onSeason();

    std::shared_ptr<engine::ui::Widget> _layout, panel_rank_all, panel_rank_cur;
    std::shared_ptr<engine::ui::Button> btn_rank_all, btn_rank_cur;
    std::shared_ptr<framework::AdaptScrollView> _world, _season;
    bool _worldTab = true;
};

class GuildRankPowerItem : public GuildWarRecordRow<GuildRankPowerItem, model::GuildFightPowerRankVo> {
public:
    static std::shared_ptr<GuildRankPowerItem> create();
    void update();

private:
    std::shared_ptr<widgets::GuildIcon> _emblem;
};

class GuildRankCurItem : public GuildWarRecordRow<GuildRankCurItem, model::GuildFightCurRankVo> {
public:
    static std::shared_ptr<GuildRankCurItem> create();
    void update();
    // What the prize window of the row's place shows; nothing for a place without rewards, which opens none.
    [[nodiscard]] std::optional<model::RewardGuildGiftParams> prize() const;
};

}  // namespace screens
