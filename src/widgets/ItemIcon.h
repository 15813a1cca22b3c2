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
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& getClickImg() const { return _iconBg; }
    void setClickEnable(bool enable);
    void hideExtInfo() {}
    // Removes every part; the slot is not used afterwards.
    void dispose();

    // What the slot shows, for the windows and tests that read it.
    [[nodiscard]] std::optional<int> baseId() const { return _baseId; }
    [[nodiscard]] const model::ItemModel* itemMode() const { return _itemMode; }
    [[nodiscard]] int enchantLev() const { return _enchantLev; }
    [[nodiscard]] bool isBattleAward() const { return _isBattleAward; }
    // The pick counter that callers keep beside the percent label; nothing without it.
    std::optional<int> tmp_quantity;
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& iconImg() const { return _iconImg; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& iconBorder() const { return _iconBorder; }
    // The count's carrier, which holds its visibility; the text is numTxt, outlined, bottom right on the slot.
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& numLabel() const { return _numLabel; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& numTxt() const { return _numTxt; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& eqmLvTxt() const { return _eqmLvTxt; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& selectImg() const { return _selectImg; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& imgFragment() const { return _imgFragment; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& enchantEffect() const { return _enchantEffect; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& labPerc() const { return _labPerc; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& btnDel() const { return _btnDel; }

    static constexpr engine::Vec2 kNumAt{42, -45};
    static constexpr engine::Vec2 kLevelAt{42, 20};
    static constexpr engine::Vec2 kAwardLevelAt{-10, -45};
    static constexpr engine::Vec2 kFragmentAt{-27, 27};
    static constexpr engine::Vec2 kPercAt{3, -30};
    static constexpr engine::Vec2 kDelAt{42, 42};

private:
    [[nodiscard]] bool isGearOrShard() const;
    void makeDelBtn();
    void removeGlow();

    std::optional<int> _baseId;
    const model::ItemModel* _itemMode = nullptr;
    bool _isShowEqmLv = true;
    int _enchantLev = 0;
    bool _isBattleAward = false;
    std::shared_ptr<engine::ui::ImageView> _iconBg, _iconImg, _iconBorder, _selectImg, _imgFragment;
    std::shared_ptr<engine::ui::Widget> _numLabel;
    std::shared_ptr<engine::ui::Label> _numTxt, _eqmLvTxt, _labPerc;
    std::shared_ptr<engine::Armature> _enchantEffect;
    std::shared_ptr<engine::ui::Button> _btnDel;
};

}  // namespace widgets
