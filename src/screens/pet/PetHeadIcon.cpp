/*
 * Shows a star grade as two stacked images, reloading them only when the grade's frame name
 * changes.
 */
#include "screens/pet/PetHeadIcon.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "framework/ComResMgr.h"

namespace screens {

PetHeadIcon::PetHeadIcon() : bg_img(engine::ui::ImageView::create()), head_img(engine::ui::ImageView::create()) {
    bg_img->setTouchEnabled(false);
    head_img->setTouchEnabled(false);
    // The plate is added first so that the head is drawn over it.
    addChildWidget(bg_img);
    addChildWidget(head_img);
}

std::shared_ptr<PetHeadIcon> PetHeadIcon::create() {
    // The sheet is loaded before any head can ask for its frames by name.
    framework::ComResMgr::getInstance().loadRes(kSheet, kTexture);
    return std::make_shared<PetHeadIcon>();
}

void PetHeadIcon::setPetStar(std::optional<int> star) {
    if (!star || *star == 0) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // Grade 7 becomes 5 and shows pet_head_5.png over pet_head_bg_5.png.
    pet_star = std::min(*star, kTopStar);
    const auto head = base::formatText("pet_head_%d.png", pet_star);
    // Hiding leaves res_name alone, so the same grade shown again only needs setVisible.
    if (head == res_name) return;
    res_name = head;
    bg_img->loadTexture(base::formatText("pet_head_bg_%d.png", pet_star));
    head_img->loadTexture(head);
}

}  // namespace screens
