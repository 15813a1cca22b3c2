#pragma once
// The sweep result window (Dungeon_Raids_View): what each swept battle brought, one row a second, then a
// completion row that offers one paid draw for the sweep. The drawn items show on the window's second page.
// The rewards were added when the sweep's reply came; this window only shows them.

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/AbstView.h"
#include "model/dungeon/DungeonKeys.h"

namespace screens {

// One row of the sweep page: a copy of the row template, titled with its battle's number.
class DungeonRaidsItem {
public:
    static std::shared_ptr<DungeonRaidsItem> create(const engine::ui::Widget& templ, int k);
    void setData(const model::DungeonRaidsRewardVO& reward);
    void playAnim(int k);

    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& widget() const { return _widget; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Widget>>& icons() const { return _icons; }

private:
    void playIcons();

    std::shared_ptr<engine::ui::Widget> _widget;
    std::shared_ptr<engine::ui::Widget> _content;
    std::vector<std::shared_ptr<engine::ui::Widget>> _icons;
};

class DungeonRaidsView : public framework::AbstView {
public:
    static std::shared_ptr<WindowBase> create();

    void init() override;
    void open() override;

    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& list() const { return _list; }
    [[nodiscard]] const std::vector<std::shared_ptr<DungeonRaidsItem>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& completeRow() const { return _complete; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& drawPage() const { return _drawPage; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Widget>>& drawIcons() const { return _drawIcons; }

private:
    void tick();
    void scrollDown();
    void onDraw();
    void showLottery(const std::vector<model::DungeonLotteryItem>& items);

    model::DungeonRaidsVO _result;
    int _count = 0;
    int _tick = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> _list;
    std::shared_ptr<engine::ui::Widget> _rowTemplate;
    std::shared_ptr<engine::ui::Widget> _complete;
    std::shared_ptr<engine::ui::ImageView> _completeTitle;
    std::shared_ptr<engine::ui::ImageView> _unit;
    std::shared_ptr<engine::ui::Label> _cost;
    std::shared_ptr<engine::ui::Label> _lotteryNum;
    std::shared_ptr<engine::ui::Widget> _drawPage;
    std::shared_ptr<engine::ui::Label> _drawTitle;
    std::shared_ptr<engine::ui::Widget> _drawAnchor;
    std::vector<std::shared_ptr<DungeonRaidsItem>> _rows;
    std::vector<std::shared_ptr<engine::ui::Widget>> _drawIcons;
    std::shared_ptr<engine::Action> _ticker;
};

}  // namespace screens
