#pragma once
// The team sprite's window (Pet_View): Raz's model on its backdrop, its card, level, grade, name, its three
// attribute values with the part that its grade adds and the power it gives the team; the summons before it is
// activated, and afterwards the way to its levelling, evolution and rename windows. Its second half is the
// team-skill board, where a skill is picked from the grid and learned or advanced for gold. A tap on the backdrop
// plays the model's show. The window is kept until re-login, and its listeners redraw it also while it is closed.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/pet/PetDataProxy.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Armature;
struct MovementEvent;
}  // namespace engine
namespace engine::ui {
class Button;
class DigitLabel;
class Label;
class ScrollView;
}  // namespace engine::ui
namespace widgets {
class PetSkillIcon;
}

namespace screens {

class PetView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<PetView>(); }

    static constexpr const char* kLayout = "pet/PetView.ExportJson";
    static constexpr const char* kActivateFile = "ui/effects_ui/zhaohuanchenggong/zhaohuanchenggong.ExportJson";
    static constexpr const char* kUpgradeFile = "ui/effects_ui/jinglingjinjie/jinglingjinjie.ExportJson";
    static constexpr const char* kStand = "stand01";
    static constexpr float kSlideFrom = 432;    // a left view slides in from this far to the right
    static constexpr float kOutOfSight = 1532;  // where the left view that gives way waits
    static constexpr double kSlideSeconds = 0.3;
    static constexpr float kRowFromX = 56;  // the attribute rows start here, their parts 8 apart
    static constexpr float kRowGap = 8;
    static constexpr int kEffectZ = 30;

    void init() override;
    void open() override;
    void close() override;

    void update();
    void updateArm();
    void updateSkillPanel();
    void changeLeftViewAnim(const std::shared_ptr<engine::ui::Widget>& panel);
    void playAnim();
    void playAnimActivate();
    void playAnimUpgrade();
    void playSkillAnim(int skillId);

    // --- what a test reads -----------------------------------------------------------------------------------
    [[nodiscard]] int selectedSkill() const { return _selected; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& currentLeftView() const { return _curLeft; }
    [[nodiscard]] int shownActionId() const { return action_id; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& model() const { return petArm; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& activateEffect() const { return armActivate; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& upgradeEffect() const { return armUpgrade; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& levelDigits() const { return _levDigits; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& starDigits() const { return _starDigits; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& powerDigits() const { return _fcDigits; }
    [[nodiscard]] const std::shared_ptr<widgets::PetSkillIcon>& bigIcon() const { return _bigIcon; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& layout() const { return _layout; }

    bool isPetLevEnough = true;
    bool isCoinEnough = true;

private:
    void onSkillTap(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onShowCard(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onLearn();
    void onActivate();
    void onActivated();
    void onSkillRefresh(const int& skillId);
    void onSkillLearned(const int& skillId);
    void onShowMovement(const engine::MovementEvent& event);
    void onEffectMovement(const engine::MovementEvent& event);
    void startShowStep();
    void stopShowStep();
    void layoutRows();
    void setCostLabel(engine::ui::Label& label, const std::string& text, bool enough);

    std::shared_ptr<engine::ui::Widget> _layout, _panelMain, _panelCard, _panelSkill, _panelView, _panelOpen,
        _panelClose, _backdrop, _curLeft;
    std::shared_ptr<engine::ui::ScrollView> _grid;
    std::shared_ptr<engine::ui::Button> _learn;
    std::shared_ptr<engine::ui::DigitLabel> _levDigits, _starDigits, _fcDigits;
    std::shared_ptr<widgets::PetSkillIcon> _bigIcon;
    std::shared_ptr<engine::Node> heroPanel, heroBottomPanel;
    std::shared_ptr<engine::Armature> petArm, armActivate, armUpgrade;
    std::string petArmPath;
    int action_id = -1;
    int _selected = 0;
    // The action show under way: its steps and the one playing (none when no show runs).
    std::vector<model::PetActStep> _showSteps;
    std::size_t _showStep = 0;
    bool _showing = false;
    widgets::GuideHooks _guide;
};

}  // namespace screens
