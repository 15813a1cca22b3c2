/*
 * Reads guide stories by polling the screen frame by frame: a loop checks the caller's condition,
 * then the time limit, then a new-hero card, then the dialogue, and steps the game. The small
 * queries on typing, story id and hero card tell that loop when a tap would count. They read the
 * guide singletons afresh each time, so nothing is remembered between calls.
 */
#include "StoryReading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"
#include "framework/RtfLab.h"
#include "screens/guide/GuideDungeon.h"
#include "support/Player.h"
#include "support/ScreenText.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/guide/GuideHeroAnim.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideStoryRender.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace journeys {

// Looks only at labels directly under the panel, and a panel with none counts as typed.
// readStoriesUntil asks it only after storyOnScreen() is nonzero.
bool storyTyped() {
    for (const auto& child : screens::GuideDungeon::getInstance().panel()->children())
        if (std::dynamic_pointer_cast<engine::ui::Label>(child) &&
            (child->tag() == widgets::GuideRenderMgr::kTextFresh ||
             child->tag() == widgets::GuideRenderMgr::kTextTyping))
            return false;
    return true;
}

namespace {

// A drawn label or rich text under node that the guide is still typing: it keeps its typing tag and its ticking
// action until the last character is in.
bool typingUnder(const engine::Node& node) {
    const bool typedText = dynamic_cast<const engine::ui::Label*>(&node) != nullptr ||
                           dynamic_cast<const framework::RtfLab*>(&node) != nullptr;
    // The tag alone is not enough: a tagged text with no running action, or one not drawn, does
    // not hold up the answer.
    if (typedText && node.runningActionCount() > 0 &&
        (node.tag() == widgets::GuideRenderMgr::kTextFresh || node.tag() == widgets::GuideRenderMgr::kTextTyping) &&
        test::isDrawnInTree(node))
        return true;
    for (const auto& child : node.children())
        if (typingUnder(*child)) return true;
    return false;
}

}  // namespace

// Searches the whole running scene, unlike storyTyped(); with no scene there is nothing to wait
// for, so it is true.
bool guideTextsTyped() {
    const auto scene = engine::Director::getInstance().runningScene();
    return !scene || !typingUnder(*scene);
}

int storyOnScreen() {
    return widgets::GuideStoryRender::hasInstance() ? widgets::GuideStoryRender::getInstance().storyOnScreen() : 0;
}

bool heroCardOnScreen() {
    const auto& card = widgets::GuideHeroAnim::getInstance();
    return card.parent() != nullptr && card.layout() != nullptr;
}

// Each stage must appear before the next tap, and a failed tap or wait ends it with false. The
// fixed pauses alone add up to 8.5 seconds beyond kLockSeconds.
bool takeHeroCard(test::Player& player, const std::string& shots, const std::function<void()>& onHero) {
    const auto layout = widgets::GuideHeroAnim::getInstance().layout();
    if (!layout) return false;
    player.advance(widgets::GuideHeroAnim::kLockSeconds + 0.5);  // the head takes no tap in its first second
    if (!shots.empty()) player.screenshot(shots);
    if (!player.tap(layout->get<engine::ui::Widget>("panel_perpare"))) return false;
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    if (!player.waitFor([&] { return cards.card() && cards.card()->isVisible(); }, "the new hero's card", 5))
        return false;
    player.advance(5);  // the card has turned
    if (!shots.empty()) player.screenshot(shots + "_card");
    if (!player.tap(cards.card()->getClickWidget())) return false;
    if (!player.waitFor([&] { return cards.heroPanel() != nullptr; }, "the new hero", 3)) return false;
    player.advance(3);
    if (!shots.empty()) player.screenshot(shots + "_hero");
    // Called while the panel is still up, since the OK tap comes next.
    if (onHero) onHero();
    return player.tap(cards.heroPanel()->find("btn_ok"));
}

bool readStoriesUntil(test::Player& player, const std::function<bool()>& done, std::string_view what, double seconds) {
    const double until = player.clock().steadySeconds() + seconds;
    // The condition is tested before the deadline, so one that already holds returns true without
    // a step or a tap.
    while (!done()) {
        if (player.clock().steadySeconds() > until) {
            ADD_FAILURE() << "still not so after " << seconds << " s while reading stories: " << what;
            return false;
        }
        // The card goes before any dialogue, and `continue` tests `done` again at once, without an
        // extra step.
        if (heroCardOnScreen()) {
            if (!takeHeroCard(player)) return false;
            continue;
        }
        auto dialogue = player.find("img_clicklab");
        // If any of these fails, the loop just steps a frame and looks again, which gives the text
        // time to finish typing.
        if (storyOnScreen() != 0 && storyTyped() && dialogue && dialogue->isTouchEnabled()) {
            if (!player.tap(dialogue)) return false;
        }
        player.step();
    }
    return true;
}

// Uses the default 30 seconds and returns true at once when no story shows. A hero card is taken
// only while a story id is still set, as the end condition is tested first.
bool readStories(test::Player& player) {
    return readStoriesUntil(
        player, [] { return storyOnScreen() == 0; }, "the end of the stories");
}

}  // namespace journeys
