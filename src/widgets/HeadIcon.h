#pragma once
// A player's face on a round plate: any face by id, the player's own avatar face by sex, and the game master's.
// Grids of heads use icon_width by icon_height as their cell.
//
//   auto head = widgets::HeadIcon::create();
//   head->setFaceId(role.face_id(), role.sex());

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
}

namespace widgets {

class HeadIcon : public engine::ui::Widget {
public:
    static constexpr float icon_width = 111;
    static constexpr float icon_height = 111;
    static constexpr int kAvatarFace = 10000;  // the player's own face, drawn by sex

    explicit HeadIcon(int variant = 1);
    // Variant 1 on the plain plate, 2 on the plate of the gear exchange's hero rows; the hero picture sheet loaded.
    static std::shared_ptr<HeadIcon> create(int variant = 1);

    // Shows the face of that id; 0 changes nothing, and the face shown already is not loaded again.
    void setFaceId(int faceId, std::optional<int> sex = std::nullopt);
    void setGmFace();
    void setDefaultFace();
    void isShowBg(bool show);
    void setClickEvent(TouchCallback callback);

    int face_id = 0;       // the face last shown by setFaceId
    std::string res_name;  // the face picture shown now
    std::shared_ptr<engine::ui::ImageView> iconBg, icon_img;

private:
    void show(const std::string& name);
};

}  // namespace widgets
