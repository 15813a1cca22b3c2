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
    _id = skillId;
    _iconImg->loadTexture(base::formatText("skill_%d.png", skillId));
    _iconImg->setTag(skillId);
}

void SkillIcon::isOpen(bool open) {
    _iconImg->setColor(open ? engine::Color3::white() : kClosed);
}

}  // namespace widgets
