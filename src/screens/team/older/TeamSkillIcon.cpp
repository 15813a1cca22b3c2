/*
 * Shows the picture of one team skill, chosen by id from the skill sheet.
 */
#include "screens/team/older/TeamSkillIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "framework/ComResMgr.h"

namespace screens::older {

TeamSkillIcon::TeamSkillIcon() : FramedIcon(false) {}

std::shared_ptr<TeamSkillIcon> TeamSkillIcon::create() {
    // The sheet is loaded before any icon exists, so setId can ask for a picture by name: skill 7
    // takes team_skill_icon_7.png.
    framework::ComResMgr::getInstance().loadResWithPlist(kSheet);
    return std::make_shared<TeamSkillIcon>();
}

void TeamSkillIcon::setId(int skillId) {
    _skillId = skillId;
    icon_img->loadTexture(base::formatText("team_skill_icon_%d.png", skillId));
    icon_img->setTag(skillId);
}

}  // namespace screens::older
