#pragma once
// An ally's portrait in the battle's portrait row: the hero's head in its frame, a hit-point bar under it (no
// shield bar) and a node for the marks of the hero's buffs.

#include <memory>

#include "engine/ui/Widget.h"

namespace widgets {
class HeroIcon;
}

namespace screens {

class BattleRoleAvatarHPNode;

class BattleRoleAvatarNode : public engine::ui::Widget {
public:
    static std::shared_ptr<BattleRoleAvatarNode> create();
    void init();

    void setHeroId(int heroId);
    // A hero of that base id, level and stars: a fighter's record.
    void setHeroInfo(int baseId, int level, int stars);
    void initHp(double hp, double hpMax);
    void setHp(double hp);
    void initShieldHp(double shield);
    void updateShieldHp(double shield);
    [[nodiscard]] const std::shared_ptr<engine::Node>& getBuffNode() const { return _buffNode; }
    [[nodiscard]] const std::shared_ptr<BattleRoleAvatarHPNode>& getHpNode() const { return _hpNode; }
    [[nodiscard]] const std::shared_ptr<widgets::HeroIcon>& getHeroIcon() const { return _icon; }

private:
    std::shared_ptr<widgets::HeroIcon> _icon;
    std::shared_ptr<BattleRoleAvatarHPNode> _hpNode;
    std::shared_ptr<engine::Node> _buffNode;
};

}  // namespace screens
