#include "widgets/HeadIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "model/hero/HeroManager.h"
#include "widgets/PlayerSex.h"

namespace widgets {

HeadIcon::HeadIcon(int variant)
    : _iconBg(engine::ui::ImageView::create(variant == 2 ? "main_ui_head_bg.png" : "head_icon_bg.png")),
      _iconImg(engine::ui::ImageView::create()) {
    addChildWidget(_iconBg);
    addChildWidget(_iconImg);
}

std::shared_ptr<HeadIcon> HeadIcon::create(int variant) {
    model::HeroManager::getInstance().loadHeroIconPlist();
    return std::make_shared<HeadIcon>(variant);
}

void HeadIcon::show(const std::string& name) {
    if (name == _resName) return;
    _resName = name;
    _iconImg->loadTexture(name);
}

void HeadIcon::setFaceId(int faceId, std::optional<int> sex) {
    if (faceId == 0) return;
    _faceId = faceId;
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

void HeadIcon::isShowBg(bool show) {
    _iconBg->setVisible(show);
}

void HeadIcon::setClickEvent(TouchCallback callback) {
    _iconBg->setTouchEnabled(true);
    _iconBg->addTouchEventListener(std::move(callback));
}

}  // namespace widgets
