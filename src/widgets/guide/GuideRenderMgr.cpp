#include "widgets/guide/GuideRenderMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"
#include "base/Utf8.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/input/TouchListener.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "framework/ComResMgr.h"
#include "framework/FrameworkKeys.h"
#include "framework/Log.h"
#include "framework/MainViews.h"
#include "framework/Notifier.h"
#include "framework/RtfLab.h"
#include "framework/TouchPriority.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideNetTask.h"
#include "widgets/guide/GuideStoryRender.h"
#include "widgets/guide/GuideTutorialRender.h"

namespace widgets {

namespace {

namespace act = engine::action;
using model::GuideAnimPart;
using model::GuideEventVo;

constexpr double kDesignWidth = 960;
constexpr double kDesignHeight = 640;
constexpr int kArmatureZ = 100;
constexpr int kWindowBoxZ = 2;
constexpr int kFlagBoxZ = 12;
constexpr float kTapImageScale = 2;
constexpr float kScreenTapScale = 50;
constexpr engine::Vec2 kScreenCentre{480, 320};
constexpr engine::Vec2 kPortraitOffset{-250, 100};
constexpr engine::Vec2 kLabelOffset{-150, 40};
constexpr engine::Size kLabelArea{300, 300};
constexpr float kLabelFontSize = 22;
constexpr engine::Color4 kLabelColor{251, 241, 160};
constexpr char kMaskPicture[] = "ui/guide/guide/guide_img_mask.png";
constexpr char kGuideRenderMgrBoxSheet[] = "ui/guide/guide/guide_img_tutorial.plist";
constexpr char kBoxFrame[] = "guide_img_tutorial.png";
constexpr char kGuideRenderMgrPortraitSheet[] = "ui/guide/guide/guide_tutorial.plist";
constexpr char kPortraitFrame[] = "guide_tutorial.png";
constexpr char kClickLab[] = "img_clicklab";
constexpr char kClickKey[] = "click_10000";
constexpr char kNormalKey[] = "normal";

model::GuideEventVo* mainStep(int id) {
    return model::GuideDataProxy::getInstance().getMainTutorialVoById(id);
}

std::string keyListener(int stepId) {
    return "armed" + std::to_string(stepId);
}

// Characters of a text, cut at the UTF-8 boundaries.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    const auto wide = base::utf8::toUtf32(text);
    out.reserve(wide.size());
    for (const char32_t c : wide)
        out.push_back(base::utf8::fromCodePoint(c));
    return out;
}

// A tip's text, typed from its top-left corner `top` above its parent's lower edge: 300 wide and at most 300 high,
// ending above that edge, so that a box low on the screen keeps its text inside.
std::shared_ptr<engine::ui::Label> makeLabel(float top) {
    engine::ui::TextLook look;
    look.size = kLabelFontSize;
    look.color = kLabelColor;
    look.wrap = true;
    look.vAlign = engine::ui::VAlign::Top;
    auto label = engine::ui::Label::create({}, look);
    label->setAnchorPoint({0, 1});
    label->setTextAreaSize({kLabelArea.width, std::clamp(top, 1.0F, kLabelArea.height)});
    return label;
}

// The milliseconds of a part's "delay" wait, or nothing.
std::optional<double> delayMs(const GuideAnimPart& part) {
    if (!part.delayWay || part.delayWay->empty() || part.delayWay->front() != "delay") return std::nullopt;
    if (part.delayWay->size() < 2) return std::nullopt;
    return std::strtod((*part.delayWay)[1].c_str(), nullptr);
}

}  // namespace

bool GuideRenderMgr::alive() const {
    return !lifetime().expired();
}

