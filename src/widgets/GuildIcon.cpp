/*
 * Fills the shared frame with a guild logo looked up by id, and hides the strip until a level
 * above 0 is set.
 */
#include "widgets/GuildIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildLocalReader.h"

namespace widgets {

GuildIcon::GuildIcon() : FramedIcon(true) {
    icon_mask->setVisible(false);
}

// The guild table is loaded first because setId looks its logos up there.
std::shared_ptr<GuildIcon> GuildIcon::create() {
    model::GuildLocalReader::getInstance().loadInProxy();
    return std::make_shared<GuildIcon>();
}

void GuildIcon::setId(int logoId) {
    id = logoId;
    if (const auto* logo = model::GuildDataProxy::getInstance().getIconVoById(logoId)) {
        icon_img->loadTexture(logo->resId + ".png");
    }
}

// Level 0 still writes "Lv.0", but without the strip behind it.
void GuildIcon::setLev(int level) {
    levelLabel().setText(base::formatText("Lv.%d", level));
    icon_mask->setVisible(level > 0);
}

}  // namespace widgets
