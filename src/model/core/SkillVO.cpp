/*
 * Cuts skill descriptions down to two display lines for both skill kinds, builds the one-paragraph
 * alert text from them and looks up passive bonuses.
 */
#include "model/core/SkillVO.h"

#include <algorithm>

#include "framework/HelperText.h"

namespace model {

namespace {
constexpr std::string_view kWrittenBreak = "\\n";  // a line break as the tables write it: "\" then "n"
constexpr int kAlertWidth = 15;
}  // namespace

std::string skillDescLines(std::string_view describe) {
    const auto cut = describe.find(kWrittenBreak);
    const std::string_view first = describe.substr(0, cut);
    std::string_view second;
    // With "\n" written as the break, A\nB\nC gives A and B, and C is dropped; without a break the
    // second line stays empty.
    if (cut != std::string_view::npos) {
        const std::string_view rest = describe.substr(cut + kWrittenBreak.size());
        second = rest.substr(0, rest.find(kWrittenBreak));
    }
    std::string lines(first);
    lines += '\n';
    lines += second;
    return lines;
}

std::string SkillVO::getAlertDesc() const {
    std::string desc = getDesc();
    // Removes the break getDesc always adds, so that insertnl alone decides the wrapping.
    desc.erase(std::remove(desc.begin(), desc.end(), '\n'), desc.end());
    return framework::Helper::insertnl(_name + ":" + desc, kAlertWidth);
}

double SkillPassiveVO::attr(std::string_view key) const {
    const auto found = attrs.find(key);
    return found == attrs.end() ? 0 : found->second;
}

}  // namespace model
