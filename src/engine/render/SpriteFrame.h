#pragma once
// A named rectangle of a texture, as packed in a sheet: where the trimmed picture lies in the texture, and where
// it sits in its original (untrimmed) box. A sprite shows the original box; anchors refer to it.

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Rect.h"

namespace engine {

struct SpriteFrame {
    TexturePtr texture;
    Rect rect;          // the trimmed picture in the texture: texture pixels, from the top-left corner, y down
    Size originalSize;  // the untrimmed picture, in design units
    Rect trimmed;       // the trimmed picture inside the untrimmed box: design units, from its lower-left, y up
    std::string name;
    // A frame showing a whole texture.
    static std::shared_ptr<SpriteFrame> whole(TexturePtr texture, std::string name = {});
};

using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

}  // namespace engine
