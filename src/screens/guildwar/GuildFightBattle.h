#pragma once
// The guild war's attack window (Guild_View_FightBattle), which lists the opponent's teams to attack with the
// round's countdown and the player's own cooldown. It is built once and kept. Its rows are the team lists'
// (GuildFightTeamList.h).

#include <memory>

#include "engine/ui/Widget.h"
#include "framework/AdaptScrollView.h"
#include "framework/WindowBase.h"

namespace screens {

class GuildFightBattle : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildFightBattle>(); }
    void init() override;
    void open() override;
    void enter() override;
    void close() override;
    void returnFun() override;
    void update();
    // One tick of the 1000 ms timer: the round's countdown and the player's own cooldown, and the list asked for
    // again once that cooldown has run out here while the server still reports it.
    void tick();
    [[nodiscard]] framework::AdaptScrollView& list() const { return *_list; }

private:
    void onEnemies();
    // Draws the countdown and the cooldown; true when the player's cooldown has run out here.
    bool drawTimes();

    std::shared_ptr<engine::ui::Widget> _layout, panel_cold;
    std::shared_ptr<engine::ui::ImageView> _background;
    std::shared_ptr<engine::ui::Label> lab_left_time, lab_cold_time, lab_tips;
    std::shared_ptr<framework::AdaptScrollView> _list;
    bool _open = false;
};

}  // namespace screens
