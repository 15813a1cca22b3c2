#pragma once
// The digit strip that lists, cards and formation windows draw powers, ranks and counts with, said once: its
// picture and the size of its glyphs, which begin at "0".
//
//   auto rank = widgets::goldDigits();        // "0"
//   rank->setString(std::to_string(role.rank));

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/DigitLabel.h"

namespace widgets {

inline constexpr char kGoldDigitStrip[] = "ui/digit/digit_4.png";
inline constexpr engine::Size kGoldDigitCell{24, 32};

[[nodiscard]] inline std::shared_ptr<engine::ui::DigitLabel> goldDigits(std::string text = "0") {
    return engine::ui::DigitLabel::create(std::move(text), kGoldDigitStrip, kGoldDigitCell, U'0');
}

}  // namespace widgets
