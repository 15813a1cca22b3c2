/*
 * Builds one gem slot in code and refreshes it from three independent inputs: the gem shown, the
 * selection and the team level. create builds the widgets once and leaves the slot empty; after
 * that setData, setSelect and setIsOpen may come in any order, each storing its own state. The
 * remove button depends on two of these inputs, so both setters pass through showButtons. Two
 * tagged actions run on the widgets, and close ends both.
 */
#include "screens/forge/GemIconSlot.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/core/AttrHelper.h"
#include "model/role/CharacterManager.h"
#include "screens/forge/GemTexts.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {
namespace {

// Separate tags let the arrow's bob and the icon's pulse be stopped by name, without touching
// other actions on the same widget.
constexpr int kGemBobTag = 3101;
constexpr int kGemPulseTag = 3102;
// Offsets from the icon's centre at (60, 110): the arrow rests at (100, 76) and the remove button
// at (100, 150).
constexpr engine::Vec2 kGemArrowAt{40, -34};
constexpr engine::Vec2 kGemRemoveAt{40, 40};

}  // namespace

std::shared_ptr<GemIconSlot> GemIconSlot::create(int openLev, int slotPos) {
    auto slot = std::make_shared<GemIconSlot>();
    slot->_openLev = openLev;
    slot->_slotPos = slotPos;
    slot->build();
    return slot;
}

void GemIconSlot::build() {
    setContentSize({120, 170});
    img_frame = engine::ui::ImageView::create("gem_slot_frame.png");
    img_frame->setPosition(60, 110);
    addChildWidget(img_frame);
    // Made before the icon but added after it, so that the selection frame is drawn over the gem.
    img_select = engine::ui::ImageView::create("item_select.png");
    img_select->setPosition(60, 110);
    img_select->setVisible(false);
    _icon = widgets::ItemIcon::create();
    _icon->setPosition(60, 110);
    addChildWidget(_icon);
    addChildWidget(img_select);
    lab_lev = widgets::outlinedLabel(18, engine::Color4{255, 255, 255});
    lab_lev->setPosition(60, 48);
    addChildWidget(lab_lev);
    lab_attr = widgets::outlinedLabel(17, engine::Color4{142, 240, 106});
    lab_attr->setPosition(60, 22);
    addChildWidget(lab_attr);
    lab_lock = widgets::outlinedLabel(18, engine::Color4{203, 184, 140});
    lab_lock->setPosition(60, 110);
    lab_lock->setTextHorizontalAlignment(engine::text::HAlign::Center);
    addChildWidget(lab_lock);
    btn_remove = engine::ui::Button::create("btn_up_11.png", "btn_down_11.png");
    btn_remove->setPosition(60 + kGemRemoveAt.x, 110 + kGemRemoveAt.y);
    addChildWidget(btn_remove);
    btn_upgrade = engine::ui::Button::create("btn_up_12.png", "btn_down_12.png");
    btn_upgrade->setPosition(60 + kGemArrowAt.x, 110 + kGemArrowAt.y);
    addChildWidget(btn_upgrade);
    // Must come last, because setData touches the icon, labels and buttons made above.
    setData(0, nullptr);
}

void GemIconSlot::setData(int gemBaseId, std::shared_ptr<const model::Item> piece) {
    _gemBaseId = gemBaseId;
    _piece = std::move(piece);
    auto& items = model::ItemManager::getInstance();
    _gemInfo = gemBaseId > 0 ? items.getGemInfo(gemBaseId) : nullptr;
    // The bob moves by relative steps, so stopping it midway leaves the arrow up to 15 off its
    // place. Putting it back before a new bob starts keeps the offsets from adding up over
    // repeated calls.
    btn_upgrade->stopActionsByTag(kGemBobTag);
    btn_upgrade->setPosition(60 + kGemArrowAt.x, 110 + kGemArrowAt.y);
    // An empty slot returns early with the arrow already stopped and hidden; showButtons still has
    // to run, as a selected slot that has just lost its gem must lose its remove button too.
    if (gemBaseId <= 0) {
        _icon->setBaseId(0);
        _icon->setBorderVisible(false);
        lab_lev->setVisible(false);
        lab_attr->setVisible(false);
        btn_upgrade->setVisible(false);
        showButtons();
        return;
    }
    _icon->setBaseId(gemBaseId);
    _icon->setBorderVisible(true);
    _icon->isShowNumLabel(false);
    // A gem without a row of the gem table shows its picture alone and can be neither read nor raised.
    lab_lev->setVisible(_gemInfo != nullptr);
    lab_attr->setVisible(_gemInfo != nullptr);
    if (_gemInfo) {
        lab_lev->setText(gemLevelText(*_gemInfo));
        lab_attr->setText(gemAttrText(*_gemInfo));
    }
    const bool upgradable = _gemInfo && items.isEnoughGemEnergy(gemBaseId);
    btn_upgrade->setVisible(upgradable);
    if (upgradable) {
        namespace A = engine::action;
        // Up 15 in one second and down 15 in the next: each round ends where it began, so the
        // endless repeat does not drift.
        auto bob = A::forever(A::sequence({A::moveBy(kBobSeconds, {0, kBob}), A::moveBy(kBobSeconds, {0, -kBob})}));
        bob->setTag(kGemBobTag);
        btn_upgrade->runAction(bob);
    }
    showButtons();
}

void GemIconSlot::showButtons() {
    btn_remove->setVisible(_selected && _gemBaseId > 0);
}

void GemIconSlot::setSelect(bool selected) {
    _selected = selected;
    img_select->setVisible(selected);
    showButtons();
}

// The result is stored, so it has to be called again after the team level changes. The bound is
// inclusive: with an opening level of 30, a team at 29 sees the lock text over a dimmed icon, and
// a team at 30 sees neither.
void GemIconSlot::setIsOpen() {
    _open = model::CharacterManager::getInstance().getTeamData().getLev() >= _openLev;
    lab_lock->setText(_open ? std::string() : base::formatText("Team \nLv.%d", _openLev));
    _icon->setOpacity(_open ? 255 : 110);
}

void GemIconSlot::playScalAction() {
    namespace A = engine::action;
    _icon->stopActionsByTag(kGemPulseTag);
    // A pulse cut off midway leaves the icon enlarged; starting again from 1 gives every pulse the
    // same course, 0.3 seconds up to 1.5 and 0.3 back.
    _icon->setScale(1);
    auto pulse = A::sequence({A::scaleTo(kPulseSeconds, 1.5F), A::scaleTo(kPulseSeconds, 1.0F)});
    pulse->setTag(kGemPulseTag);
    _icon->runAction(pulse);
}

// Ends the motion and restores the resting scale and position, but keeps the gem, the selection
// and the callbacks. The arrow bobs again after the next setData that finds the gem upgradable.
void GemIconSlot::close() {
    _icon->stopActionsByTag(kGemPulseTag);
    _icon->setScale(1);
    btn_upgrade->stopActionsByTag(kGemBobTag);
    btn_upgrade->setPosition(60 + kGemArrowAt.x, 110 + kGemArrowAt.y);
}

void GemIconSlot::setTouchEvent(TapCallback fn) {
    _icon->setClickEnable(true);
    _icon->getClickImg()->onTap(std::move(fn));
}

std::shared_ptr<engine::ui::Widget> GemIconSlot::getClickImg() const {
    return _icon->getClickImg();
}

void GemIconSlot::setRemoveEvent(TapCallback fn) {
    btn_remove->onTap(std::move(fn));
}

void GemIconSlot::setUpgradeEvent(TapCallback fn) {
    btn_upgrade->onTap(std::move(fn));
}

}  // namespace screens
