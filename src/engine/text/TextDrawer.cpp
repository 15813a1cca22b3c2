#include "engine/text/TextDrawer.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Typesetter.h"

namespace engine::text {

namespace {

// Moves a glyph's box so that its top-left corner falls on a whole output pixel: a glyph rasterised at the
// output's density then maps texel for pixel and stays sharp, rather than being smeared between two pixels.
Vec2 snapped(const Affine& t, const Rect& local) {
    const float left = std::round(t.a * local.minX() + t.tx);
    const float top = std::round(t.d * local.maxY() + t.ty);
    return {(left - t.tx) / t.a, (top - t.ty) / t.d - local.size.height};
}

}  // namespace

void drawText(Renderer& renderer, const DrawState& state, const TextLayout& layout, const TextPaint& paint) {
    if (layout.glyphs.empty() || state.color.a == 0) return;
    Typesetter& type = Typesetter::getInstance();
    if (!type.hasFonts()) return;
    // Text is rasterised for the screen's stretch, so that it is sharp in every window size.
    if (Director::hasInstance()) type.setDensity(Director::getInstance().screen().rasterScale());
    const float density = type.density();

    const bool upright =
        state.transform.b == 0 && state.transform.c == 0 && state.transform.a != 0 && state.transform.d != 0;
    bool outlined = false;
    for (const PlacedGlyph& g : layout.glyphs)
        outlined = outlined || g.outline > 0;
    for (int pass = outlined && paint.outline ? 0 : 1; pass < 2; ++pass) {
        const bool outline = pass == 0;
        for (const PlacedGlyph& g : layout.glyphs) {
            if (outline && g.outline <= 0) continue;
            const AtlasGlyph& a = type.glyph(g, outline);
            if (a.width == 0) continue;
            DrawState glyphState = state;
            Color4 color = outline ? *paint.outline : paint.color;
            if (!outline && static_cast<std::size_t>(g.item) < paint.itemColors.size())
                color = color * paint.itemColors[static_cast<std::size_t>(g.item)];
            glyphState.color = state.color * color;
            Rect local(g.x + float(a.left) / density, g.baseline + float(a.top - a.height) / density,
                       float(a.width) / density, float(a.height) / density);
            if (upright) local.origin = snapped(state.transform, local);
            const Rect pixels(float(a.x), float(a.y), float(a.width), float(a.height));
            renderer.drawQuad(glyphState, type.pageTexture(a.page), BlendMode::Normal, local, pixels);
        }
    }
}

}  // namespace engine::text
