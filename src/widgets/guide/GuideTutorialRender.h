#pragma once
// The drawing of the battle tutorials that teach the stone board: a tutorial box with a portrait and typed text,
// armatures, and a finger that traces the chain to draw, on the battle guide layer's panel while the fighters
// stay in view. It closes or opens the guide mask's rectangle, switches the stone board on and off
// (CmdName::BATTLE_CONTROL_STONE), counts each tutorial's completions through one-shot timers until its end is
// armed, and ends it by its end key: at once, after a time, on the next chain played, or on a tap. An ended
// tutorial that began the battle's steering is recorded on the server. GuideRenderMgr::renderDungeonTutorialVo
// is its entrance.
//
//   auto& guide = widgets::GuideRenderMgr::getInstance();
//   guide.renderDungeonTutorialVo(root, panel, 100);   // the battle guide layer's answer to DungeonTutorial
//
// It reaches the battle guide layer above it through Steps, which the guide's registration fills in.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Run.h"
#include "widgets/guide/GuidePanelRender.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace widgets {

class GuideTutorialRender : public base::Singleton<GuideTutorialRender>, public GuidePanelRender {
public:
    // The view that a tutorial reaches above widgets/.
    struct Steps {
        // Takes the battle guide layer off the battle with the tutorial's end type; the fighters stay shown.
        base::Callback<void(const std::shared_ptr<engine::ui::Widget>& panel, int endType)> hideTutorial;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }

    static constexpr int kBoxZ = 2;
    static constexpr int kPortraitZ = 3;
    static constexpr int kTextZ = 10;
    static constexpr int kArmatureTopZ = 10;  // an armature sits at this minus its layer
    static constexpr float kFontSize = 22;
    static constexpr int kRtfWidthUnits = 14;
    static constexpr double kLinePauseSeconds = 2.5;
    static constexpr int kFingerPassed = 2;  // the finger's tag after its first pass along the chain
    static constexpr const char* kClickLab = "img_clicklab";
    static constexpr const char* kClickTutorial = "img_clicktutorial";
    static constexpr const char* kCircle = "ui/guide/guide/guide_cricle.png";
    static constexpr const char* kLine = "ui/guide/guide/guide_line.png";

    // Draws tutorial tutorialId on the panel of the battle guide layer whose root widget is root.
    void renderDungeonTutorialVo(const std::shared_ptr<engine::ui::Widget>& root,
                                 const std::shared_ptr<engine::ui::Widget>& panel, int tutorialId);
    // The finger's trace: from the first point through each next one, a circle on every point reached and a line
    // from the one before, a pause, then again from the start, for as long as the tutorial lasts. onStart runs at
    // once; the trace's container goes into objects, kept until step triggerId ends.
    void showLineAnim(const std::shared_ptr<engine::Node>& finger, const std::shared_ptr<engine::ui::Widget>& panel,
                      std::vector<GuideDrawnObj>& objects, const std::function<void()>& onStart,
                      const std::vector<model::GuidePoint>& points, double moveTime, int triggerId);

private:
    friend base::Singleton<GuideTutorialRender>;
    GuideTutorialRender() = default;

    void drawArmature(int tutorialId, const model::GuideAnimPart& part);
    void drawBox(int tutorialId, const model::GuideAnimPart& part);
    void drawFinger(int tutorialId, const model::GuideAnimPart& part);

    // One completion of a part, after the part's "stay" seconds, through a one-shot timer.
    void count(int tutorialId, const model::GuideAnimPart& part);
    void countNow(int tutorialId);
    void arm(int tutorialId);
    void armLine(int tutorialId);
    void armClick(int tutorialId);
    void end(int tutorialId);

    Steps _steps;
    int _countSerial = 0;  // each pending count is a timer of its own
};

}  // namespace widgets
