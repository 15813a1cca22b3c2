/*
 * Plays one scripted story step on a panel and sees it through to its end. renderEventVo stores
 * the panel, marks the step as current and draws its parts in order; each part calls count when it
 * is done, some at once and some from an animation or a tap. Once countPart reports the step
 * complete, arm ends it at once or after a timed wait, and end clears it and hands over to what
 * follows. skip reaches the same cleanup without waiting for the counts. The drawn nodes are kept
 * in _objects under the event id, which is how clear finds them.
 */
#include "widgets/guide/GuideStoryRender.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "battle/flow/BattleController.h"
#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperText.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/RtfLab.h"
#include "framework/effect/AnimateManager.h"
#include "model/battle/BattleManager.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/core/SdkHelper.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideNetTask.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamVO.h"
#include "widgets/guide/GuideChangeSkinView.h"
#include "widgets/guide/GuideHeroAnim.h"

namespace widgets {

namespace {

namespace act = engine::action;
using model::GuideAnimPart;
using model::GuideEventVo;

constexpr engine::Color3 kTextColor{251, 241, 160};
constexpr engine::Color4 kOutline{0x1b, 0x12, 0x20, 255};
constexpr float kOutlineWidth = 1.5F;
constexpr engine::Vec2 kGuideStoryRenderPortraitOffset{-250, 100};
constexpr engine::Vec2 kNameOffset{-150, 100};
constexpr engine::Vec2 kTextOffset{-150, 40};
// The spoken text's box: 350 wide and at most 500 high, ending above the screen's lower edge.
constexpr engine::Size kTextArea{350, 500};
// Measured from the shade's centre to the text's left edge: a shade at x 480 starts its text at x
// 180.
constexpr float kDarkTextOffsetX = -300;
// The well under a darkening's text: the kit's well picture, a margin round the text, mostly opaque.
constexpr char kDarkWellFrame[] = "well.png";
constexpr engine::Insets kDarkWellInsets{12, 12, 12, 12};
constexpr float kDarkWellMargin = 14;
constexpr std::uint8_t kDarkWellOpacity = 215;
// Both arrow positions are fixed points on the panel and do not follow the story box; the tip
// starts 20 above the base.
constexpr engine::Vec2 kArrowBase{712, 50};
constexpr engine::Vec2 kArrowTip{712, 70};
constexpr char kStorySheet[] = "ui/guide/guide/guide_img_story.plist";
constexpr char kStoryFrame[] = "guide_img_story.png";
constexpr char kShadowFrame[] = "yingzi.png";
constexpr char kArrowBasePicture[] = "ui/guide/guide/guide_img_arrows2.png";
constexpr char kArrowTipPicture[] = "ui/guide/guide/guide_img_arrow.png";
constexpr char kTransitionFile[] = "ui/guide/shikongniuquxiaoguo.ExportJson";
constexpr std::array kTransitionSheets{"ui/guide/shikongniuqu1.plist", "ui/guide/shikongniuqu2.plist"};
// Where the shake puts the panel, a tenth of a second each, over and over.
constexpr std::array<engine::Vec2, 7> kShakeSteps{
    {{0, -30}, {0, 50}, {0, -20}, {-40, 0}, {-20, 0}, {0, -40}, {0, -10}}};
// The channel function and order id of the opening battle's reward on one channel; the client only passes them.
constexpr int kRewardOrderId = 80;
constexpr int kRewardSdkFunc = 111;
constexpr char kRewardKey[] = "bdreward";
// The portraits that have a version for a female player.
constexpr std::array kFemaleHeads{"10001", "10014"};
constexpr char kHeroWord[] = "hero";

// Callers look the record up by id each time and test for null, rather than keeping a pointer
// inside a delayed callback.
GuideEventVo* story(int id) {
    return model::GuideDataProxy::getInstance().getStoryEventVoById(id);
}

bool isFemale() {
    return model::CharacterManager::getInstance().getBaseData().getSex() == model::CharacterCfg::Female;
}

const std::string& playerName() {
    return model::CharacterManager::getInstance().getBaseData().getName();
}

// Every occurrence of the letters "hero" becomes the player's name, also inside a longer word; the name goes in
// as it is and is not searched again.
std::string replaceHero(const std::string& text, const std::string& name) {
    // With "heroes" and the name "Ann", the match is at 0, "Ann" goes in, from becomes 4 and the
    // tail "es" follows, giving "Annes".
    std::string out;
    std::size_t from = 0;
    for (auto at = text.find(kHeroWord); at != std::string::npos; at = text.find(kHeroWord, from)) {
        out.append(text, from, at - from);
        out += name;
        from = at + std::char_traits<char>::length(kHeroWord);
    }
    // Without a match from is still 0, so this copies the whole text unchanged.
    out.append(text, from);
    return out;
}

// The spoken text: the second piece, or the third for a female player when there are exactly three.
std::string spokenText(const std::vector<std::string>& labels, bool female) {
    // The first piece is the speaker's name. With four pieces a female player also gets the
    // second, and with a single piece the spoken text is empty.
    if (female && labels.size() == 3) return labels[2];
    return labels.size() > 1 ? labels[1] : std::string();
}

// The anchor is the top left corner, so a position given to the label is where its text begins.
// Only a label with an area wraps by itself; without one, line breaks must already be in the text.
std::shared_ptr<engine::ui::Label> storyLabel(float size, std::optional<engine::Size> area) {
    engine::ui::TextLook look;
    look.size = size;
    look.color = kTextColor;
    look.outline = kOutline;
    look.outlineWidth = kOutlineWidth;
    look.vAlign = engine::ui::VAlign::Top;
    look.wrap = area.has_value();
    auto label = engine::ui::Label::create({}, look);
    label->setAnchorPoint({0, 1});
    if (area) label->setTextAreaSize(*area);
    return label;
}

// A picture that stands centred on its position, as every picture of a story does.
std::shared_ptr<engine::Sprite> centred(std::shared_ptr<engine::Sprite> sprite) {
    sprite->setAnchorPoint({0.5F, 0.5F});
    return sprite;
}

// Reads a leading number and ignores what follows it: "12abc" gives 12, while "abc" and an empty
// text give nothing.
std::optional<double> number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    return value;
}

// The milliseconds of a part's "delay" wait, or nothing.
std::optional<double> guideStoryRenderDelayMs(const GuideAnimPart& part) {
    // {"delay", "500"} gives 500. Another kind of wait, a missing second entry or an unreadable
    // number gives nothing, and the caller then treats the part as having no delay.
    if (!part.delayWay || part.delayWay->size() < 2 || part.delayWay->front() != "delay") return std::nullopt;
    return number((*part.delayWay)[1]);
}

// Listeners get a list of two numbers, the condition type first and the event id second.
void trigger(int id) {
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Dungeon,
                                                   std::vector<int>{model::GuideCondType::Trigger, id});
}

