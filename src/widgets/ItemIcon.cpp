/*
 * Builds an item slot from stacked pictures and labels and repaints them in place. setBaseId looks
 * the item up and keeps its table row in item_mode, which later calls read, so it comes before
 * setItemNum. The count, the stand letter and the enhance level share one label, numTxt, while its
 * carrier num_label decides whether it shows. The shard flag, selection mark, glow, percent label
 * and remove button are made when first needed. dispose ends the slot's use.
 */
#include "widgets/ItemIcon.h"

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Log.h"
#include "framework/StrokeLabel.h"
#include "framework/effect/AnimateManager.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "widgets/IconLook.h"
#include "widgets/PlayerSex.h"

namespace widgets {
namespace {

constexpr float kNumFontSize = 22;
constexpr float kPercFontSize = 24;
constexpr const char* kEmptyBg = "normal_bg.png";
constexpr const char* kEmptyBorder = "normal_border.png";

// The two pictures that differ for a female player.
bool hasFemalePicture(int iconId) {
    return iconId == 60016 || iconId == 44000;
}

std::string glowFile(std::string_view word) {
    return base::formatText("ui/effects_ui/%s/%s.ExportJson", word, word);
}

}  // namespace

ItemIcon::ItemIcon()
    : icon_bg(engine::ui::ImageView::create(kEmptyBg)),
      icon_img(engine::ui::ImageView::create()),
      icon_border(engine::ui::ImageView::create(kEmptyBorder)),
      num_label(engine::ui::Widget::create()),
      eqm_lv_txt(engine::ui::Label::create({}, iconText(kNumFontSize))) {
    // Added from back to front: the picture lies over the background and under the border.
    addChildWidget(icon_bg);
    addChildWidget(icon_img);
    addChildWidget(icon_border);

    num_label->setAnchorPoint({1, 1});
    num_label->setPosition(kNumAt);
    numTxt = framework::Utils::createStrokeLab({.label = engine::ui::Label::create({}, iconText(kNumFontSize)),
                                                .outlineColor = kOutline,
                                                .anc_point = {{1, 0}}});
    num_label->addChildWidget(numTxt);
    num_label->setVisible(false);
    addChildWidget(num_label);

    // The right end is the fixed point, so a longer level such as lv.100 grows to the left and
    // still ends at x 34.
    eqm_lv_txt->setAnchorPoint({1, 0});
    eqm_lv_txt->setPosition(kLevelAt);
    eqm_lv_txt->setVisible(false);
    addChildWidget(eqm_lv_txt);
}

std::shared_ptr<ItemIcon> ItemIcon::create() {
    model::ItemManager::getInstance().loadItemIconPlist();
    return std::make_shared<ItemIcon>();
}

bool ItemIcon::isGearOrShard() const {
    return item_mode && (model::ItemManager::isEqm(item_mode->item_type) ||
                         item_mode->item_type == model::ItemHelper::itemType::equip_fragment);
}

void ItemIcon::setBaseId(int baseId) {
    base_id = baseId;
    // Only a positive id is looked up, so 0 or below empties the slot without a log line.
    item_mode = baseId > 0 ? model::ItemManager::getInstance().getItemModelByBaseId(baseId) : nullptr;
    if (baseId > 0 && !item_mode) framework::cclog("ItemIcon: no item %d in the item table", baseId);
    if (!item_mode) {
        icon_img->setVisible(false);
        icon_bg->loadTexture(kEmptyBg);
        icon_border->loadTexture(kEmptyBorder);
        eqm_lv_txt->setVisible(false);
        return;
    }
    const int icon = item_mode->icon_id;
    const std::string picture = hasFemalePicture(icon) && playerIsFemale() ? base::formatText("item_%d_f.png", icon)
                                                                           : base::formatText("item_%d.png", icon);
    icon_img->setVisible(true);
    icon_img->loadTexture(picture);
    icon_border->loadTexture(base::formatText("quality_border_%d.png", item_mode->quality));
    icon_bg->loadTexture(base::formatText("quality_bg_%d.png", item_mode->quality));
    eqm_lv_txt->setVisible(isGearOrShard() && is_show_eqm_lv);
    // Set even while the label is hidden, so that isShowEqmLv(true) can show it later without
    // another setBaseId.
    eqm_lv_txt->setText(base::formatText("lv.%d", item_mode->limit_lev));
    showFragmentFlag(item_mode->item_type == model::ItemHelper::itemType::equip_fragment);
}

// A count of 5 shows "5" whatever the item; a count of 1 shows the stand letter on gear or a shard
// and nothing on other items. The label is cleared first, so nothing of an earlier count remains.
void ItemIcon::setItemNum(int count) {
    numTxt->setText({});
    num_label->setVisible(false);
    if (count > 1) {
        numTxt->setText(std::to_string(count));
        num_label->setVisible(true);
    } else if (isGearOrShard()) {
        numTxt->setText(std::string(model::ItemHelper::getHeroPosShortName(item_mode->limit_stand)));
        num_label->setVisible(true);
    }
}

// Writes the same label as setItemNum, so whichever of the two is called last is what shows.
void ItemIcon::setPowerNum(int level) {
    if (level > 0) {
        numTxt->setText(base::formatText("+%d", level));
        num_label->setVisible(true);
    } else {
        numTxt->setText({});
        num_label->setVisible(false);
    }
}

// Read back from the label, so hiding num_label makes this empty even though numTxt keeps its
// text.
std::string ItemIcon::enhanceText() const {
    return num_label->isVisible() ? numTxt->text() : std::string{};
}

void ItemIcon::isShowNumLabel(bool show) {
    num_label->setVisible(show);
}

void ItemIcon::isShowEqmLv(bool show) {
    is_show_eqm_lv = show;
    eqm_lv_txt->setVisible(show);
}

void ItemIcon::setIsBattleAward(bool award) {
    is_battle_award = award;
    if (award) eqm_lv_txt->setPosition(kAwardLevelAt);
}

void ItemIcon::showFragmentFlag(bool show) {
    if (show && !imgFragment) {
        imgFragment = engine::ui::ImageView::create("equip_fragment.png");
        imgFragment->setPosition(kFragmentAt);
        addChildWidget(imgFragment);
    }
    if (imgFragment) imgFragment->setVisible(show);
}

void ItemIcon::setItemIconSelect(bool selected) {
    if (!select_img) {
        select_img = engine::ui::ImageView::create("item_select.png");
        addChildWidget(select_img);
    }
    select_img->setVisible(selected);
}

void ItemIcon::isShowIconOnly(bool only) {
    icon_bg->setVisible(!only);
    icon_border->setVisible(!only);
    // The text is hidden here and num_label left alone, so a label that was already hidden, as for
    // a count of 1 on a plain item, stays hidden when the slot is shown whole again.
    numTxt->setVisible(!only);
}

void ItemIcon::setBorderVisible(bool visible) {
    icon_border->setVisible(visible);
}

void ItemIcon::removeGlow() {
    if (!enchant_effect) return;
    enchant_effect->getAnimation().stop();
    enchant_effect->removeFromParent();
    enchant_effect = nullptr;
}

void ItemIcon::setEnchanteffect(int level) {
    // A repeated level does not restart the running glow. enchant_lev starts at 0, so a first call
    // with 0 also ends here.
    if (level == enchant_lev) return;
    enchant_lev = level;
    const auto word = model::ItemHelper::getEnchentEffectName(level);
    if (level > 0 && word) {
        // The old glow goes before the new one is fetched, which keeps at most one on the slot.
        removeGlow();
        const std::string name(*word);
        enchant_effect = framework::AnimateManager::getInstance().getArmature(glowFile(name), name);
        if (!enchant_effect) return;
        enchant_effect->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
        addChild(enchant_effect);
    } else {
        removeGlow();
    }
}

void ItemIcon::isShowPercLab(bool show) {
    if (show) {
        if (!labPerc) {
            labPerc = engine::ui::Label::create({}, iconText(kPercFontSize));
            labPerc->setPosition(kPercAt);
            addChildWidget(labPerc);
            // The counter lives as long as the label: it starts at 0 with it and is unset with it,
            // and a repeated show leaves both as they are.
            tmp_quantity = 0;
        }
    } else if (labPerc) {
        labPerc->removeFromParent();
        labPerc = nullptr;
        tmp_quantity.reset();
    }
}

void ItemIcon::setLabPercTxt(const std::string& text) {
    // The text is dropped unless isShowPercLab(true) has made the label.
    if (labPerc) labPerc->setText(text);
}

// The button starts hidden and deaf to touches, so setDelBtnFunc may come before
// isShowDelBtn(true).
void ItemIcon::makeDelBtn() {
    if (btnDel) return;
    btnDel = engine::ui::Button::create("btn_up_11.png", "btn_down_11.png");
    btnDel->setPosition(kDelAt);
    btnDel->setVisible(false);
    btnDel->setTouchEnabled(false);
    addChildWidget(btnDel);
}

void ItemIcon::isShowDelBtn(bool show) {
    if (show) makeDelBtn();
    if (!btnDel) return;
    btnDel->setVisible(show);
    btnDel->setTouchEnabled(show);
}

void ItemIcon::setDelBtnFunc(TouchCallback callback) {
    makeDelBtn();
    btnDel->addTouchEventListener(std::move(callback));
}

void ItemIcon::setTouchEvent(TouchCallback callback) {
    icon_bg->setTouchEnabled(true);
    icon_bg->addTouchEventListener(std::move(callback));
}

void ItemIcon::setClickEnable(bool enable) {
    // The listener stays, so touches can be turned off and on again without a new setTouchEvent.
    icon_bg->setTouchEnabled(enable);
}

void ItemIcon::dispose() {
    // The glow goes first through removeGlow, which stops its animation as well as taking it off
    // the slot.
    removeGlow();
    removeAllChildren();
    select_img = imgFragment = nullptr;
    labPerc = nullptr;
    btnDel = nullptr;
}

}  // namespace widgets
