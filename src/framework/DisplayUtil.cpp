/*
 * Copies the screen's metrics from the director into the one shared instance and groups the static
 * display helpers around it. The fit helpers and the no-border scale read those copies, so after a
 * change of screen they are right only once init() has run again. The animation helpers share one
 * path: the frames are looked up by prefix, and a loop starts only when some were found. Both
 * scroll percentages end in one routine that shapes the result by the view's direction.
 */
#include "framework/DisplayUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowBase.h"

namespace framework {

namespace {

using engine::ui::WidgetKind;

constexpr double kFrameDelay = 0.15;

// A name outside ComponentType gives nullopt, which makes the typed look-up answer null whatever
// the widget is.
std::optional<WidgetKind> kindOf(std::string_view typeName) {
    if (typeName == ComponentType::BUTTON) return WidgetKind::Button;
    if (typeName == ComponentType::IMAGE_VIEW) return WidgetKind::ImageView;
    if (typeName == ComponentType::LABEL) return WidgetKind::Label;
    if (typeName == ComponentType::LAYOUT) return WidgetKind::Layout;
    if (typeName == ComponentType::LIST_VIEW) return WidgetKind::ListView;
    if (typeName == ComponentType::PROGRESS) return WidgetKind::LoadingBar;
    if (typeName == ComponentType::SCROLL_VIEW) return WidgetKind::ScrollView;
    return std::nullopt;
}

// A share of the scrollable length, between 0 and 1; a view that cannot scroll (0 / 0) reads 0.
float share(float offset, float scrollable) {
    const float value = offset / scrollable;
    // The test must come before the clamp, which would let NaN through. An offset above 0 over a
    // length of 0 is infinity instead, and the clamp makes it 1.
    if (std::isnan(value)) return 0;
    return std::clamp(value, 0.0F, 1.0F);
}

// Takes shares from 0 to 1 and gives per cent. With both directions the horizontal value comes
// first.
std::vector<float> byDirection(const engine::ui::ScrollView& view, float px, float py) {
    using engine::ui::ScrollDirection;
    switch (view.direction()) {
        case ScrollDirection::None:
            return {0};
        case ScrollDirection::Vertical:
            return {py * 100};
        case ScrollDirection::Horizontal:
            return {px * 100};
        case ScrollDirection::Both:
            return {px * 100, py * 100};
    }
    return {0};
}

std::optional<engine::Animation> loopFrames(std::string_view prefix, double delay) {
    auto animation =
        engine::Animation::fromPrefix(engine::Director::getInstance().spriteFrames(), std::string(prefix), delay);
    // An empty animation stops here, so runLoop can take the first frame without a check.
    if (animation.frames.empty()) return std::nullopt;
    return animation;
}

// The first frame is set at once, while the animation is still whole, because it is moved away
// below. Stopping the actions keeps a second call from running two loops on one sprite, but it
// also ends any other action the sprite had.
void runLoop(engine::Sprite& sprite, engine::Animation animation) {
    sprite.setFrame(animation.frames.front());
    sprite.stopAllActions();
    sprite.runAction(engine::action::forever(engine::action::animate(std::move(animation))));
}

std::shared_ptr<engine::Sprite> animatedSprite(std::string_view prefix, double delay) {
    auto animation = loopFrames(prefix, delay);
    if (!animation) return nullptr;
    auto sprite = engine::Sprite::create();
    runLoop(*sprite, std::move(*animation));
    return sprite;
}

}  // namespace

// The first getInstance() already fills the metrics, so the static helpers never work with the
// default members.
DisplayUtil::DisplayUtil() {
    init();
}

void DisplayUtil::init() {
    const auto& screen = engine::Director::getInstance().screen();
    visibleSize = screen.designSize;
    origin = {0, 0};
    frameSize = screen.frameSize;
    centerPos = {visibleSize.width / 2, visibleSize.height / 2};
    viewScale = {screen.scaleX, screen.scaleY};
    min_scale = screen.minScale();
    max_scale = screen.maxScale();
}

std::shared_ptr<engine::Node> DisplayUtil::newLayer() {
    auto layer = engine::Node::create();
    layer->setContentSize(engine::kDesignSize);
    return layer;
}

std::shared_ptr<engine::ui::Widget> DisplayUtil::newWidget() {
    return engine::ui::Widget::create();
}

std::shared_ptr<engine::ui::Layout> DisplayUtil::newLayout() {
    return engine::ui::Layout::create();
}

std::shared_ptr<engine::Node> DisplayUtil::newNode() {
    return engine::Node::create();
}

std::shared_ptr<engine::Node> DisplayUtil::newColorNode() {
    auto node = engine::Node::create();
    node->setCascadeColor(true);
    node->setCascadeOpacity(true);
    return node;
}

// With viewScale (1.25, 1) and min_scale 1, sx is 0.8 and sy 1: a node at x 0 moves to 0 * 0.8 +
// 480 * 0.2 = 96, and its 960 units end at 864, leaving 96 on either side. The scale is set
// outright but the position is worked out from the current one, so a second call would shift the
// node again, here to 172.8. Call it once for each placement.
void DisplayUtil::fit(engine::Node& node) {
    const auto& metrics = getInstance();
    const float sx = metrics.min_scale / metrics.viewScale.x;
    const float sy = metrics.min_scale / metrics.viewScale.y;
    const engine::Vec2 centre{engine::kDesignSize.width / 2, engine::kDesignSize.height / 2};
    const auto at = node.position();
    node.setScale(sx, sy);
    node.setPosition(at.x * sx + centre.x * (1 - sx), at.y * sy + centre.y * (1 - sy));
}

engine::Rect DisplayUtil::fitScreenRect() {
    const auto& metrics = getInstance();
    const float sx = metrics.min_scale / metrics.viewScale.x;
    const float sy = metrics.min_scale / metrics.viewScale.y;
    const engine::Size design = engine::kDesignSize;
    // A fitted node shrinks about the design's centre, so the screen's edges lie that far out in its units.
    const engine::Size size{design.width / sx, design.height / sy};
    // With sx 0.8 the width is 960 / 0.8 = 1200 and the left edge (960 - 1200) / 2 = -120, which
    // fit() maps back to 0 in the parent: -120 * 0.8 + 96.
    return {{(design.width - size.width) / 2, (design.height - size.height) / 2}, size};
}

std::shared_ptr<engine::Node> DisplayUtil::newFitLayer() {
    auto layer = newLayer();
    fit(*layer);
    return layer;
}

std::shared_ptr<engine::ui::Layout> DisplayUtil::newFitLayout() {
    auto layout = newLayout();
    fit(*layout);
    return layout;
}

std::shared_ptr<WindowBase> DisplayUtil::newWindowBase() {
    return WindowBase::create();
}

float DisplayUtil::getNoBorderScaleValue(float w, float h) {
    const auto& frame = getInstance().frameSize;
    // The larger ratio covers both directions and lets the other one overflow: a 960 by 640
    // picture on a 1200 by 640 frame gets 1.25 and stands 800 high. Neither w nor h may be 0.
    return std::max(frame.width / w, frame.height / h);
}

std::shared_ptr<engine::ui::Widget> DisplayUtil::getWidgetByName(const engine::ui::Widget& root, std::string_view name,
                                                                 std::string_view typeName) {
    // The name is looked up first and the kind checked on that one result; when the kind differs,
    // no further widget of the same name is tried.
    auto widget = root.find(name);
    const auto kind = kindOf(typeName);
    if (!widget || !kind || widget->kind() != *kind) return nullptr;
    return widget;
}

bool DisplayUtil::isTouch(const engine::Node& node, float x, float y) {
    // The point is brought into the node's own space, so it is compared with the unscaled content
    // size.
    const engine::Vec2 local = node.convertToNodeSpace({x, y});
    return engine::Rect{{0, 0}, node.contentSize()}.contains(local);
}

bool DisplayUtil::isTouchWithRadius(const engine::Node& node, float x, float y) {
    const engine::Vec2 local = node.convertToNodeSpace({x, y});
    const float width = node.contentSize().width;
    // The centre's both coordinates go by the width and the anchor's x: the round stones are square.
    const float centre = width * node.anchorPoint().x;
    return std::hypot(local.x - centre, local.y - centre) <= width / 2;
}

std::optional<engine::Vec2> DisplayUtil::getWorldPos(const engine::Node& node) {
    if (node.parent() == nullptr) return std::nullopt;
    // A node's position is given in its parent's space, so the parent does the conversion.
    return node.parent()->convertToWorldSpace(node.position());
}

std::shared_ptr<engine::Sprite> DisplayUtil::createAnimWithPlayTime(std::string_view prefix, double /*playTime*/,
                                                                    int /*isLoop*/) {
    return animatedSprite(prefix, kFrameDelay);
}

void DisplayUtil::makeSpriteWithPlayTime(engine::Sprite& sprite, std::string_view prefix, double /*playTime*/,
                                         int /*isLoop*/) {
    // Without frames the sprite is left untouched: it keeps its picture, and its running actions
    // go on.
    if (auto animation = loopFrames(prefix, kFrameDelay)) runLoop(sprite, std::move(*animation));
}

std::shared_ptr<engine::Sprite> DisplayUtil::createAnim(std::string_view prefix, double delay) {
    return animatedSprite(prefix, delay);
}

std::vector<float> DisplayUtil::getScrollViewPercent(const engine::ui::ScrollView& view) {
    // The sign of the container's position is dropped. A vertical view 400 high over an inner
    // height of 1000, with the container at y -150, gives 150 / 600 and so {25}.
    const engine::Vec2 at = view.innerContainerPosition();
    const engine::Size inner = view.innerContainerSize();
    const engine::Size size = view.contentSize();
    return byDirection(view, share(std::abs(at.x), inner.width - size.width),
                       share(std::abs(at.y), inner.height - size.height));
}

std::vector<float> DisplayUtil::getScrollViewPercentWithPos(const engine::ui::ScrollView& view, engine::Vec2 pos) {
    const engine::Size inner = view.innerContainerSize();
    const engine::Size size = view.contentSize();
    auto axis = [](float coordinate, float half, float scrollable) {
        // Half the view is taken off because pos is to stand in the middle: y 500 in a view 400
        // high over an inner height of 1000 gives 300 / 600, so 50 per cent. A point too near an
        // end to be centred gives 0 or 1.
        const float offset = coordinate - half;
        if (offset < 0) return 0.0F;
        if (offset > scrollable) return 1.0F;
        return share(offset, scrollable);
    };
    return byDirection(view, axis(pos.x, size.width / 2, inner.width - size.width),
                       axis(pos.y, size.height / 2, inner.height - size.height));
}

void DisplayUtil::setNodeExist(engine::ui::Widget& widget, bool flag) {
    widget.setVisible(flag);
    widget.setTouchEnabled(flag);
}

std::shared_ptr<RtfLab> DisplayUtil::createRtfLab(const std::vector<RtfLab::Segment>& segments, int widthUnits) {
    return RtfLab::create(segments, widthUnits);
}

std::shared_ptr<LabAtlas> DisplayUtil::createLabAtlas(std::string charMap, const std::string& value, float advance,
                                                      float itemWidth, float itemHeight, char32_t startChar) {
    return LabAtlas::create(std::move(charMap), value, advance, itemWidth, itemHeight, startChar);
}

void DisplayUtil::makeVisibleListView(const std::shared_ptr<engine::ui::ListView>& list, float margin,
                                      float viewHeight) {
    // The listener outlives this call, so margin and viewHeight are captured by value. The items
    // are tested only when a scroll event arrives; until then each keeps the visibility it had.
    list->addEventListener(
        {*list, "makeVisibleListView", [margin, viewHeight](engine::ui::ScrollView& view, engine::ui::ScrollEvent) {
             const float y = view.innerContainerPosition().y;
             // The cast holds because the listener is added to a ListView alone.
             const auto& items = static_cast<engine::ui::ListView&>(view).items();
             for (const auto& item : items) {
                 // With the container at y -150, margin 50 and viewHeight 400, items with y
                 // between 100 and 600 show. Only the item's position counts, not its height, so
                 // too small a margin can hide an item that is still partly in view.
                 const float at = item->position().y;
                 item->setVisible(at > -y - margin && at < -y + viewHeight + margin);
             }
         }});
}

std::shared_ptr<AdaptScrollView> DisplayUtil::createAdaptScrollView(float width, float height, float rowHeight,
                                                                    float /*spare*/, int perRow) {
    return AdaptScrollView::create(width, height, rowHeight, perRow);
}

}  // namespace framework
