#pragma once
// One appraisal line of a gear piece or an outfit slot, as the server sent it.

namespace model {

struct IdentifyAttr {
    int flag = 0;  // AttrHelper::attr_flag
    int value = 0;
    int stars = 0;
    int attr_id = 0;    // the line's identifier, kept as sent
    int is_locked = 0;  // kept as sent
};

}  // namespace model
