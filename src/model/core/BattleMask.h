#pragma once
// The mask of the battle being fought, as its start reply gives it, and the masking of values with it: the
// player's hero records, the guards' templates and the battle's own records keep the values that decide a battle
// masked with it and unmask each one when it is read.
//
//   auto& mask = model::BattleMask::getInstance();
//   mask.setMask(reply.encrypt_mask());
//   const std::string hp = mask.maskValue(1250.5);
//   double plain = mask.unmaskValue(hp);   // 1250.5

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace model {

class BattleMask : public base::Singleton<BattleMask> {
public:
    void setMask(std::int64_t mask) { _mask = mask; }
    [[nodiscard]] std::int64_t mask() const { return _mask; }
    [[nodiscard]] std::string maskValue(double value) const;
    // The plain value of a masked text; 0 for a text that holds no masked value.
    [[nodiscard]] double unmaskValue(std::string_view masked) const;

private:
    friend base::Singleton<BattleMask>;
    BattleMask() = default;

    std::int64_t _mask = 0;
};

}  // namespace model
