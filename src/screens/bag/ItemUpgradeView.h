#pragma once
// The gear advance window (ItemUpgradeView): a worn piece, the shards and gold it takes, and the piece it becomes.
// Opened for worn gear, or for a shard, where it picks the advance row that the player can carry out now (the
// highest team level first) and the piece that someone wears of that row's gear.

#include <memory>
#include <optional>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/item/ItemManager.h"
#include "widgets/ItemCellFwd.h"

namespace screens {

class ItemUpgradeView : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/backpack/item_upgrade/item_upgrade.ExportJson";
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<ItemUpgradeView>(); }

    void init() override;
    void open() override;

    [[nodiscard]] const std::shared_ptr<model::Item>& item() const { return _item; }
    [[nodiscard]] int baseId() const { return base_id; }
    [[nodiscard]] const std::optional<model::ItemManager::UpgradeInfo>& upgradeInfo() const { return upgrade_info; }

private:
    void show();
    void onGear();
    void onMaterial();
    void onTargetTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onOk();
    void onClose();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::ItemIcon> _gear, _material, _target;
    std::shared_ptr<model::Item> _item;
    int base_id = 0;
    std::optional<model::ItemManager::UpgradeInfo> upgrade_info;
};

}  // namespace screens
