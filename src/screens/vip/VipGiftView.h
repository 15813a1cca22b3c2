#pragma once
// The level gift window (Vip_Gift_View, {id = a VIP level}): the level's gift items and the claim button, which
// claims the gift once the level is reached, says "Claimed" after, and below the level only tells the player
// what is needed. Built once and refilled at every opening.

#include <memory>

#include "framework/WindowBase.h"
#include "model/core/VipVo.h"

namespace framework {
class LabAtlas;
}
namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

namespace screens {

class VipGiftView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;

    [[nodiscard]] model::VipGiftStatus state() const { return _state; }
    [[nodiscard]] int level() const { return _level; }

private:
    void onOk();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> btn_ok;
    std::shared_ptr<engine::ui::ListView> list_gift;
    std::shared_ptr<framework::LabAtlas> _levelDigits;
    model::VipGiftStatus _state = model::VipGiftStatus::Forbid;
    int _level = 0;
};

}  // namespace screens
