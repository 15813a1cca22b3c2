/*
 * Keeps the scene tree and, for each node, its transform, look, children, actions, scheduled calls
 * and touch listeners. A parent owns its children through shared pointers, while a child points
 * back with a raw pointer that is cleared whenever the link ends. Setters mark the path to the
 * root dirty, which tells the director to draw, and visit clears the marks as it draws from the
 * root down. Actions and scheduled calls are only stored here; the director steps them once the
 * node is registered and while it is running.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "base/Diagnostics.h"
#include "engine/action/Action.h"
#include "engine/input/TouchListener.h"
#include "engine/render/DrawState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The run's director, made on first use; none when no run is alive or the run is ending (nodes then still detach
// and stop, but nothing is scheduled).
Director* director() {
    if (!base::Run::exists()) return nullptr;
    if (Director::hasInstance()) return &Director::getInstance();
    try {
        return &Director::getInstance();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

}  // namespace

Node::Node() = default;

// Children and listeners can outlive the node through other owners, so their raw back pointers are
// cleared; a later markDirty on such a child would otherwise climb into freed memory.
Node::~Node() {
    for (auto& action : _actions)
        action->stop();  // an action kept elsewhere must not point at a dead node
    for (auto& child : _children)
        child->_parent = nullptr;
    for (auto& listener : _listeners)
        listener->_node = nullptr;
}

// --- transform -------------------------------------------------------------------------------------------------

void Node::invalidateTransform() {
    // Only this node's own matrix goes stale. World transforms are multiplied up the parents on
    // each request, so descendants need no notice.
    _localDirty = true;
    markDirty();
}

void Node::setPosition(Vec2 p) {
    if (p == _position) return;
    _position = p;
    invalidateTransform();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (anchor == _anchor) return;
    _anchor = anchor;
    invalidateTransform();
}

// The size counts as part of the transform because the anchor is a fraction of it.
void Node::setContentSize(Size size) {
    if (size == _size) return;
    _size = size;
    invalidateTransform();
}

void Node::setScale(float sx, float sy) {
    if (sx == _scaleX && sy == _scaleY) return;
    _scaleX = sx;
    _scaleY = sy;
    invalidateTransform();
}

void Node::setRotation(float degrees) {
    if (degrees == _rotation) return;
    _rotation = degrees;
    invalidateTransform();
}

// Rebuilds the cached matrix only after a change. The anchor point is the pivot for scale and
// rotation, and it ends up at the node's position.
const Affine& Node::nodeToParentTransform() const {
    if (_localDirty) {
        float cs = 1, sn = 0;
        // Without rotation the sine and cosine stay exactly 0 and 1.
        if (_rotation != 0) {
            const double radians = double(_rotation) * std::numbers::pi / 180.0;
            cs = float(std::cos(radians));
            sn = float(std::sin(radians));
        }
        // Clockwise on screen with y up: (x, y) turns to (x cos + y sin, -x sin + y cos).
        Affine m{cs * _scaleX, -sn * _scaleX, sn * _scaleY, cs * _scaleY, 0, 0};
        const Vec2 pivot{_anchor.x * _size.width, _anchor.y * _size.height};
        // Size 100 by 40, anchor (0.5, 0.5), scale 2 and position (300, 200) give the pivot (50,
        // 20), a shift of (-100, -40) and a translation of (200, 160). The pivot then maps to 2 *
        // 50 + 200 = 300, the position's x.
        const Vec2 shifted = m.applyVector(-pivot);
        m.tx = _position.x + shifted.x;
        m.ty = _position.y + shifted.y;
        _local = m;
        _localDirty = false;
    }
    return _local;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each parent is multiplied on the left, so a point passes through the node's own matrix first
    // and the root's last.
    for (const Node* p = _parent; p; p = p->_parent)
        t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyRect({{0, 0}, _size});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().applyRect({{0, 0}, _size});
}

// The point must lie in this node's rectangle and in that of every clipping ancestor, each tested
// in its own space so that rotated ones work too. Visibility plays no part here.
bool Node::hitTest(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    if (!Rect({0, 0}, _size).contains(local)) return false;
    for (const Node* p = _parent; p; p = p->_parent) {
        if (p->_clips && !Rect({0, 0}, p->_size).contains(p->convertToNodeSpace(world))) return false;
    }
    return true;
}

// --- order, identity, look ---------------------------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (z == _z) return;
    _z = z;
    if (_parent) {
        // A new arrival number puts the node after the siblings already at that z, as if it had
        // just been added there.
        _arrival = ++_parent->_nextArrival;
        _parent->_childrenSorted = false;
    }
    markDirty();
}

void Node::setVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    _treeDirty = false;  // so that the mark climbs from here even if a stale mark was left while hidden
    markDirty();
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->_parent) {
        if (!n->_visible) return false;
    }
    return true;
}

void Node::setColor(Color3 color) {
    if (color == _color) return;
    _color = color;
    markDirty();
}

void Node::setOpacity(std::uint8_t opacity) {
    if (opacity == _opacity) return;
    _opacity = opacity;
    markDirty();
}

void Node::setCascadeColor(bool on) {
    _cascadeColor = on;
    markDirty();
}

void Node::setCascadeOpacity(bool on) {
    _cascadeOpacity = on;
    markDirty();
}

Color4 Node::displayedColor() const {
    Color4 c(_color, _opacity);
    for (const Node* p = _parent; p; p = p->_parent) {
        // What reaches this node from p is p's own colour, if p cascades it, times what reached p.
        Color4 from(p->_cascadeColor ? p->_color : Color3::white(), p->_cascadeOpacity ? p->_opacity : 255);
        c = c * from;
        if (!p->_cascadeColor && !p->_cascadeOpacity) break;
    }
    return c;
}

void Node::setClipsChildren(bool on) {
    if (on == _clips) return;
    _clips = on;
    markDirty();
}

// Stops at the first node already marked and takes the marks above it as set, so many changes in
// one frame cost little. Code that links or shows a node clears its mark first, or the climb would
// end at once.
void Node::markDirty() {
    for (Node* n = this; n && !n->_treeDirty; n = n->_parent)
        n->_treeDirty = true;
}

// --- tree --------------------------------------------------------------------------------------------------------

// Taken by value: a child moved from another parent's list stays alive and valid while it is detached there.
void Node::addChild(std::shared_ptr<Node> child, int z) {  // NOLINT(performance-unnecessary-value-param)
    if (!child) return;
    // Walks up from this node: if the child is this node or one of its ancestors, linking it would
    // close a loop. The tree is left unchanged.
    for (const Node* n = this; n; n = n->_parent) {
        if (n == child.get()) {
            base::reportProblem(base::Problem::ScriptError, "a node cannot be added under itself or its own child");
            return;
        }
    }
    // Moving passes no cleanup, so the child keeps its actions and scheduled calls under the new
    // parent.
    if (child->_parent) child->removeFromParent(false);
    child->_parent = this;
    child->_z = z;
    child->_arrival = ++_nextArrival;
    _children.push_back(child);
    _childrenSorted = false;
    // The child may carry a mark from before; clearing it makes the new one climb to the new
    // parent.
    child->_treeDirty = false;
    child->markDirty();
    // Comes last, so onEnter sees the child fully linked. Under a parent that is not running it
    // waits until that parent enters.
    if (_running) child->enterTree();
}

// All removals end here. The child is out of the list before its exit and cleanup handlers run,
// but its parent pointer is cleared only after them.
void Node::detachChildAt(std::size_t index, bool cleanup) {
    std::shared_ptr<Node> child = _children[index];
    // The local pointer protects the child only until this returns; the director holds it to the
    // end of the frame, so a node can remove itself from inside its own callback.
    if (Director* d = director()) d->keepUntilFrameEnd(child);
    _children.erase(_children.begin() + std::ptrdiff_t(index));
    if (child->_running) child->exitTree();
    if (cleanup) child->cleanupTree();
    child->_parent = nullptr;
    markDirty();
}

void Node::removeChild(const std::shared_ptr<Node>& child, bool cleanup) {
    if (child) removeChild(*child, cleanup);
}

// Looks only at direct children and does nothing if the node is not among them.
void Node::removeChild(Node& child, bool cleanup) {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == &child) {
            detachChildAt(i, cleanup);
            return;
        }
    }
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(*this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Checks the list afresh each time, since exit and cleanup handlers may change it. Taking the
    // last child avoids shifting the others.
    while (!_children.empty())
        detachChildAt(_children.size() - 1, cleanup);
}

// Sorts on demand, so adding many children costs one sort. Children with z 0, -1, 0 and arrivals
// 1, 5, 3 end up as -1, then the 0 that arrived first, then the other.
void Node::sortChildren() const {
    if (_childrenSorted) return;
    std::stable_sort(_children.begin(), _children.end(), [](const auto& a, const auto& b) {
        return a->_z != b->_z ? a->_z < b->_z : a->_arrival < b->_arrival;
    });
    _childrenSorted = true;
}

const std::vector<std::shared_ptr<Node>>& Node::children() const {
    sortChildren();
    return _children;
}

std::shared_ptr<Node> Node::childByTag(int tag) const {
    // Searches direct children in drawing order, so of several with the same tag the one drawn
    // first is returned.
    for (const auto& c : children()) {
        if (c->_tag == tag) return c;
    }
    return nullptr;
}

std::shared_ptr<Node> Node::childByName(std::string_view name) const {
    for (const auto& c : children()) {
        if (c->_name == name) return c;
    }
    return nullptr;
}

Scene* Node::scene() const {
    const Node* root = this;
    while (root->_parent)
        root = root->_parent;
    // Null when the topmost node is not a Scene, as for a detached branch.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// The parent enters before its children, the reverse of exitTree.
void Node::enterTree() {
    _running = true;
    onEnter();
    // Copy: onEnter of a child may change the tree.
    const auto kids = _children;
    for (const auto& c : kids) {
        // A child added by onEnter has already entered through addChild, and one removed has lost
        // its parent; the test skips both, so onEnter is not called twice.
        if (c->_parent == this && !c->_running) c->enterTree();
    }
}

// Children leave first, so a parent's onExit runs when those below have stopped. Actions stay in
// their lists and merely pause.
void Node::exitTree() {
    const auto kids = _children;
    for (const auto& c : kids) {
        if (c->_parent == this && c->_running) c->exitTree();
    }
    _running = false;
    onExit();
}

// Drops the actions and scheduled calls of the whole branch, whether or not it is running.
void Node::cleanupTree() {
    stopAllActions();
    unscheduleAll();
    onCleanup();
    const auto kids = _children;
    for (const auto& c : kids)
        c->cleanupTree();
}

void Node::onEnter() {}
void Node::onExit() {}

// --- actions -----------------------------------------------------------------------------------------------------

std::shared_ptr<Action> Node::runAction(std::shared_ptr<Action> action) {
    if (!action) return nullptr;
    Director* d = director();
    action->_target = this;
    // The stamp makes the director wait until the next frame for the first step. With no director
    // the action is stored but not registered.
    action->_addedInFrame = d ? d->_stats.frames : 0;
    _actions.push_back(action);
    if (d) d->registerActive(*this);
    return action;
}

void Node::stopAction(const std::shared_ptr<Action>& action) {
    auto it = std::find(_actions.begin(), _actions.end(), action);
    if (it == _actions.end()) return;
    // The argument may refer to the list's own element, so a separate pointer keeps the action
    // alive past the erase.
    const ActionPtr held = *it;
    _actions.erase(it);
    held->stop();
}

void Node::stopActionsByTag(int tag) {
    std::vector<ActionPtr> stopped;
    std::erase_if(_actions, [&](const ActionPtr& a) {
        if (a->tag() != tag) return false;
        stopped.push_back(a);
        return true;
    });
    // Stopped only once the list is settled, so whatever stop() leads to cannot disturb the
    // removal.
    for (auto& a : stopped)
        a->stop();
}

void Node::stopAllActions() {
    // The list is emptied first, so an action started while these stop lands in the new list and
    // is kept.
    const auto stopped = std::move(_actions);
    _actions.clear();
    for (auto& a : stopped)
        a->stop();
}

std::shared_ptr<Action> Node::actionByTag(int tag) const {
    for (const auto& a : _actions) {
        if (a->tag() == tag) return a;
    }
    return nullptr;
}

std::size_t Node::runningActionCount() const {
    return _actions.size();
}

// Leaves out actions with a negative duration.
std::size_t Node::endingActionCount() const {
    return static_cast<std::size_t>(
        std::count_if(_actions.begin(), _actions.end(), [](const auto& action) { return action->duration() >= 0; }));
}

// --- scheduled calls ---------------------------------------------------------------------------------------------

void Node::schedule(base::Callback<void(double)> fn) {
    if (!fn.alive()) return;
    // An equal callback replaces the stored one, so scheduling it twice still runs it once a
    // frame.
    auto it = std::find(_scheduled.begin(), _scheduled.end(), fn);
    if (it != _scheduled.end()) {
        *it = std::move(fn);
    } else {
        _scheduled.push_back(std::move(fn));
    }
    if (Director* d = director()) d->registerActive(*this);
}

void Node::unschedule(const base::Callback<void(double)>& fn) {
    auto it = std::find(_scheduled.begin(), _scheduled.end(), fn);
    // Emptied in place, not erased, so the list keeps its layout until Director::runNodes removes
    // dead entries.
    if (it != _scheduled.end()) *it = {};
}

void Node::unscheduleAll() {
    for (auto& s : _scheduled)
        s = {};
}

// --- touches -----------------------------------------------------------------------------------------------------

void Node::addTouchListener(std::shared_ptr<TouchListener> listener) {
    if (!listener) return;
    // A listener belongs to one node at a time: adding it here takes it from its former node.
    // Adding it twice to the same node changes nothing.
    if (listener->_node && listener->_node != this) listener->_node->removeTouchListener(listener);
    if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    listener->_node = this;
    _listeners.push_back(std::move(listener));
}

void Node::removeTouchListener(const std::shared_ptr<TouchListener>& listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    (*it)->_node = nullptr;
    _listeners.erase(it);
}

// --- drawing -----------------------------------------------------------------------------------------------------

void Node::draw(Renderer&, const DrawState&) {}

// Draws the branch back to front, handing each child the combined transform and the colour this
// node lets through.
void Node::visit(Renderer& renderer, const Affine& parentTransform, Color4 inherited) {
    // Cleared before drawing, so a change made while drawing marks the node again.
    _treeDirty = false;
    if (!drawsSubtree()) return;
    // Tint and opacity multiply per channel: an opacity of 128 under an inherited 128 gives 64.
    const DrawState state{parentTransform * nodeToParentTransform(), Color4(_color, _opacity) * inherited};
    // A part that does not cascade is passed on as white or 255, which leaves the children's own
    // value unchanged.
    const Color4 passed(_cascadeColor ? state.color.rgb() : Color3::white(), _cascadeOpacity ? state.color.a : 255);
    sortChildren();
    // The clip covers the node's own drawing as well as its children, and is popped at the end to
    // keep the stack balanced.
    if (_clips) renderer.pushClip(state, {{0, 0}, _size});
    // Hold the children: a draw never changes the tree, but stay safe if a subclass does.
    std::size_t i = 0;
    // Relies on the sort above: with children at z -1, 0 and 2 the order is -1, this node, 0, 2.
    for (; i < _children.size() && _children[i]->_z < 0; ++i)
        _children[i]->visit(renderer, state.transform, passed);
    draw(renderer, state);
    for (; i < _children.size(); ++i)
        _children[i]->visit(renderer, state.transform, passed);
    if (_clips) renderer.popClip();
}

}  // namespace engine