std::function<void()> GuideRenderMgr::guard(std::function<void()> fn) const {
    return [life = lifetime(), fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
}

// --- the mask -----------------------------------------------------------------------------------------------

void GuideRenderMgr::renderInitMask(const std::shared_ptr<engine::Node>& root) {
    if (!root) return;
    auto mask =
        engine::ColorLayer::create({0, 0, 0, 0}, {static_cast<float>(kDesignWidth), static_cast<float>(kDesignHeight)});
    mask->setTag(kMaskTag);
    auto listener = engine::TouchListener::create();
    listener->setPriority(framework::TouchPriority::guideMask);
    listener->setSwallows(true);
    listener->onBegan = {*this, "mask", [this](const engine::Touch& touch) { return maskBegan(touch); }};
    mask->addTouchListener(listener);
    root->addChild(mask, kMaskZ);
    _masks.push_back(mask);
}

bool GuideRenderMgr::maskBegan(const engine::Touch& touch) {
    return isMasked(touch.location);
}

bool GuideRenderMgr::isMasked(engine::Vec2 point) const {
    if (!_touchArea) return false;
    const auto& a = *_touchArea;
    const bool inside = point.x >= a.x && point.x <= a.x + a.w && point.y >= a.y && point.y <= a.y + a.h;
    return !inside;
}

void GuideRenderMgr::renderLock(const std::shared_ptr<engine::Node>& /*widget*/) {
    _touchArea = TouchArea{0, 0, 0, 0};
}

void GuideRenderMgr::renderUnlockAll(const std::shared_ptr<engine::Node>& /*widget*/) {
    _touchArea = TouchArea{0, 0, kDesignWidth, kDesignHeight};
}

void GuideRenderMgr::renderUnlock(const std::shared_ptr<engine::Node>& /*widget*/, const model::GuidePoint& p1,
                                  const model::GuidePoint& p2) {
    // Meant: the rectangle grows right and up from p1 whichever side p2 lies on.
    _touchArea = TouchArea{p1.x, p1.y, std::abs(p2.x - p1.x), std::abs(p2.y - p1.y)};
}

// --- texts --------------------------------------------------------------------------------------------------

void GuideRenderMgr::showLabAnim(const std::shared_ptr<engine::ui::Label>& label, const std::string& text,
                                 std::function<void()> onDone, double interval) {
    if (!label) return;
    struct Typing {
        std::vector<std::string> chars;
        std::size_t shown = 0;
        std::string text;
        std::weak_ptr<engine::Action> action;
    };
    auto typing = std::make_shared<Typing>();
    typing->chars = characters(text);
    label->setTag(kTextFresh);
    std::weak_ptr<engine::ui::Label> weak = label;
    auto tick = act::call([typing, weak, onDone = std::move(onDone)] {
        auto node = weak.lock();
        if (!node) return;
        node->setTag(kTextTyping);
        if (typing->shown < typing->chars.size()) {
            typing->text += typing->chars[typing->shown++];
            node->setText(typing->text);
        }
        // An empty text is complete at the first tick.
        if (typing->shown == typing->chars.size()) {
            if (auto running = typing->action.lock()) node->stopAction(running);
            if (onDone) onDone();
            node->setTag(kTextDone);
        }
    });
    typing->action = label->runAction(act::forever(act::sequence({act::delay(interval), tick})));
}

void GuideRenderMgr::showRtfAnim(const std::shared_ptr<framework::RtfLab>& rich, const std::string& /*text*/,
                                 std::function<void()> onDone, double interval) {
    if (!rich) return;
    struct Reveal {
        int shown = 0;
        std::weak_ptr<engine::Action> action;
    };
    auto reveal = std::make_shared<Reveal>();
    rich->setAllVisible(false);
    rich->setTag(kTextFresh);
    std::weak_ptr<framework::RtfLab> weak = rich;
    auto tick = act::call([reveal, weak, onDone = std::move(onDone)] {
        auto node = weak.lock();
        if (!node) return;
        node->setTag(kTextTyping);
        const int count = static_cast<int>(node->labels().size());
        if (reveal->shown < count) node->setVisibleAtIndex(++reveal->shown, true);
        if (reveal->shown == count) {
            if (auto running = reveal->action.lock()) node->stopAction(running);
            if (onDone) onDone();
            node->setTag(kTextDone);
        }
    });
    reveal->action = rich->runAction(act::forever(act::sequence({act::delay(interval), tick})));
}

void GuideRenderMgr::showAllLab(const std::vector<GuideDrawnObj>& objects) {
    for (const auto& record : objects) {
        if (!record.obj) continue;
        if (record.clazz == "label") {
            record.obj->stopAllActions();
            if (auto label = std::dynamic_pointer_cast<engine::ui::Label>(record.obj)) label->setText(record.txt);
            record.obj->setTag(kTextDone);
        } else if (record.clazz == "rtf") {
            record.obj->stopAllActions();
            if (auto rich = std::dynamic_pointer_cast<framework::RtfLab>(record.obj)) rich->setAllVisible(true);
            record.obj->setTag(kTextDone);
        }
    }
}

std::optional<std::vector<framework::RtfLab::Segment>> GuideRenderMgr::rtfElements(const std::string& text) {
    const auto value = base::literal::stringToTable("{" + text + "}");
    if (!value || value->table() == nullptr) return std::nullopt;
    std::vector<framework::RtfLab::Segment> segments;
    for (const auto& entry : value->table()->sequence()) {
        const auto* element = entry.table();
        if (element == nullptr) continue;
        framework::RtfLab::Segment segment;
        if (const auto* txt = element->get("txt").text()) segment.txt = *txt;
        if (const auto* color = element->get("color").table()) {
            const auto parts = color->sequence();
            auto component = [&parts](std::size_t i) {
                const double v = i < parts.size() ? parts[i].number().value_or(0) : 0;
                return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
            };
            segment.color = engine::Color3{component(0), component(1), component(2)};
        }
        if (const auto size = element->get("fontSize").number()) segment.fontSize = static_cast<float>(*size);
        segments.push_back(std::move(segment));
    }
    return segments;
}

bool GuideRenderMgr::isAllLabAnimFinish(const std::vector<GuideDrawnObj>& objects) {
    return std::all_of(objects.begin(), objects.end(), [](const GuideDrawnObj& record) {
        if (record.clazz != "label" && record.clazz != "rtf") return true;
        return !record.obj || record.obj->tag() == kTextDone;
    });
}

void GuideRenderMgr::playGapFrame(const std::shared_ptr<engine::Armature>& armature, const std::string& movement,
                                  int from, int to, std::function<void()> onEnd, int rep) {
    if (!armature) return;
    armature->setVisible(false);
    armature->getAnimation().play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
    if (from == to) {
        armature->getAnimation().gotoAndPause(from);
        armature->setVisible(true);
        if (onEnd) onEnd();
        return;
    }
    struct Stepping {
        int frame = 0;
    };
    auto stepping = std::make_shared<Stepping>(Stepping{from});
    std::weak_ptr<engine::Armature> weak = armature;
    const int direction = from > to ? -1 : 1;
    auto tick = act::call([stepping, weak, from, to, rep, direction, onEnd = std::move(onEnd)] {
        auto node = weak.lock();
        if (!node) return;
        node->getAnimation().gotoAndPause(stepping->frame);
        node->setVisible(true);
        if (stepping->frame == to) {
            if (onEnd) onEnd();
            if (rep == 1) {
                stepping->frame = from;
            } else {
                node->stopAllActions();
            }
        } else {
            stepping->frame += direction;
        }
    });
    armature->runAction(act::forever(act::sequence({act::delay(kGapFrameSeconds), tick})));
}

// --- drawing parts ------------------------------------------------------------------------------------------

std::shared_ptr<engine::Armature> GuideRenderMgr::makeArmature(const GuideAnimPart& part, engine::Vec2 at) {
    auto armature = framework::AnimateManager::getInstance().getArmature(part.path, part.name);
    if (!armature) return nullptr;
    armature->setPosition(at.x, at.y);
    armature->setScale(static_cast<float>(part.flip * part.scale), static_cast<float>(part.scale));
    return armature;
}

void GuideRenderMgr::playArmature(const std::shared_ptr<engine::Armature>& armature, const GuideAnimPart& part) {
    if (part.gap) {
        playGapFrame(armature, part.play, part.from, part.to, {}, part.rep);
    } else {
        armature->getAnimation().play(part.play, engine::ArmatureAnimation::kFileBlend,
                                      part.rep == 1 ? engine::Loop::Forever : engine::Loop::Once);
    }
}

void GuideRenderMgr::drawTutorialBox(const std::shared_ptr<engine::Node>& parent, const GuideEventVo& step,
                                     const GuideAnimPart& part, int boxZ, bool flag) {
    auto& sheets = framework::ComResMgr::getInstance();
    sheets.loadResWithPlist(kGuideRenderMgrBoxSheet);
    sheets.loadResWithPlist(kGuideRenderMgrPortraitSheet);
    const int stepId = step.id;
    auto& objects = flag ? _animObjTbl[stepId] : _windowObjs[stepId];
    // The box, its portrait and its texts stand in one holder at the box's z-order, the portrait and texts one
    // above the box inside it: a second step's box drawn into the same container then covers the first one's
    // texts as well as its box, instead of the two steps' texts being typed over one another on top of both.
    auto holder = engine::ui::Widget::create();
    parent->addChild(holder, boxZ);
    objects.push_back({.obj = holder, .container = parent, .target = part.target});
    auto box = engine::ui::ImageView::create(kBoxFrame);
    box->setPosition(static_cast<float>(part.x), static_cast<float>(part.y));
    holder->addChild(box, 0);
    auto portrait = engine::ui::ImageView::create(kPortraitFrame);
    portrait->setPosition(static_cast<float>(part.x) + kPortraitOffset.x,
                          static_cast<float>(part.y) + kPortraitOffset.y);
    holder->addChild(portrait, 1);
    flag ? countFlag(stepId) : countWindow(stepId);

    auto* lockHost = flag ? dynamic_cast<GuideTextLockHost*>(parent.get()) : nullptr;
    const auto texts = step.labTbl.value_or(std::vector<std::string>{});
    for (const auto& text : texts) {
        const float top = static_cast<float>(part.y) + kLabelOffset.y;
        auto label = makeLabel(top);
        label->setPosition(static_cast<float>(part.x) + kLabelOffset.x, top);
        holder->addChild(label, 1);
        // Looked up again: counting may have ended the step and emptied its lists. The label goes with its holder,
        // which carries the part's target.
        (flag ? _animObjTbl[stepId] : _windowObjs[stepId])
            .push_back({.obj = label, .clazz = "label", .txt = text, .container = parent});
        if (flag) {
            showLabAnim(label, text, {});
            countFlag(stepId);
        } else {
            std::weak_ptr<engine::ui::Widget> panel = std::dynamic_pointer_cast<engine::ui::Widget>(parent);
            showLabAnim(label, text, guard([this, stepId, panel] {
                            if (auto p = panel.lock())
                                if (auto click = p->find(kClickLab)) click->setTouchEnabled(false);
                            countWindow(stepId);
                        }));
        }
    }
    if (lockHost) {
        if (auto lock = lockHost->textLockLayer()) {
            lock->setTouchEnabled(true);
            std::weak_ptr<engine::ui::Widget> weakLock = lock;
            lock->onTap({*this, "textlock" + std::to_string(stepId), [this, stepId, weakLock] {
                             auto& drawn = _animObjTbl[stepId];
                             if (isAllLabAnimFinish(drawn)) {
                                 if (auto l = weakLock.lock()) l->setTouchEnabled(false);
                             } else {
                                 showAllLab(drawn);
                             }
                         }});
            countFlag(stepId);
        }
    }
}

// --- stories ------------------------------------------------------------------------------------------------

void GuideRenderMgr::renderEventVo(const std::shared_ptr<engine::ui::Widget>& root,
                                   const std::shared_ptr<engine::ui::Widget>& panel, int eventId) {
    GuideStoryRender::getInstance().renderEventVo(root, panel, eventId);
}

bool GuideRenderMgr::checkPlayNewHeroAnim(model::GuideEventVo& event) {
    return GuideStoryRender::getInstance().checkPlayNewHeroAnim(event);
}

// --- the main guide window's form ---------------------------------------------------------------------------

void GuideRenderMgr::renderMainTutorialVo(const std::shared_ptr<engine::ui::Widget>& root,
                                          const std::shared_ptr<engine::ui::Widget>& panel, int stepId) {
    auto* step = mainStep(stepId);
    if (!step || !panel) return;
    if (root) root->setTouchEnabled(true);
    panel->setTouchEnabled(true);
    step->hasExecute = 1;
    renderLock();
    _windowPanels[stepId] = panel;
    // A step whose several parts each ask the window to draw it is drawn again from the start, not over itself.
    removeAll(_windowObjs[stepId]);
    _windowObjs[stepId].clear();
    step->cout = 0;
    if (step->isRecord == model::GuideEndType::HeadRecord) record(*step);
    const auto parts = step->animTbl;  // drawing may end the step and change its record
    for (const auto& part : parts) {
        if (part.type == "res" || part.type == "npc") {
            auto armature = makeArmature(part, {static_cast<float>(part.x), static_cast<float>(part.y)});
            if (!armature) continue;
            panel->addChild(armature, kArmatureZ);
            _windowObjs[stepId].push_back({.obj = armature, .container = panel});
            if (part.x2 && part.y2) {
                armature->runAction(
                    act::sequence({act::moveTo(part.moveTime.value_or(0),
                                               {static_cast<float>(*part.x2), static_cast<float>(*part.y2)}),
                                   act::call(guard([this, stepId] { countWindow(stepId); }))}));
            }
            countWindow(stepId);
            playArmature(armature, part);
        } else if (part.type == "guide") {
            std::weak_ptr<engine::ui::Widget> weak = panel;
            auto draw = guard([this, weak, stepId, part] {
                auto p = weak.lock();
                auto* now = mainStep(stepId);
                if (p && now) drawTutorialBox(p, *now, part, kWindowBoxZ, false);
            });
            if (const auto ms = delayMs(part)) {
                panel->runAction(act::sequence({act::delay(*ms / 1000), act::call(draw)}));
            } else {
                draw();
            }
        }
    }
}

void GuideRenderMgr::countWindow(int stepId) {
    auto* step = mainStep(stepId);
    if (!step || step->cout >= step->total) return;
    ++step->cout;
    framework::cclog("New Player Guide eventVo.cout ,eventVo.total %d %d %d", stepId, step->cout, step->total);
    if (step->cout == step->total) armWindow(stepId);
}

void GuideRenderMgr::armWindow(int stepId) {
    auto* step = mainStep(stepId);
    auto panel = _windowPanels[stepId].lock();
    if (!step || !panel) return;
    if (step->islock == 1) {
        renderUnlock(nullptr, step->p1, step->p2);
    } else {
        renderLock();
    }
    auto tap = engine::ui::ImageView::create(kMaskPicture);
    tap->setScale(kTapImageScale);
    tap->setOpacity(0);
    tap->setTouchEnabled(true);
    tap->setName("guide_tap_area");
    tap->setPosition(static_cast<float>((step->p1.x + step->p2.x) / 2),
                     static_cast<float>((step->p1.y + step->p2.y) / 2));
    const std::string force = step->endCond.params.empty() ? std::string() : step->endCond.params.front();
    std::weak_ptr<engine::ui::ImageView> weakTap = tap;
    tap->onTap({*this, "force" + std::to_string(stepId), [force, weakTap] {
                    if (auto t = weakTap.lock()) t->removeFromParent();
                    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Force, force);
                }});
    panel->addChild(tap);
    _windowObjs[stepId].push_back({.obj = tap, .container = panel});
    listenForKey(stepId, false);
}

