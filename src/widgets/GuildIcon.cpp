#include "widgets/GuildIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildLocalReader.h"

namespace widgets {

GuildIcon::GuildIcon() : FramedIcon(true) {
    _iconMask->setVisible(false);
}

std::shared_ptr<GuildIcon> GuildIcon::create() {
    model::GuildLocalReader::getInstance().loadInProxy();
    return std::make_shared<GuildIcon>();
}

void GuildIcon::setId(int logoId) {
    _id = logoId;
    if (const auto* logo = model::GuildDataProxy::getInstance().getIconVoById(logoId)) {
        _iconImg->loadTexture(logo->resId + ".png");
    }
}

void GuildIcon::setLev(int level) {
    levelLabel().setText(base::formatText("Lv.%d", level));
    _iconMask->setVisible(level > 0);
}

}  // namespace widgets
