/*
 * Passes the mask held at the time of the call to the shared masking, in both directions.
 */
#include "model/core/BattleMask.h"

#include "common/Masking.h"

namespace model {

std::string BattleMask::maskValue(double value) const {
    return common::maskValue(value, _mask);
}

double BattleMask::unmaskValue(std::string_view masked) const {
    return common::unmaskValue(masked, _mask).value_or(0);
}

}  // namespace model
