#pragma once
// A hero skill's picture, greyed while the skill is not learned.

#include <memory>

#include "widgets/FramedIcon.h"

namespace widgets {

class SkillIcon : public FramedIcon {
public:
    SkillIcon();
    // The skill picture sheet loaded.
    static std::shared_ptr<SkillIcon> create();

    // Shows the skill's picture and tags it with the skill id.
    void setSkillId(int skillId);
    // Records the level; the icon shows none.
    void setSkillLev(int level) { lev = level; }
    void isOpen(bool open);

    int id = 0;
    int lev = 0;

    static constexpr engine::Color3 kClosed{80, 80, 30};
};

}  // namespace widgets
