/*
 * Draws one place of the older formation window and redraws it whenever its record or its lock
 * changes. The two factories set the number and the kind of place, and both end in showRecord, the
 * one spot that decides what the head and the caption show. The record is a borrowed pointer that
 * the tile reads but doesn't own.
 */
#include "screens/team/older/SlotTile.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutSpec.h"
#include "model/team/TeamVO.h"
#include "widgets/HeadIcon.h"

namespace screens::older {

namespace {

constexpr float kCaptionSize = 17;
constexpr float kOutlineWidth = 1.5F;
constexpr float kCaptionY = 12;
constexpr float kHeadY = 66;

// The limits are upper bounds, so slot 2 is still "Back", slot 3 is "Central" and slot 5 falls
// through to "Front".
const char* standOf(int slot) {
    if (slot <= 2) return "Back";
    if (slot <= 4) return "Central";
    return "Front";
}

}  // namespace

SlotTile::SlotTile() {
    setContentSize(kSize);
    setTouchEnabled(true);
    _border = engine::ui::ImageView::create("hero_normal_border.png");
    _border->setPosition(headSpot().x, headSpot().y);
    addChildWidget(_border);
    _head = widgets::HeadIcon::create();
    _head->isShowBg(false);
    _head->setScale(kHeadScale);
    _head->setPosition(headSpot().x, headSpot().y);
    _head->setVisible(false);
    addChildWidget(_head);
    _caption = engine::ui::Label::create({}, {.font = "body",
                                              .size = kCaptionSize,
                                              .outline = engine::Color4{0x1b, 0x12, 0x20},
                                              .outlineWidth = kOutlineWidth,
                                              .hAlign = engine::ui::HAlign::Center});
    _caption->setPosition(kSize.width / 2, kCaptionY);
    addChildWidget(_caption);
}

// With the 96 by 112 tile this is (48, 66), the point on which both the border and the head are
// placed.
engine::Vec2 SlotTile::headSpot() const {
    return {kSize.width / 2, kHeadY};
}

std::shared_ptr<SlotTile> SlotTile::createBattle(int slot) {
    auto tile = std::make_shared<SlotTile>();
    tile->_slot = slot;
    // The row's name must be stored before showRecord, which copies it into the caption.
    tile->_stand = standOf(slot);
    tile->setName("older_battle_slot_" + std::to_string(slot));
    tile->showRecord();
    return tile;
}

std::shared_ptr<SlotTile> SlotTile::createSupport(int place, int openLevel) {
    auto tile = std::make_shared<SlotTile>();
    tile->_slot = place;
    tile->_support = true;
    tile->_openLevel = openLevel;
    tile->setName("older_support_slot_" + std::to_string(place));
    tile->showRecord();
    return tile;
}

void SlotTile::setData(model::TeamHeroVO* record) {
    _record = record;
    showRecord();
}

void SlotTile::setLock(bool locked) {
    _locked = locked;
    showRecord();
}

void SlotTile::showRecord() {
    // A lock hides the head but leaves _record alone, so getData and getIsEmpty still answer by
    // the record.
    const bool shown = _record && !_locked;
    if (shown) _head->setFaceId(_record->heroId);
    _head->setVisible(shown);
    if (_support) {
        // A locked place says inside its empty frame which Assist level opens it.
        _caption->setText(_locked ? base::formatText("Assist Skill \n Lv.%d", _openLevel) : "");
        // With no head to show, a locked place's text can take the middle of the frame at height
        // 66; otherwise the caption sits at 12.
        _caption->setPosition(kSize.width / 2, _locked ? kHeadY : kCaptionY);
    } else {
        _caption->setText(_stand);
    }
}

}  // namespace screens::older
