#pragma once
// The forge's Advance tab (EqmUpgradeView): the piece that a worn piece advances to, the gear shards it takes
// against the shards owned, the gold and the team level needed; the button sends the advance. A piece without an
// advance row shows the error panel and a dead button. The tab follows every advance of the run, shown or not.

#include <memory>
#include <optional>

#include "model/item/ItemManager.h"
#include "screens/forge/ForgeTabPanel.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui
namespace model {
struct EqmUpgradeResult;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class EqmUpgradeView : public ForgeTabPanel {
public:
    static constexpr const char* kLayout = "ui/equip/eqm_upgrade/eqm_upgrade.ExportJson";

    EqmUpgradeView();
    static std::shared_ptr<ForgeTabPanel> create();

    void setData(std::shared_ptr<const model::Item> item, int location) override;

    [[nodiscard]] const std::optional<model::ItemManager::UpgradeInfo>& upgradeInfo() const { return upgradeInfo_; }
    [[nodiscard]] const std::shared_ptr<const model::Item>& item() const { return _item; }

private:
    void build();
    void onCost();
    void onTargetTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onOk();
    void onUpgrade(const model::EqmUpgradeResult& result);

    std::shared_ptr<engine::ui::Widget> _layout, panel_handle, panel_err, panel_tips;
    std::shared_ptr<engine::ui::Label> lab_num, lab_name, lab_tips, lab_cost;
    std::shared_ptr<engine::ui::Button> btn_ok;
    std::shared_ptr<widgets::ItemIcon> resIcon, AfterEquip;
    std::shared_ptr<const model::Item> _item;
    int location = 0;
    std::optional<model::ItemManager::UpgradeInfo> upgradeInfo_;
};

}  // namespace screens
