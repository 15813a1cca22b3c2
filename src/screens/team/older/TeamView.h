#pragma once
// The older formation window: one layout with four tabs (Info, Active, Support and the team skills). It edits
// the same formations through the same team manager as the formation window that Team_View opens, with heads in
// place of figures, a row filter beside its pick list, heads that fly from the pick list to their places, and a
// skill tab where team skills are learned and advanced for gold. No window key opens it: it keeps its own
// namespace beside screens::TeamView, and a feature that wants it gives it a registry row of its own.
//
// A tab's widgets are wired the first time the tab is shown (Active and Support together); the window is kept,
// and its listeners live from opening to closing.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "screens/team/FormationWindow.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Armature;
struct MovementEvent;
}  // namespace engine
namespace engine::ui {
class Button;
class DigitLabel;
}  // namespace engine::ui
namespace widgets {
class HeadIcon;
class RadioGroup;
}  // namespace widgets

namespace screens {
class TeamHeroIconPreview;
}

namespace screens::older {

class SlotTile;
class TeamSkillIcon;
class TeamSkillIconAll;

class TeamView : public FormationWindow {
public:
    static constexpr int kSkillTab = 4;
    static constexpr int kPicksPerRow = 6;
    static constexpr int kSkillsPerRow = 3;
    static constexpr double kFlightSeconds = 0.2;
    static constexpr double kLeaveSeconds = 0.1;
    static constexpr const char* kLayout = "ui/team/team_ui.ExportJson";

    TeamView();
    ~TeamView() override;
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<TeamView>(); }

    void init() override;
    void open() override;
    void close() override;
    // Marks the skill tab's button and the learn button for the guide.
    void showStepAnim();

    void showTab(int tab);

    [[nodiscard]] int rowFilter() const { return _rowFilter; }
    [[nodiscard]] int selectedSkill() const { return _selectedSkill; }
    [[nodiscard]] std::shared_ptr<SlotTile> battleTile(int slot) const;
    [[nodiscard]] std::shared_ptr<SlotTile> supportTile(int place) const;
    [[nodiscard]] const std::vector<std::shared_ptr<SlotTile>>& supportTiles() const { return _supportTiles; }
    [[nodiscard]] int supportTilesMade() const { return _supportTilesMade; }
    [[nodiscard]] std::shared_ptr<TeamHeroIconPreview> pickTile(int heroId) const;
    [[nodiscard]] std::shared_ptr<TeamSkillIconAll> skillCell(int skillId) const;
    [[nodiscard]] int skillCellCount() const { return static_cast<int>(_skillCells.size()); }
    // The battle place whose head is still in flight, if any.
    [[nodiscard]] bool isFlying(int slot) const { return _flights.contains(slot); }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& previewAnim() const { return _previewAnim; }

private:
    // --- wiring, once per tab --------------------------------------------------------------------------------
    void wireInfo();
    void wireFormation();
    void wireSupportTiles();
    void wireSkills();

    // --- events ------------------------------------------------------------------------------------------------
    void onInitHero(const int& teamType) override;
    void onInitBase() override;
    void onAddHero(const std::vector<int>& heroIds) override;
    void onAddBattle(const model::TeamSlotPayload& payload) override;
    void onRemoveBattle(const int& slot) override;
    void onAddStandby(const model::TeamSlotPayload& payload) override;
    void onRemoveStandby(const model::TeamStandbyLeftPayload& payload) override;
    void onInitSkill();
    void onSkillLearned(const int& skillId) override;
    void onGuildExit() override;

    // --- showing -----------------------------------------------------------------------------------------------
    void onTabChosen();
    void showPanel(const char* name, bool shown);
    void refreshInfo();
    void refreshGuildLine();
    void refreshIntroHeads();
    void refreshBattleSlots();
    void refreshSupportSlots();
    void refreshSupportBonus();
    void refreshPower();
    void refreshPickTiles();
    void layoutGrid();
    void setRowFilter(int row);
    void onFilterChosen();

    // --- flights -----------------------------------------------------------------------------------------------
    void fly(int slot, model::TeamHeroVO* record);
    void land(int slot);
    void leave(int slot, int heroId);

    // --- placing -----------------------------------------------------------------------------------------------
    void onPickTile(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void placeInBattle(model::TeamHeroVO& record);
    void placeInSupport(model::TeamHeroVO& record);
    void onSlotTile(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onConfirm(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onScroll(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onQuitGuild(engine::ui::Widget& sender, engine::ui::TouchEventType type);

    // --- the skill tab (TeamViewSkills.cpp) ---------------------------------------------------------------------
    void fillSkillCells();
    void onSkillCell(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void selectSkill(int skillId);
    void refreshSkillDetail();
    void onLearn(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void playPreviewAnim();
    void stopPreviewAnim();
    void onPreviewMovement(const engine::MovementEvent& event);

    [[nodiscard]] bool isGlory() const { return _teamType == model::TeamType::Glory; }

    int _rowFilter = 0;
    bool _pickTilesBuilt = false;
    int _supportTilesMade = 0;

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::RadioGroup> _tabs;
    std::shared_ptr<widgets::RadioGroup> _filters;
    bool _infoWired = false, _formationWired = false, _skillsWired = false;

    std::vector<std::shared_ptr<widgets::HeadIcon>> _introHeads;

    std::map<int, std::shared_ptr<SlotTile>> _battleTiles;
    std::vector<std::shared_ptr<SlotTile>> _supportTiles;
    std::vector<std::shared_ptr<TeamHeroIconPreview>> _picks;
    std::shared_ptr<engine::ui::DigitLabel> _power;
    std::shared_ptr<engine::ui::Button> _confirm;

    struct Flight {
        std::shared_ptr<widgets::HeadIcon> head;
        model::TeamHeroVO* record = nullptr;
    };
    std::map<int, Flight> _flights;

    std::unique_ptr<TeamMultiListView> _skillGrid;
    std::vector<std::shared_ptr<TeamSkillIconAll>> _skillCells;
    int _selectedSkill = 0;
    std::shared_ptr<TeamSkillIcon> _preview;
    std::shared_ptr<engine::Armature> _previewAnim;

    widgets::GuideHooks _guide;
};

}  // namespace screens::older
