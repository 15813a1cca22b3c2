/*
 * Presents a newly added quest with its description and rewards, and sends no request of its own.
 * open() fills in the texts and hides the confirm button before the opening animation starts; the
 * banner effects follow from that animation's callback. Confirming closes the window by name.
 */
#include "screens/quest/NewTaskView.h"

#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "model/quest/TaskManager.h"

namespace screens {

namespace {

constexpr char kNewTaskViewLayout[] = "ui/task/new_task/new_task.ExportJson";
constexpr char kNewTaskViewBannerFile[] = "ui/effects_ui/xinderenwu/xinderenwu.ExportJson";
constexpr char kNewTaskViewBannerName[] = "xinderenwu";
constexpr int kNewTaskViewBannerMs = 250;
constexpr int kNewTaskViewLightMs = 650;

}  // namespace

NewTaskView::NewTaskView() : TaskPopup(kNewTaskViewLayout, kNewTaskViewBannerFile, kNewTaskViewBannerName) {}

std::shared_ptr<framework::WindowBase> NewTaskView::create() {
    return std::make_shared<NewTaskView>();
}

void NewTaskView::open() {
    _taskId = paramsOr<int>();
    // From the definition: the window may wait in the queue while its quest is claimed and leaves the list.
    if (const auto mode = model::TaskManager::getInstance().getTaskModeById(_taskId)) {
        fillAwards(*mode);
        _layout->get<engine::ui::Label>("task_desc_label")->setText(mode->desc);
    }
    showConfirm(false);
    // Unlike FinishTaskView, which starts its effects right after addOpenAnim, this window hands
    // them over as the "opened" callback.
    addOpenAnim({*this, "opened", [this] { startEffects(kNewTaskViewBannerMs, kNewTaskViewLightMs); }});
}

void NewTaskView::onConfirm() {
    removeEffects();
    framework::WindowCtrl::getInstance().close(name());
}

void NewTaskView::close() {
    // Covers a close that did not come through onConfirm, which removes the effects itself.
    removeEffects();
}

}  // namespace screens
