#pragma once
// The guild war's preparation window (Guild_View_FightPerpare), which lists the own teams (with their editing)
// or the opponent's, by area. It is built once and kept. Its rows are the team lists' (GuildFightTeamList.h).

#include <array>
#include <memory>

#include "engine/ui/Widget.h"
#include "framework/AdaptScrollView.h"
#include "framework/WindowBase.h"

namespace screens {

class GloryHeroIcon;

class GuildFightPerpare : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildFightPerpare>(); }
    void init() override;
    void open() override;
    void close() override;
    void returnFun() override;
    void update();
    [[nodiscard]] int viewType() const { return _viewType; }
    [[nodiscard]] framework::AdaptScrollView& list() const { return *_list; }

private:
    void onMyTeams();
    void onEnemies();
    void watch(bool enemies);
    void onTeamClosed();

    std::shared_ptr<engine::ui::Widget> _layout, panel_team;
    std::shared_ptr<engine::ui::ImageView> _background, img_title;
    std::shared_ptr<engine::ui::Label> lab_my_fc;
    std::shared_ptr<framework::AdaptScrollView> _list;
    std::array<std::shared_ptr<GloryHeroIcon>, 6> _heroes;
    int _viewType = 1;
    bool _listensTeam = false;
};

}  // namespace screens
