#pragma once
// The battle speed button: the word and the multiplier (1, 2 or 3) side by side; a press asks the battle
// manager for the next speed, and the scene shows what the manager then announces.

#include <functional>
#include <memory>

#include "base/Owner.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
}

namespace screens {

class BattleAccelerateView : public engine::ui::Widget {
public:
    static constexpr int kMaxShown = 3;

    static std::shared_ptr<BattleAccelerateView> create(int speed);
    void init(int speed);
    void updateSpeed(int speed);
    [[nodiscard]] int shownSpeed() const { return _shown; }
    void setOnRequest(std::function<void()> request) { _request = std::move(request); }

private:
    std::shared_ptr<engine::ui::ImageView> _word;
    std::shared_ptr<engine::ui::ImageView> _multiplier;
    int _shown = 0;
    std::function<void()> _request;
};

}  // namespace screens