// What a story before the fight does once it is over, by its end or by a skip: the battle goes on.
void letBattleBegin() {
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::PerStoryComplete);
    battle::BattleController::getInstance().moveUI();
    model::GuideDataProxy::getInstance().isCanShowVipSpeepTips();
}

}  // namespace

// --- texts --------------------------------------------------------------------------------------------------

GuideStoryRender::Lines GuideStoryRender::storyLines(const std::vector<std::string>& labels, const std::string& name,
                                                     bool female) {
    // {"hero", "Hi hero"} with the name "Ann" gives the name "Ann" and the text "Hi Ann". An empty
    // list leaves both empty.
    Lines lines;
    if (!labels.empty()) lines.name = replaceHero(labels.front(), name);
    lines.text = replaceHero(spokenText(labels, female), name);
    return lines;
}

// Gives nothing when the text cannot be read as an element list; drawStoryBox then falls back to a
// plain label. As the name goes in after the reading, characters in it cannot change how the
// elements are split.
std::optional<std::vector<framework::RtfLab::Segment>> GuideStoryRender::rtfSegments(const std::string& text,
                                                                                     const std::string& name) {
    // Read as written; the name goes into each element's text only afterwards.
    auto segments = GuideRenderMgr::rtfElements(text);
    if (!segments) return std::nullopt;
    for (auto& segment : *segments)
        segment.txt = replaceHero(segment.txt, name);
    return segments;
}

// --- starting a story ---------------------------------------------------------------------------------------

