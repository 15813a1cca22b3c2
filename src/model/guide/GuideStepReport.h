#pragma once
// How a window or a model tells the guide that its guided action is done: only while the current main step is
// one of the steps that the caller serves does it raise GuideEvent::StepFinish with the end key.
//
//   model::guide::finishStep("click_btnmenu", {10101, 10302, 10402, 10605, 10703, 10902});
//   if (model::guide::isStep({10608})) return;   // a step that changes what the window does

#include <initializer_list>
#include <string>

#include "model/core/GuideProgress.h"

namespace model::guide {

// True when the current main step (nowMainTutroialEventId) is one of these.
[[nodiscard]] bool isStep(std::initializer_list<int> steps);

// Raises StepFinish with the key when the current main step is one of these; true when it did.
bool finishStep(const std::string& key, std::initializer_list<int> steps);

// Ends the current main step with its whole group and no record, for a model whose guided item is gone (a
// window calls widgets::GuideRenderMgr::forceFinishEvent itself).
void forceFinishEvent();

// The steps through which the features below the guide read its progress (model::GuideProgress), each asking the
// guide's model when it runs; the guide's registration hands them over.
[[nodiscard]] GuideProgress::Steps progressSteps(const base::Owner& owner);

}  // namespace model::guide
