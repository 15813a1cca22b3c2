#pragma once
// The band that heads one hero's block in the forge overview: a light strip with the hero's head, the picture of
// its stand and its name followed by "Gear"; it keeps the cells of the hero's pieces by index, made on first need.

#include <map>
#include <memory>

#include "engine/scene/Node.h"

namespace engine::ui {
class Label;
}
namespace model {
class HeroInfo;
}
namespace widgets {
class HeadIcon;
}

namespace screens {

class EqmExchItem;

class EqmExcHeroItem : public engine::Node {
public:
    static constexpr float item_height = 65;
    static constexpr float kWidth = 640;

    static std::shared_ptr<EqmExcHeroItem> create();
    void setHeroId(int heroId, int heroPos, int viewType);
    [[nodiscard]] int heroId() const { return _heroId; }
    [[nodiscard]] const std::map<int, std::shared_ptr<EqmExchItem>>& getEqmItemList() const { return _cells; }
    void setExcItem(int k, std::shared_ptr<EqmExchItem> cell);
    [[nodiscard]] std::shared_ptr<EqmExchItem> getExcItemByIdx(int k) const;
    [[nodiscard]] std::shared_ptr<EqmExchItem> getExcItemByItemBaseId(int baseId) const;
    void setRealPos(engine::Vec2 pos);
    // The cells past this count belong to no piece now.
    void setCellCount(int count) { _count = count; }
    [[nodiscard]] int cellCount() const { return _count; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& nameLabel() const { return _name; }

private:
    void build();

    int _heroId = 0;
    int _heroPos = 0;
    int _viewType = 0;
    int _count = 0;
    model::HeroInfo* _hero = nullptr;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::Sprite> _stand;
    std::shared_ptr<engine::ui::Label> _name;
    std::map<int, std::shared_ptr<EqmExchItem>> _cells;
};

}  // namespace screens
