#pragma once
// A stone on the board as the player sees it: a body armature and an icon armature of its colour, the look of each
// status (awake, chained, frozen, disabled), and its vanish, crush and move. The node's position is the stone's
// centre. What the stone means to the board lives in battle::board::BoardStone.

#include <functional>
#include <memory>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

namespace screens {

class Stone : public engine::Node {
public:
    using Done = std::function<void()>;
    // The end of the vanishing, with the stone and the caller's parameter.
    using DisappearDone = std::function<void(Stone& stone, int param)>;
    // The end of the crush, with the stone's key.
    using CrushDone = std::function<void(const std::string& key)>;

    static std::shared_ptr<Stone> create(int gemType);
    explicit Stone(int gemType);

    void setKey(std::string key) { _key = std::move(key); }
    [[nodiscard]] const std::string& key() const { return _key; }
    [[nodiscard]] int getStoneType() const { return _type; }
    [[nodiscard]] int getForSkillType() const { return _forSkillType; }
    [[nodiscard]] int getAdditionPercent() const { return _additionPercent; }
    [[nodiscard]] int getStatus() const { return _status; }

    // A status equal to the current one is ignored, and a vanishing stone keeps its look.
    void setStatus(int status);
    // The vanishing movement once; callback (this stone, param) at its end.
    void disappear(DisappearDone callback, int param);
    // The crush movement once; callback (this stone's key) at its end.
    void playCrush(CrushDone callback);
    // Travels to the point, overshooting a little and settling back; onArrive then.
    void moveTo(engine::Vec2 to, double seconds, Done onArrive);
    // Drops the callbacks and stops every running action.
    void dispose();

    [[nodiscard]] engine::Armature& body() { return *_largeEnergyArmature; }
    [[nodiscard]] engine::Armature& icon() { return *_litterEnergyArmature; }

private:
    void playOnce(std::string_view movement, Done onDone);

    std::string _key;
    int _type = 0;
    int _forSkillType = 0;
    int _additionPercent = 0;
    int _status = 0;
    std::shared_ptr<engine::Armature> _largeEnergyArmature;
    std::shared_ptr<engine::Armature> _litterEnergyArmature;
    Done moveToCallback;
    Done disappearCallback;  // the end of the movement under way, vanishing or crush
    int disappearCallbackParam = 0;
};

}  // namespace screens
