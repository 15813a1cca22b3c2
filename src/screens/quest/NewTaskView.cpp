#include "screens/quest/NewTaskView.h"

#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "model/quest/TaskManager.h"

namespace screens {

namespace {

constexpr char kLayout[] = "ui/task/new_task/new_task.ExportJson";
constexpr char kBannerFile[] = "ui/effects_ui/xinderenwu/xinderenwu.ExportJson";
constexpr char kBannerName[] = "xinderenwu";
constexpr int kBannerMs = 250;
constexpr int kLightMs = 650;

}  // namespace

NewTaskView::NewTaskView() : TaskPopup(kLayout, kBannerFile, kBannerName) {}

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
    addOpenAnim({*this, "opened", [this] { startEffects(kBannerMs, kLightMs); }});
}

void NewTaskView::onConfirm() {
    removeEffects();
    framework::WindowCtrl::getInstance().close(name());
}

void NewTaskView::close() {
    removeEffects();
}

}  // namespace screens
