#pragma once
// The forge's Gem tab (EqmGemView): a worn piece's three gem slots, opening at team levels 30, 35 and 40, and the
// bag's gems that may go into the selected slot (one gem of each type a piece). A tap on a gem fits it into the
// selected slot at once, replacing the gem there; the remove button takes a gem out and the arrow raises it a
// level from the bag's gems of its type.

#include <array>
#include <memory>
#include <vector>

#include "screens/forge/ForgeTabPanel.h"

namespace engine {
class Armature;
namespace ui {
class ListView;
}
}  // namespace engine

namespace screens {

class GemIconSlot;
class GemItemIcon;

class EqmGemView : public ForgeTabPanel {
public:
    static constexpr const char* kLayout = "ui/equip/eqm_gem/eqm_gem.ExportJson";
    static constexpr const char* kSuccessFile = "ui/effects_ui/baoshixiangqian/baoshixiangqian.ExportJson";
    static constexpr std::array<int, 3> kOpenLevs{30, 35, 40};

    EqmGemView();
    static std::shared_ptr<ForgeTabPanel> create();

    void setData(std::shared_ptr<const model::Item> item, int location) override;
    void open() override;
    void close() override;
    void changeExtInfo();
    [[nodiscard]] std::vector<int> findGemTypes(int slot) const;
    void freshGemItem(int slot);
    void clearGemItems();
    void autoSelGemSlot();
    void onSendGemReq();

    [[nodiscard]] const std::shared_ptr<GemIconSlot>& slot(int pos) const {
        return _slots[static_cast<std::size_t>(pos - 1)];
    }
    [[nodiscard]] int selectedSlot() const { return _selectedSlot; }
    [[nodiscard]] std::vector<std::shared_ptr<GemItemIcon>> rows() const;
    [[nodiscard]] const std::shared_ptr<GemItemIcon>& selectedRow() const { return _selectedRow; }
    [[nodiscard]] const std::shared_ptr<const model::Item>& item() const { return _item; }
    // Acts as a tap on a slot (SimuClickOnGemSlot does the same).
    void selectSlot(int pos);
    void tapRow(const std::shared_ptr<GemItemIcon>& row);

private:
    void build();
    void onRemove(int pos);
    void onUpgrade(int pos);
    void onSuccess(const int& itemId);
    void onSimuClick(const int& pos);
    void onTeam();
    void evaluateLocks();
    void dropSuccessAnim();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::array<std::shared_ptr<GemIconSlot>, 3> _slots;
    std::shared_ptr<engine::ui::ListView> gem_list;
    std::vector<std::shared_ptr<GemItemIcon>> _pool;
    std::shared_ptr<GemItemIcon> _selectedRow;
    std::shared_ptr<const model::Item> _item;
    int location = 0;
    int _selectedSlot = 0;
    bool _hearsTeam = false;
    std::shared_ptr<engine::Armature> success_animation;
};

}  // namespace screens