void GuideRenderMgr::endWindow(int stepId) {
    removeAll(_windowObjs[stepId]);
    framework::WindowCtrl::getInstance().close(CmdName::Comm_Guide);
    auto* step = mainStep(stepId);
    if (!step) return;
    if (step->isRecord == model::GuideEndType::Record) record(*step);
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Main,
                                                   std::vector<int>{model::GuideCondType::Trigger, stepId});
}

// --- flags --------------------------------------------------------------------------------------------------

void GuideRenderMgr::renderMainFlag(const std::shared_ptr<engine::Node>& container, int stepId,
                                    const std::string& target, std::optional<engine::Vec2> offset) {
    auto* step = mainStep(stepId);
    if (!step || !container) return;
    step->hasExecute = 1;
    (void)_animObjTbl[stepId];
    _flagContainers[stepId] = container;
    if (step->isRecord == model::GuideEndType::HeadRecord) record(*step);
    // The parts to draw are taken first and marked: drawing may end the step.
    std::vector<GuideAnimPart> todo;
    for (auto& part : step->animTbl) {
        if (part.target != target || !part.renderedLock.empty()) continue;
        part.renderedLock = "done";
        todo.push_back(part);
    }
    const engine::Vec2 shift = offset.value_or(engine::Vec2{0, 0});
    for (const auto& part : todo) {
        if (part.type == "res" || part.type == "npc") {
            auto armature =
                makeArmature(part, {static_cast<float>(part.x) + shift.x, static_cast<float>(part.y) + shift.y});
            if (!armature) continue;
            container->addChild(armature, kArmatureZ);
            _animObjTbl[stepId].push_back({.obj = armature, .container = container, .target = target});
            if (part.x2 && part.y2) {
                armature->runAction(
                    act::sequence({act::moveTo(part.moveTime.value_or(0),
                                               {static_cast<float>(*part.x2), static_cast<float>(*part.y2)}),
                                   act::call(guard([this, stepId] { countFlag(stepId); }))}));
            }
            countFlag(stepId);
            playArmature(armature, part);
        } else if (part.type == "guide") {
            const auto* now = mainStep(stepId);
            if (now) drawTutorialBox(container, *now, part, kFlagBoxZ, true);
        } else if (part.type == "move") {
            const double seconds = part.moveTime.value_or(0);
            if (auto town = framework::WindowCtrl::getInstance().getMainScene())
                town->moveByClient(static_cast<float>(part.perc), static_cast<float>(seconds));
            container->runAction(
                act::sequence({act::delay(seconds), act::call(guard([this, stepId] { countFlag(stepId); }))}));
        } else if (part.type == "close") {
            if (part.where != "all") continue;
            container->runAction(act::call(guard([this, stepId] {
                auto& windows = framework::WindowCtrl::getInstance();
                auto closeAll = [this, stepId] {
                    framework::WindowCtrl::getInstance().closeAllWin();
                    countFlag(stepId);
                };
                if (windows.getWaitWinNum() > 0) {
                    framework::Notifier::getInstance().regist(
                        CmdName::LastWaitWinClosed,
                        framework::Notifier::Stays<void>{*this, "close" + std::to_string(stepId), [closeAll] {
                                                             framework::Notifier::getInstance().removeByName(
                                                                 CmdName::LastWaitWinClosed);
                                                             closeAll();
                                                         }});
                } else {
                    closeAll();
                }
            })));
        }
    }
}

