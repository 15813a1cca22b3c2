#pragma once
// The sky war season's winner reward: the items of the season's period reward in a grid. Like every sky war
// window it has a row only from registerSkywar.

#include <memory>

#include "framework/WindowBase.h"

namespace widgets {
class MultiListView;
}

namespace screens {

class SkywarWinerReward : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    [[nodiscard]] std::size_t shownRewards() const;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::unique_ptr<widgets::MultiListView> _grid;
    int _sess = -1;
};

}  // namespace screens
