#pragma once
// The chest window (Tower_Scene_BoxPanel): what a claimed floor chest gave, the item received and the tower
// points, each under its icon.

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "framework/WindowBase.h"

namespace screens {

// The caption of an item by its base id: its name, or nothing (and a line in the log) for an item without a
// model.
std::string towerItemCaption(int baseId);

class TowerBoxPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;

    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Label>>& captions() const { return _captions; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _anchor;
    std::vector<std::shared_ptr<engine::Node>> _nodes;
    std::vector<std::shared_ptr<engine::ui::Label>> _captions;
};

}  // namespace screens
