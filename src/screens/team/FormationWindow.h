#pragma once
// What the two formation windows share (the one that Team_View opens, and the older one with a tab of team
// skills): the team kind being edited and the opener's parameters, the three tabs they have in common, the team
// manager's events that both follow while open, the role's head on the Info tab with the doors it and the notice
// button open, and the grid of pick tiles. Each window says what a formation event does to its own tiles.

#include <memory>
#include <vector>

#include "framework/AbstView.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamVO.h"

namespace engine::ui {
class ListView;
}
namespace model {
class TeamManager;
}
namespace widgets {
class HeadIcon;
}

namespace screens {

class TeamHeroIconPreview;
class TeamMultiListView;

class FormationWindow : public framework::AbstView {
public:
    static constexpr int kInfoTab = 1;
    static constexpr int kActiveTab = 2;
    static constexpr int kSupportTab = 3;

    ~FormationWindow() override;

    [[nodiscard]] model::TeamType teamType() const { return _teamType; }
    [[nodiscard]] int currentTab() const { return _tab; }
    // The heroes of the pick grid in grid order.
    [[nodiscard]] std::vector<int> gridHeroIds() const;

protected:
    FormationWindow();

    // Reads the team configuration, loads the sheets of both windows and builds the touch group.
    void prepare();
    // Takes the opener's parameters: the team kind (Normal for one that TeamType lacks) and returns the tab to
    // show first, from 1 to lastTab (Active otherwise).
    int takeParams(int lastTab);
    // Registers, or removes, the formation events and the role's head and guild events.
    void listen(bool on);
    // The role's head on the anchor, opening the avatar picker as a touch begins on it or on the caption.
    void makeRoleHead(engine::ui::Widget& anchor, engine::ui::Widget& caption, const char* name);
    // The grid of pick tiles over the list, perRow a row and rows margin apart.
    void makePickGrid(std::shared_ptr<engine::ui::ListView> list, int perRow, float margin);
    // Asks the battle manager for the opener's battle with the options it gave (zero stands for a value it did
    // not give); with guildWar also the area attacked and the inspire bonus.
    void startBattle(bool guildWar) const;
    [[nodiscard]] model::TeamManager& team() const;

    virtual void onInitHero(const int& teamType) = 0;
    virtual void onInitBase() = 0;
    virtual void onAddHero(const std::vector<int>& heroIds) = 0;
    virtual void onAddBattle(const model::TeamSlotPayload& payload) = 0;
    virtual void onRemoveBattle(const int& slot) = 0;
    virtual void onAddStandby(const model::TeamSlotPayload& payload) = 0;
    virtual void onRemoveStandby(const model::TeamStandbyLeftPayload& payload) = 0;
    virtual void onSkillLearned(const int& skillId) = 0;
    // Redraws the guild line of the Info tab, once it is built.
    virtual void onGuildExit() = 0;
    // Redraws the role's head from the role's face.
    void refreshHead();
    // The support places' bonus to hit points, attack and defence, on the three labels of the holder.
    void showSupportBonus(engine::ui::Widget& holder) const;
    // A pick tile that shows the hero for the team kind being edited.
    [[nodiscard]] std::shared_ptr<TeamHeroIconPreview> makePickTile(model::TeamHeroVO* record) const;
    // The tile among these that holds the hero, or nothing.
    static std::shared_ptr<TeamHeroIconPreview> tileOf(const std::vector<std::shared_ptr<TeamHeroIconPreview>>& tiles,
                                                       int heroId);
    // The notice button: the notices as a touch begins, or a toast when there are none.
    void wireNoticeButton(engine::ui::Widget& button);

    model::TeamType _teamType = model::TeamType::Normal;
    model::TeamViewParams _params;
    int _tab = 0;
    std::shared_ptr<widgets::HeadIcon> _roleHead;
    std::shared_ptr<engine::ui::ListView> _pickList;
    std::unique_ptr<TeamMultiListView> _grid;

private:
    void onHeadChanged(const int& faceId);
    void onHeadTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onNoticeTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type);
};

}  // namespace screens