void GuideStoryRender::renderEventVo(const std::shared_ptr<engine::ui::Widget>& root,
                                     const std::shared_ptr<engine::ui::Widget>& panel, int eventId) {
    // With no record or no panel the call returns before any state changes, so the story shown
    // before stays the current one.
    auto* step = story(eventId);
    if (step == nullptr || !panel) return;
    _root = root;
    _panel = panel;
    auto& guide = model::GuideDataProxy::getInstance();
    auto& render = GuideRenderMgr::getInstance();

    // number gives an optional, so an order id that does not start with a number simply compares
    // unequal and the branch is passed over.
    if (bridge::SdkManager::getInstance().getSdkPlatform() == model::SdkHelper::channel::quindle &&
        eventId == model::GuideDataProxy::kPrologueId &&
        number(bridge::SdkManager::getInstance().getOrderId()) == kRewardOrderId) {
        bridge::Global::getInstance().setStringForKey(kRewardKey, "1");
        bridge::Global::getInstance().excSdkFunc(kRewardSdkFunc);
    }
    // The battle beneath takes no touch while the story plays.
    if (root) root->setTouchEnabled(true);
    panel->setTouchEnabled(true);
    step->hasExecute = 1;
    // Must be set before the parts are drawn: a part may count during drawing, and count compares
    // its id with this one.
    guide.nowEventId = eventId;
    _shown = eventId;
    // The two records are independent. A step can ask for its own id here and also for
    // replayBeginId just below.
    if (!step->condTbl.empty() && step->condTbl.front().type == "into" && step->isSkipRecord == 0)
        model::GuideNetTask::getInstance().requestRecordPlotId(eventId);
    if (step->isRecord == 1) model::GuideNetTask::getInstance().requestRecordPlotId(step->replayBeginId);
    // Values other than 0 and 1 leave the lock as the previous step set it.
    if (step->islock == 1) {
        render.renderUnlock(nullptr, step->p1, step->p2);
    } else if (step->islock == 0) {
        render.renderLock();
    }
    _objects[eventId].clear();

    // Drawing a part may count the story to its end, which changes its record: the parts are taken first.
    const auto parts = step->animTbl;
    // Taken before the loop for the same reason as the parts; step is not read again after the
    // drawing has begun.
    const bool hasScreenAct = step->screenAct.has_value();
    // Parts are drawn in the order of the data, which matters where one undoes another, as a story
    // box does with the skip button. A part of an unlisted type draws nothing and adds no count.
    for (const auto& part : parts) {
        if (part.type == "res" || part.type == "npc" || part.type == "effect") {
            drawArmature(eventId, part);
        } else if (part.type == "story") {
            drawStoryBox(eventId, part);
        } else if (part.type == "create") {
            drawCreate(eventId, part);
        } else if (part.type == "change") {
            drawChange(eventId, part);
        } else if (part.type == "dark") {
            drawDark(eventId, part);
        } else if (part.type == "darklayer") {
            drawDarkLayer(eventId, part);
        } else if (part.type == "light") {
            drawLight(eventId, part);
        }
    }
    if (hasScreenAct) runScreenAct(eventId);
}

// --- parts --------------------------------------------------------------------------------------------------

void GuideStoryRender::drawArmature(int eventId, const GuideAnimPart& part) {
    // Draws the part as an armature that counts once, when its animation first completes. The
    // steps before play set up what the finished animation will need: the tag, the record and the
    // movement handler.
    auto panel = _panel.lock();
    auto* step = story(eventId);
    if (!panel || step == nullptr) return;
    // Noted before the armature is placed, so the path is listed even when placing gives nothing.
    model::GuideDataProxy::getInstance()._animatrueRemoveList.insert(part.path);
    auto armature = placeArmature(part, [this, eventId] { count(eventId); });
    if (!armature) return;
    if (part.name == kTransitionArmature) {
        // The screen-wide effect covers the screen whatever its shape.
        const auto& display = framework::DisplayUtil::getInstance();
        // With max_scale 1.2 and min_scale 1 the effect is enlarged 1.2 times; with equal scales
        // it keeps its size.
        const float cover = display.max_scale / display.min_scale;
        armature->setScale(cover, cover);
    } else {
        // flip acts on the width alone: flip -1 with scale 0.8 gives (-0.8, 0.8), a mirrored
        // figure of the same size.
        armature->setScale(static_cast<float>(part.flip * part.scale), static_cast<float>(part.scale));
    }
    // Tag 0 means not counted yet. The movement handler sets it to 1, so a looping animation
    // counts only for its first round.
    armature->setTag(0);
    armature->addChild(centred(engine::Sprite::createWithFrame(kShadowFrame)), -1);
    panel->addChild(armature, part.layer);

    GuideDrawnObj record{.obj = armature};
    // A "till" part carries its trigger id in the third entry: {"till", x, "42"} gives 42, and a
    // missing or unreadable entry gives 0. The mark and the id travel in the record to
    // removeStepObjects, which clear calls together with the lazy list.
    const bool till = part.delayWay && !part.delayWay->empty() && part.delayWay->front() == "till";
    if (till) {
        record.isLazyDel = 1;
        record.type = "till";
        record.triggerId = part.delayWay->size() > 2 ? static_cast<int>(number((*part.delayWay)[2]).value_or(0)) : 0;
    }
    _objects[eventId].push_back(record);

    // The handler is stored in the armature's own animation, so a strong pointer in it would make
    // the armature keep itself alive.
    std::weak_ptr<engine::Armature> weak = armature;
    // A part with a gap is counted by the callback of playGapFrame instead; with the handler as
    // well it could count twice.
    if (!part.gap) {
        armature->getAnimation().setMovementHandler(
            {*this, "armature", [this, eventId, weak](const engine::MovementEvent& event) {
                 auto node = weak.lock();
                 if (!node || node->tag() != 0) return;
                 if (event.type != engine::MovementEventType::Complete &&
                     event.type != engine::MovementEventType::LoopComplete)
                     return;
                 node->setTag(1);
                 count(eventId);
             }});
    }
    // Kept as a callable because it runs either at once or as the last action of a delay.
    auto play = guard([this, eventId, weak, part] {
        auto node = weak.lock();
        if (!node) return;
        if (part.gap) {
            // The flag is shared by all copies of the callback, so the part counts once however
            // often playGapFrame calls back.
            auto counted = std::make_shared<bool>(false);
            GuideRenderMgr::getInstance().playGapFrame(node, part.play, part.from, part.to,
                                                       guard([this, eventId, counted] {
                                                           if (*counted) return;
                                                           *counted = true;
                                                           count(eventId);
                                                       }),
                                                       part.rep);
        } else {
            // A part with rep 1 loops forever and still counts, since the handler accepts the
            // first LoopComplete as well as Complete.
            node->getAnimation().play(part.play, engine::ArmatureAnimation::kFileBlend,
                                      part.rep == 1 ? engine::Loop::Forever : engine::Loop::Once);
        }
    });
    // With {"delay", "1500"} the armature stays hidden for 1.5 seconds, then appears and starts to
    // play in the same sequence.
    if (const auto ms = guideStoryRenderDelayMs(part)) {
        // A story's delay is in milliseconds (a battle tutorial's is in seconds): meant, as the data is written.
        armature->setVisible(false);
        armature->runAction(act::sequence({act::delay(*ms / 1000), act::show(), act::call(play)}));
    } else {
        play();
    }
    if (step->isCanPass == 1) armSkip(eventId);
    GuideRenderMgr::getInstance().renderUnlockAll();
}

