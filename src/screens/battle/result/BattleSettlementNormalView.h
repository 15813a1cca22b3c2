#pragma once
// The details of a victory, hosted by the settlement shell: the team's level, experience and gold, one card per
// hero of the formation with its experience bar, and the reward items. Its timeline shows the cards and items one
// by one and then either enables "OK" or hands over to the card view.

#include <memory>
#include <vector>

#include "model/battle/BattleResultData.h"
#include "screens/battle/result/BattleWindowManager.h"

namespace engine::ui {
class ImageView;
class Label;
class Layout;
class Button;
}  // namespace engine::ui
namespace widgets {
class HeroIcon;
class ItemIcon;
}  // namespace widgets

namespace screens {

class BattleSettlementView;

// A hero's card: its icon, its experience bar and the experience gained.
class SettlementHeroIcon : public engine::Node {
public:
    static constexpr float kBarScale = 0.6F;  // the bar's scale at full length
    static constexpr double kBarSeconds = 0.3;

    static std::shared_ptr<SettlementHeroIcon> create();
    // The hero's card with its gain; the bar is drawn empty until pop() grows it.
    void setData(int heroBaseId, int heroExp);
    // Shows the card: its icon scales up and its bar grows to its fill.
    void pop();
    // The bar's share: (experience + gain) over the next level's need, full once the sum reaches it.
    [[nodiscard]] static double fillOf(int heroBaseId, int heroExp);
    [[nodiscard]] double fill() const { return _fill; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& expLabel() const { return _exp; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& bar() const { return _bar; }

private:
    void build();

    double _fill = 0;
    std::shared_ptr<widgets::HeroIcon> _icon;
    std::shared_ptr<engine::ui::ImageView> _barFrame, _bar;
    std::shared_ptr<engine::ui::Label> _exp;
};

class BattleSettlementNormalView : public BattleWindow {
public:
    static constexpr const char* kLayout = "ui/battleui/battle_settlement_normal.json";
    static constexpr int kStartMs = 200;
    static constexpr int kTickMs = 100;
    static constexpr int kDoneMs = 1500;

    explicit BattleSettlementNormalView(BattleSettlementView& host) : _host(host) {}
    static std::shared_ptr<BattleSettlementNormalView> create(BattleSettlementView& host);
    void open() override;
    void close() override;

    [[nodiscard]] std::vector<std::shared_ptr<SettlementHeroIcon>> shownHeroes() const;
    [[nodiscard]] std::vector<std::shared_ptr<widgets::ItemIcon>> shownItems() const;
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& confirmButton() const { return _confirm; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& dataButton() const { return _data; }

private:
    void build();
    void buildRows();
    void heroTick();
    void itemTick();
    void checkDone();
    void timelineEnd();
    void onItemTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onConfirm();
    void onData();

    BattleSettlementView& _host;
    model::BattleResultData _result;
    std::shared_ptr<engine::ui::Label> _level, _teamExp, _gold;
    std::shared_ptr<engine::ui::Layout> _heroPanel, _itemPanel;
    std::shared_ptr<engine::ui::Button> _confirm, _data;
    std::vector<std::shared_ptr<SettlementHeroIcon>> _heroPool;
    std::vector<std::shared_ptr<widgets::ItemIcon>> _itemPool;
    std::size_t _heroesUsed = 0, _itemsUsed = 0;
    std::size_t _heroesShown = 0, _itemsShown = 0;
    bool _heroesDone = false, _itemsDone = false;
};

}  // namespace screens
