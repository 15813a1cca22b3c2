#pragma once
// The stage preparation window (DungeonPerpare): one campaign stage at one difficulty before it is played: its
// description, rewards, monsters, waves, energy cost, attempts, stars and difficulty. From here the battle starts,
// the stage is swept 1, 3 or 10 times, the day's attempts are bought back, the team is set, and the rules of
// treasure stages are read. It shows the manager's own stage record, so every render is current; a sweep's result
// opens the sweep result window.

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/WindowBase.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonRecords.h"

namespace screens {

class DungeonPerpare : public framework::WindowBase {
public:
    static constexpr int kTenTimes = 10;
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    // Renders the stage; without one, the record already held.
    void update(const model::DungeonVO* stage = nullptr);
    void onUpdateRaidsFunc(const std::optional<model::DungeonRaidsVO>& result);

    [[nodiscard]] const model::DungeonVO* stage() const { return _data; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Widget>>& rewardIcons() const { return _rewardIcons; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Widget>>& monsterIcons() const { return _monsterIcons; }

private:
    void render();
    void renderRewards();
    void renderMonsters();
    void renderButtons();
    void sweep(int count);
    void sweepOne() { sweep(1); }
    void sweepThree() { sweep(3); }
    void sweepTen() { sweep(kTenTimes); }
    void doSweep(int count);
    void onBuy();
    void onStart();
    void onSetting();
    void onDesc();
    void onRewardTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onMonsterTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onRaids(const std::optional<model::DungeonRaidsVO>& result);
    void onChanged();
    void onScheduleChanged(const model::DungeonScheduleChange& change);

    const model::DungeonVO* _data = nullptr;
    int _currentDiff = model::DungeonDiffType::NORMAL;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> _start, _radius, _radiusThree, _radiusTen, _add, _setting, _desc;
    std::shared_ptr<engine::ui::Label> _title, _battleCount, _fixBattleCount, _phyCost, _wave;
    std::vector<std::shared_ptr<engine::ui::ImageView>> _stars;
    std::shared_ptr<engine::ui::ImageView> _diffImage;
    std::shared_ptr<engine::ui::Widget> _rewardRow, _monsterRow;
    engine::Vec2 _radiusAt, _radiusTenAt;
    std::vector<std::shared_ptr<engine::ui::Widget>> _rewardIcons;
    std::vector<std::shared_ptr<engine::ui::Widget>> _monsterIcons;
};

}  // namespace screens
