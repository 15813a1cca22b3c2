#pragma once
// Display helpers that every screen shares: the screen metrics and the fit scale that keeps content in proportion
// on screens of any shape, the node factories that classes take as their base, touch tests, looping frame
// animations, scroll-view percentages, the two label builders (character rows, digit images) and the two ways
// long lists stay cheap (hiding the items out of view; binding a small pool of rows to the records in view).
//
// The design view (960 by 640) is stretched to the screen in each direction on its own; a node scaled by
// min_scale/sx across and min_scale/sy up is drawn at min_scale both ways, so it keeps its proportions:
//
//   auto panel = framework::DisplayUtil::newFitLayout();
//   auto face = framework::DisplayUtil::createAnimWithPlayTime("face/001_", 0.5, -1);  // null without frame 1

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"
#include "base/Run.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Widget.h"
#include "framework/AdaptScrollView.h"
#include "framework/LabAtlas.h"
#include "framework/RtfLab.h"

namespace engine {
class Sprite;
namespace ui {
class Layout;
class ListView;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace framework {

class WindowBase;

// The widget kind names of typed look-ups.
namespace ComponentType {
inline constexpr std::string_view BUTTON = "Button";
inline constexpr std::string_view IMAGE_VIEW = "ImageView";
inline constexpr std::string_view LABEL = "Label";
inline constexpr std::string_view LAYOUT = "Layout";
inline constexpr std::string_view LIST_VIEW = "ListView";
inline constexpr std::string_view PROGRESS = "LoadingBar";
inline constexpr std::string_view SCROLL_VIEW = "ScrollView";
}  // namespace ComponentType

class DisplayUtil : public base::Singleton<DisplayUtil> {
public:
    // --- screen metrics, set by init() -------------------------------------------------------------------------
    // Reads the screen's metrics; start-up calls it before the first scene, and again after a restart.
    void init();
    engine::Size visibleSize;
    engine::Vec2 origin;
    engine::Size frameSize;
    engine::Vec2 centerPos;
    // The screen's scale factors of the design view, across (x) and up (y).
    engine::Vec2 viewScale{1, 1};
    float min_scale = 1;
    float max_scale = 1;

    // --- node factories ----------------------------------------------------------------------------------------
    static std::shared_ptr<engine::Node> newLayer();
    static std::shared_ptr<engine::ui::Widget> newWidget();
    static std::shared_ptr<engine::ui::Layout> newLayout();
    static std::shared_ptr<engine::Node> newNode();
    // A node whose colour and opacity pass on to its children.
    static std::shared_ptr<engine::Node> newColorNode();
    // A layer (a layout) scaled by the fit scale, so that what it holds keeps its proportions.
    static std::shared_ptr<engine::Node> newFitLayer();
    static std::shared_ptr<engine::ui::Layout> newFitLayout();
    static std::shared_ptr<WindowBase> newWindowBase();
    // Gives a node the fit scale, shrinking it about the design's centre as a full-screen layer shrinks: on a
    // screen of another shape what it holds stands in the middle, not against the left or bottom edge.
    static void fit(engine::Node& node);
    // The whole screen in the coordinates of a fitted node (a fit layer, or a window fitted to the screen): the
    // design's 960 by 640 and, on a screen of another shape, the strips beside or above and below it. What must
    // reach every edge of the screen from such a node is sized to this.
    static engine::Rect fitScreenRect();

    // The scale at which a w by h picture fills the screen without borders.
    static float getNoBorderScaleValue(float w, float h);

    // The widget of that name anywhere below root, when it is of the kind typeName (a ComponentType value).
    static std::shared_ptr<engine::ui::Widget> getWidgetByName(const engine::ui::Widget& root, std::string_view name,
                                                               std::string_view typeName);
    template <class T>
    static std::shared_ptr<T> getWidgetByName(const engine::ui::Widget& root, std::string_view name) {
        return root.find<T>(name);
    }

    // Whether the world point lies in the node's content box (its own coordinates, edges included).
    static bool isTouch(const engine::Node& node, float x, float y);
    // Whether the world point lies within half the node's width of its anchor point: round stones drawn about
    // their origin.
    static bool isTouchWithRadius(const engine::Node& node, float x, float y);
    // The node's position in world coordinates; none without a parent.
    static std::optional<engine::Vec2> getWorldPos(const engine::Node& node);

