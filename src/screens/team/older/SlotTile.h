#pragma once
// A battle or support place of the older formation window: the hero's head at 0.8 scale on the plain head frame,
// with a caption under it (the row of a battle place; a locked support place says which Assist level opens it).
// The tile holds the team manager's record of the hero in the place, or none, and takes the touches itself.

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui
namespace model {
struct TeamHeroVO;
}
namespace widgets {
class HeadIcon;
}

namespace screens::older {

class SlotTile : public engine::ui::Widget {
public:
    static constexpr engine::Size kSize{96, 112};
    static constexpr float kHeadScale = 0.8F;

    SlotTile();
    // A battle place: slots 1 and 2 read "Back", 3 and 4 "Central", 5 and 6 "Front".
    static std::shared_ptr<SlotTile> createBattle(int slot);
    // A support place, numbered from 1, with the Assist level that opens it.
    static std::shared_ptr<SlotTile> createSupport(int place, int openLevel);

    void setData(model::TeamHeroVO* record);
    [[nodiscard]] model::TeamHeroVO* getData() const { return _record; }
    [[nodiscard]] bool getIsEmpty() const { return _record == nullptr; }
    [[nodiscard]] int slot() const { return _slot; }
    // A locked support place shows its opening level and no hero.
    void setLock(bool locked);
    [[nodiscard]] bool isLocked() const { return _locked; }

    [[nodiscard]] const std::shared_ptr<widgets::HeadIcon>& head() const { return _head; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& caption() const { return _caption; }
    // Where a flying head lands, in the tile's own space.
    [[nodiscard]] engine::Vec2 headSpot() const;

private:
    void showRecord();

    int _slot = 0;
    bool _support = false;
    bool _locked = false;
    int _openLevel = 0;
    std::string _stand;
    model::TeamHeroVO* _record = nullptr;
    std::shared_ptr<engine::ui::ImageView> _border;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::Label> _caption;
};

}  // namespace screens::older
