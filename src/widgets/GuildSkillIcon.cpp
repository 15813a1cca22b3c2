/*
 * Fills the shared frame with a guild skill's picture from a sprite sheet and adds or removes the
 * upgrade arrow on demand.
 */
#include "widgets/GuildSkillIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "framework/ComResMgr.h"

namespace widgets {

GuildSkillIcon::GuildSkillIcon() : FramedIcon(true) {}

// The sheet is loaded before any icon exists, so setId can name its pictures.
std::shared_ptr<GuildSkillIcon> GuildSkillIcon::create() {
    framework::ComResMgr::getInstance().loadResWithPlist(kSheet);
    return std::make_shared<GuildSkillIcon>();
}

void GuildSkillIcon::setId(int skillId) {
    icon_img->loadTexture(base::formatText("guild_skill_icon_%d.png", skillId));
    icon_img->setTag(skillId);
}

// upImg doubles as the shown state, so repeating the same flag changes nothing.
void GuildSkillIcon::showUpImg(bool show) {
    if (show && !upImg) {
        upImg = engine::ui::ImageView::create("btn_up_12.png");
        upImg->setPosition(kUpAt);
        addChildWidget(upImg);
    } else if (!show && upImg) {
        upImg->removeFromParent();
        upImg = nullptr;
    }
}

}  // namespace widgets
