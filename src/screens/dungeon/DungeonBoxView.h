#pragma once
// The chapter chest window (Dungeon_Box_View): what one chapter chest of a difficulty holds, and its claim when
// the chest place found it claimable. Otherwise its button only closes the window. After a refused claim a close
// button appears beside the claim, so that the player is never held in the window.

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/WindowBase.h"
#include "model/core/GuideVo.h"
#include "model/dungeon/DungeonKeys.h"
#include "widgets/guide/GuideHooks.h"

namespace screens {

class DungeonBoxView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;

    // Renders the chest of these four values.
    void update(const model::DungeonBoxParams& params);

    [[nodiscard]] const model::DungeonBoxParams& shown() const { return _params; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Node>>& rewardNodes() const { return _rewards; }

private:
    void onButton();
    void onClosed();
    void onRefused();

    model::DungeonBoxParams _params;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> _title;
    std::shared_ptr<engine::ui::Button> _ok;
    std::shared_ptr<engine::ui::Button> _close;
    std::shared_ptr<engine::ui::Widget> _anchor;
    std::shared_ptr<engine::ui::ImageView> _box;
    std::vector<std::shared_ptr<engine::Node>> _rewards;
    widgets::GuideHooks _guide;
};

}  // namespace screens
