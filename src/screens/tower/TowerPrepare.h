#pragma once
// The floor preparation window (Tower_Scene_Perpare): a floor's title, description and energy, its first and
// lowest-capacity clearers, its stars, its monsters and drops, the cooldown's countdown, and the battle's start
// or the formation before it. A won floor offers no battle unless it has a cooldown time.

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/WindowBase.h"

namespace screens {

class TowerPerpare : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    // The countdown: a tick now and every second until the cooldown has run out.
    void startSchedule();
    void clearSchedule();
    void progressSchedule();

    [[nodiscard]] int floor() const { return _floor; }
    [[nodiscard]] bool isScheduled() const { return _scheduled; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Widget>>& monsterIcons() const { return _monsters; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Widget>>& dropIcons() const { return _drops; }

private:
    void onStart();
    void onFormation();
    // The seconds of the floor's cooldown still to run; 0 when there is none.
    [[nodiscard]] std::int64_t remainingCooldown() const;
    void onItemTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onMonsterTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);

    int _floor = 0;
    bool _scheduled = false;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> _title;
    std::shared_ptr<engine::ui::Label> _intro;
    std::shared_ptr<engine::ui::Label> _energy;
    std::shared_ptr<engine::ui::Label> _first;
    std::shared_ptr<engine::ui::Label> _lowest;
    std::shared_ptr<engine::ui::Label> _time;
    std::shared_ptr<engine::ui::Button> _start;
    std::shared_ptr<engine::ui::Button> _formation;
    std::shared_ptr<engine::ui::ImageView> _cleared;
    std::array<std::shared_ptr<engine::ui::ImageView>, 3> _stars;
    std::shared_ptr<engine::ui::Widget> _monsterRow;
    std::shared_ptr<engine::ui::Widget> _dropRow;
    std::vector<std::shared_ptr<engine::ui::Widget>> _monsters;
    std::vector<std::shared_ptr<engine::ui::Widget>> _drops;
};

}  // namespace screens
