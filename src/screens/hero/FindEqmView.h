#pragma once
// The obtain guide (FindEqmView): where gear for an empty slot, better gear, a gear advance material, sprite food,
// a guard demon or an outfit can be earned, one row a source, each going there on a tap. The list follows the
// campaign's progress while the window is open. The window is kept between openings; its rows are pooled.

#include <memory>
#include <vector>

#include "framework/WindowBase.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/hero/FindEqmInfo.h"
#include "model/hero/HeroKeys.h"

namespace engine::ui {
class ListView;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class FindEqmItem;

class FindEqmView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<FindEqmView>(); }

    void init() override;
    void open() override;
    void close() override;
    void changeContent();
    [[nodiscard]] const std::vector<std::shared_ptr<FindEqmItem>>& rows() const { return _rows; }
    [[nodiscard]] std::size_t pooled() const { return _pool.size(); }
    [[nodiscard]] int madeRows() const { return _made; }
    [[nodiscard]] int iconBaseId() const { return _iconBaseId; }

private:
    void onSchedule(const model::DungeonScheduleChange& change);
    // The rows of the kind, and the item that each shows; none when the getter has none.
    [[nodiscard]] std::vector<model::FindEqmInfo> rowsOfKind(std::vector<int>& shown) const;

    model::FindEqmParams _params;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> soul_gem_list_view;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::vector<std::shared_ptr<FindEqmItem>> _rows;
    std::vector<std::shared_ptr<FindEqmItem>> _pool;
    int _made = 0;
    int _iconBaseId = 0;
};

}  // namespace screens