void GuideStoryRender::drawStoryBox(int eventId, const GuideAnimPart& part) {
    auto panel = _panel.lock();
    auto* step = story(eventId);
    if (!panel || step == nullptr) return;
    // Parts drawn earlier in the same step may have armed the skip button; a story box takes it
    // away again, and the dialogue is moved on by tapping the click image.
    setSkipOn(false);
    const auto x = static_cast<float>(part.x);
    const auto y = static_cast<float>(part.y);
    const bool female = isFemale();
    auto& sheets = framework::ComResMgr::getInstance();
    // clear erases this entry, so the reference is used only before the text animation starts,
    // whose callback may count the story to its end.
    auto& objects = _objects[eventId];

    sheets.loadResWithPlist(kStorySheet);
    auto box = centred(engine::Sprite::createWithFrame(kStoryFrame));
    box->setPosition(x, y);
    panel->addChild(box, kBoxZ);
    objects.push_back({.obj = box});

    // Both "0" and an empty head mean that the box has no portrait.
    if (part.head != "0" && !part.head.empty()) {
        const bool femaleHead =
            female && std::find(kFemaleHeads.begin(), kFemaleHeads.end(), part.head) != kFemaleHeads.end();
        // Head "10001" becomes "guide_head_10001_f" for a female player and "guide_head_10001"
        // otherwise. The sheet and the frame share that name, so each variant needs both.
        const std::string head = "guide_head_" + part.head + (femaleHead ? "_f" : "");
        sheets.loadResWithPlist("ui/guide/guide/" + head + ".plist");
        auto portrait = centred(engine::Sprite::createWithFrame(head + ".png"));
        portrait->setPosition(x + kGuideStoryRenderPortraitOffset.x, y + kGuideStoryRenderPortraitOffset.y);
        panel->addChild(portrait, kPortraitZ);
        objects.push_back({.obj = portrait});
    }

    if (auto click = image(kClickImage)) {
        click->setTouchEnabled(true);
        click->onTap({*this, "dialogue", [this, eventId] {
                          auto& drawn = _objects[eventId];
                          // A tap while text is still typing completes it and leaves the image
                          // tappable; a tap once everything stands there switches the image off.
                          // Either tap counts.
                          if (GuideRenderMgr::isAllLabAnimFinish(drawn)) {
                              if (auto c = image(kClickImage)) c->setTouchEnabled(false);
                          } else {
                              GuideRenderMgr::showAllLab(drawn);
                          }
                          // Comes last because counting may end the story, and clear then erases
                          // the list that drawn refers to.
                          count(eventId);
                      }});
    }

    auto arrowBase = centred(engine::Sprite::create(kArrowBasePicture));
    arrowBase->setPosition(kArrowBase.x, kArrowBase.y);
    panel->addChild(arrowBase, kBoxZ);
    objects.push_back({.obj = arrowBase});
    auto arrowTip = centred(engine::Sprite::create(kArrowTipPicture));
    arrowTip->setPosition(kArrowTip.x, kArrowTip.y);
    panel->addChild(arrowTip, kBoxZ);
    // The two moves cancel out, so the tip is back at its start after each round and does not
    // drift.
    arrowTip->runAction(act::forever(act::sequence(
        {act::moveBy(kArrowBobSeconds, {0, -kArrowBob}), act::moveBy(kArrowBobSeconds, {0, kArrowBob})})));
    objects.push_back({.obj = arrowTip});

    // Without label pieces the box stands without a name or text, and only taps count for it.
    if (step->labTbl && !step->labTbl->empty()) {
        const auto& labels = *step->labTbl;
        const auto& name = playerName();
        const auto lines = storyLines(labels, name, female);
        auto speaker = storyLabel(kFontSize, std::nullopt);
        speaker->setText(lines.name);
        speaker->setPosition(x + kNameOffset.x, y + kNameOffset.y);
        panel->addChild(speaker, kTextZ);
        objects.push_back({.obj = speaker});

        // Taken again without the name filled in, because rtfSegments has to read the elements as
        // written; lines.text already holds the name.
        const std::string spoken = spokenText(labels, female);
        auto done = guard([this, eventId] { count(eventId); });
        const auto segments = GuideRenderMgr::isRtfTxt(spoken) ? rtfSegments(spoken, name) : std::nullopt;
        if (segments) {
            auto rich = framework::DisplayUtil::createRtfLab(*segments, kRtfWidthUnits);
            rich->setPosition(x + kTextOffset.x, y + kTextOffset.y);
            panel->addChild(rich, kTextZ);
            _objects[eventId].push_back({.obj = rich, .clazz = "rtf"});
            GuideRenderMgr::getInstance().showRtfAnim(rich, spoken, done);
        } else {
            // A text that is not a readable element list is shown as it is written.
            const float top = y + kTextOffset.y;
            // The label hangs down from top, so its height is cut to what is left above 0: at y
            // 200 top is 240 and the box 240 high, at y 600 top is 640 and the box keeps its 500.
            auto label = storyLabel(kFontSize, engine::Size{kTextArea.width, std::min(kTextArea.height, top)});
            label->setPosition(x + kTextOffset.x, top);
            panel->addChild(label, kTextZ);
            // The record holds the whole text while the label is still typing; a tap hands this
            // list to showAllLab.
            _objects[eventId].push_back({.obj = label, .clazz = "label", .txt = lines.text});
            GuideRenderMgr::getInstance().showLabAnim(label, lines.text, done);
        }
    }
    GuideRenderMgr::getInstance().renderUnlockAll();
}

