#pragma once
// One gem slot of the Gem tab: the gem's icon in a slot frame with its level and attribute, a lock text while the
// team level is below the slot's, a remove button while the slot is selected and holds a gem, and a bobbing
// upgrade arrow while the bag holds energy enough to raise the gem a level.

#include <memory>

#include "engine/ui/Widget.h"
#include "model/item/ItemManager.h"
#include "widgets/ItemCellFwd.h"

namespace screens {

class GemIconSlot : public engine::ui::Widget {
public:
    static constexpr float kBob = 15;
    static constexpr double kBobSeconds = 1;
    static constexpr double kPulseSeconds = 0.3;

    static std::shared_ptr<GemIconSlot> create(int openLev, int slotPos);

    // Shows a gem (0: none) of the piece.
    void setData(int gemBaseId, std::shared_ptr<const model::Item> piece);
    void setSelect(bool selected);
    void setIsOpen();
    [[nodiscard]] bool getIsOpen() const { return _open; }
    void playScalAction();
    void close();
    void setTouchEvent(TapCallback fn);
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> getClickImg() const;
    void setRemoveEvent(TapCallback fn);
    void setUpgradeEvent(TapCallback fn);

    [[nodiscard]] int slotPos() const { return _slotPos; }
    [[nodiscard]] int openLev() const { return _openLev; }
    [[nodiscard]] int gemBaseId() const { return _gemBaseId; }
    [[nodiscard]] bool selected() const { return _selected; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& lockLabel() const { return lab_lock; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& removeButton() const { return btn_remove; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& upgradeArrow() const { return btn_upgrade; }
    [[nodiscard]] widgets::ItemIcon& icon() const { return *_icon; }

private:
    void build();
    void showButtons();

    int _openLev = 0;
    int _slotPos = 0;
    bool _open = false;
    bool _selected = false;
    int _gemBaseId = 0;
    std::shared_ptr<const model::Item> _piece;
    const model::ItemManager::GemInfo* _gemInfo = nullptr;
    std::shared_ptr<engine::ui::ImageView> img_frame, img_select;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Label> lab_lev, lab_lock, lab_attr;
    std::shared_ptr<engine::ui::Button> btn_remove, btn_upgrade;
};

}  // namespace screens
