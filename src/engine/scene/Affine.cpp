/*
 * Inverts affine transforms and finds the upright box around a transformed rectangle.
 */
#include "engine/scene/Affine.h"

#include <algorithm>
#include <cmath>

namespace engine {

Affine Affine::inverted() const {
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
    const float k = 1 / det;
    // The offset is undone as well: scale 2 with tx 10 gives scale 0.5 with tx -5, so 16 maps back
    // to 3.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect Affine::applyRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.maxX(), r.maxY()}),
                       apply({r.minX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    // A turn or mirroring can make any corner the outermost, so all four are compared.
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
