#pragma once
// The auto-battle button: shows whether auto play is on and, on release, asks for the other state. It changes
// nothing itself; the battle manager announces the new state and the scene sets it here.

#include <functional>
#include <memory>
#include <optional>

#include "base/Owner.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
}

namespace screens {

class BattleAutoPlayButton : public engine::ui::Widget {
public:
    static std::shared_ptr<BattleAutoPlayButton> create();
    void init();
    void setAutoPlay(bool flag);
    [[nodiscard]] std::optional<bool> isAutoPlay() const { return _isAutoPlay; }
    void setOnRequest(std::function<void(bool)> request) { _request = std::move(request); }

private:
    std::shared_ptr<engine::ui::ImageView> _on;
    std::shared_ptr<engine::ui::ImageView> _off;
    std::optional<bool> _isAutoPlay;  // unset, so that the first setAutoPlay always shows
    std::function<void(bool)> _request;
};

}  // namespace screens
