#pragma once
// The forge overview (EqmExchView): the gear and outfits worn by the heroes of the normal team's battle line, one
// block a hero (front row first), two cells a line; a tap on a cell opens the forge window on that piece at the
// tab that the overview was opened with. The cells are plain sprites in four shared batches, their glows in four
// layers by colour, their labels drawn only near the visible part from pools; taps are found by arithmetic on
// the cell rectangles. The stand menu filters the heroes by row.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "framework/WindowBase.h"
#include "model/item/BagKeys.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Node;
class SpriteBatch;
namespace ui {
class Label;
class ScrollView;
}  // namespace ui
}  // namespace engine
namespace model {
struct EqmUpgradeResult;
}  // namespace model

namespace widgets {
class CustomMenu;
}

namespace screens {

class EqmExcHeroItem;
class EqmExchItem;

class EqmExchView : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/equip/equip_exc_def/equip_exc_def.ExportJson";
    static constexpr float DefaultScrollHeight = 476;
    static constexpr float DefaultIconWidth = 320;
    static constexpr float DefaultIconHeight = 140;
    static constexpr int DefaultIconNum = 2;
    static constexpr float kJumpBand = 95;  // what the jump adds per block besides the band and its lines
    static constexpr float kLabelBelow = 700;
    static constexpr float kLabelAbove = 1200;
    static constexpr float kRelabelDistance = 300;
    static constexpr float kTapTravel = 100;
    static constexpr int kWatchMs = 50;
    static constexpr int kLabelDelayMs = 150;

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<EqmExchView>(); }

    void init() override;
    void open() override;
    void close() override;
    void returnFun() override;
    void extTouch(bool enabled) override;
    void extTouchPriority(int priority) override;

    void changeConentByPosType(int stand);
    void setScrollHeight(const std::vector<int>& counts);
    [[nodiscard]] static float getEachItemHeight(int count);
    [[nodiscard]] std::shared_ptr<engine::Node> getEctLayerByEnchatLv(int level) const;
    // Opens the forge on the cell under the content point; nothing when none is there.
    bool findClickItem(float x, float y);
    void showEqmLabel();
    [[nodiscard]] std::optional<engine::Vec2> getItemPosByIndex(int k) const;
    [[nodiscard]] std::optional<engine::Vec2> getItemPosByBaseId(int baseId) const;
    void startSchedule();
    void clearSchedule();
    // Would hide the hero rows far off screen; nothing calls it.
    void hideOrShowHeroItem();

    [[nodiscard]] int viewType() const { return view_type; }
    [[nodiscard]] int standFilter() const { return _stand; }
    [[nodiscard]] float contentHeight() const { return _contentHeight; }
    [[nodiscard]] float totalBlocksHeight() const { return _blocksHeight; }
    [[nodiscard]] const std::vector<std::shared_ptr<EqmExcHeroItem>>& bands() const { return _shownBands; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ScrollView>& scrollView() const { return eqm_sc_view; }
    [[nodiscard]] const std::shared_ptr<widgets::CustomMenu>& menu() const { return _menu; }
    [[nodiscard]] std::size_t labelsShown() const;
    [[nodiscard]] bool isScrolling() const { return _scrolling; }
    // The scroll offset at which the labels were last drawn, and the layer that holds them.
    [[nodiscard]] float labelReference() const { return _reference; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& labelLayer() const { return _labelLayer; }

private:
    void onMenu(int entry);
    void onListTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onWatch();
    void onLabelDelay();
    void takeReference();
    void buildAll();
    void buildOwnStand();
    void onTeamUpgrade(const int& teamType);
    void onLabels();
    void onLabelsOf(const int& itemId);
    void onUpgrade(const struct model::EqmUpgradeResult& result);
    void onGemOrEnchant(const int& itemId);
    void jumpToHero(int heroId);
    std::shared_ptr<engine::ui::Label> poolLabel(std::vector<std::shared_ptr<engine::ui::Label>>& pool,
                                                 std::size_t& used, float size);
    [[nodiscard]] float scrollOffset() const;
    std::optional<widgets::GuideSpot> leadSpot(std::optional<int> baseId);

    widgets::GuideHooks _guide;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ScrollView> eqm_sc_view;
    std::shared_ptr<widgets::CustomMenu> _menu;
    std::shared_ptr<engine::Node> _content, _bandLayer, _labelLayer;
    std::array<std::shared_ptr<engine::SpriteBatch>, 4> _batches;
    std::array<std::shared_ptr<engine::Node>, 4> _glowLayers;
    std::map<int, std::shared_ptr<EqmExcHeroItem>> _bandsBySlot;  // by team slot
    std::map<int, std::shared_ptr<EqmExcHeroItem>> _bandOfHero;
    std::vector<std::shared_ptr<EqmExcHeroItem>> _shownBands;
    std::vector<std::shared_ptr<engine::ui::Label>> _namePool, _identifyPool, _poweredPool, _levelPool;
    std::size_t _labelsUsed = 0;
    int view_type = 1;
    int cur_hero_id = 0;
    int _stand = 0;
    float _contentHeight = DefaultScrollHeight;
    float _blocksHeight = 0;
    float _reference = 0;
    bool _scrolling = false;
    float _lastSeen = 0;
    engine::Vec2 _touchStart;
};

}  // namespace screens
