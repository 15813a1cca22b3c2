#pragma once
// One cell of the older formation window's skill grid, 103 by 140: the skill's icon, its level "Lv.%d" and its
// name. A skill not learned shows its first level's record with the level hidden and the icon dimmed; a level
// learned while the grid shows lights the icon up.

#include <memory>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui
namespace model {
struct TeamSkillVO;
}

namespace screens::older {

class TeamSkillIcon;

class TeamSkillIconAll : public engine::ui::Widget {
public:
    static constexpr engine::Size kSize{103, 140};
    static constexpr engine::Color3 kNotLearned{102, 102, 102};
    static constexpr engine::Color3 kJustLearned{255, 255, 15};

    TeamSkillIconAll();
    static std::shared_ptr<TeamSkillIconAll> create();

    // A learned record shows its level; a first-level record of a skill not learned hides it and dims the icon.
    void setData(const model::TeamSkillVO& record, bool learned);
    // A level learned now: the record and its level, and the icon lit when the skill was shown as not learned.
    void setLearned(const model::TeamSkillVO& record);
    [[nodiscard]] int skillId() const { return _skillId; }
    [[nodiscard]] bool learned() const { return _learned; }
    // The selected cell wears a ring.
    void setSelected(bool selected);

    [[nodiscard]] const std::shared_ptr<TeamSkillIcon>& icon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& levelLabel() const { return _level; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& nameLabel() const { return _name; }

private:
    int _skillId = 0;
    bool _learned = false;
    std::shared_ptr<engine::ui::ImageView> _ring;  // the mark of the selected cell
    std::shared_ptr<TeamSkillIcon> _icon;
    std::shared_ptr<engine::ui::Label> _level;
    std::shared_ptr<engine::ui::Label> _name;
};

}  // namespace screens::older
