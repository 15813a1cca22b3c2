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

// The number of a code "<letter><two digits>", or nothing.
std::optional<int> codeNumber(std::string_view code, char letter) {
    if (code.size() != 3 || code[0] != letter) return std::nullopt;
    if (code[1] < '0' || code[1] > '9' || code[2] < '0' || code[2] > '9') return std::nullopt;
    return (code[1] - '0') * 10 + (code[2] - '0');
}

std::vector<std::string> codes(char letter, int count) {
    std::vector<std::string> list;
    for (int n = 1; n <= count; ++n)
        list.push_back(fmt::format("/{}{:02}", letter, n));
    return list;
}

}  // namespace

std::optional<std::string> faceIdOf(std::string_view code) {
    if (auto n = codeNumber(code, 'a'); n && *n >= 1 && *n <= kOrdinaryCodes) return fmt::format("/0{:02}", *n);
    if (auto n = codeNumber(code, 'b'); n && *n >= 1 && *n <= kVipCodes) return fmt::format("/{}", kVipFaceBase + *n);
    return std::nullopt;
}

int faceWidthOf(std::string_view code) {
    if (auto n = codeNumber(code, 'b'); n && *n >= 1 && *n <= static_cast<int>(kVipWidths.size()))
        return kVipWidths[static_cast<std::size_t>(*n - 1)];
    return kOrdinaryFaceWidth;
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
    if (!faceId.empty() && faceId.front() == '/') faceId.remove_prefix(1);
    return fmt::format("face/{}", faceId);
}

}  // namespace framework::ChatCfg
