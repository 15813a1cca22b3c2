/*
 * Draws one gear slot as an ItemIcon with optional decorations laid over it. The decorations exist
 * only after extInit, so most methods that touch them test for null first and a slot without them
 * still shows its item. The item, the lock, the battle flag and the two markers are set
 * independently, and together they decide whether the caption shows, what it says and where it
 * stands. Taps on either marker meet in onMarker, which turns the slot's type into a
 * CtrlRoleLeftPanel command.
 */
#include "widgets/EquipIcon.h"

#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Notifier.h"
#include "model/guide/GuideDataProxy.h"
#include "model/hero/HeroKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"

namespace widgets {

namespace {

namespace type = model::ItemHelper::itemType;

constexpr engine::Color4 kLabelColour{251, 241, 160, 255};
constexpr int kLabelSize = 22;
// The widest the caption may be drawn before placeCaption scales it down.
constexpr float kLabelWidth = 78;
// The empty slot: the silhouette of its kind in the upper part of the frame, the type as a caption under it.
constexpr engine::Vec2 kSilhouetteAt{ItemIcon::half_width, ItemIcon::half_height + 9};
constexpr engine::Vec2 kCaptionAt{ItemIcon::half_width, 17};
// Beside the padlock of a locked slot the caption keeps to the part of the bottom edge left of it.
constexpr engine::Vec2 kCaptionBesideLockAt{33, 17};
constexpr float kLabelWidthBesideLock = 50;
// Shared by the arrow and the padlock.
constexpr engine::Vec2 kCorner{ItemIcon::icon_width - 14, 14};  // the lower right corner, in the slot
// While the arrow shows, the gear's "+N" stands just left of it rather than under it.
constexpr engine::Vec2 kNumBesideArrow{ItemIcon::kNumAt.x - 28, ItemIcon::kNumAt.y};

// Relies on the gear types being numbered without a foreign type between Weapon and Ring.
bool isGear(int slot) {
    return slot >= type::Weapon && slot <= type::Ring;
}

}  // namespace

// The slot is anchored at its centre, while its children are placed from its lower left corner,
// hence the half sizes for the picture.
std::shared_ptr<EquipIcon> EquipIcon::create() {
    auto slot = std::make_shared<EquipIcon>();
    slot->setContentSize({ItemIcon::icon_width, ItemIcon::icon_height});
    slot->setAnchorPoint({0.5F, 0.5F});
    slot->_icon = ItemIcon::create();
    slot->_icon->setPosition(ItemIcon::half_width, ItemIcon::half_height);
    slot->addChildWidget(slot->_icon);
    return slot;
}

// Call it once for a slot, since each call builds and adds a new set of widgets. The type is
// stored first because changeLocLabel and onMarker read it.
void EquipIcon::extInit(int itemType) {
    location = itemType;
    setName("slot_" + std::to_string(itemType));
    // The slot's own touch listener takes the taps on the picture.
    setTouchEnabled(true);
    location_label = engine::ui::Label::create(std::string(model::ItemHelper::getTypeName(itemType)),
                                               {.size = kLabelSize,
                                                .color = kLabelColour,
                                                .outline = engine::Color4{27, 18, 32, 255},
                                                .outlineWidth = 1.5F,
                                                .hAlign = engine::ui::HAlign::Center});
    slot_img = engine::ui::ImageView::create("slot_" + std::to_string(itemType) + ".png");
    slot_img->setName("slot_img");
    slot_img->setPosition(kSilhouetteAt);
    addChildWidget(slot_img);
    location_label->setAnchorPoint({0.5F, 0.5F});
    addChildWidget(location_label);
    // The text is already right here; the call is made for placeCaption, which gives the label its
    // position and scale.
    changeLocLabel(true);

    add_btn = engine::ui::Button::create("btn_up_2.png", "btn_down_2.png");
    add_btn->setName("add_btn");
    add_btn->setPosition(ItemIcon::half_width, ItemIcon::half_height);
    add_btn->setVisible(false);
    add_btn->setTouchEnabled(false);
    add_btn->onTap({*this, "add_btn", [this] { onMarker(false); }});
    addChildWidget(add_btn);

    up_btn = engine::ui::Button::create("btn_up_12.png", "btn_down_12.png");
    up_btn->setName("up_btn");
    up_btn->setScale(kArrowScale);
    up_btn->setPosition(kCorner);
    up_btn->setTouchEnabled(false);  // its touch area takes the taps
    up_btn->setVisible(false);
    // As a child of the arrow, the touch area bobs with it and shares its scale: 100 a side at
    // half size covers 50 by 50 in the slot.
    up_btn_touch_panel = engine::ui::Widget::create();
    up_btn_touch_panel->setName("up_btn_touch_panel");
    up_btn_touch_panel->setContentSize({kArrowTouchSide, kArrowTouchSide});
    up_btn_touch_panel->setAnchorPoint({0.5F, 0.5F});
    up_btn_touch_panel->setPosition(up_btn->contentSize().width / 2, up_btn->contentSize().height / 2);
    up_btn_touch_panel->setTouchEnabled(false);
    up_btn_touch_panel->onTap({*this, "up_btn", [this] { onMarker(true); }});
    up_btn->addChildWidget(up_btn_touch_panel);
    addChildWidget(up_btn);
}

// An item without its mode counts as an empty slot: base id 0, no enhance level, no glow. The
// caption is shown here for an empty slot whatever the "+" does, so call setAddLabelStatus
// afterwards to have the "+" replace it.
void EquipIcon::setItem(std::shared_ptr<model::Item> item) {
    _item = std::move(item);
    const bool has = _item && _item->mode;
    _icon->setBaseId(has ? _item->mode->base_id : 0);
    // The slot shows the piece's enhance level, not its required level.
    _icon->isShowEqmLv(false);
    _icon->setPowerNum(has ? _item->powered_lev : 0);
    _icon->setEnchanteffect(has ? _item->enchant_lev : 0);
    if (location_label) location_label->setVisible(!has);
    if (slot_img) slot_img->setVisible(!has);
}

void EquipIcon::setAddLabelStatus(bool flag) {
    if (!add_btn) return;
    add_btn->setVisible(flag);
    add_btn->setTouchEnabled(flag);
    // The caption needs both an empty slot and no "+". The silhouette is left alone and stays
    // behind the "+".
    if (location_label) location_label->setVisible(!(_item && _item->mode) && !flag);
}

// Visibility and touch are separate, so a caller can show an arrow that takes no taps by passing
// true and false.
void EquipIcon::setUpImgStatus(bool show, std::optional<bool> touch) {
    if (!up_btn) return;
    up_btn->setVisible(show);
    up_btn_touch_panel->setTouchEnabled(touch.value_or(show));
    // The bob is made of relative moves. Stopped halfway, it would leave the arrow up to 15 points
    // high and the next bob would start from there, so the position is reset after the stop and
    // before a new run.
    up_btn->stopAllActions();
    up_btn->setPosition(kCorner);
    _icon->num_label->setPosition(show ? kNumBesideArrow : ItemIcon::kNumAt);
    if (show)
        up_btn->runAction(engine::action::forever(engine::action::sequence(
            {engine::action::moveBy(kBobSeconds, {0, kBob}), engine::action::moveBy(kBobSeconds, {0, -kBob})})));
}

void EquipIcon::changeLocLabel(bool flag) {
    if (!location_label) return;
    location_label->setText(flag ? std::string(model::ItemHelper::getTypeName(location)) : std::string("Inactive"));
    // A new text has a new width, so the scale has to be worked out again.
    placeCaption();
}

void EquipIcon::placeCaption() {
    if (!location_label) return;
    // A long name keeps its size of type and is drawn narrower, so that it stays inside the slot's frame and
    // clear of the padlock.
    location_label->setPosition(isLock ? kCaptionBesideLockAt : kCaptionAt);
    const float room = isLock ? kLabelWidthBesideLock : kLabelWidth;
    // A caption measuring 100 gets the scale 0.78, or 0.5 beside the padlock; one that fits goes
    // back to 1 and is never enlarged.
    const float width = location_label->measuredSize().width;
    location_label->setScale(width > room ? room / width : 1.0F);
}

void EquipIcon::setIsBattle(bool flag) {
    is_battle = flag;
    changeLocLabel(flag);
}

// The padlock exists only while the slot is locked, and repeating the same flag neither adds a
// second one nor fails. The caption is placed again either way, because isLock changes both its
// spot and its room.
void EquipIcon::setLock(bool flag) {
    isLock = flag;
    if (flag && !imgLock) {
        imgLock = engine::ui::ImageView::create("guild_lock.png");
        imgLock->setName("img_lock");
        imgLock->setPosition(kCorner);
        addChildWidget(imgLock);
    } else if (!flag && imgLock) {
        imgLock->removeFromParent();
        imgLock.reset();
    }
    placeCaption();
}

// Markers not yet made count as hidden, so a slot without extInit answers true.
bool EquipIcon::isNeedShowFindEqm() const {
    const bool arrow = up_btn && up_btn->isVisible();
    const bool add = add_btn && add_btn->isVisible();
    return !arrow && !add;
}

// The listener goes on the slot itself, not on the picture; touch is enabled in extInit.
void EquipIcon::setTouchEvent(TouchCallback callback) {
    addTouchEventListener(std::move(callback));
}

void EquipIcon::onMarker(bool arrow) {
    // is_battle is optional: only an explicit false stops the tap, while a flag never set lets it
    // through.
    if (is_battle == false || isLock) return;
    // The guide step silences the arrow alone; the "+" still works during it.
    if (arrow && model::GuideDataProxy::getInstance().nowMainTutroialEventId == kArrowQuietStep) return;
    namespace panel = model::HeroHelper::leftPanelType;
    // 0 stands for no panel, so a slot that is neither gear nor fashion_skin sends nothing.
    int kind = 0;
    if (isGear(location)) kind = panel::equipListView;
    if (location == type::fashion_skin) kind = panel::fashion;
    if (kind == 0) return;
    framework::Notifier::getInstance().dispatchCmd(CmdName::CtrlRoleLeftPanel, std::vector<int>{kind, location});
}

}  // namespace widgets
