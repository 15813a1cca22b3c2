/*
 * Shows a monster by looking up its base record and loading the picture that record names. The
 * badge and the size are separate from that: setIsBoss sets both and may be called before or after
 * setMonsterId.
 */
#include "widgets/MonsterIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "framework/Log.h"
#include "model/battle/MonsterManager.h"
#include "model/hero/HeroManager.h"

namespace widgets {

MonsterIcon::MonsterIcon() : FramedIcon(false), bossImg(engine::ui::ImageView::create()) {
    bossImg->setPosition(kBossAt);
    bossImg->setRotation(kBossTurn);
    addChildWidget(bossImg);
}

std::shared_ptr<MonsterIcon> MonsterIcon::create() {
    model::HeroManager::getInstance().loadHeroIconPlist();
    return std::make_shared<MonsterIcon>();
}

void MonsterIcon::setMonsterId(int monsterId) {
    this->id = monsterId;
    auto& monsters = model::MonsterManager::getInstance();
    // The table is read before the lookup, so callers need not load it themselves.
    monsters.readData();
    info = monsters.getBaseInfo(monsterId);
    if (!info) {
        framework::cclog("MonsterIcon: no monster %d in the monster table", monsterId);
        icon_img->setVisible(false);
        return;
    }
    icon_img->setVisible(true);
    icon_img->loadTexture(base::formatText("monster_%d.png", info->icon_res_id));
}

void MonsterIcon::setIsBoss(bool boss) {
    // Scales the whole icon, frame and badge included, and sets the full size again when a reused
    // icon turns into a boss.
    setScale(boss ? 1 : kMinionScale);
    if (boss) bossImg->loadTexture("dungeon_boss.png");
    bossImg->setVisible(boss);
}

}  // namespace widgets
