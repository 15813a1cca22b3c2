#pragma once
// What the formation window's two kinds of slot tile share: a background button that takes the touches, the
// record of the hero in the slot, and that hero's figure standing on the tile. A figure is loaded once per
// armature file: handing the tile another hero with the same figure keeps it, and a load may wait a moment so
// that a row of tiles does not load every figure in one frame.
//
//   tile->setDelayTime(150);
//   tile->setData(entry, true);  // the figure enters, then stands
//   tile->clearHeroAnim();       // when the window closes

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Armature;
struct MovementEvent;
}  // namespace engine
namespace engine::ui {
class Button;
}
namespace model {
struct TeamHeroVO;
}

namespace screens {

class TeamSlotIcon : public engine::ui::Widget {
public:
    using SlotTouch = base::Callback<void(TeamSlotIcon&, engine::ui::TouchEventType)>;
    static constexpr engine::Size kSize{113, 104};
    static constexpr int kDefaultDelayMs = 100;

    // Shows that hero's figure, or clears the tile for none. The entrance plays only when a new figure loads.
    void setData(model::TeamHeroVO* record, bool entrance = false);
    [[nodiscard]] model::TeamHeroVO* getData() const { return _heroData; }
    [[nodiscard]] bool getIsEmpty() const { return _heroData == nullptr; }
    // Removes the figure and unloads its file; a load still waiting is cancelled.
    void clearHeroAnim();
    void setDelayTime(int ms) { delay_time = ms; }
    // The background button's touches go to the handler, with this tile as the sender.
    void addTouchEvent(SlotTouch handler);

    [[nodiscard]] const std::string& heroAnimPath() const { return hero_anim_path; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& heroAnim() const { return _heroAnim; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& background() const { return _bg; }

protected:
    TeamSlotIcon();
    // Whether a hero in the slot may show its figure; a locked support slot keeps its record without one.
    [[nodiscard]] virtual bool mayShowHero() const { return true; }

    std::shared_ptr<engine::ui::Button> _bg;

private:
    void loadHeroAnim();
    void onMovement(const engine::MovementEvent& event);

    model::TeamHeroVO* _heroData = nullptr;
    bool _entrance = false;
    std::shared_ptr<engine::ui::Widget> _animLayer;
    std::shared_ptr<engine::Armature> _heroAnim;
    std::string hero_anim_path;
    std::string _animName;
    int delay_time = kDefaultDelayMs;
    SlotTouch _handler;
};

}  // namespace screens
