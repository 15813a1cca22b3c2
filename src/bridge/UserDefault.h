#pragma once
// The engine-style user-defaults store, beside the device store in the same file: a key never set reads as the
// empty text. The purchase receipts are kept here.

#include <string>
#include <string_view>

namespace bridge::UserDefault {

[[nodiscard]] std::string getStringForKey(std::string_view key);
void setStringForKey(std::string_view key, std::string_view value);

}  // namespace bridge::UserDefault
