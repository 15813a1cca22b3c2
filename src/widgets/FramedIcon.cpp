/*
 * Stacks the background, picture, optional strip and border as children, in that order, so the
 * border frames the picture. The level label joins on first use and therefore comes after all of
 * them. Derived icons fill in the picture and level through the shared parts.
 */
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
    : icon_bg(engine::ui::ImageView::create("normal_bg.png")),
      icon_img(engine::ui::ImageView::create()),
      icon_border(engine::ui::ImageView::create("normal_border.png")) {
    icon_img->setCascadeColor(true);  // a tint (a skill not learned) reaches the picture
    addChildWidget(icon_bg);
    addChildWidget(icon_img);
    if (hasLevel) {
        icon_mask = engine::ui::ImageView::create("bg_17.png");
        icon_mask->setPosition(kMaskAt);
        icon_mask->setScale(kMaskScaleX, kMaskScaleY);
        addChildWidget(icon_mask);
    }
    addChildWidget(icon_border);
}

// The picture takes no touches from this class until a callback is given here.
void FramedIcon::setClickEvent(TouchCallback callback) {
    icon_img->setTouchEnabled(true);
    icon_img->addTouchEventListener(std::move(callback));
}

// Anchored at its left edge, so a longer level grows to the right from the same start.
engine::ui::Label& FramedIcon::levelLabel() {
    if (!labLev) {
        labLev = engine::ui::Label::create({}, iconText(kLevelFontSize));
        labLev->setAnchorPoint({0, 0.5F});
        labLev->setPosition(kLevelAt);
        addChildWidget(labLev);
    }
    return *labLev;
}

// A level of -3 reads "Lv.0". Icons built without a level have no strip, hence the test.
void FramedIcon::showSkillLevel(int level) {
    levelLabel().setText(base::formatText("Lv.%d", level > 0 ? level : 0));
    if (icon_mask) icon_mask->setVisible(true);
}

}  // namespace widgets
