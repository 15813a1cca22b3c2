/*
 * Lets the player pick one of three difficulties and sends the pick as a reset request. init binds
 * each button to its difficulty, onDiff checks a pick and moves the mark, and onOk sends
 * _selected, which therefore always holds a difficulty from 1 to 3.
 */
#include "screens/tower/TowerResetPanel.h"

#include <cstddef>

#include "base/Format.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/WindowCtrl.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "model/tower/TowerNetTask.h"

namespace screens {

namespace {
constexpr char kTowerChoiceLayout[] = "tower/dialog/TowerChoice.ExportJson";
}

std::shared_ptr<framework::WindowBase> TowerResetPanel::create() {
    return std::make_shared<TowerResetPanel>();
}

void TowerResetPanel::init() {
    auto layout = engine::ui::loadLayout(kTowerChoiceLayout);
    createUiLayer().addWidget(layout);
    for (int d = 1; d <= 3; ++d) {
        const auto i = static_cast<std::size_t>(d - 1);
        _buttons[i] = layout->get<engine::ui::Button>(base::formatText("btn_diff%d", d));
        _marks[i] = layout->get<engine::ui::ImageView>(base::formatText("img_mark%d", d));
        _marks[i]->setVisible(d == _selected);
        _buttons[i]->onTap({*this, "diff", [this, d] { onDiff(d); }});
    }
    layout->get<engine::ui::Button>("btn_ok")->onTap(this, &TowerResetPanel::onOk);
    layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                             framework::WindowCtrl::getInstance().close(
                                                                 CmdName::Tower_Scene_ResetPanel);
                                                         }});
}

void TowerResetPanel::onDiff(int difficulty) {
    if (difficulty == _selected) return;
    const auto* scene = model::TowerDataProxy::getInstance().getTowerSceneVo();
    // historyDungeonType is the highest difficulty allowed: at 2, picks 1 and 2 pass and 3 gets
    // the alert. Missing climb state refuses the pick too.
    if (!scene || difficulty > scene->historyDungeonType) {
        framework::Alert::show("Clear the difficulty level to unlock");
        return;
    }
    // The old mark is found through _selected, so it must be hidden before _selected changes.
    // Difficulties count from 1, the arrays from 0.
    _marks[static_cast<std::size_t>(_selected - 1)]->setVisible(false);
    _marks[static_cast<std::size_t>(difficulty - 1)]->setVisible(true);
    _selected = difficulty;
}

void TowerResetPanel::onOk() {
    model::TowerNetTask::getInstance().requestResetTower(_selected);
}

}  // namespace screens
