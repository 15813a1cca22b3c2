#include "widgets/MonsterIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "framework/Log.h"
#include "model/battle/MonsterManager.h"
#include "model/hero/HeroManager.h"

namespace widgets {

MonsterIcon::MonsterIcon() : FramedIcon(false), _bossImg(engine::ui::ImageView::create()) {
    _bossImg->setPosition(kBossAt);
    _bossImg->setRotation(kBossTurn);
    addChildWidget(_bossImg);
}

std::shared_ptr<MonsterIcon> MonsterIcon::create() {
    model::HeroManager::getInstance().loadHeroIconPlist();
    return std::make_shared<MonsterIcon>();
}

void MonsterIcon::setMonsterId(int monsterId) {
    _id = monsterId;
    auto& monsters = model::MonsterManager::getInstance();
    monsters.readData();
    _info = monsters.getBaseInfo(monsterId);
    if (!_info) {
        framework::cclog("MonsterIcon: no monster %d in the monster table", monsterId);
        _iconImg->setVisible(false);
        return;
    }
    _iconImg->setVisible(true);
    _iconImg->loadTexture(base::formatText("monster_%d.png", _info->icon_res_id));
}

void MonsterIcon::setIsBoss(bool boss) {
    setScale(boss ? 1 : kMinionScale);
    if (boss) _bossImg->loadTexture("dungeon_boss.png");
    _bossImg->setVisible(boss);
}

}  // namespace widgets
