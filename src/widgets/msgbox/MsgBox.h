#pragma once
// The client's confirmation and information box, the window Comm_MsgBox: a plain or formatted message, one or two
// buttons with optional titles, and the caller's callbacks on OK and Cancel. It is the one window that opens
// during a battle (on the battle's window layer).
//
// Callers open it by its key with the params of framework/MsgBoxParams.h.
//
// Once closing has begun (the 0.1 s shrink), both buttons are ignored until the next opening, so that a second
// tap cannot run a purchase twice, or Cancel after OK.

#include <memory>

#include "base/Callback.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowBase.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace widgets {

using framework::MsgBoxParams;

class MsgBox : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/common/MsgBox.ExportJson";
    static constexpr const char* kOkTitle = "OK";
    static constexpr const char* kCancelTitle = "Cancel";
    // Where the buttons stand across: one button, or OK and Cancel of two (swapped when exchanged).
    static constexpr float kSingleX = 480;
    static constexpr float kRightX = 584;
    static constexpr float kLeftX = 377;
    // The formatted message: its tag, size, anchor, place and z-order in the layout's root.
    static constexpr int kRtfTag = 1657;
    static constexpr engine::Size kRtfSize{356, 170};
    static constexpr engine::Vec2 kRtfAnchor{0, 1};
    static constexpr engine::Vec2 kRtfAt{305, 420};
    static constexpr int kRtfZ = 2;

    // Puts the formatted message on root in place of an earlier one; removes it for none.
    static void placeRtf(engine::Node& root, const std::optional<framework::RtfElementList>& rtf);

    static std::shared_ptr<MsgBox> create() { return std::make_shared<MsgBox>(); }

    void init() override;
    void open() override;
    void close() override;

    void isSingleBtn(bool single);
    void isExchangeBtn(bool exchanged);
    // Sets each callback that is given; nothing in the client calls it.
    void setCallBack(base::Callback<void()> okFunc, base::Callback<void()> cancelFunc);

    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& btnOk() const { return _btnOk; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& btnCancel() const { return _btnCancel; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& message() const { return _labMsg; }
    [[nodiscard]] bool isClosing() const { return _closing; }

private:
    void onOk();
    void onCancel();
    // Starts the closing: the shrink, or at once.
    void closeBox();

    std::shared_ptr<engine::ui::Widget> _widget;
    std::shared_ptr<engine::ui::Label> _labMsg;
    std::shared_ptr<engine::ui::Button> _btnOk;
    std::shared_ptr<engine::ui::Button> _btnCancel;
    base::Callback<void()> _okFunc;
    base::Callback<void()> _cancelFunc;
    bool _isOkClose = true;
    bool _isCloseAnimate = true;
    bool _closing = false;
};

}  // namespace widgets
