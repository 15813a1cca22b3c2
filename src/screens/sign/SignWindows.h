#pragma once
// The sign-in's small windows over the reward centre: the claim window of the day to claim, the detail window of
// a day that cannot be claimed now (its item, its VIP condition and multiple), and the rules. Each is built at its
// opening and destroyed at its closing; a touch on the shade around the panel closes it.

#include <memory>

#include "engine/ui/Label.h"
#include "framework/WindowBase.h"

namespace widgets {
class ItemIcon;
}

namespace screens {

class SignRewardInfo : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;

private:
    void onClaim();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::ItemIcon> _icon;
    int _baseId = 0;
    int _status = 0;
};

class SignGoodsInfo : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::ItemIcon> _icon;
};

class SignDescPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
};

}  // namespace screens
