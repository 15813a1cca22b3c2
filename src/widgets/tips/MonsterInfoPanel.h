#pragma once
// The monster tooltip: a monster's picture, name, level and description, on the message layer under the tag it
// shares with the item tooltip. Built on first use and kept for the run (destoryInstance forgets it).

#include <memory>
#include <optional>

#include "base/Run.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Layout.h"
#include "widgets/MonsterIcon.h"

namespace widgets {

class MonsterInfoPanel : public base::Singleton<MonsterInfoPanel> {
public:
    static constexpr const char* kLayout = "common/MonsterInfoPanel.ExportJson";
    static constexpr engine::Vec2 kRestingPosition{197, 211};
    static constexpr float kIconScale = 0.8F;

    // Fills the tooltip and shows it; an id without a monster record shows none and logs the id.
    static void show(int monsterId, std::optional<engine::Vec2> at = std::nullopt);
    static void hide();
    // Releases the tooltip, so that the next use builds a new one.
    static void destoryInstance();
    void setPosition(engine::Vec2 at);
    bool setMonsterId(int monsterId);

    [[nodiscard]] const std::shared_ptr<engine::ui::Layout>& popup() const { return _popup; }
    [[nodiscard]] engine::ui::Widget& panelContent() const { return *_panelContent; }
    [[nodiscard]] MonsterIcon& icon() const { return *_icon; }

private:
    friend base::Singleton<MonsterInfoPanel>;
    MonsterInfoPanel();
    void build();

    std::shared_ptr<engine::ui::Layout> _popup;
    std::shared_ptr<engine::ui::Widget> _widget;
    std::shared_ptr<engine::ui::Widget> _panelContent;
    std::shared_ptr<MonsterIcon> _icon;
};

}  // namespace widgets
