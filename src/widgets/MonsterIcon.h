#pragma once
// A monster's picture, with a boss badge; a monster that is not the boss is drawn smaller.

#include <memory>

#include "widgets/FramedIcon.h"

namespace model {
class MonsterInfo;
}

namespace widgets {

class MonsterIcon : public FramedIcon {
public:
    MonsterIcon();
    // The hero picture sheet (which holds the monsters) loaded.
    static std::shared_ptr<MonsterIcon> create();

    // Shows the monster's picture; an id the monster table lacks shows the empty slot and is logged.
    void setMonsterId(int monsterId);
    // True: full size with the boss badge; false: 0.8 and no badge.
    void setIsBoss(bool boss);

    int id = 0;
    const model::MonsterInfo* info = nullptr;  // the monster's base record; none for an unknown id
    std::shared_ptr<engine::ui::ImageView> bossImg;

    static constexpr engine::Vec2 kBossAt{25, -40};
    static constexpr float kBossTurn = 18;
    static constexpr float kMinionScale = 0.8F;
};

}  // namespace widgets