void GuideStoryRender::drawCreate(int eventId, const GuideAnimPart& part) {
    auto panel = _panel.lock();
    if (!panel) return;
    // A player who already has a name gets no panel. The part still has to count, or the step
    // would wait for it.
    if (model::CharacterManager::getInstance().getBaseData().getHasCreateName() != 0) {
        count(eventId);
        return;
    }
    // The unlock comes before the count: counting may end the story and send its trigger, and if
    // that led straight to a step with a lock of its own, unlocking afterwards would lift it.
    auto node = _steps.createNamePanel(guard([this, eventId] {
        GuideRenderMgr::getInstance().renderUnlockAll();
        count(eventId);
    }));
    if (node) {
        panel->addChild(node, part.layer);
        _objects[eventId].push_back({.obj = node});
    }
    GuideRenderMgr::getInstance().renderUnlockAll();
}

void GuideStoryRender::drawChange(int eventId, const GuideAnimPart& part) {
    auto panel = _panel.lock();
    if (!panel) return;
    // The part counts only when the view calls back, so the story waits for as long as the view is
    // in use.
    auto view = GuideChangeSkinView::create(guard([this, eventId] {
                                                GuideRenderMgr::getInstance().renderUnlockAll();
                                                count(eventId);
                                            }),
                                            part.effectId, part.heroId);
    // The layer is set on the view itself because addChildWidget is given none here.
    view->setLocalZOrder(part.layer);
    panel->addChildWidget(view);
    _objects[eventId].push_back({.obj = view});
    GuideRenderMgr::getInstance().renderUnlockAll();
}

