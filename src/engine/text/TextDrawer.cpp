#include "engine/text/TextDrawer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Typesetter.h"

namespace engine::text {

void drawText(Renderer& renderer, const DrawState& state, const TextLayout& layout, const TextPaint& paint) {
    if (layout.glyphs.empty() || state.color.a == 0) return;
    Typesetter& type = Typesetter::getInstance();
    if (!type.hasFonts()) return;
    // Text is rasterised for the screen's stretch, so that it is sharp in every window size.
    if (Director::hasInstance()) type.setDensity(Director::getInstance().screen().rasterScale());
    const float density = type.density();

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
            const Rect local(g.x + float(a.left) / density, g.baseline + float(a.top - a.height) / density,
                             float(a.width) / density, float(a.height) / density);
            const Rect pixels(float(a.x), float(a.y), float(a.width), float(a.height));
            renderer.drawQuad(glyphState, type.pageTexture(a.page), BlendMode::Normal, local, pixels);
        }
    }
}

}  // namespace engine::text
