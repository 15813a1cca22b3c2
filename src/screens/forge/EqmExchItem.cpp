/*
 * Turns one piece of gear into a set of loose sprites, a looping enchant glow and short texts,
 * which the getters hand out; nothing here attaches the pictures to a parent. setData stores the
 * piece and changeContent makes or updates the pictures, ending in place(), which sets them out
 * from the cell's corner. setRealPos moves that corner and runs place() again, so the corner may
 * be set before or after the data.
 */
#include "screens/forge/EqmExchItem.h"

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/render/Sprite.h"
#include "framework/effect/AnimateManager.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;

// Makes the sprite on first use and afterwards only swaps its frame, so the same sprite object
// stays in the slot when the piece changes. Anchor and scale are set at creation alone; a
// different scale passed later has no effect.
const std::shared_ptr<engine::Sprite>& exchSprite(std::shared_ptr<engine::Sprite>& slot, const std::string& frame,
                                                  float scale) {
    if (!slot) {
        slot = engine::Sprite::createWithFrame(frame);
        slot->setAnchorPoint({0.5F, 0.5F});
        slot->setScale(scale);
    } else {
        slot->setFrame(frame);
    }
    return slot;
}

// A missing model counts as quality 0, which also picks the frame, as in quality_bg_0.png.
int exchQuality(const model::ItemModel* m) {
    return m ? m->quality : 0;
}

}  // namespace

void EqmExchItem::setData(std::shared_ptr<model::Item> piece, int pos, int viewType) {
    _piece = std::move(piece);
    _pos = pos;
    _viewType = viewType;
    changeContent();
}

void EqmExchItem::changeContent() {
    if (!_piece) return;
    const model::ItemModel* m = _piece->mode.get();
    exchSprite(_cellBg, "eqm_exc_icon_bg_up.png", 1);
    exchSprite(_itemBg, base::formatText("quality_bg_%d.png", exchQuality(m)), kIconScale);
    exchSprite(_itemIcon, base::formatText("item_%d.png", m ? m->icon_id : 0), kIconScale);
    exchSprite(_itemBorder, base::formatText("quality_border_%d.png", exchQuality(m)), kIconScale);
    if (isFashion()) exchSprite(_fashion, "i18n_fashion.png", 1);
    for (int index = 1; index <= 3; ++index) {
        const int gem = gemBaseAt(index);
        // Gem sprites from an earlier piece stay in their slots here; the gem getters hide them by
        // checking gemCount().
        if (gem == 0) continue;
        const model::ItemModel* g = model::ItemManager::getInstance().getItemModelByBaseId(gem);
        const auto k = static_cast<std::size_t>(index - 1);
        exchSprite(_gemBg[k], base::formatText("quality_bg_%d.png", exchQuality(g)), kGemScale);
        exchSprite(_gemIcon[k], base::formatText("item_%d.png", g ? g->icon_id : 0), kGemScale);
        exchSprite(_gemBorder[k], base::formatText("quality_border_%d.png", exchQuality(g)), kGemScale);
    }
    const auto glowName = IH::getEnchentEffectName(getEnchantLv());
    if (!glowName) {
        if (_glow) _glow->removeFromParent();
    } else if (!_glow || _glowName != *glowName) {
        // The old glow has to leave its parent before the pointer is replaced, or it would stay
        // attached there beside the new one.
        if (_glow) _glow->removeFromParent();
        _glowName = std::string(*glowName);
        // The one name serves as folder, file and armature name. The result may be null, and then
        // the cell simply has no glow.
        _glow = framework::AnimateManager::getInstance().getArmature(
            base::formatText("ui/effects_ui/%s/%s.ExportJson", _glowName.c_str(), _glowName.c_str()), _glowName);
        if (_glow) {
            _glow->setScale(kIconScale);
            _glow->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
        }
    }
    place();
}

// Finds the index-th filled socket, counting from 1 and skipping entries of 0 or less, so gems
// close up without gaps. Entries 0, 501, 502 give 501 for index 1, 502 for index 2 and 0 for index
// 3.
int EqmExchItem::gemBaseAt(int index) const {
    if (!_piece || !_piece->gems) return 0;
    int n = 0;
    for (const auto& [slot, baseId] : *_piece->gems) {
        if (baseId <= 0) continue;
        if (++n == index) return baseId;
    }
    return 0;
}

// Stops at three, the number of gem places in the cell, even if the piece lists more.
int EqmExchItem::gemCount() const {
    int n = 0;
    for (int index = 1; index <= 3; ++index)
        if (gemBaseAt(index) > 0) ++n;
    return n;
}

void EqmExchItem::setRealPos(engine::Vec2 corner) {
    _corner = corner;
    place();
}