void GuideRenderMgr::countFlag(int stepId) {
    auto* step = mainStep(stepId);
    if (!step) return;
    if (stepId < model::GuideDataProxy::getInstance().nowMainTutroialEventId) {
        framework::cclog("Boundary crossed!!! %d", stepId);
        return;
    }
    if (step->cout >= step->total) return;
    ++step->cout;
    framework::cclog("Guide eventVo.cout ,eventVo.total %d %d %d", stepId, step->cout, step->total);
    if (step->cout == step->total) armFlag(stepId);
}

void GuideRenderMgr::armFlag(int stepId) {
    auto* step = mainStep(stepId);
    if (!step) return;
    auto container = _flagContainers[stepId].lock();
    auto* lockHost = dynamic_cast<GuideTextLockHost*>(container.get());
    auto lock = lockHost ? lockHost->textLockLayer() : nullptr;
    if (lock) lock->setTouchEnabled(false);
    const auto& key = step->endCond.key;
    if (key == kNormalKey) {
        endFlag(stepId);
    } else if (key == kClickKey) {
        auto tap = engine::ui::ImageView::create(kMaskPicture);
        tap->setScale(kScreenTapScale);
        tap->setOpacity(0);
        tap->setTouchEnabled(true);
        tap->setName("guide_screen_tap");
        tap->setPosition(kScreenCentre.x, kScreenCentre.y);
        std::weak_ptr<engine::ui::ImageView> weakTap = tap;
        std::weak_ptr<engine::ui::Widget> weakLock = lock;
        tap->onTap({*this, "screen" + std::to_string(stepId), [this, stepId, weakTap, weakLock] {
                        if (auto l = weakLock.lock()) l->setTouchEnabled(false);
                        endFlag(stepId);
                        if (auto t = weakTap.lock()) t->removeFromParent();
                    }});
        if (lock) {
            lock->setTouchEnabled(true);
            lock->addChild(tap);
        } else if (container) {
            container->addChild(tap);
        }
        _animObjTbl[stepId].push_back({.obj = tap, .container = container});
    } else if (step->endCond.type == "time") {
        const double ms = step->endCond.number(0).value_or(0);
        if (container)
            container->runAction(
                act::sequence({act::delay(ms / 1000), act::call(guard([this, stepId] { endFlag(stepId); }))}));
    } else {
        dropAllKeyListeners();
        listenForKey(stepId, true);
    }
}

