#pragma once
// What the features below the guide ask of its progress: which main step is under way, in which group, where the
// naming panel shows, and the end of the current step. The guide's registration fills the steps in; until then no
// step is under way, as before the guide has met the player.
//
//   model::GuideProgress::getInstance().finishStep("click_skillitem", {10406});   // the guided action is done
//
// The guide's own windows report through model::guide::finishStep (model/guide/GuideStepReport.h), which reads
// the guide's model itself.

#include <initializer_list>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Run.h"
#include "model/core/GuideCfg.h"

namespace model {

class GuideProgress : public base::Singleton<GuideProgress> {
public:
    struct Steps {
        // The main step under way; 0 for none.
        base::Callback<int()> nowMainStep;
        // The group of the current main step, or nothing when none is current.
        base::Callback<std::optional<int>()> nowGroupId;
        // Where the naming panel is on screen.
        base::Callback<GuideCreateNameArea()> createNameArea;
        // Ends the current main step with its whole group and no record, for a model whose guided item is gone.
        base::Callback<void()> forceFinishEvent;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }

    // True when the current main step is one of these.
    [[nodiscard]] bool isStep(std::initializer_list<int> steps) const;
    // Raises GuideEvent::StepFinish with the key when the current main step is one of these; true when it did.
    bool finishStep(const std::string& key, std::initializer_list<int> steps) const;
    [[nodiscard]] std::optional<int> nowGroupId() const { return _steps.nowGroupId(); }
    [[nodiscard]] GuideCreateNameArea createNameArea() const {
        return _steps.createNameArea ? _steps.createNameArea() : GuideCreateNameArea::None;
    }
    void forceFinishEvent() const { _steps.forceFinishEvent(); }

private:
    friend base::Singleton<GuideProgress>;
    GuideProgress() = default;

    Steps _steps;
};

}  // namespace model
