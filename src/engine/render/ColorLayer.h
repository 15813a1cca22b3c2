#pragma once
// A rectangle of plain colour: shadows behind windows, the guide's dark mask, fades. As large as the design
// space unless sized otherwise.

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class ColorLayer : public Node {
public:
    explicit ColorLayer(Color4 color = {0, 0, 0, 255}, Size size = kDesignSize);
    static std::shared_ptr<ColorLayer> create(Color4 color, Size size = kDesignSize) {
        return std::make_shared<ColorLayer>(color, size);
    }

    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
