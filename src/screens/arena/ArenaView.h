#pragma once
// The arena's main window (Arena_View): the player's rank and best rank, the free challenges left, the cooldown
// and its price, the three opponents on their cards, and the ways on: the defence formation, the rules with the
// prize of the current rank, the ranking, the battle records (with a red dot while news waits), the merit shop,
// and the combined button that asks for new opponents, clears the cooldown or buys a challenge.

#include <array>
#include <memory>
#include <string_view>

#include "framework/WindowBase.h"

namespace engine::ui {
class DigitLabel;
class Label;
class Widget;
}  // namespace engine::ui

namespace screens {

class ArenaEnemyItem;

class ArenaView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    void initContent();
    void changeContent();
    void changeBaseInfo();
    void updateEnemyHero();
    void checkNewsTips();
    void showNewsTip(std::string_view key);
    void hideNewsTip(std::string_view key);
    static void tipsPointPlayAct(engine::Node& dot);

    [[nodiscard]] const std::array<std::shared_ptr<ArenaEnemyItem>, 3>& enemyItems() const { return enemy_items; }
    [[nodiscard]] int coldTimeNum() const { return static_cast<int>(cold_time_num); }

private:
    void onButton(engine::ui::Widget& button, engine::ui::TouchEventType type);
    void onResetButton();
    void openRules();
    void tick();

    std::array<std::shared_ptr<ArenaEnemyItem>, 3> enemy_items;
    std::int64_t cold_time_num = 0;
    bool _backgroundShown = false;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> cold_time_label, again_battle_txt_label, remain_num_label, diamon_num_label;
    std::shared_ptr<engine::ui::Widget> diamon_img, diamon_bg;
    std::shared_ptr<engine::ui::Button> reset_btn, battle_record_btn;
    std::shared_ptr<engine::ui::DigitLabel> _rankDigits, _bestDigits;
};

}  // namespace screens
