#pragma once
// One cell of the avatar picker: a hero's head on its plate, and the mark of the head in use. The cell is made
// once per hero and kept; it is redrawn at every opening, so a changed sex shows the leading hero's other head.

#include <memory>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
}
namespace widgets {
class HeadIcon;
}

namespace screens {

class ChangeHeadItem : public engine::ui::Widget {
public:
    using HeadTouch = base::Callback<void(ChangeHeadItem&, engine::ui::TouchEventType)>;

    ChangeHeadItem();
    static std::shared_ptr<ChangeHeadItem> create() { return std::make_shared<ChangeHeadItem>(); }

    // Stores the face id and draws its head by the role's sex.
    void setFaceId(int faceId);
    [[nodiscard]] int faceId() const { return face_id; }
    // Shows the mark for true and hides it for false; the mark is made the first time it is shown.
    void isSelect(bool flag);
    [[nodiscard]] bool isMarked() const;
    // Touches on the head go to the handler, with this cell as the sender.
    void setHeadTouch(HeadTouch handler);

    [[nodiscard]] const std::shared_ptr<widgets::HeadIcon>& headIcon() const { return head_icon; }

private:
    std::shared_ptr<widgets::HeadIcon> head_icon;
    std::shared_ptr<engine::ui::ImageView> select_img;
    int face_id = 0;
    HeadTouch _handler;
};

}  // namespace screens
