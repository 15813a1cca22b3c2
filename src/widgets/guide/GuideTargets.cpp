/*
 * Keeps a main step's pointers on the nodes that windows answer with, by asking the published
 * finders again whenever a place is needed. An announced step part goes through show to draw,
 * which hands a found spot to GuideRenderMgr; a target without one stays in the waiting list. From
 * then on the frame tick works in a fixed order: waiting targets, waiting callbacks, pointers
 * moved to rebuilt nodes, old changes undone, new lifts and unclips, and the tip box last. What
 * stands on screen is read back from GuideRenderMgr's list for the step, so that list, and not a
 * copy kept here, decides what counts as shown.
 */
#include "widgets/guide/GuideTargets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace widgets {

namespace {

// windowTargets, show and pointers pass over these names. A name left out of the list would be
// looked up among the windows' finders and would wait there for a spot.
constexpr std::array<std::string_view, 3> kGuideOwn = {"mainguide", "freashman_layer", "main_scene"};
constexpr const char* kTickToken = "guide_targets";

engine::Rect screenRect() {
    return {{0, 0}, engine::Director::getInstance().screen().designSize};
}

// Within half a unit, so that rounding in the transforms does not count.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5F;
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// The window targets of a step: those of its parts that are not the guide's own, each once.
std::vector<std::string> windowTargets(int stepId) {
    std::vector<std::string> targets;
    const auto* step = model::GuideDataProxy::getInstance().getMainTutorialVoById(stepId);
    // An unknown step gives an empty list, which targetsShown reads as nothing left to wait for
    // and showTipBox as nothing to do.
    if (!step) return targets;
    for (const auto& part : step->animTbl)
        if (!GuideTargets::isGuideOwn(part.target) &&
            std::find(targets.begin(), targets.end(), part.target) == targets.end())
            targets.push_back(part.target);
    return targets;
}

// A widget keeps its own shown state beside the node's.
bool shown(const engine::Node& node) {
    if (!node.isVisible()) return false;
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
    return widget == nullptr || widget->isVisible();
}

// The widget type is tried first so that the flag is set through the same type whose isVisible
// shown() asks.
void setShown(engine::Node& node, bool on) {
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(&node)) {
        widget->setVisible(on);
    } else {
        node.setVisible(on);
    }
}

int currentStep() {
    return model::GuideDataProxy::getInstance().nowMainTutroialEventId;
}

}  // namespace