// Darkens the scene in two stages: the shade fades in, then afterFade starts the shake and types
// the text.
void GuideStoryRender::drawDark(int eventId, const GuideAnimPart& part) {
    auto panel = _panel.lock();
    auto* step = story(eventId);
    if (!panel || step == nullptr) return;
    auto shade = centred(engine::Sprite::create(part.path));
    shade->setPosition(static_cast<float>(part.x), static_cast<float>(part.y));
    shade->setScale(static_cast<float>(part.scale));
    shade->setOpacity(0);
    panel->addChild(shade, part.layer);
    _objects[eventId].push_back({.obj = shade});
    std::optional<std::string> text;
    // Copied before the count below, which may end the story and change its record.
    if (step->labTbl && !step->labTbl->empty()) text = step->labTbl->front();
    // The first count comes as soon as the shade is up. With a text a second one follows when the
    // typing is done, so such a part counts twice and one without text once.
    count(eventId);

    std::weak_ptr<engine::ui::Widget> weakPanel = panel;
    auto afterFade = guard([this, eventId, weakPanel, part, text] {
        auto p = weakPanel.lock();
        if (!p) return;
        // Read before the shake moves the panel; the end of the text uses it to put the height
        // back.
        const float restY = p->position().y;
        if (part.play == "shake") {
            const auto rest = p->position();
            // Kept in a member as well, so that skip can put the panel back in the middle of a
            // shake.
            _shakeRest = rest;
            // The skip button stands still while the scene shakes around it, so that a tap on it lands.
            auto skipImage = image(kSkipImage);
            std::weak_ptr<engine::ui::Widget> weakSkip = skipImage;
            if (skipImage) _skipRest = skipImage->position();
            std::vector<engine::ActionPtr> steps;
            for (const auto at : kShakeSteps) {
                // The shake steps are absolute panel positions, not offsets from rest. The panel
                // shifts by at - rest and the button by rest - at, which cancel: with rest (0, 0)
                // and a step to (0, 50), the button moves by (0, -50) within the panel.
                steps.push_back(act::call([at, rest, weakSkip, skipRest = _skipRest](engine::Node& node) {
                    node.setPosition(at.x, at.y);
                    if (auto button = weakSkip.lock(); button && skipRest) button->setPosition(*skipRest + rest - at);
                }));
                steps.push_back(act::delay(kShakeHoldSeconds));
            }
            auto shake = act::forever(act::sequence(std::move(steps)));
            // Movements still running on the panel would set its position in turn with the shake,
            // so they are stopped first.
            p->stopAllActions();
            // This delay is already in seconds, unlike the milliseconds in delayWay.
            const double wait = part.delay.value_or(0);
            if (wait <= 0) {
                p->runAction(shake);
            } else {
                // The endless shake is started by a call, as an action of its own on the panel,
                // once the wait is over.
                p->runAction(act::sequence(
                    {act::delay(wait), act::call([shake](engine::Node& node) { node.runAction(shake); })}));
            }
        }
        // Without a text there is nothing to type and no second count; a shake started above runs
        // on until the panel's actions are stopped, as skip does.
        if (!text) return;
        auto label = storyLabel(kDarkFontSize, std::nullopt);
        const engine::Vec2 textAt{static_cast<float>(part.x) + kDarkTextOffsetX, static_cast<float>(part.y)};
        label->setPosition(textAt);
        // The label has no text area and does not wrap, so the line breaks are put in here.
        const std::string wrapped = framework::Helper::insertnl(*text, kDarkWrapUnits);
        // The text types over whatever the scene shows there, a white tear in the air included: a dark well as
        // large as the whole text lies under it, so that it reads from its first letter.
        auto measure = storyLabel(kDarkFontSize, std::nullopt);
        // This label is never added to the panel. It only gives the size of the full text, which
        // the visible label has not reached while it types.
        measure->setText(wrapped);
        const engine::Size textSize = measure->contentSize();
        auto well = engine::NineSlice::createWithFrame(kDarkWellFrame, kDarkWellInsets);
        well->setAnchorPoint({0, 1});
        // A text of 200 by 40 gets a well of 228 by 68. Moving its top left corner 14 left and 14
        // up then leaves the same margin on all four sides.
        well->setContentSize({textSize.width + 2 * kDarkWellMargin, textSize.height + 2 * kDarkWellMargin});
        well->setPosition(textAt.x - kDarkWellMargin, textAt.y + kDarkWellMargin);
        well->setOpacity(kDarkWellOpacity);
        // The well and the label share a layer, so the well goes in first to lie beneath the text.
        p->addChild(well, part.layer);
        _objects[eventId].push_back({.obj = well});
        p->addChild(label, part.layer);
        _objects[eventId].push_back({.obj = label, .clazz = "label", .txt = wrapped});
        std::weak_ptr<engine::ui::Label> weakLabel = label;
        std::weak_ptr<engine::NineSlice> weakWell = well;
        GuideRenderMgr::getInstance().showLabAnim(label, wrapped,
                                                  guard([this, eventId, weakPanel, weakLabel, weakWell, restY] {
                                                      if (auto q = weakPanel.lock()) {
                                                          // Ends the endless shake, which would otherwise move
                                                          // the panel away again after it is put back.
                                                          q->stopAllActions();
                                                          q->setPosition(q->position().x, restY);
                                                      }
                                                      // Forgotten once the panel is back, so that a later
                                                      // skip does not move it to an outdated place.
                                                      _shakeRest.reset();
                                                      steadySkipButton();
                                                      // The label and the well are only hidden here; they
                                                      // stay in _objects until clear removes them.
                                                      if (auto l = weakLabel.lock()) l->setVisible(false);
                                                      if (auto w = weakWell.lock()) w->setVisible(false);
                                                      // Counted after the panel and the button are back in
                                                      // place, since this may end the story and start what
                                                      // comes next.
                                                      count(eventId);
                                                  }),
                                                  kDarkTypeSeconds);
    });
    // The text waits for the full fade: afterFade is the last action of the sequence.
    shade->runAction(act::sequence({act::delay(kDarkWaitSeconds), act::fadeIn(kFadeSeconds), act::call(afterFade)}));
}

