#pragma once
// The sky war's season: its end day, the days left and today's place on the season's bar, with the way to its
// winner reward and its season-end reward. Like every sky war window it has a row only from registerSkywar.

#include <memory>

#include "framework/WindowBase.h"

namespace screens {

class SkywarSeasonView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    [[nodiscard]] float barPercent() const;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    float _barWidth = 0;
    float _barLeft = 0;
};

}  // namespace screens
