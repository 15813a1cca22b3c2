#pragma once
// The drawing of the guide's stories, the cut-scenes inside a battle: figures that walk on and play, dialogue
// boxes with a portrait and typed text, the naming panel, a hero's transformation, darkening, light, a black
// layer, a shaking screen and a camera move. It counts each story's completions until its end is armed, ends it
// by its end type (the battle goes on, its result shows, or the opening battle hands over to the campaign) and
// lets the player skip a story that allows it. GuideRenderMgr::renderEventVo is its entrance.
//
//   auto& guide = widgets::GuideRenderMgr::getInstance();
//   guide.renderEventVo(root, panel, 50001);       // the battle guide layer's answer to ShowDungeon
//
// It reaches the views above widgets/ (the battle guide layer and the naming panel) through Steps, which the
// guide's registration fills in; the transformation panel and the new-hero card are its neighbours.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Run.h"
#include "engine/scene/Vec2.h"
#include "framework/RtfLab.h"
#include "widgets/guide/GuidePanelRender.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace widgets {

class GuideStoryRender : public base::Singleton<GuideStoryRender>, public GuidePanelRender {
public:
    // The views that a story reaches above widgets/.
    struct Steps {
        // Takes the battle guide layer off the battle, cleaning its panel by the end type.
        base::Callback<void(const std::shared_ptr<engine::ui::Widget>& panel, int endType)> hideDungeon;
        // The naming panel of the opening battle; onDone runs once the server has taken the name.
        base::Callback<std::shared_ptr<engine::Node>(std::function<void()> onDone)> createNamePanel;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }

    static constexpr int kBoxZ = 5;
    static constexpr int kPortraitZ = 4;
    static constexpr int kTextZ = 10;
    static constexpr float kFontSize = 22;
    static constexpr float kDarkFontSize = 26;
    static constexpr int kRtfWidthUnits = 17;
    static constexpr int kDarkWrapUnits = 23;
    static constexpr double kDarkTypeSeconds = 0.1;
    static constexpr double kDarkWaitSeconds = 1;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kShakeHoldSeconds = 0.1;
    static constexpr double kArrowBobSeconds = 0.8;
    static constexpr float kArrowBob = 10;
    static constexpr int kEndStageId = 10000;
    static constexpr int kEndStageDiff = 1;
    static constexpr const char* kSkipImage = "img_clickview";
    static constexpr const char* kClickImage = "img_clicklab";
    static constexpr const char* kTransitionArmature = "shikongniuquxiaoguo";

    // Draws story eventId into the panel of the battle guide layer whose root widget is root.
    void renderEventVo(const std::shared_ptr<engine::ui::Widget>& root,
                       const std::shared_ptr<engine::ui::Widget>& panel, int eventId);
    // Shows the new-hero card of the story's first hero and drops that hero from its list; false when it has none.
    bool checkPlayNewHeroAnim(model::GuideEventVo& event);

    // The story on screen from its start to its end (or its skip), or 0.
    [[nodiscard]] int storyOnScreen() const { return _shown; }
    // The speaker's name and spoken text of a story as the player sees them.
    struct Lines {
        std::string name;
        std::string text;
    };
    [[nodiscard]] static Lines storyLines(const std::vector<std::string>& labels, const std::string& playerName,
                                          bool female);
    // The elements of a rich text, read as data before the player's name goes into each element's text, so that
    // no name can change how the text is read; nothing when the text is not a readable element list.
    [[nodiscard]] static std::optional<std::vector<framework::RtfLab::Segment>> rtfSegments(
        const std::string& text, const std::string& playerName);

private:
    friend base::Singleton<GuideStoryRender>;
    GuideStoryRender() = default;

    void drawArmature(int eventId, const model::GuideAnimPart& part);
    void drawStoryBox(int eventId, const model::GuideAnimPart& part);
    void drawCreate(int eventId, const model::GuideAnimPart& part);
    void drawChange(int eventId, const model::GuideAnimPart& part);
    void drawDark(int eventId, const model::GuideAnimPart& part);
    void drawDarkLayer(int eventId, const model::GuideAnimPart& part);
    void drawLight(int eventId, const model::GuideAnimPart& part);
    void runScreenAct(int eventId);

    void count(int eventId);
    void arm(int eventId);
    void end(int eventId);
    void skip(int eventId);
    void clear(int eventId);
    void armSkip(int eventId);
    void setSkipOn(bool on);
    // Puts the skip button back where the layout has it, after a shake kept it still.
    void steadySkipButton();
    void waitForCard(int eventId);

    Steps _steps;
    std::weak_ptr<engine::ui::Widget> _root;
    int _shown = 0;
    // Where the panel stood before a story shook it, while it shakes.
    std::optional<engine::Vec2> _shakeRest;
    // Where the skip button stands in the panel, while a shake moves it against the panel.
    std::optional<engine::Vec2> _skipRest;
};

}  // namespace widgets
