// Every window of the game opened over the town of a signed-in player, and tapped on a bare part of its frame: a
// panel, a picture or a label that takes no touch of its own, such as a dimmed button. The tap must stay with the
// window: nothing beneath it (a building of the town, a strip of the HUD, the window below) may take it, open a
// window or change the scene. Under a full window the town is locked, and its lock may take the tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "support/Player.h"
#include "support/ScreenText.h"
#include "support/SignIn.h"
#include "support/WidgetKinds.h"

// Named apart: the sources of this folder are compiled a few together, and share what is at file scope.
namespace journeys::bare_taps {

using engine::Rect;
using engine::Vec2;
using engine::ui::TouchGroup;
using engine::ui::Widget;
using engine::ui::WidgetKind;
using framework::WindowCtrl;

constexpr int kProbes = 12;  // points a side of the grid laid over a frame to find a bare one

bool within(const engine::Node* node, const engine::Node& ancestor) {
    for (; node != nullptr; node = node->parent())
        if (node == &ancestor) return true;
    return false;
}

std::string describe(const engine::Node& node) {
    std::string text = node.name().empty() ? "(unnamed)" : node.name();
    for (const auto* up = node.parent(); up != nullptr; up = up->parent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(up); widget && !widget->layoutPath().empty())
            return text + " of " + widget->layoutPath();
    }
    return text;
}

// What a window draws as its frame: its panels with a picture, its pictures and its labels, largest first.
std::vector<const Widget*> frameParts(const framework::WindowBase& window) {
    std::vector<const Widget*> parts;
    const std::function<void(const Widget&)> walk = [&](const Widget& widget) {
        if (!test::isDrawnInTree(widget)) return;
        const auto kind = widget.kind();
        // Every widget's kind is its class's (the sweep holds each window to it before walking it).
        const auto* layout = kind == WidgetKind::Layout ? static_cast<const engine::ui::Layout*>(&widget) : nullptr;
        const bool pictured = kind == WidgetKind::ImageView || kind == WidgetKind::Label ||
                              (layout != nullptr && !layout->backgroundImage().empty());
        if (pictured && !widget.isTouchEnabled()) parts.push_back(&widget);
        // Views and buttons are the window's controls; what they hold is theirs. Panels and rows built in code
        // are plain widgets, walked as layouts are.
        if (kind == WidgetKind::Layout || kind == WidgetKind::Widget || kind == WidgetKind::ImageView)
            for (const auto& child : widget.widgets())
                walk(*child);
    };
    for (const auto& child : window.uiLayer->children())
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) walk(*widget);
    const auto area = [](const Widget* w) {
        return w->worldBoundingBox().size.width * w->worldBoundingBox().size.height;
    };
    std::stable_sort(parts.begin(), parts.end(), [&](const Widget* a, const Widget* b) { return area(a) > area(b); });
    return parts;
}

// A point on the window's frame where the window's own touch search finds no control and no touch group served
// before the window's (a HUD strip over a full window) has a widget either: a person's tap on a bare part of the
// window. Best where the search finds nothing, the layout's root or the part itself; else where it finds a panel
// around the part that takes touches (a box that keeps a tap on its text), which may also be a row that acts.
std::optional<Vec2> bareSpot(const framework::WindowBase& window) {
    const Rect screen({0, 0}, {960, 640});
    const auto& group = *window.uiLayer;
    const auto served = engine::Director::getInstance().touches().servedInOrder();
    const auto coveredBefore = [&](Vec2 at) {
        for (const auto& listener : served) {
            if (listener->node() == &group) return false;
            const auto* other = dynamic_cast<const TouchGroup*>(listener->node());
            if (other != nullptr && other->widgetAt(at) != nullptr) return true;
        }
        return false;
    };
    const auto parts = frameParts(window);
    for (const bool aroundToo : {false, true}) {
        for (const auto* part : parts) {
            const Rect box = part->worldBoundingBox();
            for (int i = 0; i < kProbes * kProbes; ++i) {
                const Vec2 at{box.minX() + box.size.width * (static_cast<float>(i % kProbes) + 0.5F) / kProbes,
                              box.minY() + box.size.height * (static_cast<float>(i / kProbes) + 0.5F) / kProbes};
                if (!screen.contains(at) || !part->hits(at)) continue;
                if (const auto hit = group.widgetAt(at);
                    hit && hit->parent() != &group && hit.get() != part && !(aroundToo && within(part, *hit)))
                    continue;
                if (!coveredBefore(at)) return at;
            }
        }
    }
    return std::nullopt;
}

