/*
 * Decides which listeners hold a touch and keeps that choice from press to release. A press walks
 * a freshly sorted list of the running scene's listeners, and those whose onBegan returns true are
 * stored weakly under the touch id; moves and endings then go to these holders without a new
 * search. Callbacks may change the scene, the holders or the touch map, so the loops run over
 * copies and lock each stored listener before calling it.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <exception>

#include "base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// Runs a listener's callback; an exception is a script error at this boundary and the game goes on.
template <class F>
auto guarded(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const std::exception& e) {
        base::reportProblem(base::Problem::ScriptError, std::string("touch handler: ") + e.what());
    } catch (...) {
        base::reportProblem(base::Problem::ScriptError, "touch handler: unknown exception");
    }
    // After an exception the result is value-initialised: false for onBegan and onWheel, so a
    // handler that throws neither takes the touch nor uses up the wheel.
    return decltype(f())();
}

// The walk starts at the parent, so a node is not its own ancestor, and a null node has none.
bool isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* n = node ? node->parent() : nullptr; n; n = n->parent()) {
        if (n == ancestor) return true;
    }
    return false;
}

// Asked again just before a callback, because an earlier callback in the same pass may have
// removed the node or disabled the listener.
bool stillServed(const TouchListener& l) {
    const Node* n = l.node();
    return n && n->isRunning() && l.isEnabled();
}

struct Served {
    TouchListenerPtr listener;
    std::size_t drawIndex;
};

// Visits the shown scene in drawing order and lists every enabled listener with the index of its node in that
// order. A hidden node hides its own listeners and its subtree's; a widget hidden or disabled by its own flags
// keeps its own listeners but hides its subtree's.
void collect(const Node& node, std::vector<Served>& out, std::size_t& index) {
    if (!node.isVisible()) return;
    const auto* widget = dynamic_cast<const ui::Widget*>(&node);
    const bool below = widget == nullptr || widget->isDrawn();
    const auto& kids = node.children();
    std::size_t i = 0;
    // Children with negative z are drawn before their parent and so get lower indices; with
    // children at z -1 and 0, the order is child 0, parent 1, child 2. The split relies on
    // children() being sorted by z.
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i)
        if (below) collect(*kids[i], out, index);
    const std::size_t mine = index++;
    for (const auto& l : node.touchListeners()) {
        if (l->isEnabled()) out.push_back({l, mine});
    }
    if (!below) return;
    for (; i < kids.size(); ++i)
        collect(*kids[i], out, index);
}

}  // namespace

std::vector<TouchListenerPtr> TouchDispatcher::servedInOrder() const {
    std::vector<Served> served;
    const Director& d = Director::getInstance();
    // Without a running scene, or during a transition, the list stays empty, so new presses and
    // the wheel reach nobody.
    if (d.runningScene() && !d.inTransition()) {
        std::size_t index = 0;
        collect(*d.runningScene(), served, index);
    }
    // More negative priority first; at equal priority the one drawn later (on top) first.
    std::stable_sort(served.begin(), served.end(), [](const Served& a, const Served& b) {
        if (a.listener->priority() != b.listener->priority()) return a.listener->priority() < b.listener->priority();
        // Listeners of one node share an index; the stable sort leaves them in the node's own
        // order.
        return a.drawIndex > b.drawIndex;
    });
    std::vector<TouchListenerPtr> out;
    out.reserve(served.size());
    for (auto& s : served)
        out.push_back(std::move(s.listener));
    return out;
}

std::vector<TouchListenerPtr> TouchDispatcher::began(int id, Vec2 world) {
    // A second press with an id still in progress first cancels the old touch, so its holders are
    // not left waiting for an end.
    if (_touches.count(id)) cancelled(id);
    Active active;
    active.touch = {id, world, world, world};
    const Node* swallowedBy = nullptr;
    for (const auto& l : servedInOrder()) {
        // After a swallow the loop goes on only for listeners that hear descendants and sit above
        // the swallowing node: a button swallows, and the scroll view around it is still offered
        // the touch.
        if (swallowedBy && !(l->hearsDescendants() && isAncestor(l->node(), swallowedBy))) continue;
        if (!stillServed(*l)) continue;
        const Touch touch = active.touch;
        const bool took = guarded([&] { return l->onBegan(touch); });
        if (!took) continue;
        active.holders.push_back(l);
        if (l->swallows() && !swallowedBy) swallowedBy = l->node();
    }
    std::vector<TouchListenerPtr> holders;
    for (auto& w : active.holders) {
        if (auto l = w.lock()) holders.push_back(l);
    }
    // Stored only after all the onBegan calls, so takeOver() from inside onBegan does not find
    // this press yet. With no holder left alive nothing is stored, and later events for the id are
    // ignored.
    if (!holders.empty()) _touches[id] = std::move(active);
    return holders;
}

void TouchDispatcher::moved(int id, Vec2 world) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return;
    it->second.touch.previous = it->second.touch.location;
    it->second.touch.location = world;
    const Touch touch = it->second.touch;
    const auto list = it->second.holders;  // a holder may take the touch over meanwhile
    for (const auto& w : list) {
        auto l = w.lock();
        // Looked up anew for each listener, since a callback may have erased the touch or cut its
        // holders. One that lost the touch earlier in this loop has heard cancelled and must not
        // hear this move.
        auto now = _touches.find(id);
        if (!l || now == _touches.end()) continue;
        const auto& current = now->second.holders;
        const bool holds = std::any_of(current.begin(), current.end(), [&](const auto& h) { return h.lock() == l; });
        if (holds && stillServed(*l)) guarded([&] { l->onMoved(touch); });
    }
}

void TouchDispatcher::ended(int id, Vec2 world) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return;
    it->second.touch.previous = it->second.touch.location;
    it->second.touch.location = world;
    Active active = std::move(it->second);
    // Erased before the callbacks, so isDown() is already false inside onEnded and a handler may
    // start or cancel touches freely.
    _touches.erase(it);
    for (const auto& w : active.holders) {
        auto l = w.lock();
        if (l && stillServed(*l)) guarded([&] { l->onEnded(active.touch); });
    }
}

void TouchDispatcher::cancelled(int id) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return;
    Active active = std::move(it->second);
    _touches.erase(it);
    for (const auto& w : active.holders) {
        // Unlike a move or an end, a cancel also reaches listeners that are disabled or whose node
        // no longer runs.
        if (auto l = w.lock()) guarded([&] { l->onCancelled(active.touch); });
    }
}

void TouchDispatcher::cancelAll() {
    // The ids are copied first because cancelled() erases from the map, which would break a loop
    // over it.
    std::vector<int> ids;
    for (const auto& [id, active] : _touches)
        ids.push_back(id);
    for (int id : ids)
        cancelled(id);
}

bool TouchDispatcher::wheel(Vec2 world, Vec2 delta) {
    for (const auto& l : servedInOrder()) {
        // The hit test is made here, whereas for a press it is left to onBegan.
        if (!l->onWheel.alive() || !stillServed(*l) || !l->node()->hitTest(world)) continue;
        if (guarded([&] { return l->onWheel(world, delta); })) return true;
    }
    return false;
}

void TouchDispatcher::takeOver(int id, const TouchListener& keeper) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return;
    std::vector<TouchListenerPtr> others;
    std::weak_ptr<TouchListener> kept;
    for (const auto& w : it->second.holders) {
        auto l = w.lock();
        if (!l) continue;
        if (l.get() == &keeper) {
            kept = l;
        } else {
            others.push_back(l);
        }
    }
    // If the keeper does not hold the touch, nothing changes and nobody is cancelled.
    if (kept.expired()) return;
    // The holders are replaced before anyone hears cancelled, so a moved() loop in progress
    // already skips the others.
    it->second.holders.assign(1, kept);
    const Touch touch = it->second.touch;
    for (const auto& l : others)
        guarded([&] { l->onCancelled(touch); });
}

std::vector<TouchListenerPtr> TouchDispatcher::holders(int id) const {
    std::vector<TouchListenerPtr> out;
    auto it = _touches.find(id);
    if (it == _touches.end()) return out;
    for (const auto& w : it->second.holders) {
        if (auto l = w.lock()) out.push_back(l);
    }
    return out;
}

}  // namespace engine
