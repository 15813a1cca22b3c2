#include "widgets/msgbox/WarningBox.h"

#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/RunNode.h"
#include "framework/TouchPriority.h"

namespace widgets {

namespace {

constexpr engine::Color4 kShade{0, 0, 0, 180};

}  // namespace

WarningBox::WarningBox() {
    // A fit layer: laid out for the design, it keeps its proportions on a stretched screen.
    const auto& screen = engine::Director::getInstance().screen();
    setContentSize(engine::kDesignSize);
    setAnchorPoint({0.5F, 0.5F});
    setPosition({engine::kDesignSize.width / 2, engine::kDesignSize.height / 2});
    setScale(screen.minScale() / screen.scaleX, screen.minScale() / screen.scaleY);

    // The shade that the window controller's boxes stand on, to the screen's every edge: the panel beneath the box
    // sinks back, and the box does not read as a part of it.
    auto shade = engine::ColorLayer::create(kShade);
    shade->setAnchorPoint({0.5F, 0.5F});
    shade->setPosition({engine::kDesignSize.width / 2, engine::kDesignSize.height / 2});
    shade->setScale(screen.scaleX / screen.minScale(), screen.scaleY / screen.minScale());
    addChild(shade);

    _uiLayer = engine::ui::TouchGroup::create();
    _uiLayer->setTouchPriority(framework::TouchPriority::top);
    addChild(_uiLayer);
    _widget = engine::ui::loadLayout(kLayout);
    _uiLayer->addWidget(_widget);
    _labMsg = _widget->get<engine::ui::Label>("lab_msg");
    _btnOk = _widget->get<engine::ui::Button>("btn_ok");
    _btnCancel = _widget->get<engine::ui::Button>("btn_cancel");
    _btnOk->setTouchEnabled(true);
    _btnOk->onTap(this, &WarningBox::onOk);
    _btnCancel->onTap(this, &WarningBox::onCancel);
}

WarningBox& WarningBox::getInstance() {
    return framework::runNode<WarningBox>();
}

void WarningBox::open(const MsgBoxParams& params) {
    _labMsg->setText(params.txt);
    _okFunc = params.okFunc;
    _cancelFunc = params.cancelFunc;
    if (params.okBtnName) _btnOk->setTitleText(*params.okBtnName);
    if (params.cancelBtnName) _btnCancel->setTitleText(*params.cancelBtnName);
    if (params.rtf) MsgBox::placeRtf(*_widget, params.rtf);
}

void WarningBox::isSingleBtn(bool single) {
    _btnCancel->setVisible(!single);
    _btnCancel->setTouchEnabled(!single);
    if (single) {
        _btnOk->setPosition({MsgBox::kSingleX, _btnOk->position().y});
    } else {
        _btnOk->setPosition({MsgBox::kRightX, _btnOk->position().y});
        _btnCancel->setPosition({MsgBox::kLeftX, _btnCancel->position().y});
    }
}

void WarningBox::close() {
    _btnOk->setTitleText(MsgBox::kOkTitle);
    _btnCancel->setTitleText(MsgBox::kCancelTitle);
    MsgBox::placeRtf(*_widget, std::nullopt);
}

void WarningBox::onOk() {
    finish(_okFunc);
}

void WarningBox::onCancel() {
    finish(_cancelFunc);
}

void WarningBox::finish(const base::Callback<void()>& callback) {
    // The box and the callback are kept for the call: the callback may open the box again with new callbacks,
    // which replaces the one that `callback` refers to.
    const auto keep = shared();
    const auto run = callback;  // NOLINT(performance-unnecessary-copy-initialization)
    run();
    close();
    if (parent() != nullptr) removeFromParent(false);
}

}  // namespace widgets
