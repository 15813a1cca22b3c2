/*
 * Builds an icon's sprites, centred on one point, and keeps them in step with an item. create
 * makes the background, picture and border, so the other methods use them without a null check;
 * changeItemData then picks their frames and setRealPos moves them. The shard mark is made on the
 * first request and from then on follows the same point. The text getters read the stored item
 * anew at each call.
 */
#include "screens/bag/BackpackIcon.h"

#include "base/Format.h"
#include "engine/render/Sprite.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"

namespace screens {
namespace {

constexpr float kFragOffset = 27;
constexpr int kFemaleIcons[] = {60016, 44000};

}  // namespace

std::shared_ptr<BackpackIcon> BackpackIcon::create() {
    auto icon = std::make_shared<BackpackIcon>();
    icon->_bg = engine::Sprite::createWithFrame("quality_bg_1.png");
    icon->_picture = engine::Sprite::createWithFrame("item_10000.png");
    icon->_border = engine::Sprite::createWithFrame("quality_border_1.png");
    for (const auto& sprite : {icon->_bg, icon->_picture, icon->_border})
        sprite->setAnchorPoint({0.5F, 0.5F});
    return icon;
}

void BackpackIcon::changeItemData(const std::shared_ptr<model::Item>& item) {
    _item = item;
    // The item is stored before this test, so with a null item the texts come out empty while the
    // sprites keep the frames they had.
    if (!item || !item->mode) return;
    const auto& m = *item->mode;
    _bg->setFrame(base::formatText("quality_bg_%d.png", m.quality));
    _border->setFrame(base::formatText("quality_border_%d.png", m.quality));
    const bool female = model::CharacterManager::getInstance().getBaseData().getSex() == model::CharacterCfg::Female;
    bool femalePicture = false;
    for (int id : kFemaleIcons)
        femalePicture = femalePicture || (female && m.icon_id == id);
    // For a female character icon 60016 gives item_60016_f.png, while icon 10000 gives
    // item_10000.png for everyone.
    _picture->setFrame(base::formatText(femalePicture ? "item_%d_f.png" : "item_%d.png", m.icon_id));
}

const std::shared_ptr<engine::Sprite>& BackpackIcon::getEqmFragImg() {
    if (!_frag) {
        _frag = engine::Sprite::createWithFrame("equip_fragment.png");
        _frag->setAnchorPoint({0.5F, 0.5F});
        // The mark sits 27 left of and 27 above the icon's centre: for a point of (100, 200) that
        // is (73, 227). setRealPos repeats this sum, so the two must change together.
        _frag->setPosition({_realPos.x - kFragOffset, _realPos.y + kFragOffset});
    }
    return _frag;
}

bool BackpackIcon::isShowEqmFrag() const {
    return _item && _item->mode && _item->mode->item_type == model::ItemHelper::itemType::equip_fragment;
}

void BackpackIcon::setRealPos(engine::Vec2 point) {
    _realPos = point;
    for (const auto& sprite : {_bg, _picture, _border})
        sprite->setPosition(point);
    if (_frag) _frag->setPosition({point.x - kFragOffset, point.y + kFragOffset});
}

std::string BackpackIcon::getNumDesc() const {
    if (!_item || !_item->mode) return {};
    if (_item->quantity > 1) return std::to_string(_item->quantity);
    if (model::ItemManager::isEqm(_item->mode->item_type) ||
        _item->mode->item_type == model::ItemHelper::itemType::equip_fragment)
        return std::string(model::ItemHelper::getHeroPosShortName(_item->mode->limit_stand));
    return {};
}

std::string BackpackIcon::getEqmLvDesc() const {
    if (!_item || !_item->mode || _item->mode->limit_lev <= 0) return {};
    return "lv." + std::to_string(_item->mode->limit_lev);
}

}  // namespace screens
