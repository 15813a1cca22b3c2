#pragma once
// A cloud of the town's sky. Now and then the town asks one to drift: it fades in, sails right and fades out
// over 25 s, then rests a while before it may drift again.
//
//   auto cloud = screens::ColudItem::create(1);
//   cloud->playAct();   // nothing while it drifts or rests

#include <memory>

#include "engine/ui/Widget.h"

namespace base {
class Clock;
}
namespace engine {
class Sprite;
}

namespace screens {

class ColudItem : public engine::ui::Widget {
public:
    static std::shared_ptr<ColudItem> create(int index);
    // The process clock that rest times are measured on; the client hands in its own at start.
    static void useClock(const base::Clock* clock);

    void playAct();
    void reset();

    [[nodiscard]] bool isDrifting() const;

    int idx = 0;
    double time_diff = 0;
    float dis = 0;
    std::shared_ptr<engine::Sprite> cloud_spr;
    double last_time = 0;

private:
    void init();
    void endDrift();
};

}  // namespace screens