void GuideRenderMgr::endFlag(int stepId) {
    auto* step = mainStep(stepId);
    if (!step) return;
    auto& drawn = _animObjTbl[stepId];
    if (!drawn.empty()) {
        framework::cclog("Cleaning complete!");
        removeAll(drawn);
        drawn.clear();
        _steps.hideTipLayer(step->groupType);
    }
    if (step->isRecord == model::GuideEndType::Record) record(*step);
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Main,
                                                   std::vector<int>{model::GuideCondType::Trigger, stepId});
}

// --- ends ---------------------------------------------------------------------------------------------------

void GuideRenderMgr::listenForKey(int stepId, bool isFlag) {
    _armedKeys.insert(stepId);
    framework::Notifier::getInstance().regist(
        GuideEvent::StepFinish, framework::Notifier::MayLeave<std::string>{
                                    *this, keyListener(stepId), [this, stepId, isFlag](const std::string& key) {
                                        const auto* step = mainStep(stepId);
                                        if (!step || step->endCond.key != key) return false;
                                        // A step ends once: its listener goes with the end.
                                        _armedKeys.erase(stepId);
                                        isFlag ? endFlag(stepId) : endWindow(stepId);
                                        return true;
                                    }});
}

void GuideRenderMgr::dropKeyListener(int stepId) {
    if (!_armedKeys.erase(stepId)) return;
    framework::Notifier::getInstance().remove(
        GuideEvent::StepFinish, framework::Notifier::MayLeave<std::string>{*this, keyListener(stepId),
                                                                           [](const std::string&) { return true; }});
}

