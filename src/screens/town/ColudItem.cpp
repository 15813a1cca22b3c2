/*
 * Plays one cloud's drift and holds it back until its rest is over. create builds a hidden sprite
 * from a table of five looks; playAct runs a timed sequence whose last step, endDrift, hides the
 * sprite and stamps the time from which the next rest is measured. The sprite's visibility doubles
 * as the drifting flag, so nothing else should show or hide it.
 */
#include "screens/town/ColudItem.h"

#include <array>
#include <string>

#include "base/Clock.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace screens {

namespace {

namespace act = engine::action;

struct CloudLook {
    const char* frame;
    double rest;
    float drift;
};

constexpr std::array<CloudLook, 5> kClouds{{{"cloud_one.png", 2, 380},
                                            {"cloud_two.png", 3, 300},
                                            {"cloud_three.png", 3, 380},
                                            {"cloud_four.png", 2, 300},
                                            {"cloud_five.png", 4, 350}}};
constexpr double kOtherRest = 5;
constexpr float kOtherDrift = 300;
constexpr float kFadeDrift = 100;
constexpr double kFadeSeconds = 5;
constexpr double kMiddleSeconds = 15;

const base::Clock* gClock = nullptr;

double processSeconds() {
    static const base::SystemClock system;
    return (gClock != nullptr ? *gClock : static_cast<const base::Clock&>(system)).steadySeconds();
}

}  // namespace

// The clock is kept as a bare pointer and must outlive its use by the clouds; null goes back to
// the system clock.
void ColudItem::useClock(const base::Clock* clock) {
    gClock = clock;
}

std::shared_ptr<ColudItem> ColudItem::create(int index) {
    auto cloud = std::make_shared<ColudItem>();
    cloud->idx = index;
    cloud->init();
    return cloud;
}

void ColudItem::init() {
    // Indices count from 1: index 3 reads entry 2, a rest of 3 s and a drift of 380. Any index
    // outside 1 to 5 gets the first picture with a 5 s rest.
    const bool known = idx >= 1 && idx <= static_cast<int>(kClouds.size());
    time_diff = known ? kClouds[idx - 1].rest : kOtherRest;
    dis = known ? kClouds[idx - 1].drift : kOtherDrift;
    cloud_spr = engine::Sprite::createWithFrame(known ? kClouds[idx - 1].frame : kClouds[0].frame);
    cloud_spr->setVisible(false);
    cloud_spr->setCascadeOpacity(true);
    addChild(cloud_spr);
}

bool ColudItem::isDrifting() const {
    return cloud_spr->isVisible();
}

void ColudItem::playAct() {
    if (isDrifting()) return;
    // Zero means no drift has ended yet, so the first one starts at once.
    if (last_time != 0 && processSeconds() - last_time <= time_diff) return;
    cloud_spr->setPosition(0, 0);
    cloud_spr->setOpacity(0);
    cloud_spr->setVisible(true);
    cloud_spr->runAction(act::sequence({
        act::spawn({act::moveBy(kFadeSeconds, {kFadeDrift, 0}), act::fadeIn(kFadeSeconds)}),
        act::moveBy(kMiddleSeconds, {dis, 0}),
        act::spawn({act::moveBy(kFadeSeconds, {kFadeDrift, 0}), act::fadeOut(kFadeSeconds)}),
        act::call([this] { endDrift(); }),
    }));
}

void ColudItem::endDrift() {
    cloud_spr->setVisible(false);
    cloud_spr->setPosition(0, 0);
    last_time = processSeconds();
}

void ColudItem::reset() {
    // Stopped first, so that the sequence's own endDrift cannot come later and stamp the time
    // again.
    cloud_spr->stopAllActions();
    endDrift();
}

}  // namespace screens
