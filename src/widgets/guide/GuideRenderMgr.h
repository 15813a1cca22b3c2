#pragma once
// The guide's one renderer. It owns the touch mask with its single open rectangle, shared by every mask on
// screen; it draws a main step either over the whole screen in the main guide window or as flags into the
// widgets of the windows that own the step's targets; it counts each step's completions until the step's end is
// armed, ends it when its end comes (once), records it on the server by its record mode, and removes what it
// drew. It also types the texts of the guide's boxes, steps armatures frame by frame, and ends the current step
// by force when a window cannot show its guided item.
//
//   auto& guide = widgets::GuideRenderMgr::getInstance();
//   guide.renderMainFlag(heroButton, msg.id, msg.target);      // a window's answer to ShowStepAnim
//   guide.forceFinishEvent();                                   // the guided item is missing
//
// Windows reach it through widgets::GuideTargets, which asks them for the spots of their targets
// (docs/architecture/guide.md).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "engine/scene/Vec2.h"
#include "framework/RtfLab.h"

namespace engine {
class Armature;
class Node;
class TouchListener;
struct Touch;
namespace ui {
class Label;
class Widget;
}  // namespace ui
}  // namespace engine

namespace model {
struct GuideEventVo;
struct GuideAnimPart;
struct GuidePoint;
}  // namespace model

namespace widgets {

// A container that has a text lock layer over it (the guide tip layer): the layer that holds taps while a
// step's texts type, and carries the full-screen tap of a "click_10000" end.
class GuideTextLockHost {
public:
    virtual ~GuideTextLockHost() = default;
    [[nodiscard]] virtual std::shared_ptr<engine::ui::Widget> textLockLayer() = 0;
};

// One object that a step drew.
struct GuideDrawnObj {
    std::shared_ptr<engine::Node> obj;
    int isLazyDel = 0;  // 1: kept after its step until the step `triggerId` ends
    std::string type;   // "till" for an object kept by a "till" delay
    int triggerId = 0;
    std::string clazz;  // "label" for a typed label, "rtf" for typed rich text
    std::string txt;    // the full text of a typed label
    std::weak_ptr<engine::Node> container;
    std::string target;  // the target of the part that drew it
};

class GuideRenderMgr : public base::Singleton<GuideRenderMgr>, public base::Owner {
public:
    static constexpr int kMaskTag = 1882;
    static constexpr int kMaskZ = 999;
    static constexpr double kDefaultInterval = 0.06;  // seconds a character
    static constexpr double kGapFrameSeconds = 0.04;
    // Tags of typed texts and counted armatures.
    static constexpr int kTextFresh = 0;
    static constexpr int kTextTyping = 1;
    static constexpr int kTextDone = 2;

    // What the drawing needs of the layers above; the guide's registration fills it in.
    struct Steps {
        // Hides the guide tip layer at the end of a flag step, with the step's group mark.
        base::Callback<void(int groupType)> hideTipLayer;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }

    // The open rectangle, in design coordinates.
    struct TouchArea {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
        friend bool operator==(const TouchArea&, const TouchArea&) = default;
    };

    // --- the mask -------------------------------------------------------------------------------------------
    // Adds the mask to a guide view's root widget; each guide view calls it once when it is built.
    void renderInitMask(const std::shared_ptr<engine::Node>& root);
    void renderLock(const std::shared_ptr<engine::Node>& widget = nullptr);
    void renderUnlockAll(const std::shared_ptr<engine::Node>& widget = nullptr);
    // The rectangle runs right and up from p1, as wide and high as p2 lies away from it, on whatever side.
    void renderUnlock(const std::shared_ptr<engine::Node>& widget, const model::GuidePoint& p1,
                      const model::GuidePoint& p2);
    [[nodiscard]] const std::optional<TouchArea>& touchAreaTbl() const { return _touchArea; }
    // Whether a touch beginning at this design point is swallowed by the masks.
    [[nodiscard]] bool isMasked(engine::Vec2 point) const;

    // --- texts ----------------------------------------------------------------------------------------------
    // Types the text into the label a character a tick, then calls onDone; an empty text completes on the first.
    void showLabAnim(const std::shared_ptr<engine::ui::Label>& label, const std::string& text,
                     std::function<void()> onDone, double interval = kDefaultInterval);
    // Reveals the rich text's characters one a tick, then calls onDone.
    void showRtfAnim(const std::shared_ptr<framework::RtfLab>& rich, const std::string& text,
                     std::function<void()> onDone, double interval = kDefaultInterval);
    // Completes every typed text of the list at once; their onDone is never called.
    static void showAllLab(const std::vector<GuideDrawnObj>& objects);
    [[nodiscard]] static bool isAllLabAnimFinish(const std::vector<GuideDrawnObj>& objects);
    [[nodiscard]] static bool isRtfTxt(std::string_view text) { return !text.empty() && text.front() == '{'; }
    // The elements of a rich text (a list of {txt, color, fontSize} records), read as data and never run; nothing
    // when the text is not a readable element list.
    [[nodiscard]] static std::optional<std::vector<framework::RtfLab::Segment>> rtfElements(const std::string& text);