void GuideRenderMgr::dropAllKeyListeners() {
    const auto armed = _armedKeys;
    for (const int id : armed)
        dropKeyListener(id);
}

void GuideRenderMgr::record(GuideEventVo& step) {
    model::GuideNetTask::getInstance().requestRecordGuideId(step.id);
    step.hasRecord = 1;
}

void GuideRenderMgr::removeAll(std::vector<GuideDrawnObj>& objects) {
    for (auto& record : objects) {
        if (!record.obj) continue;
        record.obj->stopAllActions();
        record.obj->removeFromParent();
        record.obj.reset();
    }
}

void GuideRenderMgr::removeStepObjects(std::vector<GuideDrawnObj>& objects, std::vector<GuideDrawnObj>& kept,
                                       int endingStepId) {
    for (auto& record : objects) {
        if (record.isLazyDel == 1) {
            kept.push_back(record);
        } else if (record.obj) {
            record.obj->stopAllActions();
            record.obj->removeFromParent();
            record.obj.reset();
        }
    }
    objects.clear();
    for (auto& record : kept) {
        if (record.triggerId != endingStepId || !record.obj) continue;
        record.obj->removeFromParent();
        record.obj.reset();
    }
}

void GuideRenderMgr::renderDungeonTutorialVo(const std::shared_ptr<engine::ui::Widget>& root,
                                             const std::shared_ptr<engine::ui::Widget>& panel, int tutorialId) {
    GuideTutorialRender::getInstance().renderDungeonTutorialVo(root, panel, tutorialId);
}

