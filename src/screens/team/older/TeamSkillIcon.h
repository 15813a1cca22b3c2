#pragma once
// A team skill's picture for the older formation window's skill tab: the skill's icon between the empty slot's
// background and border, 103 by 104. The picture carries the skill id as its tag.

#include <memory>

#include "widgets/FramedIcon.h"

namespace screens::older {

class TeamSkillIcon : public widgets::FramedIcon {
public:
    static constexpr engine::Size kSize{103, 104};
    static constexpr const char* kSheet = "ui/team/team_skill_icon.plist";

    TeamSkillIcon();
    // The team skill sheet loaded.
    static std::shared_ptr<TeamSkillIcon> create();

    void setId(int skillId);
    [[nodiscard]] int skillId() const { return _skillId; }

private:
    int _skillId = 0;
};

}  // namespace screens::older
