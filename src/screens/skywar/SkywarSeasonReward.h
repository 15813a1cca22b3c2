#pragma once
// The sky war's season-end reward of the player's section and of the next one, a row each. Like every sky war
// window it has a row only from registerSkywar.

#include <memory>

#include "framework/WindowBase.h"
#include "model/skywar/SkywarManager.h"

namespace engine::ui {
class ListView;
}

namespace screens {

class SkywarSeasonItem : public engine::ui::Widget {
public:
    static std::shared_ptr<SkywarSeasonItem> create();
    void setFinalRewardData(const model::SkywarFinalRewardData& row, bool next);
};

class SkywarSeasonReward : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    [[nodiscard]] std::size_t shownItems() const;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> _list;
    int _section = -1;
};

}  // namespace screens
