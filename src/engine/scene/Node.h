#pragma once
// A node of the scene tree: a transform (position, anchor, content size, scale, clockwise rotation), an order
// among its siblings, a tint and an opacity, and children that it owns. Everything that is drawn is a node.
//
//   auto badge = engine::Node::create();
//   badge->setPosition({480, 320});
//   badge->setAnchorPoint({0.5f, 0.5f});
//   parent->addChild(badge, /*z=*/2);
//   badge->runAction(engine::action::fadeOut(0.3));
//
// Nodes are shared: a parent holds its children, and a detached node lives on while anyone holds it; it may be
// attached again, in another scene too. Coordinates are design units, y up; a child's position is in its
// parent's space, measured from the parent's lower-left corner. A node is running while it hangs under the
// scene that the director shows; only running nodes advance their actions and scheduled calls and take touches.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "engine/scene/Affine.h"
#include "engine/scene/Color.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vec2.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class TouchListener;
struct DrawState;

class Node : public base::Owner, public std::enable_shared_from_this<Node> {
public:
    // Makes a node of type T (Node by default): Node::create(), Node::create<MyPanel>(args...).
    template <class T = Node, class... A>
    static std::shared_ptr<T> create(A&&... args) {
        return std::make_shared<T>(std::forward<A>(args)...);
    }

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- transform ---------------------------------------------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    [[nodiscard]] Vec2 position() const { return _position; }

