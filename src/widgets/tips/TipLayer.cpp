#include "widgets/tips/TipLayer.h"

#include "framework/GameLayerMgr.h"

namespace widgets::TipLayer {

void show(const std::shared_ptr<engine::Node>& popup, int tag) {
    const auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
    if (!layer) return;
    hide(tag);
    // Kept for the whole run: taken off without clean-up, so that it can be added again.
    if (popup->parent() != nullptr) popup->removeFromParent(false);
    popup->setTag(tag);
    layer->addChild(popup);
}

void hide(int tag) {
    const auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
    if (!layer) return;
    // A copy: removing changes the layer's list of children.
    const auto children = layer->children();
    for (const auto& child : children)
        if (child->tag() == tag) child->removeFromParent(false);
}

bool isShown(const engine::Node& popup) {
    const auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
    return layer && popup.parent() == layer.get();
}

}  // namespace widgets::TipLayer
