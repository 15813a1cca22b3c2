/*
 * Checks the arithmetic that places a row of nodes side by side, aligned left, right or centred in
 * the parent, along with two small lookup helpers. The expected positions are worked out by hand
 * from node widths and gaps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/HelperLayout.h"

namespace framework {
namespace {

using NodePtr = std::shared_ptr<engine::Node>;

// A parent with one child per width, in order. At least one width is needed, since the constructor
// changes the first node.
struct Row {
    NodePtr parent = engine::Node::create();
    std::vector<NodePtr> nodes;

    explicit Row(const std::vector<float>& widths, float parentWidth = 200) {
        parent->setContentSize({parentWidth, 50});
        for (float w : widths) {
            auto node = engine::Node::create();
            node->setContentSize({w, 20});
            parent->addChild(node);
            nodes.push_back(node);
        }
        // The x of 999 must be overwritten by the layout, while the height 30 and the vertical
        // anchor 0.25 must spread to the whole row.
        nodes.front()->setPosition(999, 30);
        nodes.front()->setAnchorPoint({0.5f, 0.25f});
    }
    [[nodiscard]] std::vector<float> xs() const {
        std::vector<float> out;
        for (const auto& n : nodes)
            out.push_back(n->position().x);
        return out;
    }
};

TEST(HelperLayout, LeftRowsTakeTheFirstNodesHeightAndAnchor) {
    Row row({10, 20, 30});
    Helper::adjustPosX(row.nodes, 5, 2);
    // Each x is the previous one plus that node's width and the gap: 5, 5 + 10 + 2 = 17, 17 + 20 +
    // 2 = 39.
    EXPECT_EQ(row.xs(), (std::vector<float>{5, 17, 39}));
    for (const auto& n : row.nodes) {
        EXPECT_EQ(n->position().y, 30);
        EXPECT_EQ(n->anchorPoint().x, 0);
        EXPECT_EQ(n->anchorPoint().y, 0.25f);
    }
}

TEST(HelperLayout, RightRowsEndAtX) {
    Row row({10, 20, 30});
    Helper::adjustPosX(row.nodes, 100, 2, {.alignRight = true});
    // With the anchor at the right edge, x is where a node ends. Counting back from 100 gives 100
    // - 30 - 2 = 68 and 68 - 20 - 2 = 46.
    EXPECT_EQ(row.xs(), (std::vector<float>{46, 68, 100}));
    EXPECT_EQ(row.nodes[1]->anchorPoint().x, 1);
}

TEST(HelperLayout, CentredRowsFitTheParentOrStartAtZero) {
    Row fits({10, 20, 30}, 200);  // row width 66 with the gaps
    Helper::adjustPosX(fits.nodes, 5, 2, {.center = true});
    // The gap counts after the last node too, so the row is 60 + 3 * 2 = 66 wide and starts at
    // (200 - 66) / 2 = 67. The x of 5 has no effect here.
    EXPECT_EQ(fits.xs(), (std::vector<float>{67, 79, 101}));

    Row tooWide({100, 100, 100}, 200);
    Helper::adjustPosX(tooWide.nodes, 5, 0, {.center = true});
    // Centring 300 in 200 would start at -50, so the start is held at 0 and the row runs over on
    // the right.
    EXPECT_EQ(tooWide.xs(), (std::vector<float>{0, 100, 200}));

    Helper::adjustPosX({}, 5);  // nothing to lay out
}

TEST(HelperLayout, SmallHelpers) {
    EXPECT_TRUE(Helper::isSamePos({1, 2}, {1, 2}));
    EXPECT_FALSE(Helper::isSamePos({1, 2}, {2, 1}));
    const std::vector<int> ids{7, 9, 7};
    // With duplicates the first position wins, and a value that is absent gives no index instead
    // of a special number.
    EXPECT_EQ(Helper::findArrIndexByValue(ids, 7), 0U);
    EXPECT_EQ(Helper::findArrIndexByValue(ids, 9), 1U);
    EXPECT_EQ(Helper::findArrIndexByValue(ids, 3), std::nullopt);
}

}  // namespace
}  // namespace framework
