/*
 * Plays a battle tutorial: it draws armatures, a dialogue box and a moving finger into the panel,
 * counts what they report, and then waits for the tutorial's end condition.
 * renderDungeonTutorialVo stores the panel weakly and draws the parts, which report through count;
 * a timer carries each count to countNow, and countPart decides when arm is due. arm switches the
 * battle board and ends the tutorial at once, after a time, on a finished line or on a click. end
 * removes the drawings, has the panel hidden through _steps and announces the finished id last.
 * _steps must therefore be filled in before a tutorial can end.
 */
#include "widgets/guide/GuideTutorialRender.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "framework/ComResMgr.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/RtfLab.h"
#include "framework/TimerManager.h"
#include "model/battle/BattleKeys.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideNetTask.h"

namespace widgets {

namespace {

namespace act = engine::action;
using model::GuideAnimPart;
using model::GuideEventVo;

// Both offsets are added to the part's own place: for a box at (480, 320) the portrait stands at
// (230, 420) and the text starts at (330, 360).
constexpr engine::Vec2 kGuideTutorialRenderPortraitOffset{-250, 100};
constexpr engine::Vec2 kGuideTutorialRenderTextOffset{-150, 40};
constexpr engine::Size kGuideTutorialRenderTextArea{350, 500};
constexpr engine::Color4 kGuideTutorialRenderTextColor{251, 241, 160};
constexpr char kGuideTutorialRenderBoxSheet[] = "ui/guide/guide/guide_img_tutorial.plist";
constexpr char kGuideTutorialRenderBoxFrame[] = "guide_img_tutorial.png";
constexpr char kGuideTutorialRenderPortraitSheet[] = "ui/guide/guide/guide_tutorial.plist";
constexpr char kGuideTutorialRenderPortraitFrame[] = "guide_tutorial.png";
// The board's switch: 1 opens the rectangle with the board on, 2 and 3 take the board away.
constexpr int kLockArea = 1;
constexpr int kLockBoard = 2;
constexpr int kLockBoardToo = 3;
constexpr int kEndTypeEnablesBoard = 1;  // AfterToDo: a "normal" or "click" end hands the board back

// Delayed callbacks keep the id and look the record up again here, so they hold no pointer to it
// across frames and can find it gone.
GuideEventVo* tutorial(int id) {
    return model::GuideDataProxy::getInstance().getDungeonTutorialVoById(id);
}

// The delay's piece at index, when the delay's first piece is that word.
std::optional<std::string> delayPiece(const GuideAnimPart& part, std::string_view word, std::size_t index) {
    // For a delay of {"till", "3", "1005"}, word "till" and index 2 give "1005", while word
    // "delay" gives nothing.
    if (!part.delayWay || part.delayWay->empty() || part.delayWay->front() != word) return std::nullopt;
    if (part.delayWay->size() <= index) return std::nullopt;
    return (*part.delayWay)[index];
}

std::optional<double> delayNumber(const GuideAnimPart& part, std::string_view word) {
    const auto piece = delayPiece(part, word, 1);
    if (!piece) return std::nullopt;
    // Text that does not start with a number reads as 0, which still counts as a delay of that
    // kind; only a missing piece gives nothing.
    return std::strtod(piece->c_str(), nullptr);
}

void controlStone(bool on) {
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_CONTROL_STONE, on);
}

engine::Vec2 at(const model::GuidePoint& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

}  // namespace

// --- starting -----------------------------------------------------------------------------------------------

void GuideTutorialRender::renderDungeonTutorialVo(const std::shared_ptr<engine::ui::Widget>& root,
                                                  const std::shared_ptr<engine::ui::Widget>& panel, int tutorialId) {
    auto* step = tutorial(tutorialId);
    if (step == nullptr || !panel) return;
    // Touches go on to the battle wherever the mask lets them through.
    panel->setTouchEnabled(false);
    if (root) root->setTouchEnabled(false);
    _panel = panel;
    step->hasExecute = 1;
    // The lock has to come before the parts, because a box without a delay calls renderUnlockAll
    // while it is being drawn, and locking afterwards would undo that.
    GuideRenderMgr::getInstance().renderLock();
    _objects[tutorialId].clear();
    const auto parts = step->animTbl;  // a count may end the tutorial and change its record
    for (const auto& part : parts) {
        if (part.type == "res" || part.type == "npc") {
            drawArmature(tutorialId, part);
        } else if (part.type == "guide") {
            // A delay of 1500 draws the box 1.5 seconds later. Until then this part has wired no
            // tap and reported no count.
            if (const auto ms = delayNumber(part, "delay")) {
                // Meant: the box's delay is in milliseconds, an armature's in seconds.
                panel->runAction(act::sequence({act::delay(*ms / 1000), act::call(guard([this, tutorialId, part] {
                                                    drawBox(tutorialId, part);
                                                }))}));
            } else {
                drawBox(tutorialId, part);
            }
        } else if (part.type == "finger") {
            drawFinger(tutorialId, part);
        }
    }
}

// --- parts --------------------------------------------------------------------------------------------------

void GuideTutorialRender::drawArmature(int tutorialId, const GuideAnimPart& part) {
    auto panel = _panel.lock();
    if (!panel) return;
    auto armature = placeArmature(part, [this, tutorialId, part] { count(tutorialId, part); });
    if (!armature) return;
    // Mirrored by its flip alone: a tutorial's armature keeps its own size.
    armature->setScale(static_cast<float>(part.flip), 1);
    // Tag 0 means not counted yet. The first completion sets it to 1, so an armature that
    // completes again on each loop is counted once.
    armature->setTag(0);
    // A larger layer gives a lower order, so it is drawn further back.
    panel->addChild(armature, kArmatureTopZ - part.layer);
    GuideDrawnObj record{.obj = armature};
    // A delay of {"till", "3", "1005"} marks the record as lazy with trigger 1005, for
    // removeStepObjects to judge. Its first word is not "delay", so the armature below still plays
    // at once.
    if (const auto trigger = delayPiece(part, "till", 2)) {
        record.isLazyDel = 1;
        record.type = "till";
        record.triggerId = std::atoi(trigger->c_str());
    }
    _objects[tutorialId].push_back(record);

    // The handler is stored in the armature's own animation, so a strong reference in it would
    // keep the armature alive through itself.
    std::weak_ptr<engine::Armature> weak = armature;
    auto counted = [this, tutorialId, part, weak] {
        auto node = weak.lock();
        if (!node || node->tag() != 0) return;
        node->setTag(1);
        count(tutorialId, part);
    };
    // A part with a gap reports through the callback given to playGapFrame, so it gets no movement
    // handler.
    if (!part.gap) {
        armature->getAnimation().setMovementHandler(
            {*this, "movement" + std::to_string(tutorialId), [counted](const engine::MovementEvent& event) {
                 // Both events are taken because a part with rep 1 plays forever: it reports the
                 // end of each loop and would not be counted by Complete alone.
                 if (event.type == engine::MovementEventType::Complete ||
                     event.type == engine::MovementEventType::LoopComplete)
                     counted();
             }});
    }
    auto play = [weak, part, counted] {
        auto node = weak.lock();
        if (!node) return;
        if (part.gap) {
            GuideRenderMgr::getInstance().playGapFrame(node, part.play, part.from, part.to, counted, part.rep);
        } else {
            node->getAnimation().play(part.play, engine::ArmatureAnimation::kFileBlend,
                                      part.rep == 1 ? engine::Loop::Forever : engine::Loop::Once);
        }
    };
    if (const auto seconds = delayNumber(part, "delay")) {
        // Until its delay is over, in seconds here, the armature is neither seen nor played, so
        // its completion cannot be counted early.
        armature->setVisible(false);
        armature->runAction(act::sequence({act::delay(*seconds), act::show(), act::call(guard(play))}));
    } else {
        play();
    }
}

void GuideTutorialRender::drawBox(int tutorialId, const GuideAnimPart& part) {
    auto panel = _panel.lock();
    auto* step = tutorial(tutorialId);
    // A delayed box arrives here later, when the panel may be gone, so both are looked up afresh
    // and not taken from the caller.
    if (!panel || step == nullptr) return;
    if (auto click = image(kClickLab)) {
        click->setTouchEnabled(true);
        click->onTap({*this, "clicklab", [this, tutorialId, part] {
                          auto& drawn = _objects[tutorialId];
                          // A tap during the typing brings up the whole text; a tap after it
                          // switches the tap image off. Either tap also adds a count.
                          if (GuideRenderMgr::isAllLabAnimFinish(drawn)) {
                              if (auto c = image(kClickLab)) c->setTouchEnabled(false);
                          } else {
                              GuideRenderMgr::showAllLab(drawn);
                          }
                          count(tutorialId, part);
                      }});
    }
    auto& guide = GuideRenderMgr::getInstance();
    guide.renderUnlockAll();
    auto& sheets = framework::ComResMgr::getInstance();
    // Both sheets are loaded before the images are created, since the images name frames inside
    // them.
    sheets.loadResWithPlist(kGuideTutorialRenderBoxSheet);
    sheets.loadResWithPlist(kGuideTutorialRenderPortraitSheet);
    const engine::Vec2 place{static_cast<float>(part.x), static_cast<float>(part.y)};
    auto box = engine::ui::ImageView::create(kGuideTutorialRenderBoxFrame);
    box->setPosition(place.x, place.y);
    panel->addChild(box, kBoxZ);
    _objects[tutorialId].push_back({.obj = box});
    auto portrait = engine::ui::ImageView::create(kGuideTutorialRenderPortraitFrame);
    portrait->setPosition(place.x + kGuideTutorialRenderPortraitOffset.x,
                          place.y + kGuideTutorialRenderPortraitOffset.y);
    panel->addChild(portrait, kPortraitZ);
    _objects[tutorialId].push_back({.obj = portrait});
    // The drawn box is one count and the finished typing below another, so a box with text gives
    // two without any tap, and a box without text gives one. A tutorial's needed count has to fit
    // this.
    count(tutorialId, part);

    if (!step->labTbl || step->labTbl->empty()) return;
    const std::string text = step->labTbl->front();
    const engine::Vec2 textAt = place + kGuideTutorialRenderTextOffset;
    auto typed = guard([this, tutorialId, part] { count(tutorialId, part); });
    // Text that looks rich but cannot be read as elements leaves this empty and is typed as a
    // plain label.
    const auto segments = GuideRenderMgr::isRtfTxt(text) ? GuideRenderMgr::rtfElements(text) : std::nullopt;
    if (segments) {
        auto rich = framework::RtfLab::create(*segments, kRtfWidthUnits);
        rich->setPosition(textAt.x, textAt.y);
        panel->addChild(rich, kTextZ);
        _objects[tutorialId].push_back({.obj = rich, .clazz = "rtf"});
        guide.showRtfAnim(rich, text, typed);
    } else {
        engine::ui::TextLook look;
        look.size = kFontSize;
        look.color = kGuideTutorialRenderTextColor;
        look.wrap = true;
        look.vAlign = engine::ui::VAlign::Top;
        auto label = engine::ui::Label::create({}, look);
        // Anchored at its top left, the text area hangs down from textAt. With textAt.y at 360 it
        // is 360 high and ends at 0; with 600 it keeps the full 500 and ends at 100.
        label->setAnchorPoint({0, 1});
        // At most 500 high, ending above the screen's lower edge, so that a box low on the screen keeps its text.
        label->setTextAreaSize(
            {kGuideTutorialRenderTextArea.width, std::clamp(textAt.y, 1.0F, kGuideTutorialRenderTextArea.height)});
        label->setPosition(textAt.x, textAt.y);
        panel->addChild(label, kTextZ);
        // The label starts out empty, so the record carries the full text for the tap handler's
        // calls on this list.
        _objects[tutorialId].push_back({.obj = label, .clazz = "label", .txt = text});
        guide.showLabAnim(label, text, typed);
    }
}

void GuideTutorialRender::drawFinger(int tutorialId, const GuideAnimPart& part) {
    auto panel = _panel.lock();
    // A finger without points is neither drawn nor counted.
    if (!panel || part.moveTbl.empty()) return;
    auto finger = engine::ui::ImageView::create(part.path);
    finger->setAnchorPoint({0, 1});  // the fingertip is the picture's top-left corner
    // The finger goes into the manager's lazy list and not into _objects, with this tutorial as
    // its trigger; end hands both lists to removeStepObjects. A missing move time becomes 0, so
    // the finger jumps from point to point.
    showLineAnim(finger, panel, GuideRenderMgr::getInstance().voDungeonTutorialLazyRemoveList,
                 guard([this, tutorialId, part] { count(tutorialId, part); }), part.moveTbl, part.moveTime.value_or(0),
                 tutorialId);
    // The second count of this part: showLineAnim has already made the first through onStart.
    count(tutorialId, part);
}

void GuideTutorialRender::showLineAnim(const std::shared_ptr<engine::Node>& finger,
                                       const std::shared_ptr<engine::ui::Widget>& panel,
                                       std::vector<GuideDrawnObj>& objects, const std::function<void()>& onStart,
                                       const std::vector<model::GuidePoint>& points, double moveTime, int triggerId) {
    if (!finger || !panel || points.empty()) return;
    // The finger and its marks share one container, so a single record is enough to remove them
    // all. The finger is added at order 1 and the marks at 0, which keeps it above its own trail.
    auto container = engine::ui::Widget::create();
    container->addChild(finger, 1);
    if (onStart) onStart();
    finger->setTag(0);
    finger->setPosition(at(points.front()).x, at(points.front()).y);

    // The marks of one pass, removed before the next.
    auto marks = std::make_shared<std::vector<std::weak_ptr<engine::Node>>>();
    // The finger owns the action that holds these callbacks, and the container owns the finger, so
    // strong references would keep both alive in a circle.
    std::weak_ptr<engine::ui::Widget> weakContainer = container;
    std::weak_ptr<engine::Node> weakFinger = finger;
    std::vector<engine::ActionPtr> pass;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vec2 here = at(points[i]);
        // On the first pass the finger already stands on the first point and rests there for
        // moveTime; on later passes this move brings it back from the last point. Three points at
        // 0.5 seconds make a pass of 1.5 seconds plus the pause.
        pass.push_back(act::moveTo(moveTime, here));
        std::optional<engine::Vec2> from;
        if (i > 0) from = at(points[i - 1]);
        // Runs when the finger has arrived, so a mark appears behind it and not ahead. The first
        // point gets a circle only, each later one also a line from the point before.
        pass.push_back(act::call([weakContainer, marks, here, from] {
            auto box = weakContainer.lock();
            if (!box) return;
            auto circle = engine::ui::ImageView::create(kCircle);
            circle->setPosition(here.x, here.y);
            box->addChild(circle, 0);
            marks->push_back(circle);
            if (!from) return;
            auto line = engine::ui::ImageView::create(kLine);
            line->setAnchorPoint({0, 0.5F});
            line->setPosition(from->x, from->y);
            const engine::Vec2 d = here - *from;
            const double length = std::hypot(d.x, d.y);
            const float width = line->contentSize().width;
            // The line hangs by its left end on the earlier point and is stretched to reach this
            // one. From (0, 0) to (300, 400) the length is 500, so a picture 100 wide is scaled by
            // 5 and then turned by about -53 degrees. A picture without width is left unscaled to
            // avoid dividing by zero.
            if (width > 0) line->setScaleX(static_cast<float>(length / width));
            // Rotation runs clockwise, so a segment that climbs turns by a negative angle.
            line->setRotation(static_cast<float>(-std::atan2(d.y, d.x) * 180 / std::numbers::pi));
            box->addChild(line, 0);
            marks->push_back(line);
        }));
    }
    pass.push_back(act::delay(kLinePauseSeconds));
    pass.push_back(act::call([marks, weakFinger] {
        for (const auto& mark : *marks)
            if (auto node = mark.lock()) node->removeFromParent();
        marks->clear();
        // The tag changes once, after the first whole pass, and keeps that value while the finger
        // goes on looping.
        if (auto f = weakFinger.lock(); f && f->tag() != kFingerPassed) f->setTag(kFingerPassed);
    }));
    finger->runAction(act::forever(act::sequence(std::move(pass))));