void GuideStoryRender::drawDarkLayer(int eventId, const GuideAnimPart& part) {
    auto panel = _panel.lock();
    if (!panel) return;
    const auto& display = framework::DisplayUtil::getInstance();
    auto black = engine::ColorLayer::create({0, 0, 0, 255});
    black->setOpacity(0);
    black->setAnchorPoint({0.5F, 0.5F});
    black->setPosition(engine::kDesignSize.width / 2, engine::kDesignSize.height / 2);
    // Enlarged by the ratio of the two scales, so that the black also covers screens of another
    // shape than the design size.
    black->setScale(display.max_scale / display.min_scale);
    panel->addChild(black, part.layer);
    _objects[eventId].push_back({.obj = black});
    // A part without a delay waits 0 seconds. Unlike drawDark, the layer counts only once it is
    // fully black.
    const double wait = guideStoryRenderDelayMs(part).value_or(0) / 1000;
    black->runAction(act::sequence(
        {act::delay(wait), act::fadeIn(kFadeSeconds), act::call(guard([this, eventId] { count(eventId); }))}));
}

void GuideStoryRender::drawLight(int eventId, const GuideAnimPart& part) {
    auto panel = _panel.lock();
    if (!panel) return;
    auto light = centred(engine::Sprite::create(part.path));
    light->setPosition(static_cast<float>(part.x), static_cast<float>(part.y));
    light->setScale(static_cast<float>(part.scale));
    panel->addChild(light, part.layer);
    _objects[eventId].push_back({.obj = light});
    // Counts before the fade even begins, so the story does not wait for the light to go out. The
    // local pointer keeps the node alive for the fade if this count clears the story.
    count(eventId);
    light->runAction(act::fadeOut(kFadeSeconds));
}

void GuideStoryRender::runScreenAct(int eventId) {
    auto panel = _panel.lock();
    auto* step = story(eventId);
    if (!panel || step == nullptr || !step->screenAct) return;
    // The entries are direction, distance and seconds, as in {"right", "200", "1.5"}. Any
    // direction but "right" moves the panel towards positive x, and a missing or unreadable number
    // is taken as 0.
    const auto& act = *step->screenAct;
    const double direction = !act.empty() && act[0] == "right" ? -1 : 1;
    const double distance = act.size() > 1 ? number(act[1]).value_or(0) : 0;
    const double seconds = act.size() > 2 ? number(act[2]).value_or(0) : 0;
    auto& controller = battle::BattleController::getInstance();
    controller.moveMapBy(distance, {}, seconds);
    const auto& display = framework::DisplayUtil::getInstance();
    // Turns the map's shift into panel units: a shift of 200 with viewScale.x 0.9 and min_scale
    // 0.75 gives 240, or -240 for "right".
    const double dx = direction * controller.calcMapMovePos(distance) * display.viewScale.x / display.min_scale;
    panel->runAction(act::sequence(
        {act::moveBy(seconds, {static_cast<float>(dx), 0}), act::call(guard([this, eventId] { count(eventId); }))}));
}

// --- counting and the end -----------------------------------------------------------------------------------

void GuideStoryRender::count(int eventId) {
    // Drops late callbacks of a story that a later one has replaced: with nowEventId 12, a count
    // for 11 is ignored and one for 12 goes through.
    if (eventId < model::GuideDataProxy::getInstance().nowEventId) return;
    if (countPart(story(eventId), "Scene", eventId)) arm(eventId);
}

void GuideStoryRender::arm(int eventId) {
    auto* step = story(eventId);
    if (step == nullptr) return;
    // Ends the story inside the call that counted the last part, which is why drawing code must
    // not rely on the record or the object list after a count.
    if (step->endCond.key == "normal") {
        end(eventId);
    } else if (step->endCond.type == "time") {
        // "time" is in milliseconds, so 2000 waits 2 seconds and a missing number ends the story
        // after no wait. The timer runs on the panel, so stopping the panel's actions cancels it.
        const double ms = step->endCond.number(0).value_or(0);
        if (auto panel = _panel.lock())
            panel->runAction(
                act::sequence({act::delay(ms / 1000), act::call(guard([this, eventId] { end(eventId); }))}));
    }
    // Any other end key never ends the story: it waits for a skip.
}

void GuideStoryRender::clear(int eventId) {
    // The record may be missing; the nodes are removed all the same, and hideDungeon then gets end
    // type 0.
    auto* step = story(eventId);
    GuideRenderMgr::removeStepObjects(_objects[eventId], GuideRenderMgr::getInstance().voLazyRemoveList, eventId);
    _objects.erase(eventId);
    // Reset only if this story is the one shown, so that clearing an older one leaves the current
    // mark alone.
    if (_shown == eventId) _shown = 0;
    auto panel = _panel.lock();
    _steps.hideDungeon(panel, step != nullptr ? step->endType : 0);
    setSkipOn(false);
}