// Skips pictures not made yet, so it can run before any piece is set. Positions are offsets from
// the corner: with the corner at (100, 200) the background goes to (104, 204).
void EqmExchItem::place() {
    const auto at = [this](engine::Vec2 offset) { return engine::Vec2{_corner.x + offset.x, _corner.y + offset.y}; };
    if (_cellBg) {
        // Replaces the centred anchor that exchSprite gave it, since the background is placed by
        // its corner.
        _cellBg->setAnchorPoint({0, 0});
        _cellBg->setPosition(at({4, 4}));
    }
    if (_fashion) _fashion->setAnchorPoint({0.5F, 0.5F});
    for (auto* sprite : {&_itemBg, &_itemIcon, &_itemBorder, &_fashion})
        if (*sprite) (*sprite)->setPosition(at(kIconAt));
    // Must follow the loop above, which puts the fashion mark at the icon's centre along with the
    // others; this shifts it 24 left and 24 up.
    if (_fashion) _fashion->setPosition(at({kIconAt.x - 24, kIconAt.y + 24}));
    for (int k = 0; k < 3; ++k) {
        const engine::Vec2 gemAt = at({kGemAt.x + kGemGap * static_cast<float>(k), kGemAt.y});
        for (auto* sprite : {&_gemBg[k], &_gemIcon[k], &_gemBorder[k]})
            if (*sprite) (*sprite)->setPosition(gemAt);
    }
    if (_glow) _glow->setPosition(at(kIconAt));
}

const std::shared_ptr<engine::Sprite>& EqmExchItem::getEqmIconBg() {
    return _cellBg;
}
const std::shared_ptr<engine::Sprite>& EqmExchItem::getEqmItemBg() {
    return _itemBg;
}
const std::shared_ptr<engine::Sprite>& EqmExchItem::getEqmItemIcon() {
    return _itemIcon;
}
const std::shared_ptr<engine::Sprite>& EqmExchItem::getEqmItemBorder() {
    return _itemBorder;
}
const std::shared_ptr<engine::Sprite>& EqmExchItem::getFashionFlag() {
    return _fashion;
}

// The index counts from 1 while the array counts from 0. With two gems, 1 and 2 give sprites, and
// 0 or 3 give null.
std::shared_ptr<engine::Sprite> EqmExchItem::getGemIconBgByIdx(int index) {
    return index >= 1 && index <= gemCount() ? _gemBg[index - 1] : nullptr;
}
std::shared_ptr<engine::Sprite> EqmExchItem::getGemIconByIdx(int index) {
    return index >= 1 && index <= gemCount() ? _gemIcon[index - 1] : nullptr;
}
std::shared_ptr<engine::Sprite> EqmExchItem::getGemIconBorderByIdx(int index) {
    return index >= 1 && index <= gemCount() ? _gemBorder[index - 1] : nullptr;
}

const std::shared_ptr<engine::Armature>& EqmExchItem::getEnchantEct() {
    return _glow;
}

// Level 2 gives false and level 3 true. This test is separate from the name lookup in
// changeContent that decides whether a glow is made.
bool EqmExchItem::isShowEnchantEct() const {
    return getEnchantLv() > 2;
}

int EqmExchItem::getEnchantLv() const {
    return _piece ? _piece->enchant_lev : 0;
}

std::string EqmExchItem::getNameDesc() const {
    return _piece && _piece->mode ? _piece->mode->name : std::string();
}

int EqmExchItem::getNameLabelQuality() const {
    return _piece ? exchQuality(_piece->mode.get()) : 0;
}

bool EqmExchItem::showsIdentify() const {
    return _piece && model::ItemManager::canIdentify(*_piece);
}

// Five stars give "5 ☆", none gives "Not appraised", and a missing piece gives an empty text.
std::string EqmExchItem::getIdentifyDesc() const {
    if (!_piece) return {};
    return _piece->total_identify_stars > 0 ? base::formatText("%d ☆", _piece->total_identify_stars)
                                            : std::string("Not appraised");
}

// Level 3 reads "+3"; level 0 gives an empty text instead of "+0".
std::string EqmExchItem::getPoweredDesc() const {
    return _piece && _piece->powered_lev > 0 ? "+" + std::to_string(_piece->powered_lev) : std::string();
}

bool EqmExchItem::showsItemLv() const {
    return _piece && _piece->mode && IH::getEquipTypeWithItemType(_piece->mode->item_type) == IH::equipType::equip;
}

// Gives the text for any piece with a model, whatever its type; showsItemLv() is the separate test
// for the equip type.
std::string EqmExchItem::getItemLvDesc() const {
    return _piece && _piece->mode ? "lv." + std::to_string(_piece->mode->limit_lev) : std::string();
}

// 0 stands for no piece or no model, so a band search for base id 0 would match such a cell.
int EqmExchItem::getItemBaseId() const {
    return _piece && _piece->mode ? _piece->mode->base_id : 0;
}

bool EqmExchItem::isFashion() const {
    return _piece && _piece->mode && _piece->mode->item_type == model::ItemManager::kFashionPos;
}

}  // namespace screens
