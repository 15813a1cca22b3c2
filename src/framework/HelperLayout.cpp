/*
 * Places nodes side by side by rewriting their anchors and positions, in one pass from the left or
 * the right and, if asked, a second one that centres the row.
 */
#include "framework/HelperLayout.h"

namespace framework::Helper {

void adjustPosX(const std::vector<std::shared_ptr<engine::Node>>& nodes, float x, float gap, RowPlacement placement) {
    if (nodes.empty()) return;
    const float y = nodes.front()->position().y;
    const float anchorY = nodes.front()->anchorPoint().y;
    float rowWidth = 0;
    for (const auto& node : nodes)
        rowWidth += node->contentSize().width + gap;

    if (placement.alignRight) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            (*it)->setAnchorPoint({1, anchorY});
            (*it)->setPosition(x, y);
            x -= (*it)->contentSize().width + gap;
        }
    } else {
        for (const auto& node : nodes) {
            node->setAnchorPoint({0, anchorY});
            node->setPosition(x, y);
            x += node->contentSize().width + gap;
        }
    }

    if (placement.center) {
        const engine::Node* parent = nodes.front()->parent();
        const float parentWidth = parent != nullptr ? parent->contentSize().width : 0;
        // rowWidth includes a gap after the last node: widths 30 and 50 with gap 4 make 88, so in
        // a parent 200 wide the row starts at 56. A row wider than its parent starts at 0.
        float start = rowWidth <= parentWidth ? (parentWidth - rowWidth) / 2 : 0;
        for (const auto& node : nodes) {
            node->setPosition(start, y);
            start += node->contentSize().width + gap;
        }
    }
}

}  // namespace framework::Helper
