#include "widgets/FramedIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "widgets/IconLook.h"

namespace widgets {
namespace {

constexpr float kLevelFontSize = 22;
constexpr float kMaskScaleX = 1.1F;
constexpr float kMaskScaleY = 0.7F;

}  // namespace

FramedIcon::FramedIcon(bool hasLevel)
    : _iconBg(engine::ui::ImageView::create("normal_bg.png")),
      _iconImg(engine::ui::ImageView::create()),
      _iconBorder(engine::ui::ImageView::create("normal_border.png")) {
    _iconImg->setCascadeColor(true);  // a tint (a skill not learned) reaches the picture
    addChildWidget(_iconBg);
    addChildWidget(_iconImg);
    if (hasLevel) {
        _iconMask = engine::ui::ImageView::create("bg_17.png");
        _iconMask->setPosition(kMaskAt);
        _iconMask->setScale(kMaskScaleX, kMaskScaleY);
        addChildWidget(_iconMask);
    }
    addChildWidget(_iconBorder);
}

void FramedIcon::setClickEvent(TouchCallback callback) {
    _iconImg->setTouchEnabled(true);
    _iconImg->addTouchEventListener(std::move(callback));
}

engine::ui::Label& FramedIcon::levelLabel() {
    if (!_labLev) {
        _labLev = engine::ui::Label::create({}, iconText(kLevelFontSize));
        _labLev->setAnchorPoint({0, 0.5F});
        _labLev->setPosition(kLevelAt);
        addChildWidget(_labLev);
    }
    return *_labLev;
}

void FramedIcon::showSkillLevel(int level) {
    levelLabel().setText(base::formatText("Lv.%d", level > 0 ? level : 0));
    if (_iconMask) _iconMask->setVisible(true);
}

}  // namespace widgets
