#pragma once
// The message box of the login and update scenes, which run outside the window controller: one box for the run,
// which its caller puts on a layer of its own (the login scene with tag 1007) and which takes itself off when a
// button is pressed. Here the callback runs before the box goes.
//
//   auto& box = widgets::WarningBox::getInstance();
//   box.open({.txt = "Connection has been delayed, please retry", .okBtnName = "Retry", .okFunc = retry});
//   box.isSingleBtn(true);
//   loginLayer->addChild(box.shared(), 0, kMsgBoxTag);

#include <memory>

#include "engine/scene/Node.h"
#include "widgets/msgbox/MsgBox.h"

namespace widgets {

class WarningBox : public engine::Node {
public:
    static constexpr const char* kLayout = "ui/login/MsgBox/MsgBox.json";

    WarningBox();
    static WarningBox& getInstance();

    // Shows the message and takes the callbacks and titles; the caller chooses the buttons with isSingleBtn.
    void open(const MsgBoxParams& params);
    void isSingleBtn(bool single);
    // Titles back to "OK" and "Cancel".
    void close();

    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& btnOk() const { return _btnOk; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& btnCancel() const { return _btnCancel; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& message() const { return _labMsg; }

private:
    void onOk();
    void onCancel();
    void finish(const base::Callback<void()>& callback);

    std::shared_ptr<engine::ui::TouchGroup> _uiLayer;
    std::shared_ptr<engine::ui::Widget> _widget;
    std::shared_ptr<engine::ui::Label> _labMsg;
    std::shared_ptr<engine::ui::Button> _btnOk;
    std::shared_ptr<engine::ui::Button> _btnCancel;
    base::Callback<void()> _okFunc;
    base::Callback<void()> _cancelFunc;
};

}  // namespace widgets
