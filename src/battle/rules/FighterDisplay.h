#pragma once
// What the rules tell the screen about a fighter, by fighter id. The battle scene draws it on the fighter's node
// and portrait; a headless battle gives NoFighterDisplay, which shows nothing. Fighters and the round state hold
// no nodes: whatever they change that can be seen goes through here.

#include "model/battle/BuffEffectVO.h"

namespace battle {

class FighterDisplay {
public:
    virtual ~FighterDisplay() = default;

    // The bars of the node and of the portrait (if any) are reset to these values.
    virtual void initHp(int fighterId, double hp, double totalHp) = 0;
    // The bars show new values: hit points and the shield left.
    virtual void updateHp(int fighterId, double hp, double shieldLeft) = 0;
    // A new shield of this size, full.
    virtual void initShieldHp(int fighterId, double shield) = 0;
    // The HP bar shows, and hides itself 4000 ms after the last call.
    virtual void showHpBar(int fighterId) = 0;
    virtual void hideHpBar(int fighterId) = 0;
    // The fighter leaves the scene (it died or fled).
    virtual void clearDisplayNode(int fighterId) = 0;
    // A buff's effects start or stop on the fighter (and its portrait); DEFORM also changes the body.
    virtual void addBuffEffects(int fighterId, const model::BuffEffectVO& buff) = 0;
    virtual void removeBuffEffects(int fighterId, const model::BuffEffectVO& buff) = 0;
};

// Shows nothing: tests and battles without a screen.
class NoFighterDisplay : public FighterDisplay {
public:
    void initHp(int, double, double) override {}
    void updateHp(int, double, double) override {}
    void initShieldHp(int, double) override {}
    void showHpBar(int) override {}
    void hideHpBar(int) override {}
    void clearDisplayNode(int) override {}
    void addBuffEffects(int, const model::BuffEffectVO&) override {}
    void removeBuffEffects(int, const model::BuffEffectVO&) override {}
};

}  // namespace battle
