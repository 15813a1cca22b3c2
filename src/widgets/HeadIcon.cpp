#include "widgets/HeadIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "model/hero/HeroManager.h"
#include "widgets/PlayerSex.h"

namespace widgets {

HeadIcon::HeadIcon(int variant)
    : iconBg(engine::ui::ImageView::create(variant == 2 ? "main_ui_head_bg.png" : "head_icon_bg.png")),
      icon_img(engine::ui::ImageView::create()) {
    addChildWidget(iconBg);
    addChildWidget(icon_img);
}

std::shared_ptr<HeadIcon> HeadIcon::create(int variant) {
    model::HeroManager::getInstance().loadHeroIconPlist();
    return std::make_shared<HeadIcon>(variant);
}

void HeadIcon::show(const std::string& name) {
    if (name == res_name) return;
    res_name = name;
    icon_img->loadTexture(name);
}

void HeadIcon::setFaceId(int faceId, std::optional<int> sex) {
    if (faceId == 0) return;
    face_id = faceId;
    if (faceId == kAvatarFace) {
        show(isFemale(sex) ? "face_10000_f.png" : "face_10000_m.png");
    } else {
        show(base::formatText("face_%d.png", faceId));
    }
}

void HeadIcon::setGmFace() {
    show("gm_10000.png");
}

void HeadIcon::setDefaultFace() {
    show("face_10000_m.png");
}

// A hidden plate is drawn clear rather than taken away: it stays the head's touch area, so a head without its
// plate (the HUD's) can still be tapped.
void HeadIcon::isShowBg(bool show) {
    iconBg->setOpacity(show ? 255 : 0);
}

void HeadIcon::setClickEvent(TouchCallback callback) {
    iconBg->setTouchEnabled(true);
    iconBg->addTouchEventListener(std::move(callback));
}

}  // namespace widgets