// Under a window that leaves the town unlocked, every point of what the window draws (its controls and views
// too) must find a widget of the window, or one of a group served before it: else a tap there goes through.
std::optional<Vec2> holeIn(const framework::WindowBase& window) {
    const Rect screen({0, 0}, {960, 640});
    const auto& group = *window.uiLayer;
    const auto served = engine::Director::getInstance().touches().servedInOrder();
    std::optional<Vec2> hole;
    const std::function<void(const Widget&)> walk = [&](const Widget& widget) {
        if (hole || !test::isDrawnInTree(widget)) return;
        const auto kind = widget.kind();
        const auto* layout = kind == WidgetKind::Layout ? static_cast<const engine::ui::Layout*>(&widget) : nullptr;
        const bool drawn = layout == nullptr || !layout->backgroundImage().empty();
        const Rect box = widget.worldBoundingBox();
        for (int i = 0; drawn && i < kProbes * kProbes && !hole; ++i) {
            const Vec2 at{box.minX() + box.size.width * (static_cast<float>(i % kProbes) + 0.5F) / kProbes,
                          box.minY() + box.size.height * (static_cast<float>(i / kProbes) + 0.5F) / kProbes};
            if (!screen.contains(at) || !widget.hits(at) || group.widgetAt(at)) continue;
            bool taken = false;
            for (const auto& listener : served) {
                if (listener->node() == &group) break;
                const auto* other = dynamic_cast<const TouchGroup*>(listener->node());
                taken = taken || (other != nullptr && other->widgetAt(at) != nullptr);
            }
            if (!taken) hole = at;
        }
        if (kind == WidgetKind::Layout || kind == WidgetKind::Widget || kind == WidgetKind::ImageView)
            for (const auto& child : widget.widgets())
                walk(*child);
    };
    for (const auto& child : window.uiLayer->children())
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) walk(*widget);
    return hole;
}

// A finger put down and lifted at a point, whatever lies there; what held the touch once it began.
std::vector<std::string> tapAt(test::Player& player, Vec2 at, const framework::WindowBase& window) {
    auto& touches = engine::Director::getInstance().touches();
    static int id = 900000;
    ++id;
    std::vector<std::string> strangers;
    for (const auto& holder : touches.began(id, at)) {
        const auto* node = holder->node();
        if (node == nullptr || within(node, window)) continue;
        const auto* group = dynamic_cast<const TouchGroup*>(node);
        const auto hit = group != nullptr ? group->widgetAt(at) : nullptr;
        // The town's lock under a full window takes every touch that reaches it: the town stays still.
        if (hit && hit->name() == "panel_lock") continue;
        strangers.push_back(hit ? describe(*hit) : describe(*node));
    }
    player.step(3);
    touches.ended(id, at);
    player.step();
    return strangers;
}

void closeEveryWindow(test::Player& player) {
    auto& ctrl = WindowCtrl::getInstance();
    for (int round = 0; round < 10 && ctrl.hasWin(); ++round) {
        ctrl.closeAllWin();
        player.advance(0.3);
    }
}

// The windows that the sweep cannot open by their key alone, and why; their own journeys open them.
const std::set<std::string> kNotOpenedAlone = {
    "EqmCommAnimPanel",  // plays a piece of gear's change, given by the forge, and closes itself at its end
    "FestivalView",      // shows the holiday that its opener names
    // A guild member's windows and the guild war's: the veteran belongs to no guild.
    "Guild_View_Boss", "Guild_View_BossPerpare", "Guild_View_FightBattle", "Guild_View_FightPerpare",
    "Guild_View_FightScene", "Guild_View_FightScorePanel", "Guild_View_GloryPanel", "Guild_View_MEMBMER_ALL_GUILD",
    "Guild_View_Member", "Guild_View_SignupList",
    "Guild_View_FightEnemyList",  // a row without a window: no class of the game answers it
};

bool isFull(framework::WindowHelper::WinType type) {
    using framework::WindowHelper::WinType;
    return type == WinType::first_full_one || type == WinType::first_full_two || type == WinType::second_full ||
           type == WinType::third_full;
}

TEST(Journey, ATapOnAWindowsBarePartStaysWithTheWindow) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(2);
    auto& ctrl = WindowCtrl::getInstance();
    std::set<std::string> unopened;
    int tapped = 0;
    for (const auto& key : framework::WindowRegistry::getInstance().keys()) {
        SCOPED_TRACE(key);
        closeEveryWindow(player);
        const auto scene = engine::Director::getInstance().runningScene();
        // Opened with nothing, as no feature opens most of them: what a window reports of its missing params is
        // not what this test is about. The tap itself must report nothing.
        player.setProblemsFail(false);
        ctrl.openByName(key);
        player.advance(1.5);
        player.setProblemsFail(true);
        if (!ctrl.hasOpeningWinByName(key) || ctrl.openWins().back() != key ||
            engine::Director::getInstance().runningScene() != scene) {
            unopened.insert(key);
            continue;
        }
        const auto window = ctrl.cachedWin(key);
        if (const auto wrong = test::wrongKind(*window); !wrong.empty()) {
            ADD_FAILURE() << wrong;
            continue;
        }
        if (!isFull(window->win_type)) {
            const auto hole = holeIn(*window);
            EXPECT_FALSE(hole) << "the window takes no touch at (" << hole->x << ", " << hole->y << ")";
        }
        // A window whose every part is a control or a view has no bare part to tap.
        const auto spot = bareSpot(*window);
        if (!spot) continue;
        const auto before = ctrl.openWins();
        const auto strangers = tapAt(player, *spot, *window);
        player.advance(0.5);
        ++tapped;
        EXPECT_TRUE(strangers.empty()) << "a tap at (" << spot->x << ", " << spot->y << ") reached "
                                       << strangers.front();
        for (const auto& open : ctrl.openWins())
            EXPECT_TRUE(std::find(before.begin(), before.end(), open) != before.end()) << open << " opened";
        EXPECT_EQ(engine::Director::getInstance().runningScene(), scene) << "the scene changed";
        if (key == "Guild_View_DonatePanel") player.screenshot(key + "_bare_tap");
    }
    EXPECT_EQ(unopened, kNotOpenedAlone);
    EXPECT_GT(tapped, 100);
}

}  // namespace journeys::bare_taps
