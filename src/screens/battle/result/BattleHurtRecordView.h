#pragma once
// The damage that each fighter of a battle dealt: two columns of six rows, the player's side on the left and the
// other side mirrored on the right, each row an icon at half size, a bar measured against the greatest damage of
// either side, and the damage with commas between groups of three digits. The statistics window and the end of
// a replay show it.
//
//   auto record = BattleHurtRecordView::create();
//   holder->addChild(record);
//   record->setWideSpace(15);                    // the replay window spreads the columns
//   record->setData(statistics.getHurtSummaryData(pvType, type, status));

#include <array>
#include <memory>

#include "battle/flow/BattleStatisticManager.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class ImageView;
class Label;
class LoadingBar;
}  // namespace engine::ui
namespace widgets {
class HeroIcon;
class MonsterIcon;
}  // namespace widgets

namespace screens {

// One row: a fighter's icon, its bar and its damage.
class BattleHurtRecordItem : public engine::Node {
public:
    static constexpr double kFillSeconds = 0.5;
    static constexpr float kIconScale = 0.5F;
    static constexpr float kBarWidth = 169;
    static constexpr float kBarHeight = 20;

    explicit BattleHurtRecordItem(bool enemy) : _enemy(enemy) {}
    static std::shared_ptr<BattleHurtRecordItem> create(bool enemy);
    // Shows the entry; its bar runs from empty to percent (0 to 100) in half a second.
    void setData(const battle::HurtSummaryEntry& entry, const battle::HurtSummary& summary, double percent);

    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& hurtLabel() const { return _hurt; }
    [[nodiscard]] const std::shared_ptr<engine::ui::LoadingBar>& bar() const { return _bar; }
    [[nodiscard]] const std::shared_ptr<widgets::HeroIcon>& heroIcon() const { return _heroIcon; }
    [[nodiscard]] const std::shared_ptr<widgets::MonsterIcon>& monsterIcon() const { return _monsterIcon; }
    [[nodiscard]] const std::shared_ptr<widgets::MonsterIcon>& guardIcon() const { return _guardIcon; }
    // The bar's share that the row is heading to.
    [[nodiscard]] double targetPercent() const { return _target; }

private:
    void build();
    void fillStep();

    bool _enemy;
    double _target = 0;
    double _elapsed = 0;
    std::shared_ptr<widgets::HeroIcon> _heroIcon;
    std::shared_ptr<widgets::MonsterIcon> _monsterIcon;
    std::shared_ptr<widgets::MonsterIcon> _guardIcon;  // a guard demon shows its avatar in the monster frame
    std::shared_ptr<engine::ui::ImageView> _barFrame;
    std::shared_ptr<engine::ui::LoadingBar> _bar;
    std::shared_ptr<engine::ui::Label> _hurt;
};

class BattleHurtRecordView : public engine::Node {
public:
    static constexpr int kRows = 6;
    static constexpr float kRowSpace = 65;
    static constexpr float kColumnWidth = 300;

    static std::shared_ptr<BattleHurtRecordView> create();
    void setData(const battle::HurtSummary& summary);
    // Moves the two columns d further apart.
    void setWideSpace(float d);

    [[nodiscard]] const std::array<std::shared_ptr<BattleHurtRecordItem>, kRows>& allyRows() const { return _allyRows; }
    [[nodiscard]] const std::array<std::shared_ptr<BattleHurtRecordItem>, kRows>& enemyRows() const {
        return _enemyRows;
    }

private:
    void build();
    void place();

    float _wideSpace = 0;
    std::array<std::shared_ptr<BattleHurtRecordItem>, kRows> _allyRows;
    std::array<std::shared_ptr<BattleHurtRecordItem>, kRows> _enemyRows;
};

}  // namespace screens