void GuideStoryRender::end(int eventId) {
    auto* step = story(eventId);
    if (step == nullptr) return;
    // In every branch that finishes here, clear runs before trigger, so the old nodes are gone
    // before a listener can start the next story.
    switch (step->endType) {
        case model::GuideEndType::AfterToDo:
            // A new hero's card puts off the cleanup: clear and trigger then run from waitForCard,
            // and the battle result is not shown from here.
            if (checkPlayNewHeroAnim(*step)) {
                waitForCard(eventId);
            } else {
                clear(eventId);
                trigger(eventId);
                battle::BattleController::getInstance().showBattleResult();
            }
            break;
        case model::GuideEndType::BeforeToDo:
            clear(eventId);
            trigger(eventId);
            letBattleBegin();
            break;
        case model::GuideEndType::ForceQuite: {
            clear(eventId);
            // The transition effect and its two sheets are let go here, after clear has removed
            // the story's nodes.
            framework::AnimateManager::getInstance().clear(kTransitionFile);
            for (const char* sheet : kTransitionSheets)
                framework::ComResMgr::getInstance().remove(sheet);
            trigger(eventId);
            framework::GameLayerMgr::getInstance().darkMainScene();
            auto& battles = model::BattleManager::getInstance();
            // The running battle is ended before the next one is requested.
            battles.reqBattleEnd();
            battles.reqBattleStart(kEndStageId, kEndStageDiff, model::TeamType::Normal);
            break;
        }
        default:
            clear(eventId);
            trigger(eventId);
            break;
    }
}

void GuideStoryRender::waitForCard(int eventId) {
    auto& bus = framework::Notifier::getInstance();
    // Handlers left from an earlier card are removed first, so that one click does not finish two
    // stories.
    bus.removeByName(GuideEvent::ClickFinish);
    bus.regist(GuideEvent::ClickFinish, framework::Notifier::MayLeave<void>{*this, "card", [this, eventId] {
                                                                                clear(eventId);
                                                                                trigger(eventId);
                                                                                return true;
                                                                            }});
}

// Shows the first hero of the list, if there is one, and tells the caller whether a card came up.
bool GuideStoryRender::checkPlayNewHeroAnim(GuideEventVo& event) {
    if (event.getHeroTbl.empty()) return false;
    const auto heroId = number(event.getHeroTbl.front());
    // The hero is taken off the shared record, so each is shown once: {"101", "102"} shows 101 now
    // and leaves 102 for the next call.
    event.getHeroTbl.erase(event.getHeroTbl.begin());
    GuideHeroAnim::getInstance().show(static_cast<int>(heroId.value_or(0)));
    return true;
}

// --- skipping -----------------------------------------------------------------------------------------------

void GuideStoryRender::setSkipOn(bool on) {
    auto skipImage = image(kSkipImage);
    if (!skipImage) return;
    skipImage->setTouchEnabled(on);
    // The skip button shows only while it can be tapped.
    skipImage->setVisible(on);
}

void GuideStoryRender::steadySkipButton() {
    auto skipImage = image(kSkipImage);
    // Does nothing when no shake has moved the button, as _skipRest is then empty.
    if (skipImage && _skipRest) skipImage->setPosition(*_skipRest);
    _skipRest.reset();
}

// Shows the skip button and binds it to this story's id.
void GuideStoryRender::armSkip(int eventId) {
    auto skipImage = image(kSkipImage);
    if (!skipImage) return;
    setSkipOn(true);
    skipImage->onTap({*this, "skip", [this, eventId] {
                          // Switched off before the skip itself, so that a second tap cannot skip
                          // again while the first is being handled.
                          setSkipOn(false);
                          skip(eventId);
                      }});
}

void GuideStoryRender::skip(int eventId) {
    auto* step = story(eventId);
    // A story that has been replaced is not skipped, nor is one with a screen act, whose panel
    // movement would be stopped halfway.
    if (step == nullptr || eventId < model::GuideDataProxy::getInstance().nowEventId || step->screenAct) return;
    framework::cclog("Skip event.. %d", eventId);
    if (auto panel = _panel.lock()) {
        // Also cancels the timer that arm may have set, so that end does not run later for a story
        // already skipped.
        panel->stopAllActions();
        // A skip in the middle of a shake puts the panel back, so that what follows is not drawn askew.
        if (_shakeRest) panel->setPosition(*_shakeRest);
    }
    _shakeRest.reset();
    steadySkipButton();
    // Read before clear and trigger, because what the trigger sets off may change the record.
    const int endType = step->endType;
    clear(eventId);
    // A skipped story of end type Normal hands over to the story that continues it, which plays as it comes.
    trigger(eventId);
    if (endType == model::GuideEndType::AfterToDo) {
        // The record is looked up again after the trigger. Unlike end, nothing waits for the card
        // here, as the story is already cleared; the battle result is shown only when no card came
        // up.
        if (auto* again = story(eventId); again != nullptr && !checkPlayNewHeroAnim(*again))
            battle::BattleController::getInstance().showBattleResult();
    } else if (endType == model::GuideEndType::BeforeToDo) {
        letBattleBegin();
    }
    // A skipped closing story of the opening battle ends nothing more: meant, as it has always behaved.
}

}  // namespace widgets
