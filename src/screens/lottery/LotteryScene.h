#pragma once
// The chest window (Lottery_Scene): the chests as a list on the right; once one is chosen, its preview and its
// one-draw and ten-draw buttons with their prices (a free draw reads "Free") beside the summoning circle. Diamond
// draws ask first. The window asks for the chests' state at each opening and ticks their countdowns every second
// while it is open.

#include <map>
#include <memory>

#include "base/Callback.h"
#include "framework/WindowBase.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class ImageView;
class Label;
class ListView;
class Widget;
}  // namespace engine::ui
namespace widgets {
class ItemIcon;
}

namespace screens {

class LotteryBox;

class LotteryScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;
    void dispose() override;

    // The buttons and the preview of the chosen chest.
    void update();
    void progressSchedule();
    void showBox();
    void hideBox();
    // Drops the stored chest cells.
    void clearBoxList();
    // Redraws the two chests that count down, the bronze and the gold.
    void scheduleBoxs();
    // The first four cells slide out to the right, 0.1 s apart; nothing calls it.
    void playAnimsOut();
    // Nothing to do while the list scrolls; nothing calls it.
    void panelScrol();
    // The panel pops in (from 0.3 to 1.1 in 0.12 s, to 1 in 0.1 s), then `then`.
    void playAnimIntoWithPanel(const std::shared_ptr<engine::ui::Widget>& panel, base::Callback<void()> then);

    [[nodiscard]] std::shared_ptr<LotteryBox> box(int cell) const;
    [[nodiscard]] int oneDrawKind() const { return _oneBuyType; }
    // The chosen chest's preview icons, as shown.
    [[nodiscard]] const std::vector<std::shared_ptr<widgets::ItemIcon>>& previewIcons() const { return _shownPreview; }

private:
    void renderBoxList();
    void onSelect(const int& cell);
    void onRedrawCell(const int& cell);
    void playAnimsInto();
    void onOne();
    void onTen();
    void confirmDraw(const std::string& cost, int boxType, int buyType);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ImageView> _background;
    std::shared_ptr<engine::Armature> _circle;
    std::shared_ptr<engine::ui::ListView> lottery_list_view;
    std::shared_ptr<engine::ui::Widget> panel_view, panel_ui;
    std::shared_ptr<engine::ui::Label> lab_cost1, lab_cost2;
    std::map<int, std::shared_ptr<LotteryBox>> _boxes;
    std::map<std::string, std::shared_ptr<widgets::ItemIcon>> _previewIcons;
    std::vector<std::shared_ptr<widgets::ItemIcon>> _shownPreview;
    int _oneBuyType = 0;
    widgets::GuideHooks _guide;
};

}  // namespace screens
