#pragma once
// A guild skill's picture with its level and, when it can be raised, an upgrade arrow.

#include <memory>

#include "widgets/FramedIcon.h"

namespace widgets {

class GuildSkillIcon : public FramedIcon {
public:
    GuildSkillIcon();
    // The guild skill sheet loaded.
    static std::shared_ptr<GuildSkillIcon> create();

    // Shows the skill's picture and tags it with the skill id.
    void setId(int skillId);
    void setLev(int level) { showSkillLevel(level); }
    // True makes the arrow when it is missing; false removes it.
    void showUpImg(bool show);
    std::shared_ptr<engine::ui::ImageView> upImg;  // the arrow while shown

    static constexpr const char* kSheet = "ui/organiz/guild_skill.plist";
    static constexpr engine::Vec2 kUpAt{27, 27};
};

}  // namespace widgets