void GuideRenderMgr::showLineAnim(const std::shared_ptr<engine::Node>& finger,
                                  const std::shared_ptr<engine::ui::Widget>& panel, std::vector<GuideDrawnObj>& objects,
                                  const std::function<void()>& onStart, const std::vector<model::GuidePoint>& points,
                                  double moveTime, int triggerId) {
    GuideTutorialRender::getInstance().showLineAnim(finger, panel, objects, onStart, points, moveTime, triggerId);
}

void GuideRenderMgr::forceFinishEvent() {
    auto& proxy = model::GuideDataProxy::getInstance();
    const int id = proxy.nowMainTutroialEventId;
    framework::cclog("Compulsory elimination of the new player guide! %d", id);
    auto found = _animObjTbl.find(id);
    if (found != _animObjTbl.end() && !found->second.empty()) removeAll(found->second);
    auto* step = mainStep(id);
    if (!step) return;
    // An abandoned step is not ended later by its key, so nothing about it reaches the server.
    dropKeyListener(id);
    proxy.setGuideEventForceFinish(*step);
}

void GuideRenderMgr::forceFinishStep() {
    const int id = model::GuideDataProxy::getInstance().nowMainTutroialEventId;
    framework::cclog("Compulsory completion of the new player guide steps! %d", id);
    auto found = _animObjTbl.find(id);
    if (found == _animObjTbl.end() || found->second.empty()) return;
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Main,
                                                   std::vector<int>{model::GuideCondType::Trigger, id});
    removeAll(found->second);
}

}  // namespace widgets
