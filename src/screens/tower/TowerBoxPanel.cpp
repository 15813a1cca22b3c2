/*
 * Shows the contents of one tower chest as a row of icons with captions. init loads the layout and
 * keeps the widget that marks the first place; each open then removes the previous row, looks up
 * the chest by the id in the window's parameters and builds the row again. The caption list
 * doubles as the column counter while the row is built.
 */
#include "screens/tower/TowerBoxPanel.h"

#include <string>

#include "engine/ui/LayoutCache.h"
#include "framework/Log.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/item/ItemModel.h"
#include "model/tower/TowerCfg.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

constexpr char kTowerRewardLayout[] = "tower/dialog/TowerRewardMsgBox.ExportJson";
constexpr float kTowerRewardGap = 160;
constexpr float kTowerCaptionBelow = 70;
constexpr float kTowerCaptionSize = 24;

}  // namespace

std::string towerItemCaption(int baseId) {
    if (const auto* model = model::ItemManager::getInstance().getItemModelByBaseId(baseId)) return model->name;
    framework::cclog("no item model for base id %d: its caption stays empty", baseId);
    return {};
}

std::shared_ptr<framework::WindowBase> TowerBoxPanel::create() {
    return std::make_shared<TowerBoxPanel>();
}

void TowerBoxPanel::init() {
    _layout = engine::ui::loadLayout(kTowerRewardLayout);
    createUiLayer().addWidget(_layout);
    _anchor = _layout->get<engine::ui::Widget>("p_1");
    _layout->get<engine::ui::Button>("btn_ok")->onTap(
        {*this, "ok", [] { framework::WindowCtrl::getInstance().close(CmdName::Tower_Scene_BoxPanel); }});
}

void TowerBoxPanel::open() {
    // The nodes hang on the layout, which outlives an opening, so the last chest's icons and
    // labels must be detached before the lists are cleared.
    for (const auto& node : _nodes)
        node->removeFromParent();
    _nodes.clear();
    _captions.clear();
    const auto* box = model::TowerDataProxy::getInstance().getTowerBoxVoById(paramsOr<model::TowerBoxParams>().id);
    // An unknown chest leaves the row empty and skips the opening animation.
    if (!box) return;
    const auto start = _anchor->position();
    const auto place = [&](int baseId, int count, const std::string& caption) {
        // The number of captions placed so far is the column: the first icon sits at start.x, the
        // second at start.x + 160. The caption is therefore appended only after both positions are
        // set.
        const float x = start.x + kTowerRewardGap * static_cast<float>(_captions.size());
        auto icon = widgets::ItemIcon::create();
        icon->setBaseId(baseId);
        icon->setItemNum(count);
        icon->setPosition(x, start.y);
        _layout->addChildWidget(icon);
        auto label = engine::ui::Label::create(caption, widgets::outlinedText(kTowerCaptionSize, {0xfb, 0xf1, 0xa0}));
        label->setPosition(x, start.y - kTowerCaptionBelow);
        _layout->addChildWidget(label);
        _nodes.push_back(icon);
        _nodes.push_back(label);
        _captions.push_back(label);
    };
    place(box->baseId, box->num, towerItemCaption(box->baseId));
    place(model::TowerCfg::DemonBloodItem, box->integral, "Demon HP");
    addOpenAnim();
}

}  // namespace screens