    panel->addChild(container);
    objects.push_back({.obj = container, .isLazyDel = 1, .triggerId = triggerId});
}

// --- counting and arming ------------------------------------------------------------------------------------

void GuideTutorialRender::count(int tutorialId, const GuideAnimPart& part) {
    // Holds back each count of the part: {"stay", "1.5"} delivers them 1500 ms after they are
    // reported. Without it the timer is set to 0.
    const double seconds = delayNumber(part, "stay").value_or(0);
    // Each count is a timer of its own, so that two in one frame both arrive; none counts inside the drawing.
    framework::TimerManager::getInstance().addTimer(
        static_cast<int>(std::lround(seconds * 1000)),
        {*this, "count" + std::to_string(++_countSerial), [this, tutorialId] { countNow(tutorialId); }});
}

void GuideTutorialRender::countNow(int tutorialId) {
    if (countPart(tutorial(tutorialId), "Course", tutorialId)) arm(tutorialId);
}

void GuideTutorialRender::arm(int tutorialId) {
    auto* step = tutorial(tutorialId);
    if (step == nullptr) return;
    // Once the end is armed, taps on the dialogue must add no further counts.
    if (auto click = image(kClickLab)) click->setTouchEnabled(false);
    // The board is switched before the end condition is looked at, because a "normal" end may
    // switch it again: with islock 2 and endType 1 it goes off and then on. An islock of 0 leaves
    // the board alone.
    if (step->islock == kLockBoard || step->islock == kLockBoardToo) {
        controlStone(false);
    } else if (step->islock == kLockArea) {
        controlStone(true);
    }
    const auto& end = step->endCond;
    if (end.type == "normal") {
        if (step->endType == kEndTypeEnablesBoard) controlStone(true);
        this->end(tutorialId);
    } else if (end.type == "time") {
        // The number is in milliseconds, so 3000 ends the tutorial after 3 seconds; a missing one
        // counts as 0.
        const double ms = end.number(0).value_or(0);
        if (auto panel = _panel.lock())
            panel->runAction(act::sequence(
                {act::delay(ms / 1000), act::call(guard([this, tutorialId] { this->end(tutorialId); }))}));
    } else if (end.type == "line") {
        armLine(tutorialId);
    } else if (end.type == "click") {
        armClick(tutorialId);
    }
    // Any other end key never ends the tutorial.
}

