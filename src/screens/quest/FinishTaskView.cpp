/*
 * Shows a completed quest with its rewards and, depending on where it was opened from, claims it
 * on closing. open() stores the parameters that close() later reads, so the claim goes to the
 * quest that was shown. The confirm button only starts the closing animation; the request itself
 * is sent from close().
 */
#include "screens/quest/FinishTaskView.h"

#include "base/Log.h"
#include "engine/ui/Label.h"
#include "framework/Notifier.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/quest/TaskManager.h"

namespace screens {

namespace {

constexpr char kLayout[] = "ui/task/finish_task/finish_task.ExportJson";
constexpr char kBannerFile[] = "ui/effects_ui/renwuwancheng/renwuwancheng.ExportJson";
constexpr char kBannerName[] = "renwuwancheng";
constexpr int kBannerMs = 300;
constexpr int kLightMs = 700;

}  // namespace

FinishTaskView::FinishTaskView() : TaskPopup(kLayout, kBannerFile, kBannerName) {}

std::shared_ptr<framework::WindowBase> FinishTaskView::create() {
    return std::make_shared<FinishTaskView>();
}

void FinishTaskView::open() {
    _shown = paramsOr<model::FinishTaskParams>();
    // From the definition, so that a quest no longer listed (claimed already) still shows.
    if (const auto mode = model::TaskManager::getInstance().getTaskModeById(_shown.task_id)) {
        fillAwards(*mode);
        _layout->get<engine::ui::Label>("task_title_label")->setText(mode->name);
    }
    addOpenAnim();
    startEffects(kBannerMs, kLightMs);
    // Sent even when no definition was found, since the guide needs only the condition type and
    // the quest id.
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Main,
                                                   std::vector<int>{model::GuideCondType::Task, _shown.task_id});
}

void FinishTaskView::onConfirm() {
    removeEffects();
    addCloseAnim();
}

void FinishTaskView::close() {
    // Repeats the removal in onConfirm, so that the effects also go when the window is closed
    // without the button.
    removeEffects();
    // Only an opening with origin proto leaves the quest still to be claimed; with any other
    // origin a request here would claim it a second time.
    if (_shown.open_from == model::TaskHelper::send_reward_from::proto) {
        base::log::info("Still unclaimed, must send an agreement");
        // No origin: the claim's reply opens no further window.
        model::TaskManager::getInstance().sendGetTaskAwardReq(_shown.task_id, std::nullopt);
    } else {
        base::log::info("Claimed, no need to send a protocol, just close this window");
    }
}

}  // namespace screens
