#pragma once
// The team sprite's small head by star grade, over a plate of the grade's colour, as another player's sprite is
// shown beside their name. Nothing shows until setPetStar.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
}

namespace screens {

class PetHeadIcon : public engine::ui::Widget {
public:
    static constexpr int kTopStar = 5;  // the last grade with a head of its own
    static constexpr const char* kSheet = "ui/pet/pet_head_icon.plist";
    static constexpr const char* kTexture = "ui/pet/pet_head_icon.pvr.ccz";

    PetHeadIcon();
    // The head sheet loaded.
    static std::shared_ptr<PetHeadIcon> create();

    // No star (or 0) hides the head; a grade above the last counts as the last; the same head is loaded once.
    void setPetStar(std::optional<int> star);

    int pet_star = 0;      // the grade shown last
    std::string res_name;  // the head frame loaded last
    std::shared_ptr<engine::ui::ImageView> bg_img, head_img;
};

}  // namespace screens