    // A sprite looping the frames "<prefix>1.png", "<prefix>2.png", ... at 0.15 s each; none when frame 1 is
    // not in the sprite-frame cache. playTime and isLoop are taken and not used: every such animation loops at
    // that pace (the chat faces rely on it).
    static std::shared_ptr<engine::Sprite> createAnimWithPlayTime(std::string_view prefix, double playTime, int isLoop);
    // Runs the same loop on a sprite of the caller's; nothing without frame 1.
    static void makeSpriteWithPlayTime(engine::Sprite& sprite, std::string_view prefix, double playTime, int isLoop);
    // As createAnimWithPlayTime with delay seconds a frame.
    static std::shared_ptr<engine::Sprite> createAnim(std::string_view prefix, double delay);

    // The scroll position in per cent: nothing scrolls {0}, vertical {py}, horizontal {px}, both {px, py}.
    static std::vector<float> getScrollViewPercent(const engine::ui::ScrollView& view);
    // The per cent that brings pos (in the inner container) to the middle of the view, in the same form.
    static std::vector<float> getScrollViewPercentWithPos(const engine::ui::ScrollView& view, engine::Vec2 pos);

    // Shows or hides a widget and switches its touch with it.
    static void setNodeExist(engine::ui::Widget& widget, bool flag);

    // One label a character in rows of widthUnits × 22, for revealing a text character by character.
    static std::shared_ptr<RtfLab> createRtfLab(const std::vector<RtfLab::Segment>& segments, int widthUnits);
    // A number in digit images: cells itemWidth by itemHeight of the picture charMap, the first showing
    // startChar, advance apart.
    static std::shared_ptr<LabAtlas> createLabAtlas(std::string charMap, const std::string& value, float advance,
                                                    float itemWidth, float itemHeight, char32_t startChar);

    // Hides the list's items out of view on every scroll: an item shows while its y lies strictly between
    // -inner y - margin and -inner y + viewHeight + margin.
    static void makeVisibleListView(const std::shared_ptr<engine::ui::ListView>& list, float margin, float viewHeight);

    // A vertical, clipped scroll view for a pooled list. The fourth argument is not read.
    static std::shared_ptr<AdaptScrollView> createAdaptScrollView(float width, float height, float rowHeight,
                                                                  float spare, int perRow);
    // Binds the pooled rows (keys keyFormat with 1..poolCount) to the records whose box (posX, posY, rowWidth,
    // rowHeight) meets viewRect, in record order: placed, filled by setData(record, extra), added to container
    // when detached. A pooled row left without a record is detached without clean-up, for reuse. Records
    // beyond the pool are not shown.
    template <class Row, class Record, class Extra>
    static void refreshAdaptScrol(std::map<std::string, std::shared_ptr<Row>>& pool, int poolCount,
                                  std::string_view keyFormat, const std::vector<Record>& rows, engine::Node& container,
                                  float rowWidth, float rowHeight, engine::Rect viewRect, const Extra& extra) {
        std::vector<const Record*> inView;
        for (const auto& record : rows) {
            const engine::Rect box{static_cast<float>(record.posX), static_cast<float>(record.posY), rowWidth,
                                   rowHeight};
            if (box.intersects(viewRect)) inView.push_back(&record);
        }
        for (int i = 1; i <= poolCount; ++i) {
            auto it = pool.find(base::formatText(keyFormat, i));
            if (it == pool.end() || !it->second) continue;
            auto& row = *it->second;
            if (static_cast<std::size_t>(i) <= inView.size()) {
                const Record& record = *inView[i - 1];
                row.setPosition(static_cast<float>(record.posX), static_cast<float>(record.posY));
                row.setData(record, extra);
                if (row.parent() == nullptr) container.addChild(it->second);
            } else if (row.parent() != nullptr) {
                row.removeFromParent(false);
            }
        }
    }

private:
    friend base::Singleton<DisplayUtil>;
    DisplayUtil();
};

}  // namespace framework
