/*
 * Runs a repeating, tagged action on the owner that compares the list's offset with the last one
 * seen and passes the visible band to the refresh.
 */
#include "widgets/list/ScrollWatch.h"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "framework/AdaptScrollView.h"

namespace widgets {

namespace {
constexpr double kScrollLookSeconds = 0.1;
}

engine::Rect bandInView(const framework::AdaptScrollView& list) {
    const auto size = list.contentSize();
    // The container's y may be negative, the band's is not: -240 in a view of 300 by 400 gives {0,
    // 240, 300, 400}.
    return {0, std::abs(list.innerContainerPosition().y), size.width, size.height};
}

void watchScroll(engine::Node& owner, int tag, framework::AdaptScrollView& list,
                 std::function<void(engine::Rect band)> refresh, ScrollLook look) {
    owner.stopActionsByTag(tag);
    using namespace engine::action;
    auto* view = &list;
    // Empty at the start, and an empty optional equals no number, so the first look refreshes. It
    // comes 0.1 s after the start, not at once.
    auto last = std::make_shared<std::optional<float>>();
    auto watch = forever(sequence({delay(kScrollLookSeconds), call([view, last, look, refresh = std::move(refresh)] {
                                       const float y = view->innerContainerPosition().y;
                                       if (look == ScrollLook::whenMoved && *last == y) return;
                                       *last = y;
                                       refresh(bandInView(*view));
                                   })}));
    watch->setTag(tag);
    owner.runAction(watch);
}

void stopWatchingScroll(engine::Node& owner, int tag) {
    owner.stopActionsByTag(tag);
}

}  // namespace widgets
