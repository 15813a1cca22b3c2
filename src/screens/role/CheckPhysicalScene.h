#pragma once
// The energy pop-up that stands on the message layer while a finger is held on the HUD's energy bar: the time
// now, today's energy purchases, and the time to the next energy point and until energy is full (or the full
// mark). It refreshes every second while shown, and catches the energy clock up as it does.

#include <cstdint>
#include <memory>

#include "engine/ui/Label.h"
#include "framework/WindowBase.h"

namespace screens {

class CheckPhysicalScene : public framework::WindowBase {
public:
    static constexpr int kMsgTag = 1777;
    static constexpr int kStepSeconds = 360;

    // The one pop-up of the run, built on first use.
    static const std::shared_ptr<CheckPhysicalScene>& getInstance();
    // The registry's maker: the same pop-up.
    static std::shared_ptr<framework::WindowBase> create() { return getInstance(); }
    // Puts it on the message layer under its tag (taking off whatever held that tag) and opens it.
    static void show();
    // Takes it off the message layer and closes it.
    static void hide();

    CheckPhysicalScene();
    void open() override;
    void close() override;
    void refresh();

    // Seconds to the next energy point, and until energy is full, at `now` for a clock last stepped at lastTime.
    [[nodiscard]] static std::int64_t nextPointIn(std::int64_t now, std::int64_t lastTime);
    [[nodiscard]] static std::int64_t fullIn(std::int64_t now, std::int64_t lastTime, int energy, int max);

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> lab_time, lab_buycout, lab_full, lab_next, lab_all;
};

}  // namespace screens
