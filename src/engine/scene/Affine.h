#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Composition reads right to left:
// (parent * child).apply(p) == parent.apply(child.apply(p)).

#include "engine/scene/Rect.h"
#include "engine/scene/Vec2.h"

namespace engine {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part, for directions and offsets.
    [[nodiscard]] constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    friend constexpr Affine operator*(const Affine& p, const Affine& q) {
        return {p.a * q.a + p.c * q.b, p.b * q.a + p.d * q.b,          p.a * q.c + p.c * q.d,
                p.b * q.c + p.d * q.d, p.a * q.tx + p.c * q.ty + p.tx, p.b * q.tx + p.d * q.ty + p.ty};
    }

    // The inverse; a transform that collapses space (a zero scale) inverts to one that maps everything to NaN-free
    // zero, so that hit tests on such a node simply fail.
    [[nodiscard]] Affine inverted() const;
    // The bounding box of a rectangle after the transform.
    [[nodiscard]] Rect applyRect(const Rect& r) const;
};

}  // namespace engine
