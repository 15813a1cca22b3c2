/*
 * Restarts the animation of each remembered face whose sprite still exists; the weak pointers let
 * removed sprites be skipped.
 */
#include "widgets/rich/RtfNode.h"

#include "framework/DisplayUtil.h"

namespace widgets {

void RtfNode::refresh() {
    for (const auto& face : _faces)
        if (auto sprite = face.sprite.lock())
            framework::DisplayUtil::makeSpriteWithPlayTime(*sprite, face.name, face.playTime, int(face.isLoop));
}

}  // namespace widgets
