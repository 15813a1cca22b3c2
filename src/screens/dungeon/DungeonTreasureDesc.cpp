/*
 * Loads its layout once in init, then on each open fills the label from the window's parameters
 * before the opening animation starts.
 */
#include "screens/dungeon/DungeonTreasureDesc.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"

namespace screens {

std::shared_ptr<framework::WindowBase> DungeonTreasureDesc::create() {
    return std::make_shared<DungeonTreasureDesc>();
}

void DungeonTreasureDesc::init() {
    auto layout = engine::ui::loadLayout("dungeon/DungeonTeasureDesc.ExportJson");
    createUiLayer().addWidget(layout);
    _desc = layout->get<engine::ui::Label>("lab_desc");
    layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

// Needs init to have run, since _desc is null until then.
void DungeonTreasureDesc::open() {
    _desc->setText(paramsOr<DungeonTreasureDescParams>().txt);
    addOpenAnim();
}

}  // namespace screens
