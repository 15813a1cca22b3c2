#pragma once
// The defeat window: what the lost battle still earned (team experience, gold and items) and up to three ways of
// getting stronger, each of which leaves the battle and opens the matching window of the main scene. "Data"
// shows the damage statistics above it and "OK" leaves the battle.

#include <array>
#include <memory>
#include <vector>

#include "model/battle/CombatInitData.h"
#include "screens/battle/result/BattleWindowManager.h"

namespace engine::ui {
class ImageView;
class Label;
class Layout;
}  // namespace engine::ui
namespace widgets {
class ItemIcon;
}

namespace screens {

// A suggestion: a touchable square of a frame, a cover and the suggestion's picture, with its caption below.
class FunctionIcon : public engine::ui::Widget {
public:
    static constexpr float kSide = 119;

    static std::shared_ptr<FunctionIcon> create();
    void setData(const model::CombatFailFuncData& data);
    [[nodiscard]] const model::CombatFailFuncData& data() const { return _data; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& picture() const { return _picture; }

private:
    void build();

    model::CombatFailFuncData _data;
    std::shared_ptr<engine::ui::ImageView> _frame, _cover, _picture, _caption;
};

class BattleFailView : public BattleWindow {
public:
    static constexpr std::uint8_t kShadowOpacity = 225;
    static constexpr int kSuggestions = 3;
    static constexpr const char* kLayout = "ui/battleui/battle_fail_ui_1.json";
    static constexpr const char* kTaskIconSheet = "ui/task/task_icon.plist";
    // What each suggestion opens, by its window id.
    struct LinkWins {
        static constexpr int eqm_powered = 2;
        static constexpr int hero_skill = 3;
        static constexpr int eqm_enchant = 8;
        static constexpr int eqm_identify = 9;
        static constexpr int eqm_gem = 10;
        static constexpr int hero_upgrade = 11;
    };
    // The gem that the gem suggestion looks for gear with a free socket for.
    static constexpr int kSuggestedGem = 41400;

    static std::shared_ptr<BattleFailView> create();
    // params: the battle's model::BattleResultData.
    void open() override;
    void close() override;

    [[nodiscard]] const std::array<std::shared_ptr<FunctionIcon>, kSuggestions>& functionIcons() const {
        return _funcIcons;
    }
    [[nodiscard]] std::vector<std::shared_ptr<widgets::ItemIcon>> shownItems() const;
    // Leaves the battle and opens what the suggestion of that window id leads to.
    static void followSuggestion(int windowId);

private:
    void build();
    void onData();
    void onOk();
    void onFunction(int index);
    std::shared_ptr<widgets::ItemIcon> pooledIcon();

    std::shared_ptr<engine::ui::Label> _exp, _gold;
    std::shared_ptr<engine::ui::Layout> _itemPanel, _funcPanel;
    std::array<std::shared_ptr<FunctionIcon>, kSuggestions> _funcIcons;
    std::vector<std::shared_ptr<widgets::ItemIcon>> _iconPool;
    std::size_t _poolUsed = 0;
};

}  // namespace screens
