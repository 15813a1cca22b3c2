/*
 * Builds the band's pictures once, refills them for whichever hero it is given, and answers
 * lookups over the cells stored with it. Cell indexes count from 1, and the cell count decides how
 * far the lookups see. Storing a cell changes neither that count nor the band's children.
 */
#include "screens/forge/EqmExcHeroItem.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "screens/forge/EqmExchItem.h"
#include "widgets/HeadIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

std::shared_ptr<EqmExcHeroItem> EqmExcHeroItem::create() {
    auto band = std::make_shared<EqmExcHeroItem>();
    band->build();
    return band;
}

void EqmExcHeroItem::build() {
    setContentSize({kWidth, item_height});
    auto strip = engine::Sprite::createWithFrame("forge_band.png");
    strip->setAnchorPoint({0, 0});
    strip->setPosition(4, 4);
    addChild(strip);
    _head = widgets::HeadIcon::create();
    _head->setScale(0.5F);
    _head->setPosition(44, item_height / 2);
    addChild(_head, 1);
    _stand = engine::Sprite::createWithFrame("i18n_hero_front_txt.png");
    _stand->setAnchorPoint({0.5F, 0.5F});
    _stand->setPosition(96, item_height / 2);
    addChild(_stand, 1);
    _name = widgets::outlinedLabel(22, {251, 241, 160}, "title");
    _name->setAnchorPoint({0, 0.5F});
    _name->setPosition(122, item_height / 2);
    addChild(_name, 1);
}

// Needs build() to have run, as create() sees to, because head, stand and name are used unchecked.
// If no hero is found, the stand is looked up for position 0 and the label reads just "Gear".
void EqmExcHeroItem::setHeroId(int heroId, int heroPos, int viewType) {
    _heroId = heroId;
    _heroPos = heroPos;
    _viewType = viewType;
    _hero = model::HeroManager::getInstance().getHeroInfoById(heroId);
    _head->setFaceId(heroId);
    const auto standPicture = model::ItemHelper::getHeroPosImgName(_hero ? _hero->pos : 0);
    _stand->setVisible(!standPicture.empty());
    if (!standPicture.empty()) _stand->setFrame(standPicture);
    _name->setText((_hero ? _hero->name : std::string()) + "Gear");
}

void EqmExcHeroItem::setExcItem(int k, std::shared_ptr<EqmExchItem> cell) {
    _cells[k] = std::move(cell);
}

// With a count of 3, index 5 gives null even if a cell is stored there; the cell stays in the map
// and is found again once the count grows.
std::shared_ptr<EqmExchItem> EqmExcHeroItem::getExcItemByIdx(int k) const {
    if (k > _count) return nullptr;
    const auto found = _cells.find(k);
    return found == _cells.end() ? nullptr : found->second;
}

// Goes up from index 1, so the lowest index wins when two cells share a base id.
std::shared_ptr<EqmExchItem> EqmExcHeroItem::getExcItemByItemBaseId(int baseId) const {
    for (int k = 1; k <= _count; ++k)
        if (auto cell = getExcItemByIdx(k); cell && cell->getItemBaseId() == baseId) return cell;
    return nullptr;
}

void EqmExcHeroItem::setRealPos(engine::Vec2 pos) {
    setPosition(pos);
}

}  // namespace screens
