/*
 * Works out edges, containment, overlap and union in plain float arithmetic. Only the corner and
 * the size are stored, so the far edges are recomputed at each call. The tests expect a size that
 * is not negative.
 */
#pragma once
// An axis-aligned rectangle: its lower-left corner and its size, in the units of the space it lies in.

#include <algorithm>

#include "engine/scene/Vec2.h"

namespace engine {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr Rect(float x, float y, float w, float h) : origin{x, y}, size{w, h} {}

    [[nodiscard]] constexpr float minX() const { return origin.x; }
    [[nodiscard]] constexpr float minY() const { return origin.y; }
    [[nodiscard]] constexpr float maxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float maxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    [[nodiscard]] constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    // Edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        // A rectangle of zero size still contains its own origin, although empty() is true for it.
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Touching edges count as meeting.
    [[nodiscard]] constexpr bool intersects(const Rect& o) const {
        return !(o.minX() > maxX() || o.maxX() < minX() || o.minY() > maxY() || o.maxY() < minY());
    }
    // Where the two don't meet, the negative extent is clamped to 0: (0, 0, 10, 10) with (20, 0,
    // 5, 5) gives (20, 0, 0, 5), which is empty().
    [[nodiscard]] constexpr Rect intersection(const Rect& o) const {
        const float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
        const float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // An empty rectangle still counts: (10, 10, 5, 5) united with a default Rect gives (0, 0, 15,
    // 15).
    [[nodiscard]] constexpr Rect united(const Rect& o) const {
        const float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
        const float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace engine
