/*
 * Checks a guide step's arrows against the scene tree and works out the point to tap for them.
 * Both functions look up what is drawn for the step and pass over objects that are not armatures;
 * one stops at the first pointer that is cut, the other answers from the first arrow that fits.
 */
#include "support/GuidePointers.h"

#include "engine/armature/Armature.h"
#include "engine/scene/Rect.h"
#include "support/DrawnOver.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideTargets.h"

namespace test {

std::string pointerCut(int stepId) {
    for (const auto& pointer : widgets::GuideTargets::getInstance().pointers(stepId)) {
        auto* arrow = dynamic_cast<engine::Armature*>(pointer.obj.get());
        if (arrow == nullptr) continue;
        const auto shown = widgets::GuideTargets::drawnBox(*arrow);
        for (const engine::Node* n = arrow->parent(); n != nullptr; n = n->parent()) {
            if (!n->clipsChildren()) continue;
            // The overlap equals the drawn box only when the whole box lies inside the clipping
            // ancestor.
            if (n->worldBoundingBox().intersection(shown) != shown)
                return "the pointer of step " + std::to_string(stepId) + " at " + pointer.target + " runs out of " +
                       describeNode(*n);
        }
        // The tip layer's shade dims every pointer on purpose while the box holds the taps: it is no cover.
        const auto& shade = widgets::GuideLayer::getInstance().shade();
        // The walk skips hidden nodes, so hiding the shade leaves it out; its former state is put
        // back before either outcome returns.
        const bool shaded = shade->isVisible();
        shade->setVisible(false);
        const auto* over = drawnOver(*arrow, shown);
        shade->setVisible(shaded);
        if (over != nullptr)
            return "the pointer of step " + std::to_string(stepId) + " at " + pointer.target + " is drawn over by " +
                   describeNode(*over);
    }
    return {};
}

std::optional<engine::Vec2> pointedAt(int stepId) {
    for (const auto& drawn : widgets::GuideRenderMgr::getInstance().animObjTbl(stepId)) {
        auto* arrow = dynamic_cast<engine::Armature*>(drawn.obj.get());
        if (arrow == nullptr || arrow->figureName() != "gongnengyindao" || arrow->parent() == nullptr) continue;
        constexpr float kPast = 44;
        engine::Vec2 at = arrow->position();
        if (arrow->getAnimation().currentMovementId() == "Animation1") {
            at.y -= kPast;
        } else {
            // An arrow at x 200 is tapped at 244 when its scaleX is negative, otherwise at 156.
            at.x += arrow->scaleX() < 0 ? kPast : -kPast;
        }
        // The position is in the parent's space, so the offset is added there before the parent
        // converts it.
        return arrow->parent()->convertToWorldSpace(at);
    }
    return std::nullopt;
}

}  // namespace test
