#pragma once
// The rich texts of the VIP tables and the pay table: a line is the body of an element list in literal-table
// notation, such as {txt = 'Buy gold 7 times a day', color = 'FFD700'},{img = 'diamond.png'}. It is read as data
// and never run; an element of an unknown kind is left out. A colour is six hexadecimal digits.

#include <string_view>

#include "framework/Rtf.h"

namespace screens::VipText {

[[nodiscard]] framework::RtfElementList elementsOf(std::string_view body);

}  // namespace screens::VipText
