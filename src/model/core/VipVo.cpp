/*
 * Tests a privilege; a missing entry and a stored 0 both fail.
 */
#include "model/core/VipVo.h"

namespace model {

bool VipLevelVo::hasPrivilegeDone(VipPrivilegeType key) const {
    const auto found = privilegeTbl.find(key);
    return found != privilegeTbl.end() && found->second.value != 0;
}

}  // namespace model
