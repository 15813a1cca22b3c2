#pragma once
// The guild skills (Guild_View_Skill): every skill in a grid with the player's level of it, and for the chosen
// skill the guild's level, the effect now and next, and the learning of the next level with contribution; kept
// for the run, it keeps the skill chosen last. The president raises the guild's level of a skill with funds in
// the guild skill window (Guild_View_Skill_Guild), built at each opening.

#include <memory>

#include "framework/WindowBase.h"

namespace engine::ui {
class Button;
class Label;
class Widget;
}  // namespace engine::ui
namespace widgets {
class GuildSkillIcon;
}

namespace screens {

class GuildSkillScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildSkillScene>(); }
    void init() override;
    void open() override;
    void update();
    void close() override;
    void showNewsTip(const int& skillId);
    void hideNewsTip(const int& skillId);

    [[nodiscard]] int selected() const { return _selected; }
    [[nodiscard]] int learnCost() const { return _learnCost; }

private:
    void onScene();
    void select(int skillId);
    void onLearn();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _scroll, panel_skill, panel_learn, p_2;
    std::shared_ptr<engine::ui::Label> lab_name, lab_nowskill, lab_nextskill, lab_skill_lev, lab_levtip, lab_forbid,
        lab_cost, lab_donate;
    std::shared_ptr<engine::ui::Button> btn_learn, btn_setting;
    std::shared_ptr<widgets::GuildSkillIcon> _now, _next;
    int _selected = 50000;
    int _learnCost = 0;
};

class GuildSkillGuild : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildSkillGuild>(); }
    void init() override;
    void open() override;
    void close() override {}

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::GuildSkillIcon> _now, _next;
    int _skill = 0;
    int _raiseCost = 0;
};

}  // namespace screens
