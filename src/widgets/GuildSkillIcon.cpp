#include "widgets/GuildSkillIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "framework/ComResMgr.h"

namespace widgets {

GuildSkillIcon::GuildSkillIcon() : FramedIcon(true) {}

std::shared_ptr<GuildSkillIcon> GuildSkillIcon::create() {
    framework::ComResMgr::getInstance().loadResWithPlist(kSheet);
    return std::make_shared<GuildSkillIcon>();
}

void GuildSkillIcon::setId(int skillId) {
    _iconImg->loadTexture(base::formatText("guild_skill_icon_%d.png", skillId));
    _iconImg->setTag(skillId);
}

void GuildSkillIcon::showUpImg(bool show) {
    if (show && !_upImg) {
        _upImg = engine::ui::ImageView::create("btn_up_12.png");
        _upImg->setPosition(kUpAt);
        addChildWidget(_upImg);
    } else if (!show && _upImg) {
        _upImg->removeFromParent();
        _upImg = nullptr;
    }
}

}  // namespace widgets
