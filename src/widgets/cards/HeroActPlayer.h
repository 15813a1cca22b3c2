#pragma once
// Plays a hero's action list on its figure: each step plays its movement once with its front effect on the front
// layer and its back effect, when there is one, on the back layer; at each movement's end that step's effects go
// and the next step starts; after the last the figure stands and onDone is called. The new-hero card and the
// guide's transformation panel show a hero this way.
//
//   _show = std::make_unique<widgets::HeroActPlayer>(figure, front, back, heroId);
//   _show->play([this] { _replay->setTouchEnabled(true); });

#include <cstddef>
#include <functional>
#include <memory>

#include "base/Owner.h"

namespace engine {
class Armature;
class Node;
struct MovementEvent;
}  // namespace engine

namespace widgets {

class HeroActPlayer : public base::Owner {
public:
    static constexpr const char* kStand = "stand";

    // `backOnFirst` false leaves the first step's back effect out.
    HeroActPlayer(std::shared_ptr<engine::Armature> figure, const std::shared_ptr<engine::Node>& front,
                  const std::shared_ptr<engine::Node>& back, int heroId, bool backOnFirst = true);
    ~HeroActPlayer();
    HeroActPlayer(const HeroActPlayer&) = delete;
    HeroActPlayer& operator=(const HeroActPlayer&) = delete;

    // Plays the list from its first step; a hero without a list stands and is done at once.
    void play(std::function<void()> onDone);
    [[nodiscard]] bool isPlaying() const { return _playing; }
    // The step under way (0 first), or the list's length once done.
    [[nodiscard]] std::size_t step() const { return _step; }

private:
    void playStep();
    void clearStep();
    void onMovement(const engine::MovementEvent& event);
    void finish();

    std::shared_ptr<engine::Armature> _figure;
    std::weak_ptr<engine::Node> _front;
    std::weak_ptr<engine::Node> _back;
    int _heroId = 0;
    bool _backOnFirst = true;
    std::size_t _step = 0;
    bool _playing = false;
    std::function<void()> _onDone;
};

}  // namespace widgets
