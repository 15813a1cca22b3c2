#pragma once
// The floor rows of the tower window: one row a floor, stacked from the foot to the top, with the tower's top
// above and its foot below, made once from three row templates and redrawn from the model of the current
// difficulty. A row shows its floor's door (open on the current floor, grey below it, none above), the portal
// and arrow of the current floor, its stars, its number and its chest.
//
// The partial list (renderTierList, insertTierTop, pushTierBottom) builds five floors around the current one and
// adds a floor at an end as the list is scrolled there; no list of the game uses it.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/LabAtlas.h"

namespace screens {

// One floor row and the widgets that its drawing changes.
struct TowerTierRow {
    std::shared_ptr<engine::ui::Widget> root;
    std::shared_ptr<engine::ui::ImageView> bg;
    std::shared_ptr<engine::ui::Button> door;
    std::shared_ptr<engine::ui::ImageView> arrow;
    std::shared_ptr<engine::ui::Widget> panel;
    std::shared_ptr<engine::ui::ImageView> box;
    std::shared_ptr<engine::ui::Widget> tierAnchor;
    std::shared_ptr<engine::ui::Widget> starPanel;
    std::array<std::shared_ptr<engine::ui::ImageView>, 3> stars;
    engine::Vec2 panelAt;
    engine::Vec2 starsAt;
    engine::Vec2 arrowAt;
    // The effects of the last drawing, removed at the next.
    std::shared_ptr<engine::Armature> portal;
    std::shared_ptr<engine::Armature> glow;
    std::shared_ptr<engine::Armature> glowArrow;
    std::shared_ptr<framework::LabAtlas> number;
};

class TowerRenderMgr : public base::Singleton<TowerRenderMgr>, public base::Owner {
public:
    static constexpr const char* kMiddleLayout = "tower/TierMiddle.ExportJson";
    static constexpr const char* kBottomLayout = "tower/TierBottom.ExportJson";
    static constexpr const char* kTopLayout = "tower/TierTop.ExportJson";
    static constexpr const char* kPortalFile = "ui/effects_ui/emotachuansongmen/emotachuansongmen.ExportJson";
    static constexpr const char* kGlowFile = "ui/effects_ui/emotabaoxiang/emotabaoxiang.ExportJson";
    static constexpr const char* kGlowArrowFile = "ui/effects_ui/emtbxjiantou/emtbxjiantou.ExportJson";

    // Builds every floor row of difficulty 1's count, the top and the foot.
    void renderAllTier(engine::ui::ListView& list);
    // Redraws every row and scrolls to the current floor (with the short climb of a finished battle).
    void updateAllTier(engine::ui::ListView& list, bool animate);
    // Draws one floor row from the current difficulty's floor of that number.
    void progressTier(int floor, TowerTierRow& row);

    // The partial list: five floors around the current one, and a floor added at either end.
    void renderTierList(engine::ui::ListView& list);
    void insertTierTop(engine::ui::ListView& list);
    void pushTierBottom(engine::ui::ListView& list);
    // While the partial list scrolls: only the rows near the view are drawn.
    void showNearRows(engine::ui::ListView& list);

    // The list position, in per cent from the top, that shows the current floor.
    [[nodiscard]] static float allMiddleTierPerc(int floor);

    [[nodiscard]] std::map<int, TowerTierRow>& allMiddleTier() { return _allMiddleTier; }
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> templateOf(const std::string& key) const;
    void destoryInstance();

private:
    friend base::Singleton<TowerRenderMgr>;
    TowerRenderMgr();

    TowerTierRow makeRow(int floor);
    void onDoor(int floor);
    void onBox(int floor);
    void unlockLater();

    std::map<std::string, std::shared_ptr<engine::ui::Widget>> _templates;
    std::map<int, TowerTierRow> _allMiddleTier;
    // The partial list's floors, lowest and highest shown.
    int _lowShown = 0;
    int _highShown = 0;
};

}  // namespace screens
