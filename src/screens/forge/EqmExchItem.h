#pragma once
// One piece's cell of the forge overview: not a widget but a record of plain sprites, which the overview puts into
// its shared sprite batches (the cell background, the quality backgrounds, the pictures, the borders and outfit
// flag), and of the texts of its labels. Each sprite is made on first request and kept; the enchant glow is kept
// while its colour band stays.

#include <memory>
#include <string>

#include "engine/scene/Vec2.h"

namespace engine {
class Armature;
class Sprite;
}  // namespace engine
namespace model {
class Item;
}

namespace screens {

class EqmExchItem {
public:
    static constexpr float kIconScale = 0.8F;
    static constexpr float kGemScale = 0.4F;

    static std::shared_ptr<EqmExchItem> create() { return std::make_shared<EqmExchItem>(); }

    void setData(std::shared_ptr<model::Item> piece, int pos, int viewType);
    void changeContent();

    const std::shared_ptr<engine::Sprite>& getEqmIconBg();
    const std::shared_ptr<engine::Sprite>& getEqmItemBg();
    const std::shared_ptr<engine::Sprite>& getEqmItemIcon();
    const std::shared_ptr<engine::Sprite>& getEqmItemBorder();
    const std::shared_ptr<engine::Sprite>& getFashionFlag();
    // The gems by index 1 to 3, side by side from the left; none past the gems held.
    std::shared_ptr<engine::Sprite> getGemIconBgByIdx(int index);
    std::shared_ptr<engine::Sprite> getGemIconByIdx(int index);
    std::shared_ptr<engine::Sprite> getGemIconBorderByIdx(int index);
    [[nodiscard]] int gemCount() const;
    const std::shared_ptr<engine::Armature>& getEnchantEct();
    [[nodiscard]] bool isShowEnchantEct() const;
    [[nodiscard]] int getEnchantLv() const;

    // The lower left corner of the cell in the list's content.
    void setRealPos(engine::Vec2 corner);
    [[nodiscard]] engine::Vec2 getRealPos() const { return _corner; }

    [[nodiscard]] std::string getNameDesc() const;
    [[nodiscard]] int getNameLabelQuality() const;
    [[nodiscard]] std::string getIdentifyDesc() const;
    [[nodiscard]] bool showsIdentify() const;
    [[nodiscard]] std::string getPoweredDesc() const;
    [[nodiscard]] std::string getItemLvDesc() const;
    [[nodiscard]] bool showsItemLv() const;
    [[nodiscard]] const std::shared_ptr<model::Item>& getItemData() const { return _piece; }
    [[nodiscard]] int getItemBaseId() const;
    [[nodiscard]] bool isFashion() const;

    // Where the pieces of the cell stand, from its lower left corner.
    static constexpr engine::Vec2 kIconAt{58, 62};
    static constexpr engine::Vec2 kNameAt{18, 115};
    static constexpr engine::Vec2 kLevelAt{112, 82};
    static constexpr engine::Vec2 kIdentifyAt{112, 56};
    static constexpr engine::Vec2 kPoweredAt{92, 36};
    static constexpr engine::Vec2 kGemAt{128, 28};
    static constexpr float kGemGap = 40;

private:
    void place();
    [[nodiscard]] int gemBaseAt(int index) const;

    std::shared_ptr<model::Item> _piece;
    int _pos = 0;
    int _viewType = 0;
    engine::Vec2 _corner;
    std::shared_ptr<engine::Sprite> _cellBg, _itemBg, _itemIcon, _itemBorder, _fashion;
    std::shared_ptr<engine::Sprite> _gemBg[3], _gemIcon[3], _gemBorder[3];
    std::shared_ptr<engine::Armature> _glow;
    std::string _glowName;
};

}  // namespace screens
