#pragma once
// The item slot that every window shows an item in: the item's picture over a background and under a border in
// its quality's colours, a count (or, on gear, the letter of the stand that may wear it), the gear level, and on
// demand a shard flag, an enchant glow, a selection mark, a percent label and a remove button. Its origin is the
// slot's centre; touches on the background go to the caller.
//
//   auto icon = widgets::ItemIcon::create();
//   icon->setBaseId(10001);
//   icon->setItemNum(3);
//   icon->getClickImg()->setTag(10001);
//   icon->setTouchEvent({this, &RewardView::onIconTouch});

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Armature;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui
}  // namespace engine
namespace model {
struct ItemModel;
}

namespace widgets {

class ItemIcon : public engine::ui::Widget {
public:
    static constexpr float icon_width = 90;
    static constexpr float icon_height = 90;
    static constexpr float half_width = 45;
    static constexpr float half_height = 45;

    ItemIcon();
    // A slot with its five parts, the item picture sheet loaded.
    static std::shared_ptr<ItemIcon> create();

    // Shows that item, or the empty slot for 0 or below and for an id the item table lacks (which is logged).
    void setBaseId(int baseId);
    // Above 1 the count; otherwise, on gear or a shard, the letter of its stand.
    void setItemNum(int count);
    // Above 0 "+<level>"; otherwise the count label is cleared and hidden.
    void setPowerNum(int level);
    // The enhance number as shown ("+7"), empty when none shows.
    [[nodiscard]] std::string enhanceText() const;
    void isShowNumLabel(bool show);
    void isShowEqmLv(bool show);
    // True moves the level label to the bottom edge, left of the centre; false moves nothing back.
    void setIsBattleAward(bool award);
    void showFragmentFlag(bool show);
    void setItemIconSelect(bool selected);
    // True hides the background, the border and the count text.
    void isShowIconOnly(bool only);
    void setBorderVisible(bool visible);
    // The glow of the enchant level's band; an unchanged level does nothing.
    void setEnchanteffect(int level);
    void isShowPercLab(bool show);
    void setLabPercTxt(const std::string& text);
    void isShowDelBtn(bool show);
    void setDelBtnFunc(TouchCallback callback);
    void setTouchEvent(TouchCallback callback);
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& getClickImg() const { return icon_bg; }
    void setClickEnable(bool enable);
    void hideExtInfo() {}
    // Removes every part; the slot is not used afterwards.
    void dispose();

    // The parts, which windows and the gear slot read. The count's carrier num_label holds its visibility; its text
    // is numTxt, outlined, bottom right on the slot.
    std::optional<int> base_id;  // 0 or below: the empty slot; unset before the first setBaseId
    const model::ItemModel* item_mode = nullptr;
    bool is_show_eqm_lv = true;
    int enchant_lev = 0;
    bool is_battle_award = false;
    std::optional<int> tmp_quantity;  // the pick counter that callers keep beside the percent label
    std::shared_ptr<engine::ui::ImageView> icon_bg, icon_img, icon_border, select_img, imgFragment;
    std::shared_ptr<engine::ui::Widget> num_label;
    std::shared_ptr<engine::ui::Label> numTxt, eqm_lv_txt, labPerc;
    std::shared_ptr<engine::Armature> enchant_effect;
    std::shared_ptr<engine::ui::Button> btnDel;

    // The count's bottom right corner sits just above the frame's bottom edge and the level's a little above the
    // centre, placed so that their letters, outline included, end 2 inside the ring's inner edge (37.5 from the
    // centre: the ring is 5 wide inside a 1.5 outline) rather than on its rim; a text's box reaches about 5 below
    // its letters and 2 above them. A battle reward's level moves to the bottom edge left of the centre.
    static constexpr float kRingInner = 37.5F;
    static constexpr engine::Vec2 kNumAt{34, -40};
    static constexpr engine::Vec2 kLevelAt{34, 8};
    static constexpr engine::Vec2 kAwardLevelAt{-10, -45};
    static constexpr engine::Vec2 kFragmentAt{-27, 27};
    static constexpr engine::Vec2 kPercAt{3, -30};
    static constexpr engine::Vec2 kDelAt{42, 42};

private:
    [[nodiscard]] bool isGearOrShard() const;
    void makeDelBtn();
    void removeGlow();
};

}  // namespace widgets
