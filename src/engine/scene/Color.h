#pragma once
// Colours: Color3 is an opaque tint that multiplies what a node draws; Color4 adds an alpha.

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    static constexpr Color3 white() { return {255, 255, 255}; }
    static constexpr Color3 black() { return {0, 0, 0}; }
    // From 0xRRGGBB.
    static constexpr Color3 hex(std::uint32_t rgb) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }
    friend constexpr bool operator==(Color3, Color3) = default;
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4() = default;
    constexpr Color4(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4(Color3 c, std::uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}

    [[nodiscard]] constexpr Color3 rgb() const { return {r, g, b}; }
    // Channel by channel product, as tints and opacities combine.
    friend constexpr Color4 operator*(Color4 p, Color4 q) {
        return {mul(p.r, q.r), mul(p.g, q.g), mul(p.b, q.b), mul(p.a, q.a)};
    }
    friend constexpr bool operator==(Color4, Color4) = default;

private:
    static constexpr std::uint8_t mul(std::uint8_t x, std::uint8_t y) {
        return std::uint8_t((unsigned(x) * unsigned(y) + 127) / 255);
    }
};

}  // namespace engine