engine::Rect GuideTargets::drawnBox(const engine::Node& obj) {
    const auto* armature = dynamic_cast<const engine::Armature*>(&obj);
    if (armature == nullptr) return obj.worldBoundingBox();
    const auto parts = armature->partsBounds();
    const auto low = armature->convertToWorldSpace(parts.origin);
    const auto high = armature->convertToWorldSpace({parts.maxX(), parts.maxY()});
    // A mirrored armature swaps its corners: with low.x at 300 and high.x at 200 the box starts at
    // 200 and is 100 wide, so the size does not come out negative.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// Until this object is constructed no announcement is heard and no frame is ticked, so a step
// announced earlier does not reach the waiting list.
GuideTargets::GuideTargets() {
    framework::Notifier::getInstance().regist(
        GuideEvent::ShowStepAnim,
        framework::Notifier::Stays<model::GuideStepAnimMsg>{this, &GuideTargets::onShowStepAnim});
    framework::TimerManager::getInstance().addFrame(1, {this, &GuideTargets::tick}, true, kTickToken);
}

bool GuideTargets::isGuideOwn(std::string_view target) {
    return std::find(kGuideOwn.begin(), kGuideOwn.end(), target) != kGuideOwn.end();
}

bool GuideTargets::isInShownScene(const engine::Node& node) {
    const engine::Node* root = &node;
    while (root->parent() != nullptr)
        root = root->parent();
    // The topmost ancestor is compared by address. A detached subtree ends at some other root and
    // fails, and so does any node while no scene is running, because root itself is not null.
    return root == engine::Director::getInstance().runningScene().get();
}

bool GuideTargets::isOnScreen(const engine::Node& node) {
    const auto& scene = engine::Director::getInstance().runningScene();
    const engine::Node* root = &node;
    for (; root->parent() != nullptr; root = root->parent())
        if (!shown(*root)) return false;
    // The loop stops before the root, so the root's own visibility is tested here.
    if (!shown(*root) || root != scene.get()) return false;
    const auto box = node.worldBoundingBox();
    // A node without a size (a plain node that only holds others) is judged by its place.
    const auto hits = [&box](const engine::Rect& area) {
        if (box.size.width <= 0 || box.size.height <= 0) return area.contains(box.origin);
        return area.intersects(box);
    };
    if (!hits(screenRect())) return false;
    // The walk starts at the parent, since a node's own clipping cuts its children and not itself.
    // The box need only overlap each clip, so a row that is half scrolled out still counts as on
    // screen.
    for (const engine::Node* n = node.parent(); n != nullptr; n = n->parent())
        if (n->clipsChildren() && !hits(n->worldBoundingBox())) return false;
    return true;
}

// --- publishing -------------------------------------------------------------------------------------------------

int GuideTargets::publish(std::string target, Finder find) {
    // Handles count up from 1 and are not given out again after a withdraw, so withdrawing twice
    // finds nothing the second time and cannot take another window's entry. One name may be
    // published several times; find asks those entries in the order they came.
    const int handle = _nextHandle++;
    _published.push_back({handle, std::move(target), std::move(find)});
    return handle;
}

void GuideTargets::withdraw(int handle) {
    std::erase_if(_published, [handle](const Published& p) { return p.handle == handle; });
}

bool GuideTargets::isPublished(std::string_view target) const {
    return std::any_of(_published.begin(), _published.end(),
                       [target](const Published& p) { return p.target == target; });
}

// --- asking -----------------------------------------------------------------------------------------------------

std::optional<GuideSpot> GuideTargets::find(std::string_view target) const {
    // A finder may publish or withdraw (a window built on the way): the list is walked as it stood.
    const std::vector<Published> published = _published;
    for (const auto& entry : published) {
        if (entry.target != target) continue;
        auto spot = entry.find();
        if (!spot || !spot->container) continue;
        // An entry outside the shown scene does not end the search, so another window that
        // published the same name can still answer. For a page that stands aside only shownIn is
        // tested here; draw tests the page itself once before has run.
        if (isInShownScene(spot->shownIn ? *spot->shownIn : *spot->container)) return spot;
    }
    return std::nullopt;
}

void GuideTargets::onShowStepAnim(const model::GuideStepAnimMsg& msg) {
    if (isGuideOwn(msg.target)) return;
    show(msg.id, msg.target);
}

void GuideTargets::show(int stepId, const std::string& target) {
    if (isGuideOwn(target) || draw(stepId, target)) return;
    // One entry is kept for each step and target, so announcing a part again while it waits does
    // not bring a second draw later.
    if (!isWaiting(stepId, target)) _waiting.push_back({stepId, target});
}

bool GuideTargets::isWaiting(int stepId, std::string_view target) const {
    return std::any_of(_waiting.begin(), _waiting.end(),
                       [&](const Waiting& w) { return w.stepId == stepId && w.target == target; });
}

bool GuideTargets::draw(int stepId, const std::string& target) {
    auto spot = find(target);
    if (!spot) return false;
    // A waiting target is drawn again from each tick, so this hook runs once per try until the
    // page is in the scene. It has to bear being repeated.
    if (spot->before) spot->before();
    // A page that its window did not bring on is not drawn into: the target waits.
    if (!isInShownScene(*spot->container)) return false;
    GuideRenderMgr::getInstance().renderMainFlag(spot->container, stepId, target, spot->offset);
    return true;
}

void GuideTargets::whenTargetsShown(int stepId, std::function<void()> then) {
    if (targetsShown(stepId)) {
        then();
        return;
    }
    // The entry lives only as long as stepId is the current step: the next tick drops an entry of
    // any other step without running it.
    _afterTargets.push_back({stepId, std::move(then)});
}

bool GuideTargets::targetsShown(int stepId) const {
    const auto drawn = pointers(stepId);
    // Each name needs one pointer on screen. With targets A and B and only A's pointer showing the
    // answer is false; with no window targets it is true at once.
    for (const auto& target : windowTargets(stepId)) {
        const bool shown = std::any_of(drawn.begin(), drawn.end(), [&](const Pointer& p) {
            return p.target == target && p.container && isOnScreen(*p.container);
        });
        if (!shown) return false;
    }
    return true;
}

std::vector<GuideTargets::Pointer> GuideTargets::pointers(int stepId) const {
    std::vector<Pointer> list;
    // Asked first so that a mere query does not bring the manager into being.
    if (!GuideRenderMgr::hasInstance()) return list;
    for (const auto& drawn : GuideRenderMgr::getInstance().animObjTbl(stepId)) {
        // An object without a parent has been taken off its node and no longer counts. The
        // container is locked from a weak reference and may come out null, so those who read it
        // test it first.
        if (!drawn.obj || drawn.obj->parent() == nullptr || drawn.target.empty() || isGuideOwn(drawn.target)) continue;
        list.push_back({drawn.target, drawn.container.lock(), drawn.obj});
    }
    return list;
}

// --- once a frame -----------------------------------------------------------------------------------------------

void GuideTargets::tick() {
    // Read once for the whole tick: if a callback below moves the guide on, the rest of this tick
    // still serves the old step and the next tick clears its entries.
    const int step = currentStep();
    // Targets that waited for their spot, while their step is current.
    std::erase_if(_waiting, [step](const Waiting& w) { return w.stepId != step; });
    // Walked as a copy, because draw runs finders and before hooks that may call show and grow
    // _waiting, and because the erase below compares against w.
    const std::vector<Waiting> waiting = _waiting;
    for (const auto& w : waiting)
        if (draw(w.stepId, w.target))
            std::erase_if(_waiting, [&w](const Waiting& o) { return o.stepId == w.stepId && o.target == w.target; });
    // What waited for a step's targets.
    std::erase_if(_afterTargets, [step](const AfterTargets& a) { return a.stepId != step; });
    if (!_afterTargets.empty() && targetsShown(step)) {
        // Taken out before running, so that a callback which calls whenTargetsShown again adds to
        // the fresh list and not to the one being walked.
        std::vector<AfterTargets> ready = std::move(_afterTargets);
        _afterTargets.clear();
        for (auto& a : ready)
            a.then();
    }
    followRebuiltTargets(step);
    // Comes before keepPointersWhole, so that a node whose pointer has gone gets its old order and
    // clip back before it is measured for a new pointer. The other way round, the old entry would
    // pass for the new pointer's change and then be undone.
    restoreLeft();
    const auto drawn = pointers(step);
    keepPointersWhole(drawn);
    showTipBox(step);
}

void GuideTargets::followRebuiltTargets(int stepId) {
    if (!GuideRenderMgr::hasInstance()) return;
    for (auto& drawn : GuideRenderMgr::getInstance().animObjTbl(stepId)) {
        if (!drawn.obj || drawn.target.empty() || isGuideOwn(drawn.target)) continue;
        const auto old = drawn.container.lock();
        // Only a pointer that still hangs on its recorded container is moved, and only once that
        // container has left the scene.
        if (!old || drawn.obj->parent() != old.get() || isInShownScene(*old)) continue;
        // The node went with a layout or a row built again; its window now answers with another one. A spot
        // inside a list gives an item's place, which the pointer cannot carry over: only whole nodes are followed.
        // A page that stands aside is still the node answered, and keeps its pointer for when it comes back.
        const auto spot = find(drawn.target);
        if (!spot || spot->offset || spot->container == old) continue;
        const int z = drawn.obj->localZOrder();
        const auto obj = drawn.obj;
        obj->removeFromParent(false);
        spot->container->addChild(obj, z);
        // The record has to move with the node: targetsShown and showTipBox judge the recorded
        // container, and the old one is out of the scene, so the tip box would stay hidden.
        drawn.container = spot->container;
    }
}

void GuideTargets::keepPointersWhole(const std::vector<Pointer>& drawn) {
    // Keeps a changed value from being stored as the original one: a target already lifted from 2
    // to 6 for one pointer must not be noted with 6 for a second. Lifting and unclipping are told
    // apart, so one node may have an entry of each kind.
    const auto changed = [this](const engine::Node& node, bool clipped) {
        return std::any_of(_changed.begin(), _changed.end(),
                           [&](const Changed& c) { return c.clipped == clipped && c.node.lock().get() == &node; });
    };
    for (const auto& pointer : drawn) {
        engine::Node* container = pointer.obj->parent();
        if (container == nullptr || !isOnScreen(*container)) continue;
        const auto box = drawnBox(*pointer.obj);
        // An armature that has nothing drawn yet has no extent to keep whole; the next tick looks
        // again.
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        // Above the neighbours: the target stands over its siblings while the pointer reaches past it.
        if (engine::Node* parent = container->parent();
            parent != nullptr && !inside(box, container->worldBoundingBox()) && !changed(*container, false)) {
            // Starting from its own order, the target goes one above the highest sibling: at 2
            // beside siblings at 1 and 5 it becomes 6. At 2 beside a single sibling at 1 it is
            // already on top and nothing is recorded.
            int top = container->localZOrder();
            for (const auto& sibling : parent->children())
                if (sibling.get() != container) top = std::max(top, sibling->localZOrder() + 1);
            if (top != container->localZOrder()) {
                _changed.push_back({container->shared_from_this(), pointer.obj, container->localZOrder(), false});
                container->setLocalZOrder(top);
            }
        }
        // Not cut: a clipping panel that stands wholly on screen lets the pointer out; a list keeps its clip.
        for (engine::Node* n = container; n != nullptr; n = n->parent()) {
            if (!n->clipsChildren() || dynamic_cast<engine::ui::ScrollView*>(n) != nullptr) continue;
            const auto clip = n->worldBoundingBox();
            // A clip that already holds the pointer is left alone. So is a panel that is still
            // partly off the screen; it is looked at again on the next tick.
            if (inside(box, clip) || !inside(clip, screenRect()) || changed(*n, true)) continue;
            _changed.push_back({n->shared_from_this(), pointer.obj, n->localZOrder(), true});
            n->setClipsChildren(false);
        }
    }
}

void GuideTargets::restoreLeft() {
    std::erase_if(_changed, [](const Changed& c) {
        const auto pointer = c.pointer.lock();
        // The change lasts while its pointer hangs on some parent; a detached pointer counts as
        // gone even if something still holds it. If a second pointer needs the same change,
        // keepPointersWhole makes it again in the same tick.
        if (pointer && pointer->parent() != nullptr) return false;
        // A node that no longer exists needs no restoring, and its entry is dropped all the same.
        if (auto node = c.node.lock()) {
            if (c.clipped) {
                node->setClipsChildren(true);
            } else {
                node->setLocalZOrder(c.z);
            }
        }
        return true;
    });
}

void GuideTargets::showTipBox(int stepId) {
    if (!GuideRenderMgr::hasInstance()) return;
    const auto targets = windowTargets(stepId);
    // A step without window targets leaves the tip layer's visibility as it is.
    if (targets.empty()) return;
    const auto drawn = pointers(stepId);
    // One pointer on screen is enough to keep the box, whereas whenTargetsShown waits for all of
    // them.
    const bool anyShown = std::any_of(drawn.begin(), drawn.end(),
                                      [](const Pointer& p) { return p.container && isOnScreen(*p.container); });
    for (const auto& obj : GuideRenderMgr::getInstance().animObjTbl(stepId)) {
        if (!obj.obj || obj.target != "freashman_layer") continue;
        // The container is switched and not the drawn object, so whatever else hangs in that layer
        // hides and shows with the box.
        if (auto layer = obj.container.lock()) setShown(*layer, anyShown);
    }
}

}  // namespace widgets
