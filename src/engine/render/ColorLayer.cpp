/*
 * Keeps its colour and opacity as the node's own and fills with white, so the displayed colour in
 * DrawState supplies the tint.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color4 color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    if (state.color.a == 0) return;
    renderer.fillRect(state, {{0, 0}, contentSize()}, {255, 255, 255, 255});
}

}  // namespace engine
