#pragma once
// A skill of the player's team sprite: its picture and level, a one-shot animation when it is raised, and a
// looping glow while it can be learned.

#include <memory>

#include "widgets/FramedIcon.h"

namespace engine {
class Armature;
struct MovementEvent;
}  // namespace engine

namespace widgets {

class PetSkillIcon : public FramedIcon {
public:
    PetSkillIcon();
    // The team skill sheet loaded.
    static std::shared_ptr<PetSkillIcon> create();

    // Shows the skill's picture and tags it with the skill id.
    void setId(int skillId);
    void setLev(int level);
    // Plays the upgrade animation once from its start; when it completes it leaves the icon and its file goes.
    void showAnim();
    // Exactly one looping glow until hideLearnAnim.
    void showLearnAnim();
    void hideLearnAnim();

    [[nodiscard]] const std::shared_ptr<engine::Armature>& upgradeAnim() const { return _upgradeAnim; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& learnAnim() const { return _learnAnim; }

    static constexpr const char* kSheet = "ui/team/team_skill_icon.plist";
    static constexpr const char* kUpgradeFile = "ui/hero/hero_skill/skill_upgrade/jinengshengji.ExportJson";
    static constexpr const char* kLearnFile = "ui/effects_ui/jinglingjineng/jinglingjineng.ExportJson";
    static constexpr int kLevelTag = 2015;

private:
    void onUpgradeMovement(const engine::MovementEvent& event);
    void ignoreMovement(const engine::MovementEvent& /*event*/) {}

    std::shared_ptr<engine::Armature> _upgradeAnim, _learnAnim;
};

}  // namespace widgets
