#pragma once
// The puzzle stage's preview (SecretPerpareView): its rewards and monsters, its energy and difficulty, whether it
// is won, its three hints to buy one after the other, and the start of its battle through the formation window.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/WindowBase.h"

namespace screens {

class SecretPerpareView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;
    // Redraws the hints.
    void update();

    [[nodiscard]] int dunId() const { return _dunId; }
    [[nodiscard]] int diff() const { return _diff; }
    [[nodiscard]] int shownIcons() const;
    // The icon made for a place ("item_1", "monster_2", ...), or none.
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> iconOf(const std::string& key) const {
        const auto found = _icons.find(key);
        return found == _icons.end() ? nullptr : found->second;
    }

private:
    void onHint(int i);
    void onStart();
    void placeIcon(const std::string& key, std::shared_ptr<engine::ui::Widget> icon, bool made, float x, float y);

    int _dunId = 0;
    int _diff = 0;
    int battleId = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::array<std::shared_ptr<engine::ui::Button>, 4> _tipButtons{};
    std::array<std::shared_ptr<engine::ui::Label>, 4> _tipPrices{};
    std::array<std::shared_ptr<engine::ui::ImageView>, 4> _tipCosts{};
    std::array<std::shared_ptr<engine::ui::Label>, 4> _tipTexts{};
    std::shared_ptr<engine::ui::Label> _physical;
    std::shared_ptr<engine::ui::ImageView> _diffImg;
    std::shared_ptr<engine::ui::ImageView> _status;
    std::shared_ptr<engine::ui::Label> _title;
    std::shared_ptr<engine::ui::Button> _start;
    std::shared_ptr<engine::ui::Widget> _rewardRow;
    std::shared_ptr<engine::ui::Widget> _monsterRow;
    std::map<std::string, std::shared_ptr<engine::ui::Widget>> _icons;
};

}  // namespace screens
