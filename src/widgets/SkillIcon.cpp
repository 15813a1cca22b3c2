/*
 * Draws a skill's picture from the skill sheet. create has the sheet loaded before the icon
 * exists, so that setSkillId can pick a frame by name: id 12 takes skill_12.png.
 */
#include "widgets/SkillIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "model/hero/HeroManager.h"

namespace widgets {

SkillIcon::SkillIcon() : FramedIcon(false) {}

std::shared_ptr<SkillIcon> SkillIcon::create() {
    model::HeroManager::getInstance().loadSkillIconPlist();
    return std::make_shared<SkillIcon>();
}

void SkillIcon::setSkillId(int skillId) {
    this->id = skillId;
    icon_img->loadTexture(base::formatText("skill_%d.png", skillId));
    icon_img->setTag(skillId);
}

void SkillIcon::isOpen(bool open) {
    icon_img->setColor(open ? engine::Color3::white() : kClosed);
}

}  // namespace widgets