    // Steps the armature's movement from frame `from` to `to`, calling onEnd at `to` (every pass when rep is 1).
    void playGapFrame(const std::shared_ptr<engine::Armature>& armature, const std::string& movement, int from, int to,
                      std::function<void()> onEnd, int rep);

    // --- stories (drawn by GuideStoryRender) --------------------------------------------------------------------
    // Draws story eventId into the panel of the battle guide layer whose root widget is root.
    void renderEventVo(const std::shared_ptr<engine::ui::Widget>& root,
                       const std::shared_ptr<engine::ui::Widget>& panel, int eventId);
    // Shows the new-hero card of the story's first hero and drops that hero from its list; false when it has none.
    bool checkPlayNewHeroAnim(model::GuideEventVo& event);

    // --- main steps -----------------------------------------------------------------------------------------
    // Draws the whole step on the main guide window's panel.
    void renderMainTutorialVo(const std::shared_ptr<engine::ui::Widget>& root,
                              const std::shared_ptr<engine::ui::Widget>& panel, int stepId);
    // Draws into the container each part of the step whose target is this one, once a login.
    void renderMainFlag(const std::shared_ptr<engine::Node>& container, int stepId, const std::string& target,
                        std::optional<engine::Vec2> offset = std::nullopt);
    // The objects that a step drew as flags.
    [[nodiscard]] std::vector<GuideDrawnObj>& animObjTbl(int stepId) { return _animObjTbl[stepId]; }
    // Whether the step's end is armed and waiting for its key.
    [[nodiscard]] bool isWaitingForKey(int stepId) const { return _armedKeys.contains(stepId); }

    // Objects of stories and of battle tutorials kept after their own step by a "till" delay, until the step
    // they name ends; their drawings fill and empty them. Records stay in the lists once their objects go.
    std::vector<GuideDrawnObj> voLazyRemoveList;
    std::vector<GuideDrawnObj> voDungeonTutorialLazyRemoveList;
    // The same for main steps and tip layers, which remove everything they drew: both stay empty.
    std::vector<GuideDrawnObj> voMainTutorialLazyRemoveList;
    std::vector<GuideDrawnObj> voMainTutorialTipLazyRemoveList;
    // Removes what a story or battle tutorial drew as it ends: its own objects go at once, those kept by "till"
    // move to its kind's kept list, and every kept object waiting for this step goes.
    static void removeStepObjects(std::vector<GuideDrawnObj>& objects, std::vector<GuideDrawnObj>& kept,
                                  int endingStepId);

    // --- battle tutorials (drawn by GuideTutorialRender) ------------------------------------------------------
    // Draws tutorial tutorialId on the panel of the battle guide layer whose root widget is root.
    void renderDungeonTutorialVo(const std::shared_ptr<engine::ui::Widget>& root,
                                 const std::shared_ptr<engine::ui::Widget>& panel, int tutorialId);
    // The finger that traces a chain through the points, moveTime seconds a segment, again and again.
    void showLineAnim(const std::shared_ptr<engine::Node>& finger, const std::shared_ptr<engine::ui::Widget>& panel,
                      std::vector<GuideDrawnObj>& objects, const std::function<void()>& onStart,
                      const std::vector<model::GuidePoint>& points, double moveTime, int triggerId);

    // Ends the current main step with its whole group, without a server record.
    void forceFinishEvent();
    // Ends the current step only; nothing calls it.
    void forceFinishStep();

private:
    friend base::Singleton<GuideRenderMgr>;
    GuideRenderMgr() = default;

    bool maskBegan(const engine::Touch& touch);
    [[nodiscard]] bool alive() const;
    std::function<void()> guard(std::function<void()> fn) const;

    std::shared_ptr<engine::Armature> makeArmature(const model::GuideAnimPart& part, engine::Vec2 at);
    void playArmature(const std::shared_ptr<engine::Armature>& armature, const model::GuideAnimPart& part);
    void drawTutorialBox(const std::shared_ptr<engine::Node>& parent, const model::GuideEventVo& step,
                         const model::GuideAnimPart& part, int boxZ, bool flag);

    void countWindow(int stepId);
    void armWindow(int stepId);
    void endWindow(int stepId);
    void countFlag(int stepId);
    void armFlag(int stepId);
    void endFlag(int stepId);
    void listenForKey(int stepId, bool isFlag);
    void dropKeyListener(int stepId);
    void dropAllKeyListeners();
    void record(model::GuideEventVo& step);
    static void removeAll(std::vector<GuideDrawnObj>& objects);

    Steps _steps;
    std::optional<TouchArea> _touchArea;  // none until a step sets it: the masks then claim nothing
    std::vector<std::weak_ptr<engine::Node>> _masks;
    std::map<int, std::vector<GuideDrawnObj>> _animObjTbl;  // flags, by step
    std::map<int, std::vector<GuideDrawnObj>> _windowObjs;  // window steps, by step
    std::map<int, std::weak_ptr<engine::ui::Widget>> _windowPanels;
    std::map<int, std::weak_ptr<engine::Node>> _flagContainers;  // where the step last drew its flags
    std::set<int> _armedKeys;                                    // steps whose end waits for a reported key
};

}  // namespace widgets
