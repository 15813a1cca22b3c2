#pragma once
// Keeps the pooled rows of a list bound to what its scroll view shows: every 0.1 s the watch looks at the
// content's offset and, when it has moved since the last look (always at the first look after a start, or at
// every look for a list that asks so), calls the refresh with the band in view: x 0, y the content's offset from
// the top, the view's width and height. The watch is an action of its owner, tagged, so that starting it again
// replaces it and taking the owner off the screen stops it. The owner is the list or holds it.
//
//   widgets::watchScroll(*this, kWatchTag, *_list, [this](engine::Rect band) { renderer.refreshList(band, *_list); });

#include <functional>

#include "engine/scene/Rect.h"

namespace engine {
class Node;
}
namespace framework {
class AdaptScrollView;
}

namespace widgets {

enum class ScrollLook { whenMoved, always };

void watchScroll(engine::Node& owner, int tag, framework::AdaptScrollView& list,
                 std::function<void(engine::Rect band)> refresh, ScrollLook look = ScrollLook::whenMoved);
void stopWatchingScroll(engine::Node& owner, int tag);
// The band of the list's content in view.
[[nodiscard]] engine::Rect bandInView(const framework::AdaptScrollView& list);

}  // namespace widgets