    // The point of the content box, in fractions of its size, that stands at the position: (0, 0) is the lower
    // left corner (the default), (0.5, 0.5) the centre.
    void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] Vec2 anchorPoint() const { return _anchor; }

    virtual void setContentSize(Size size);
    [[nodiscard]] Size contentSize() const { return _size; }

    // A negative scale mirrors along that axis.
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, _scaleY); }
    void setScaleY(float sy) { setScale(_scaleX, sy); }
    [[nodiscard]] float scaleX() const { return _scaleX; }
    [[nodiscard]] float scaleY() const { return _scaleY; }

    // In degrees, clockwise on screen.
    void setRotation(float degrees);
    [[nodiscard]] float rotation() const { return _rotation; }

    // From this node's space to its parent's, and to the scene's (world) space.
    [[nodiscard]] const Affine& nodeToParentTransform() const;
    [[nodiscard]] Affine nodeToWorldTransform() const;
    [[nodiscard]] Affine worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    // The content box in the parent's space (the bounding box when the node is rotated).
    [[nodiscard]] Rect boundingBox() const;
    // The content box in world space (its bounding box).
    [[nodiscard]] Rect worldBoundingBox() const;

    // True when the world point lies in the content box (edges included), through rotation and every scale
    // above, and inside the clip of every clipping ancestor.
    [[nodiscard]] bool hitTest(Vec2 world) const;

    // --- order, identity, look ---------------------------------------------------------------------------------
    // Children draw by z, lowest first; equal z draws in the order of attaching (or of the last z change).
    // Children with a negative z draw behind their parent's own picture.
    void setLocalZOrder(int z);
    [[nodiscard]] int localZOrder() const { return _z; }

    void setTag(int tag) { _tag = tag; }
    [[nodiscard]] int tag() const { return _tag; }
    void setName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& name() const { return _name; }

    void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const { return _visible; }
    // True when this node and every ancestor are visible.
    [[nodiscard]] bool isVisibleInTree() const;

    // The tint multiplies the colours that the node draws; opacity 0 is clear, 255 opaque. With cascading on,
    // the node's tint (or opacity) multiplies its children's too.
    void setColor(Color3 color);
    [[nodiscard]] Color3 color() const { return _color; }
    void setOpacity(std::uint8_t opacity);
    [[nodiscard]] std::uint8_t opacity() const { return _opacity; }
    void setCascadeColor(bool on);
    void setCascadeOpacity(bool on);
    [[nodiscard]] bool cascadesColor() const { return _cascadeColor; }
    [[nodiscard]] bool cascadesOpacity() const { return _cascadeOpacity; }
    // The tint and opacity that the node draws with, after what its ancestors cascade onto it.
    [[nodiscard]] Color4 displayedColor() const;

    // Clips what the children draw (and where they can be touched) to this node's content box.
    void setClipsChildren(bool on);
    [[nodiscard]] bool clipsChildren() const { return _clips; }

    // --- tree ----------------------------------------------------------------------------------------------------
    void addChild(std::shared_ptr<Node> child, int z = 0);
    // Detaching with clean-up stops the node's actions and scheduled calls and those of its subtree; without, it
    // keeps them (paused until the node runs again). Either way the node lives on while anyone holds it.
    void removeChild(const std::shared_ptr<Node>& child, bool cleanup = true);
    void removeChild(Node& child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    // Children in drawing order.
    [[nodiscard]] const std::vector<std::shared_ptr<Node>>& children() const;
    [[nodiscard]] std::size_t childCount() const { return _children.size(); }
    [[nodiscard]] std::shared_ptr<Node> childByTag(int tag) const;
    [[nodiscard]] std::shared_ptr<Node> childByName(std::string_view name) const;
    [[nodiscard]] Node* parent() const { return _parent; }
    [[nodiscard]] std::shared_ptr<Node> shared() { return shared_from_this(); }
    // The scene at the root of this node's tree, if the root is a scene.
    [[nodiscard]] Scene* scene() const;
    [[nodiscard]] bool isRunning() const { return _running; }

    // --- actions -------------------------------------------------------------------------------------------------
    // Runs the action on this node from the next frame on; returns it, for stopping it later.
    std::shared_ptr<Action> runAction(std::shared_ptr<Action> action);
    void stopAction(const std::shared_ptr<Action>& action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    [[nodiscard]] std::shared_ptr<Action> actionByTag(int tag) const;
    [[nodiscard]] std::size_t runningActionCount() const;
    // The running actions that end on their own; one that repeats for ever (a watch, a glow) does not count.
    [[nodiscard]] std::size_t endingActionCount() const;

    // --- scheduled calls -----------------------------------------------------------------------------------------
    // Calls fn with the scaled frame time once a frame while the node runs, until unscheduled or cleaned up.
    // Scheduling the same callback again replaces it.
    void schedule(base::Callback<void(double)> fn);
    void unschedule(const base::Callback<void(double)>& fn);
    void unscheduleAll();

    // --- touches -------------------------------------------------------------------------------------------------
    // The node keeps its listeners; they hear touches only while the node runs in the shown scene and it and its
    // ancestors are visible.
    void addTouchListener(std::shared_ptr<TouchListener> listener);
    void removeTouchListener(const std::shared_ptr<TouchListener>& listener);
    [[nodiscard]] const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return _listeners; }

    // --- drawing -------------------------------------------------------------------------------------------------
    // Draws the node's own picture (not its children) through the renderer. The state's transform maps this
    // node's space to output pixels; its colour is the displayed colour.
    virtual void draw(Renderer& renderer, const DrawState& state);
    // Tells the director that what this node shows changed, so that the next frame is drawn. The setters above
    // call it; a subclass calls it when its own picture changes.
    void markDirty();

protected:
    // Called when the node starts or stops running (attached to or detached from the shown scene).
    virtual void onEnter();
    virtual void onExit();
    // Whether visit() draws this node and its subtree; a widget that keeps being drawn apart from being
    // visible overrides it. isVisibleInTree() and a node's own listeners go by isVisible(); its subtree's by this.
    [[nodiscard]] virtual bool drawsSubtree() const { return _visible; }
    // Called when the node is cleaned up: detached with clean-up or destroyed as part of a cleaned-up tree.
    virtual void onCleanup() {}

private:
    friend class Director;
    friend class RenderTexture;
    friend class Renderer;
    friend class TouchDispatcher;

    void enterTree();
    void exitTree();
    void cleanupTree();
    void sortChildren() const;
    void invalidateTransform();
    void visit(Renderer& renderer, const Affine& parentTransform, Color4 inherited);
    void detachChildAt(std::size_t index, bool cleanup);

    Vec2 _position;
    Vec2 _anchor;
    Size _size;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    mutable Affine _local;
    mutable bool _localDirty = true;

    int _z = 0;
    std::uint64_t _arrival = 0;
    int _tag = -1;
    std::string _name;
    bool _visible = true;
    bool _clips = false;
    Color3 _color;
    std::uint8_t _opacity = 255;
    bool _cascadeColor = false;
    bool _cascadeOpacity = false;

    Node* _parent = nullptr;
    mutable std::vector<std::shared_ptr<Node>> _children;
    mutable bool _childrenSorted = true;
    std::uint64_t _nextArrival = 0;
    bool _registered = false;  // in the director's list of nodes with actions or scheduled calls
    bool _running = false;
    bool _treeDirty = true;

    std::vector<std::shared_ptr<Action>> _actions;
    std::vector<base::Callback<void(double)>> _scheduled;
    std::vector<std::shared_ptr<TouchListener>> _listeners;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace engine
