#pragma once
// A guild's emblem with its level.

#include <memory>

#include "widgets/FramedIcon.h"

namespace widgets {

class GuildIcon : public FramedIcon {
public:
    GuildIcon();
    // An icon without emblem or level; the guild table read.
    static std::shared_ptr<GuildIcon> create();

    // Shows the logo of that id; an id the guild table lacks leaves the picture as it was.
    void setId(int logoId);
    // "Lv.<n>"; the strip shows only above 0.
    void setLev(int level);
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& getClickImg() const { return icon_img; }
    int id = 0;  // the logo id last given
};

}  // namespace widgets
