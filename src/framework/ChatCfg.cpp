/*
 * Builds the emoticon tables and answers lookups in them. The maps are keyed by the bare code
 * ("a07"), while the sets for the panel's buttons carry the leading slash that chat text needs.
 * Each table is built on its first use and then shared by reference, so callers may keep that
 * reference.
 */
#include "framework/ChatCfg.h"

#include <fmt/format.h>
#include <array>

namespace framework::ChatCfg {
namespace {

constexpr int kOrdinaryCodes = 30;  // a01 .. a30
constexpr int kVipCodes = 24;       // b01 .. b24
constexpr int kVipFaceBase = 99;    // bNN is the face 99 + NN
constexpr int kSetCodes = 40;       // the ordinary panel's buttons insert a01 .. a40

// ChatFaceWidth of b01 .. b17.
constexpr std::array<int, 17> kVipWidths{56, 47, 48, 43, 43, 43, 41, 44, 41, 37, 43, 44, 45, 56, 87, 87, 87};

std::vector<std::string> codes(char letter, int count) {
    std::vector<std::string> list;
    for (int n = 1; n <= count; ++n)
        list.push_back(fmt::format("/{}{:02}", letter, n));
    return list;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& ChatFace() {
    static const auto table = [] {
        std::map<std::string, std::string, std::less<>> rows;
        for (int n = 1; n <= kOrdinaryCodes; ++n)
            rows[fmt::format("a{:02}", n)] = fmt::format("/0{:02}", n);
        // The sum already has three digits, so it needs no padding: b01 gives 99 + 1, "/100", and
        // b24 gives "/123".
        for (int n = 1; n <= kVipCodes; ++n)
            rows[fmt::format("b{:02}", n)] = fmt::format("/{}", kVipFaceBase + n);
        return rows;
    }();
    return table;
}

const std::map<std::string, int, std::less<>>& ChatFaceWidth() {
    static const auto table = [] {
        std::map<std::string, int, std::less<>> rows;
        for (int n = 1; n <= kOrdinaryCodes; ++n)
            rows[fmt::format("a{:02}", n)] = kOrdinaryFaceWidth;
        // The array counts from 0 and the codes from 1: b15 takes kVipWidths[14], which is 87.
        for (std::size_t i = 0; i < kVipWidths.size(); ++i)
            rows[fmt::format("b{:02}", i + 1)] = kVipWidths[i];
        return rows;
    }();
    return table;
}

std::optional<std::string> faceIdOf(std::string_view code) {
    const auto& faces = ChatFace();
    // The map's transparent std::less<> lets find take the string_view without building a string.
    auto it = faces.find(code);
    if (it == faces.end()) return std::nullopt;
    return it->second;
}

int faceWidthOf(std::string_view code) {
    const auto& widths = ChatFaceWidth();
    auto it = widths.find(code);
    // Covers b18 to b24, and also text that is no code at all, so a width alone does not prove
    // that a face exists.
    return it == widths.end() ? kOrdinaryFaceWidth : it->second;
}

const std::vector<std::string>& ChatFaceSet() {
    static const std::vector<std::string> set = codes('a', kSetCodes);
    return set;
}

const std::vector<std::string>& ChatVipFaceSet() {
    static const std::vector<std::string> set = codes('b', kVipCodes);
    return set;
}

std::string faceFramePrefix(std::string_view faceId) {
    // Only one leading slash is dropped; an id without one is used as it is, and an empty id gives
    // "face/".
    if (!faceId.empty() && faceId.front() == '/') faceId.remove_prefix(1);
    return fmt::format("face/{}", faceId);
}

}  // namespace framework::ChatCfg
