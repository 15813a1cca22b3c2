#pragma once
// The item tooltip: an item's name, its slot picture and either its description (a gift pack's contents below
// it) or, for gear, its team level, slot type and main attribute. It floats on the message layer, where it and
// the monster tooltip share one tag, so one replaces the other. Built on first use and kept for the run.
//
//   icon->getClickImg()->setTag(baseId);
//   // in the icon's touch callback:
//   if (event == began) widgets::ItemInfoPanel::show(sender.tag()); else widgets::ItemInfoPanel::hide();

#include <memory>
#include <optional>

#include "base/Run.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "widgets/ItemIcon.h"

namespace widgets {

class ItemInfoPanel : public base::Singleton<ItemInfoPanel> {
public:
    static constexpr const char* kLayout = "common/ItemInfoPanel.ExportJson";
    // Where hide() puts the content back.
    static constexpr engine::Vec2 kRestingPosition{197, 211};

    // Fills the tooltip and shows it, the content moved to at when given. An id without an item record shows no
    // tooltip (and takes off one shown under the tag) and logs the id.
    static void show(int baseId, std::optional<engine::Vec2> at = std::nullopt);
    // Takes whatever holds the tooltips' tag off the message layer and puts the content back.
    static void hide();
    // An item icon's touch callback, its click image tagged with the base id: the tooltip while the finger is down.
    static void followTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void setPosition(engine::Vec2 at);
    // Fills the content without showing it; false for an id without an item record.
    bool setBaseId(int baseId);

    [[nodiscard]] const std::shared_ptr<engine::ui::Layout>& popup() const { return _popup; }
    [[nodiscard]] engine::ui::Widget& panelContent() const { return *_panelContent; }
    [[nodiscard]] ItemIcon& icon() const { return *_icon; }
    [[nodiscard]] engine::ui::ImageView& background() const { return *_imgBg; }

private:
    friend base::Singleton<ItemInfoPanel>;
    ItemInfoPanel();

    std::shared_ptr<engine::ui::Layout> _popup;   // the fit layout
    std::shared_ptr<engine::ui::Widget> _widget;  // the layout file's tree
    std::shared_ptr<engine::ui::Widget> _panelContent;
    std::shared_ptr<ItemIcon> _icon;
    std::shared_ptr<engine::ui::ImageView> _imgBg;
};

}  // namespace widgets
