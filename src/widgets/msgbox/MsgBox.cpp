/*
 * Shows a message with one or two buttons and runs the caller's callback for the one tapped.
 * init() builds the layout once and wires the taps; each open() then loads that showing's params
 * into the fields, which onOk() and onCancel() read later. Both taps go through closeBox(), whose
 * _closing flag drops further taps until open() clears it. close() puts back titles and formatted
 * text, because the same widgets serve the next opening.
 */
#include "widgets/msgbox/MsgBox.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/RichText.h"
#include "widgets/rich/ChatHelper.h"

namespace widgets {

void MsgBox::init() {
    _widget = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_widget);
    _labMsg = _widget->get<engine::ui::Label>("lab_msg");
    _btnOk = _widget->get<engine::ui::Button>("btn_ok");
    _btnCancel = _widget->get<engine::ui::Button>("btn_cancel");
    _btnOk->setTouchEnabled(true);
    _btnOk->onTap(this, &MsgBox::onOk);
    _btnCancel->onTap(this, &MsgBox::onCancel);
}

void MsgBox::open() {
    const auto p = paramsOr<MsgBoxParams>();
    _closing = false;
    _labMsg->setText(p.txt);
    _labMsg->setTextVerticalAlignment(p.labAlign);
    _isOkClose = p.isOkClose;
    _isCloseAnimate = p.isCloseAnimate;
    _okFunc = p.okFunc;
    _cancelFunc = p.cancelFunc;
    // A title that is not given keeps the default that close() restored.
    if (p.okBtnName) _btnOk->setTitleText(*p.okBtnName);
    if (p.cancelBtnName) _btnCancel->setTitleText(*p.cancelBtnName);
    if (p.rtf) placeRtf(*_widget, p.rtf);
    isSingleBtn(p.isSingleBtn == 1);
    // Must follow isSingleBtn(), which resets two buttons to the plain order: OK at 584, Cancel at
    // 377.
    if (p.isSingleBtn != 1) isExchangeBtn(p.isExchangeBtn == 1);
    addOpenAnim();
}

void MsgBox::close() {
    _btnOk->setTitleText(kOkTitle);
    _btnCancel->setTitleText(kCancelTitle);
    _isOkClose = true;
    placeRtf(*_widget, std::nullopt);
}

void MsgBox::placeRtf(engine::Node& root, const std::optional<framework::RtfElementList>& rtf) {
    if (auto earlier = root.childByTag(kRtfTag)) earlier->removeFromParent(true);
    if (!rtf) return;
    auto text = ChatHelper::createRtf(*rtf, kRtfSize.width, kRtfSize.height, kRtfAnchor);
    // Set in the well as the plain message is: centred both ways.
    text->setAlignment(engine::text::HAlign::Center, engine::text::VAlign::Center);
    text->setPosition(kRtfAt);
    text->setTag(kRtfTag);
    root.addChild(text, kRtfZ);
}

void MsgBox::isSingleBtn(bool single) {
    _btnCancel->setVisible(!single);
    _btnCancel->setTouchEnabled(!single);
    if (single) {
        _btnOk->setPosition({kSingleX, _btnOk->position().y});
    } else {
        isExchangeBtn(false);
    }
}

void MsgBox::isExchangeBtn(bool exchanged) {
    _btnOk->setPosition({exchanged ? kLeftX : kRightX, _btnOk->position().y});
    _btnCancel->setPosition({exchanged ? kRightX : kLeftX, _btnCancel->position().y});
}

// Works only after open(), which overwrites both callbacks; an empty argument keeps the current
// one.
void MsgBox::setCallBack(base::Callback<void()> okFunc, base::Callback<void()> cancelFunc) {
    if (okFunc) _okFunc = std::move(okFunc);
    if (cancelFunc) _cancelFunc = std::move(cancelFunc);
}

void MsgBox::closeBox() {
    _closing = true;
    if (_isCloseAnimate) {
        addCloseAnim();
    } else {
        returnFun();
    }
}

void MsgBox::onOk() {
    if (_closing) return;
    // The callback is copied first: it may open the box again, which sets new callbacks.
    const auto okFunc = _okFunc;
    // When OK does not close the box, _closing stays false, so every further tap runs the callback
    // again. Cancel always closes.
    if (_isOkClose) closeBox();
    okFunc();
}

void MsgBox::onCancel() {
    if (_closing) return;
    const auto cancelFunc = _cancelFunc;
    closeBox();
    cancelFunc();
}

}  // namespace widgets
