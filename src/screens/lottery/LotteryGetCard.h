#pragma once
// A hero's card window ({heroId}): it takes the hero and shows nothing more. Nothing in the game opens it and it
// has no window row.

#include <memory>

#include "framework/WindowBase.h"

namespace screens {

class LotteryGetCard : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;

    [[nodiscard]] int heroId() const { return _heroId; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    int _heroId = 0;
};

}  // namespace screens
