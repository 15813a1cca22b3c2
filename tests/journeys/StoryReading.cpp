#include "StoryReading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"
#include "screens/guide/GuideDungeon.h"
#include "support/Player.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideStoryRender.h"

namespace journeys {

bool storyTyped() {
    for (const auto& child : screens::GuideDungeon::getInstance().panel()->children())
        if (std::dynamic_pointer_cast<engine::ui::Label>(child) &&
            (child->tag() == widgets::GuideRenderMgr::kTextFresh ||
             child->tag() == widgets::GuideRenderMgr::kTextTyping))
            return false;
    return true;
}

int storyOnScreen() {
    return widgets::GuideStoryRender::hasInstance() ? widgets::GuideStoryRender::getInstance().storyOnScreen() : 0;
}

bool readStoriesUntil(test::Player& player, const std::function<bool()>& done, std::string_view what, double seconds) {
    const double until = player.clock().steadySeconds() + seconds;
    while (!done()) {
        if (player.clock().steadySeconds() > until) {
            ADD_FAILURE() << "still not so after " << seconds << " s while reading stories: " << what;
            return false;
        }
        auto dialogue = player.find("img_clicklab");
        if (storyOnScreen() != 0 && storyTyped() && dialogue && dialogue->isTouchEnabled()) {
            if (!player.tap(dialogue)) return false;
        }
        player.step();
    }
    return true;
}

bool readStories(test::Player& player) {
    return readStoriesUntil(
        player, [] { return storyOnScreen() == 0; }, "the end of the stories");
}

}  // namespace journeys
