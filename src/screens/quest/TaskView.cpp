/*
 * Keeps the quest list in step with TaskManager while the window is open. open subscribes to the
 * two update events and draws at once or asks for the list; setTaskList then redraws everything on
 * each event, and close unsubscribes. Rows move between _shown and _pool, so a redraw reuses
 * widgets.
 */
#include "screens/quest/TaskView.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "model/core/VipKeys.h"
#include "model/quest/QuestKeys.h"
#include "model/quest/TaskManager.h"

namespace screens {

namespace {

constexpr char kTaskViewLayout[] = "ui/task/task_view/task_view.ExportJson";
constexpr char kRowLayout[] = "ui/task/task_item/task_item.ExportJson";

}  // namespace

std::shared_ptr<framework::WindowBase> TaskView::create() {
    return std::make_shared<TaskView>();
}

void TaskView::init() {
    auto& res = framework::ComResMgr::getInstance();
    res.loadResByName("ui/common/other.plist", "ui/common/other.pvr.ccz");
    res.loadResByName("ui/task/task_icon.plist", "ui/task/task_icon.pvr.ccz");
    _layout = engine::ui::loadLayout(kTaskViewLayout);
    createUiLayer().addWidget(_layout);
    // The row layout is not added to the window; it serves just as the pattern that takeRow has
    // cloned.
    _rowTemplate = engine::ui::loadLayout(kRowLayout);
    task_list_view = _layout->get<engine::ui::ListView>("task_list_view");
    _layout->get<engine::ui::Button>("close_btn")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

void TaskView::open() {
    // Subscribing comes before the request below, so the answer finds setTaskList already
    // registered.
    framework::Notifier::getInstance().regist(CmdName::UpdateTaskView, {this, &TaskView::setTaskList});
    // The month card's row counts the card's days, which a delivery may change after the row was drawn.
    framework::Notifier::getInstance().regist(VipEvent::CB_UPDATE_SCENE, {this, &TaskView::setTaskList});
    auto& quests = model::TaskManager::getInstance();
    if (quests.hadTaskList())
        setTaskList();
    else
        quests.sendTaskInfoReq();
    addOpenAnim();
}

void TaskView::close() {
    framework::Notifier::getInstance().remove(CmdName::UpdateTaskView, {this, &TaskView::setTaskList});
    framework::Notifier::getInstance().remove(VipEvent::CB_UPDATE_SCENE, {this, &TaskView::setTaskList});
}

std::shared_ptr<TaskItem> TaskView::takeRow() {
    // Rows come off the back of the pool, so a row may return with a different quest; setData has
    // to redraw it in full.
    if (_pool.empty()) return TaskItem::create(*_rowTemplate);
    auto row = std::move(_pool.back());
    _pool.pop_back();
    return row;
}

void TaskView::setTaskList() {
    // The pool takes the rows before the list drops them, which keeps them alive. After five rows,
    // a redraw with three leaves two in the pool.
    for (auto& row : _shown)
        _pool.push_back(std::move(row));
    _shown.clear();
    task_list_view->removeAllItems();

    auto& quests = model::TaskManager::getInstance();
    const auto add = [this](std::shared_ptr<const model::TaskInfo> info, bool accepted) {
        if (!info || !info->mode) return;
        auto row = takeRow();
        row->setData(std::move(info), accepted);
        _shown.push_back(std::move(row));
    };
    if (!quests.hadMainTask() && quests.getFutureTaskInfo()) add(quests.getFutureTaskInfo(), false);
    for (const int id : quests.getTaskIdList())
        add(quests.getTaskInfoById(id), true);

    const auto timed = quests.getLimitPhysicalTaskInfo();
    if (timed && timed->mode) {
        auto row = takeRow();
        row->setData(timed, true);
        // The order is settled in _shown before the list is filled. With a coming quest F, held
        // quests 3 and 8 and the timed quest T, a claimable T gives T, F, 3, 8 and a waiting one
        // F, 3, 8, T.
        if (timed->status == model::TaskHelper::completed)
            _shown.insert(_shown.begin(), std::move(row));
        else
            _shown.push_back(std::move(row));
    }
    for (const auto& row : _shown)
        task_list_view->pushBackItem(row);
}

}  // namespace screens
