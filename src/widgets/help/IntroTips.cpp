#include "widgets/help/IntroTips.h"

#include <algorithm>

#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/HelperText.h"
#include "framework/WindowCtrl.h"

namespace widgets {

namespace {

constexpr char kIntroTipsLayout[] = "ui/common/Alert.ExportJson";
// The face that the texts ask for by name; an unknown name maps to the game's own.
constexpr char kFont[] = "微软雅黑";
constexpr float kTextSize = 24;
constexpr engine::Color4 kTextColor{251, 241, 160};
constexpr float kMarginAcross = 50;
constexpr float kMarginDown = 20;
constexpr float kTextFromTop = 10;
constexpr float kScrollRim = 8;

}  // namespace

IntroTips::IntroTips() {
    is_dispose = true;
}

std::string IntroTips::wrapped(std::string_view txt, int widthChar) {
    std::string shown;
    std::size_t from = 0;
    while (true) {
        const auto end = txt.find('\n', from);
        const auto piece = txt.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
        shown += framework::Helper::insertnl(piece, widthChar);
        shown += '\n';
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    return shown;
}

void IntroTips::init() {
    _layout = engine::ui::loadLayout(kIntroTipsLayout);
    createUiLayer().addWidget(_layout);
    _box = _layout->get<engine::ui::ImageView>("img_bgaleart");
    _layout->get<engine::ui::Label>("lab_title")->setVisible(false);

    _scroll = engine::ui::ScrollView::create();
    _scroll->setAnchorPoint({0.5F, 0.5F});
    _scroll->setPosition(kCentreX, kCentreY);
    _layout->addChildWidget(_scroll);
    // Numbered points read best from a common left edge; the label itself stands centred in the box.
    _text = engine::ui::Label::create(
        {}, {.font = kFont, .size = kTextSize, .color = kTextColor, .hAlign = engine::ui::HAlign::Left});
    _text->setAnchorPoint({0.5F, 1});
    _scroll->addChildWidget(_text);

    // A tap outside the box closes the window; the box and the text take their own touches.
    _layout->setContentSize({960, 640});
    _layout->setTouchEnabled(true);
    _layout->onTap(this, &IntroTips::onOutsideTap);
    _box->setTouchEnabled(true);
}

void IntroTips::open() {
    const auto params = paramsOr<IntroTipsParams>();
    _text->setTextAreaSize({0, 0});
    _text->setText(wrapped(params.txt, params.widthChar));
    const auto size = _text->measuredSize();
    _text->setTextAreaSize(size);  // a box of its own size, in which the lines stand flush left
    // Only a box taller than the window is cut, and then to the window less 100, so that it scrolls.
    const bool cut = size.height + kMarginDown > kWindowHeight;
    const float boxHeight = cut ? kMaxBoxHeight : size.height + kMarginDown;
    const engine::Size box{size.width + kMarginAcross, boxHeight};
    _box->setAnchorPoint({0.5F, 0.5F});
    _box->setPosition(kCentreX, kCentreY);
    _box->setContentSize(box);
    // The toast's shade under the box follows it, a little larger all round, as under a toast: what the box's
    // edge cuts sinks into it, and no shade of the layout's own small size stays behind as a dark patch.
    if (auto shade = _box->find<engine::ui::ImageView>("img_shade")) {
        shade->setContentSize(
            {box.width + 2 * framework::Alert::kShadeReach, box.height + 2 * framework::Alert::kShadeReach});
        shade->setAnchorPoint({0.5F, 0.5F});
        shade->setPosition({box.width / 2, box.height / 2});
    }
    // A box cut to the screen scrolls its text; the scroll view then keeps off the box's rim and the shadow
    // under it, so that a line half scrolled out is never drawn across the frame.
    const float rim = cut ? kScrollRim : 0;
    _scroll->setContentSize({box.width, box.height - 2 * rim});
    _scroll->setInnerContainerSize({size.width + kMarginAcross, size.height});
    const auto inner = _scroll->innerContainerSize();
    _text->setPosition(inner.width / 2, inner.height - kTextFromTop + rim);
    _scroll->jumpToTop();
}

void IntroTips::onOutsideTap() {
    framework::WindowCtrl::getInstance().close(name());
}

void IntroTips::dispose() {
    if (_layout) _layout->removeFromParent();
    _layout = nullptr;
    _box = nullptr;
    _scroll = nullptr;
    _text = nullptr;
}

}  // namespace widgets
