#pragma once
// One chapter chest on a campaign map page: the clearance chest ("UnperfectBox") or the three-star chest
// ("PerfectBox"). It shows the chest's state with the map's chest armature of its kind and opens the chest window
// when tapped.

#include <memory>

#include "base/Owner.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Widget.h"

namespace screens {

class DungeonView;

class DungeonBox : public base::Owner {
public:
    static std::shared_ptr<DungeonBox> create(const std::shared_ptr<engine::ui::Widget>& hitImage, DungeonView& map);

    // Computes the state and plays its look.
    void update();
    // Forbid, Ok or HasGet for the map's difficulty and chapter.
    [[nodiscard]] int checkStatus() const;
    // Every ordinary stage of the chapter has stars.
    [[nodiscard]] bool checkIsPass() const;
    // Every ordinary stage of the chapter has three stars.
    [[nodiscard]] bool isPerfect() const;

    [[nodiscard]] int boxType() const { return _boxType; }
    [[nodiscard]] int status() const { return _status; }

private:
    void onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onTap();
    [[nodiscard]] int countStages(int atLeast) const;

    std::shared_ptr<engine::ui::Widget> _build;
    DungeonView* _map = nullptr;
    int _boxType = 0;
    int _status = 0;
    std::shared_ptr<engine::Armature> _armature;
};

}  // namespace screens
