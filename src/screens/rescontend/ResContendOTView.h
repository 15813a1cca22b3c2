#pragma once
// The resource dungeons' plunder result: what a won battle took, and on to placing guards.

#include <memory>

#include "framework/AbstView.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui

namespace screens {

// RES_CONTEND_OT_VIEW: the plunder result; its only way out leads to placing guards in the dungeon just taken.
class ResContendOTView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;

private:
    void onDispatch();
    int _dunId = 0;
    std::shared_ptr<engine::ui::ImageView> _image;
    std::shared_ptr<engine::ui::Label> _amount;
};

}  // namespace screens
