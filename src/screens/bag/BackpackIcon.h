#pragma once
// One icon of the bag grid: not a widget but three plain sprites (background, picture, border) and, for a gear
// shard, a mark, which the bag window puts into its sprite batches. It shares the bag's item, so a changed count
// shows without a reload; its sprites are made once and only moved or given another frame.

#include <memory>
#include <string>

#include "engine/scene/Vec2.h"

namespace engine {
class Sprite;
}
namespace model {
class Item;
}

namespace screens {

class BackpackIcon {
public:
    static std::shared_ptr<BackpackIcon> create();

    // Stores the item and sets the three frames by its quality and icon (female pictures for 60016 and 44000).
    void changeItemData(const std::shared_ptr<model::Item>& item);
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& getIconBg() const { return _bg; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& getItemIcon() const { return _picture; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& getIconBorder() const { return _border; }
    const std::shared_ptr<engine::Sprite>& getEqmFragImg();
    [[nodiscard]] bool isShowEqmFrag() const;
    void setRealPos(engine::Vec2 point);
    [[nodiscard]] engine::Vec2 getRealPos() const { return _realPos; }
    [[nodiscard]] const std::shared_ptr<model::Item>& getItemData() const { return _item; }
    // The count when above 1; else the stand letter of gear and shards; else "".
    [[nodiscard]] std::string getNumDesc() const;
    // "lv." and the level when above 0, else "".
    [[nodiscard]] std::string getEqmLvDesc() const;

private:
    std::shared_ptr<model::Item> _item;
    std::shared_ptr<engine::Sprite> _bg, _picture, _border, _frag;
    engine::Vec2 _realPos;
};

}  // namespace screens
