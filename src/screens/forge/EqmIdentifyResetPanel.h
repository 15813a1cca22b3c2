#pragma once
// The appraisal reset (EqmIdentifyResetPanel): every gear shard of the bag in a grid, four a row, added one at a
// time; a tap picks one more shard of a stack, up to what the reset takes, the minus gives one back; OK asks the
// server to restore the piece's five appraisals for the shards picked. Disposed when it closes.

#include <map>
#include <memory>
#include <vector>

#include "framework/WindowBase.h"

namespace engine::ui {
class Button;
class Label;
class ScrollView;
}  // namespace engine::ui
namespace model {
class Item;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class EqmIdentifyResetPanel : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/equip/eqm_identify/equip_reset_identify.ExportJson";
    static constexpr float kWidth = 510;
    static constexpr float kHeight = 230;
    static constexpr float kRowHeight = 115;
    static constexpr int kPerRow = 4;
    static constexpr double kAddEvery = 0.05;

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<EqmIdentifyResetPanel>(); }

    void init() override;
    void open() override;
    void dispose() override;
    void update();
    [[nodiscard]] int getCurMaterialNum() const;
    [[nodiscard]] bool isFullMaterial() const;
    [[nodiscard]] int pieceNum() const;

    // One shard stack of the grid: its icon, its count label and minus button.
    struct Cell {
        std::shared_ptr<model::Item> item;
        std::shared_ptr<widgets::ItemIcon> icon;
        std::shared_ptr<engine::ui::Label> count;
        std::shared_ptr<engine::ui::Button> minus;
    };
    [[nodiscard]] const std::vector<Cell>& cells() const { return _cells; }
    [[nodiscard]] const std::map<int, int>& materialTbl() const { return _materialTbl; }
    void tapCell(std::size_t index);
    void tapMinus(std::size_t index);

private:
    void addNextIcon();
    void showCell(const Cell& cell);
    void onOk();
    void onCancel();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ScrollView> _grid;
    std::shared_ptr<engine::ui::Label> lab_tips, lab_num;
    std::shared_ptr<const model::Item> itemData;
    std::vector<std::shared_ptr<model::Item>> _shards;
    std::vector<Cell> _cells;
    std::map<int, int> _materialTbl;  // bag item id to count
};

}  // namespace screens