void GuideTutorialRender::armLine(int tutorialId) {
    auto* step = tutorial(tutorialId);
    if (step == nullptr) return;
    auto& guide = GuideRenderMgr::getInstance();
    // Value 1 opens only the rectangle between p1 and p2 and 0 locks everything; for 2 and 3 the
    // mask stays as the parts left it.
    if (step->islock == kLockArea) {
        guide.renderUnlock(nullptr, step->p1, step->p2);
    } else if (step->islock == 0) {
        guide.renderLock();
    }
    auto& bus = framework::Notifier::getInstance();
    // A later tutorial's chain replaces an earlier one that still waits.
    bus.removeByName(GuideEvent::LineFinish);
    bus.regist(GuideEvent::LineFinish, framework::Notifier::Stays<void>{
                                           *this, "line", [this, tutorialId] {
                                               end(tutorialId);
                                               framework::Notifier::getInstance().removeByName(GuideEvent::LineFinish);
                                               // A line end switches the board off whatever endType
                                               // says, unlike a "normal" or "click" end.
                                               controlStone(false);
                                           }});
}

void GuideTutorialRender::armClick(int tutorialId) {
    auto click = image(kClickTutorial);
    GuideRenderMgr::getInstance().renderUnlockAll();
    if (!click) return;
    click->setTouchEnabled(true);
    click->onTap({*this, "clicktutorial", [this, tutorialId] {
                      if (auto c = image(kClickTutorial)) {
                          // The image is its own latch: the first tap switches it off, so a second
                          // one that still arrives cannot end the tutorial twice.
                          if (!c->isTouchEnabled()) return;
                          c->setTouchEnabled(false);
                      }
                      auto* step = tutorial(tutorialId);
                      // The record is read before end runs, and the board is handed back before
                      // the end is announced.
                      if (step != nullptr && step->endType == kEndTypeEnablesBoard) controlStone(true);
                      end(tutorialId);
                  }});
}

// --- the end ------------------------------------------------------------------------------------------------

void GuideTutorialRender::end(int tutorialId) {
    auto* step = tutorial(tutorialId);
    if (step == nullptr) return;
    // The drawings go first, while the panel is still in place, and the lazy list is passed along
    // with this tutorial's id so that records waiting for this trigger can be matched.
    GuideRenderMgr::removeStepObjects(_objects[tutorialId],
                                      GuideRenderMgr::getInstance().voDungeonTutorialLazyRemoveList, tutorialId);
    if (auto panel = _panel.lock()) _steps.hideTutorial(panel, step->endType);
    // Only a tutorial whose first condition is "begin" is marked as ended and sent for recording;
    // one started in another way is just announced.
    if (!step->condTbl.empty() && step->condTbl.front().type == "begin") {
        step->hasEndExecute = 1;
        model::GuideNetTask::getInstance().requestRecordPlotId(tutorialId);
    }
    // Announced last, because a listener may start the next tutorial in the same panel, and the
    // removing and hiding above must not fall on its drawings. For tutorial 1005 the message holds
    // the Trigger type and 1005.
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Dungeon,
                                                   std::vector<int>{model::GuideCondType::Trigger, tutorialId});
}

}  // namespace widgets
