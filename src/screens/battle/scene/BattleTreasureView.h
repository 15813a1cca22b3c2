#pragma once
// The treasure counter of a treasure dungeon: the kind of treasure and how much of it this battle has won so far.
// Each gain flies in as a small animation and then counts the label up in four steps, 40 ms apart.

#include <deque>
#include <memory>
#include <string>

#include "base/Owner.h"
#include "engine/ui/Widget.h"

namespace engine {
class Armature;
namespace ui {
class ImageView;
class Label;
}  // namespace ui
}  // namespace engine

namespace screens {

class BattleTreasureView : public engine::ui::Widget {
public:
    static constexpr int kTickMs = 40;
    static constexpr int kSteps = 4;

    static std::shared_ptr<BattleTreasureView> create();
    void init();
    void setTreasureType(int itemType);
    void addTreasure(double quantity);
    // Stops the count.
    void dispose();

    // A number as the counter shows it: up to 14 significant digits, so steps of a tenth keep their fraction.
    [[nodiscard]] static std::string numberText(double value);
    [[nodiscard]] double treasure() const { return _treasure; }
    [[nodiscard]] const std::deque<double>& queue() const { return _updateNumList; }
    [[nodiscard]] bool isUpdating() const { return _isUpdating; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& label() const { return _treasureLabel; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& icon() const { return _treasureIcon; }

private:
    void onFlownIn();
    void tick();

    std::shared_ptr<engine::ui::ImageView> _treasureIcon;
    std::shared_ptr<engine::ui::Label> _treasureLabel;
    double _treasure = 0;
    double _lastTreasure = 0;
    std::deque<double> _updateNumList;
    bool _isUpdating = false;
};

}  // namespace screens
