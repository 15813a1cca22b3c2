#include "model/core/BattleEnums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// A fighter at its feet, in design units (y up), as the scene draws the figures of the rig at their full size
// (measured on the battle's screenshots): a big head that tops out 125 above the feet, its face from the chin at
// 35 to the brow at 88, the head bar at the body height of 150, and a number that rises from 0.8 of that height by
// 100, grown 1.4. On the field all of it is drawn at the field's size of the figures.
struct Box {
    double left, bottom, right, top;
    [[nodiscard]] bool meets(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};
constexpr double kS = model::FIGHTER_SCALE;
constexpr double kHalfHead = 38 * kS;
constexpr double kHeadTop = 125 * kS;
constexpr double kHalfFace = 30 * kS;
constexpr double kFaceBottom = 35 * kS;
constexpr double kFaceTop = 88 * kS;
constexpr double kBarHeight = 150 * kS;
constexpr double kHalfBar = 42 * kS;
constexpr double kNumberPeak = 220 * kS;  // the middle of a number at the top of its rise
constexpr double kHalfNumber = 27 * kS;   // half a critical blow's number, the tallest, at its largest (38 by 1.4)
constexpr double kHalfNumber3 = 65 * kS;  // half of "-123", a sign and three digits, at its largest
constexpr double kHalfBody = 48 * kS;     // a figure's half width, weapon aside
constexpr double kHalfShadow = 13 * kS;   // the ground shadow's half height

Box head(const model::BattlePoint& p) {
    return {p.x - kHalfHead, p.y + kFaceBottom, p.x + kHalfHead, p.y + kHeadTop};
}
Box face(const model::BattlePoint& p) {
    return {p.x - kHalfFace, p.y + kFaceBottom, p.x + kHalfFace, p.y + kFaceTop};
}
Box bar(const model::BattlePoint& p) {
    return {p.x - kHalfBar, p.y + kBarHeight - 5, p.x + kHalfBar, p.y + kBarHeight + 5};
}
Box number(const model::BattlePoint& p) {
    return {p.x - kHalfNumber3, p.y + kNumberPeak - kHalfNumber, p.x + kHalfNumber3, p.y + kNumberPeak + kHalfNumber};
}

// What stands on the field and above it: the round header and the buttons of the top corners, the stone board.
constexpr std::array<Box, 4> kControls{{{338, 580, 622, 640},  // the round header
                                        {0, 577, 210, 640},    // pause and speed
                                        {800, 577, 960, 640},  // auto
                                        {352, 0, 960, 257}}};  // the stone board and its rim

TEST(BattlePositions, SixFightersASideKeepEveryFaceAndBarClear) {
    for (const auto* side : {&model::ROLE_POSITION, &model::MONSTER_POSITION}) {
        const std::string name = side == &model::ROLE_POSITION ? "ally " : "enemy ";
        for (int a = 1; a <= 6; ++a) {
            const auto& at = (*side)[static_cast<std::size_t>(a)];
            // On the screen, whole, its feet and shadow off the board, its numbers clear of the controls.
            EXPECT_GE(at.x - kHalfBody, 0) << name << a;
            EXPECT_LE(at.x + kHalfBody, 960) << name << a;
            EXPECT_GE(number(at).left, 0) << name << a << "'s numbers leave the screen";
            EXPECT_LE(number(at).right, 960) << name << a << "'s numbers leave the screen";
            const Box feet{at.x - kHalfBody, at.y - kHalfShadow, at.x + kHalfBody, at.y + kBarHeight};
            for (const auto& control : kControls) {
                EXPECT_FALSE(feet.meets(control)) << name << a << " stands on a control";
                EXPECT_FALSE(number(at).meets(control)) << name << a << "'s numbers cover a control";
            }
            for (int b = 1; b <= 6; ++b) {
                if (a == b) continue;
                const auto& other = (*side)[static_cast<std::size_t>(b)];
                // The fighter nearer the front (lower on the screen) is drawn over the other: its head and bar
                // keep off the other's face and bar.
                if (other.y >= at.y) continue;
                EXPECT_FALSE(head(other).meets(face(at))) << name << b << "'s head covers the face of " << a;
                EXPECT_FALSE(bar(other).meets(face(at))) << name << b << "'s bar covers the face of " << a;
                EXPECT_FALSE(head(other).meets(bar(at))) << name << b << "'s head covers the bar of " << a;
            }
            // No two fighters of a side stand on one spot.
            for (int b = a + 1; b <= 6; ++b) {
                const auto& other = (*side)[static_cast<std::size_t>(b)];
                EXPECT_FALSE(face(at).meets(face(other))) << name << a << " and " << b << " stand on each other";
            }
        }
    }
}

// The front rows of the two sides leave a clear stretch of ground between them, wider than a head.
TEST(BattlePositions, TheTwoSidesStandApart) {
    double allyFront = 0;
    double enemyFront = 960;
    for (std::size_t i = 1; i <= 6; ++i) {
        allyFront = std::max(allyFront, model::ROLE_POSITION[i].x + kHalfBody);
        enemyFront = std::min(enemyFront, model::MONSTER_POSITION[i].x - kHalfBody);
    }
    EXPECT_GE(enemyFront - allyFront, 2 * kHalfHead);
}

// The enemies' places are the allies' mirrored, so that both sides stand alike.
TEST(BattlePositions, TheEnemiesStandAsTheAlliesMirrored) {
    for (std::size_t i = 1; i <= 6; ++i) {
        EXPECT_DOUBLE_EQ(model::MONSTER_POSITION[i].x, 960 - model::ROLE_POSITION[i].x) << i;
        EXPECT_DOUBLE_EQ(model::MONSTER_POSITION[i].y, model::ROLE_POSITION[i].y) << i;
    }
}

}  // namespace
