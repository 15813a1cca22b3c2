#pragma once
// The formation window (Team_View): the six battle places of one team kind in three rows, up to twelve support
// places on two pages, and the pick list of the heroes the player owns. Three tabs: Info (the formation above
// the role's summary, with the doors to the settings, the avatar picker and the notices), Active and Support.
// Every placement goes through the team manager, which changes the formation and raises an event for each
// step; the window redraws from those events and keeps no formation of its own. Confirm saves the formation
// and, when the opener named a battle, starts it; closing saves what changed.
//
// The window is kept: its panels, tiles, pick tiles, support page and team kind outlive a closing. Its placing
// rules are in TeamViewPlacing.cpp.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "screens/team/FormationWindow.h"
#include "screens/team/TeamPlacing.h"

namespace engine::ui {
class DigitLabel;
}
namespace widgets {
class CustomMenu;
}

namespace screens {

class TeamBattleHeroIcon;
class TeamHeroIconPreview;
class TeamSlotIcon;
class TeamStandbyHeroIcon;

class TeamView : public FormationWindow {
public:
    static constexpr int kSlotsPerPage = 6;
    static constexpr int kPoolTickMs = 100;
    static constexpr int kPicksPerRow = 4;

    TeamView();
    ~TeamView() override;
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<TeamView>(); }

    void init() override;
    void open() override;
    void close() override;
    void extTouch(bool flag) override;
    void extTouchPriority(int priority) override;

    void showTab(int tab);
    void showSupportPage(int page);

    [[nodiscard]] int currentPage() const { return cur_page; }
    [[nodiscard]] std::optional<int> rowFilter() const { return _rowFilter; }
    [[nodiscard]] bool isPoolReady() const { return _poolReady; }
    [[nodiscard]] TeamBattleHeroIcon* battleTile(int slot) const;
    [[nodiscard]] TeamStandbyHeroIcon* standbyTile(int place) const;
    // The pick tile that holds that hero, in the grid or not.
    [[nodiscard]] TeamHeroIconPreview* pickTile(int heroId) const;
    [[nodiscard]] const std::shared_ptr<widgets::CustomMenu>& tabMenu() const { return _menu; }

private:
    // --- building ------------------------------------------------------------------------------------------
    std::shared_ptr<engine::ui::Widget> panel(std::shared_ptr<engine::ui::Widget>& slot, const char* path);
    void buildBattlePanel();
    void buildActiveBottom();
    void buildSupportPanel();
    void buildSupportBottom();
    void buildInfoPanel();
    void buildPickList();
    void detachPanels();
    void attach(const std::shared_ptr<engine::ui::Widget>& layout, int z = 1);

    // --- events --------------------------------------------------------------------------------------------
    void onInitHero(const int& teamType) override;
    void onInitBase() override;
    void onAddHero(const std::vector<int>& heroIds) override;
    void onAddBattle(const model::TeamSlotPayload& payload) override;
    void onRemoveBattle(const int& slot) override;
    void onAddStandby(const model::TeamSlotPayload& payload) override;
    void onRemoveStandby(const model::TeamStandbyLeftPayload& payload) override;
    void onSkillLearned(const int& skillId) override;
    void onGuildExit() override;
    void onRoleInfo();

    // --- showing -------------------------------------------------------------------------------------------
    void refreshBattleSlots();
    void refreshPower();
    void refreshSupportBonus();
    void refreshInfo();
    void refreshGuildLine();
    void setArrows(int page);

    // --- the pick list (TeamViewPlacing.cpp) ---------------------------------------------------------------
    void rebuildPickList(std::vector<model::TeamHeroVO*> records);
    void fillPool();
    void fillPoolTile(std::size_t index, model::TeamHeroVO* record);
    void layoutGrid(const std::vector<model::TeamHeroVO*>& records);
    void setRowFilter(int row);
    [[nodiscard]] std::shared_ptr<TeamHeroIconPreview> poolTileOf(int heroId) const;
    void onPickTile(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void placeInBattle(model::TeamHeroVO& record);
    void placeInSupport(model::TeamHeroVO& record);
    void onBattleSlot(TeamSlotIcon& tile, engine::ui::TouchEventType type);
    void onStandbySlot(TeamSlotIcon& tile, engine::ui::TouchEventType type);

    // --- controls ------------------------------------------------------------------------------------------
    void onConfirm(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onQuitGuild();
    void onArrowTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onBackgroundTap();
    void onTab(int position);

    [[nodiscard]] bool keepsFallen() const;
    [[nodiscard]] TeamPlacing::Rules placingRules() const;

    int cur_page = 1;
    std::optional<int> _rowFilter;
    bool _poolReady = false;
    bool _waitingRoleInfo = false;

    std::shared_ptr<engine::ui::Widget> _base;
    std::shared_ptr<engine::ui::Widget> _infoPanel, _battlePanel, _activeBottom, _supportPanel, _supportBottom;
    std::shared_ptr<widgets::CustomMenu> _menu;
    std::shared_ptr<engine::ui::DigitLabel> _power;
    std::map<int, std::shared_ptr<TeamBattleHeroIcon>> _battleTiles;
    std::vector<std::shared_ptr<TeamStandbyHeroIcon>> _standbyTiles;

    std::vector<std::shared_ptr<TeamHeroIconPreview>> _pool;
    std::vector<model::TeamHeroVO*> _pending;
    std::size_t _pendingNext = 0;
    bool _firstTick = true;
};

}  // namespace screens
