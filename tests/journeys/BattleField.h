#pragma once
// What a battle's field shows as a stranger reads it, measured on the fighters' own nodes: the two sides stand
// apart (no figure of one side reaches into the other's line), every head bar stands over its own figure (it
// meets no other figure's head, and of all the heads it is nearest its own), and a number that rises over any
// fighter stays below the buttons and the header of the top row at the top of its rise.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/rules/EntityBase.h"
#include "battle/rules/EntityManager.h"
#include "engine/armature/Armature.h"
#include "screens/battle/scene/BattleAccelerateView.h"
#include "screens/battle/scene/BattleAutoPlayButton.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/BattleFloatText.h"
#include "screens/battle/scene/BattleRoundView.h"
#include "screens/battle/scene/TouchBattleLayer.h"

namespace journeys {

struct FieldBox {
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
    void add(engine::Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    [[nodiscard]] bool meets(const FieldBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

struct FieldFigure {
    int id = 0;
    bool ally = false;
    FieldBox body;  // the figure's shown parts on the screen, weapon and headgear included
    FieldBox head;  // the top third of it
    FieldBox bar;   // its head bar's frame
};

// The living fighters of the field as the screen shows them.
inline std::vector<FieldFigure> fieldFigures(const screens::TouchBattleLayer& layer) {
    std::vector<FieldFigure> figures;
    auto& entities = battle::EntityManager::getInstance();
    for (const auto* side : {&entities.getAllyAliveEntityDict(), &entities.getEnemyAliveEntityDict()}) {
        for (const auto& [id, entity] : *side) {
            auto node = layer.fighterNode(id);
            if (!node || !node->isVisible() || !node->getBodyArmature()) continue;
            FieldFigure figure{id, side == &entities.getAllyAliveEntityDict()};
            const engine::Armature& body = *node->getBodyArmature();
            const engine::Rect parts = body.partsBounds();
            for (const engine::Vec2 corner :
                 {engine::Vec2{parts.minX(), parts.minY()}, engine::Vec2{parts.maxX(), parts.maxY()},
                  engine::Vec2{parts.minX(), parts.maxY()}, engine::Vec2{parts.maxX(), parts.minY()}})
                figure.body.add(body.convertToWorldSpace(corner));
            figure.head = figure.body;
            figure.head.bottom = figure.body.top - (figure.body.top - figure.body.bottom) / 3;
            const auto& bar = *node->getHpContainer();
            const engine::Size frame{86, 13};  // the head bar's frame
            figure.bar.add(bar.convertToWorldSpace({-frame.width / 2, -frame.height / 2}));
            figure.bar.add(bar.convertToWorldSpace({frame.width / 2, frame.height / 2}));
            figures.push_back(figure);
        }
    }
    return figures;
}

// The screen's box of everything drawn under a node: each node of its tree that has a size.
inline void addShownParts(const engine::Node& node, FieldBox& box) {
    if (!node.isVisible()) return;
    const auto size = node.contentSize();
    if (size.width > 0 && size.height > 0) {
        box.add(node.convertToWorldSpace({0, 0}));
        box.add(node.convertToWorldSpace({size.width, size.height}));
    }
    for (const auto& child : node.children())
        addShownParts(*child, box);
}

// A critical blow's number over each fighter, at the top of its rise and at its largest, meets none of the top
// row's controls: the pause and speed buttons, the round header and Auto. The number is the widest that a blow
// of this game deals, five digits; it is placed as the scene places it and taken away again before any frame.
inline std::vector<std::string> numberFaults(const screens::TouchBattleLayer& layer) {
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, FieldBox>> controls;
    const auto control = [&](const char* name, const std::shared_ptr<engine::Node>& node) {
        if (!node || !node->isVisibleInTree()) return;
        FieldBox box;
        addShownParts(*node, box);
        if (box.left < box.right) controls.emplace_back(name, box);
    };
    control("Auto", layer.autoButton());
    control("the speed button", layer.speedButton());
    control("the round header", layer.roundView());
    auto& entities = battle::EntityManager::getInstance();
    for (const auto* side : {&entities.getAllyAliveEntityDict(), &entities.getEnemyAliveEntityDict()}) {
        for (const auto& [id, entity] : *side) {
            auto node = layer.fighterNode(id);
            if (!node || !node->isVisible()) continue;
            auto number = screens::BattleFloatText::getBattleFloatText(-88888, true, false);
            node->addDynamicText(number);
            number->setPosition(number->position().x, number->position().y + screens::BattleFloatText::kRiseBy);
            number->setScale(screens::BattleFloatText::kGrowTo);
            FieldBox peak;
            addShownParts(*number, peak);
            number->removeFromParent(true);
            for (const auto& [name, box] : controls)
                if (peak.meets(box))
                    faults.push_back("the number over " + std::to_string(id) + " rises to " + std::to_string(peak.top) +
                                     ", over " + name + " from " + std::to_string(box.bottom));
        }
    }
    return faults;
}

// What is wrong on the field, one line a fault; empty when the sides stand apart and each bar over its figure.
inline std::vector<std::string> fieldFaults(const screens::TouchBattleLayer& layer) {
    std::vector<std::string> faults;
    const auto figures = fieldFigures(layer);
    for (const auto& a : figures) {
        for (const auto& b : figures) {
            if (!a.ally || b.ally) continue;
            if (a.body.right >= b.body.left)
                faults.push_back("ally " + std::to_string(a.id) + " reaches to " + std::to_string(a.body.right) +
                                 ", into the line of enemy " + std::to_string(b.id) + " from " +
                                 std::to_string(b.body.left));
        }
        const auto topOf = [](const FieldFigure& f) {
            return engine::Vec2{(f.body.left + f.body.right) / 2, f.body.top};
        };
        const engine::Vec2 barAt{(a.bar.left + a.bar.right) / 2, (a.bar.bottom + a.bar.top) / 2};
        const auto distance = [&](const FieldFigure& f) {
            const engine::Vec2 top = topOf(f);
            return std::hypot(top.x - barAt.x, top.y - barAt.y);
        };
        for (const auto& b : figures) {
            if (b.id == a.id) continue;
            if (a.bar.meets(b.head))
                faults.push_back("the bar of " + std::to_string(a.id) + " stands on the head of " +
                                 std::to_string(b.id));
            if (distance(b) < distance(a))
                faults.push_back("the bar of " + std::to_string(a.id) + " is nearer the head of " +
                                 std::to_string(b.id) + " than its own");
        }
    }
    for (auto& fault : numberFaults(layer))
        faults.push_back(std::move(fault));
    return faults;
}

}  // namespace journeys
