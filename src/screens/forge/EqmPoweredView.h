#pragma once
// The forge's Enhance tab (EqmPoweredView): a worn piece's enhance level, the gain of its main attribute at this
// level and the next, and the gold that the next level costs; the enhance button raises the piece by one level
// (never past the team level), and the enhance-all button opens the dialog that raises every worn piece at once.
// The button is locked from the tap to the reply: after 3 s without one the busy overlay shows, and after 10 s
// the button is free again.

#include <memory>

#include "screens/forge/ForgeSuccessAnim.h"
#include "screens/forge/ForgeTabPanel.h"
#include "widgets/guide/GuideHooks.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace screens {

class EqmPoweredView : public ForgeTabPanel {
public:
    static constexpr const char* kLayout = "ui/equip/equip_powered/equip_powered.ExportJson";
    static constexpr const char* kSuccessFile = "ui/effects_ui/zhuangbeiqianghua/zhuangbeiqianghua.ExportJson";
    static constexpr int kLockMs = 3000;
    static constexpr int kOverlayMs = 7000;

    EqmPoweredView();
    static std::shared_ptr<ForgeTabPanel> create();

    void setData(std::shared_ptr<const model::Item> item, int location) override;
    void open() override;
    void close() override;
    void changeExtInfo();
    void setCoseLabelColor();

    [[nodiscard]] int attrFlag() const { return attr_flag; }
    [[nodiscard]] bool locked() const { return isLock; }
    [[nodiscard]] const std::shared_ptr<const model::Item>& item() const { return _item; }

private:
    void build();
    void onPowered();
    void onBatch();
    void onSuccess(const int& itemId);
    void onBatchSuccess();
    void onAsset();
    void lock();
    void _onUnlock();
    void onLockTimeout();
    void onOverlayTimeout();
    [[nodiscard]] int level() const;

    widgets::GuideHooks _guide;
    std::shared_ptr<engine::ui::Widget> _layout, panel_one;
    std::shared_ptr<engine::ui::Label> cur_lev_label, next_lev_label, cur_attr_name_label, cur_value_label,
        next_attr_name_label, next_value_label, tips_label_one, cost_label;
    std::shared_ptr<engine::ui::Button> powered_btn, batch_powered_btn;
    std::shared_ptr<const model::Item> _item;
    int location = 0;
    int attr_flag = 0;
    bool isLock = false;
    ForgeSuccessAnim success_animation{kSuccessFile, "zhuangbeiqianghua"};
};

}  // namespace screens
