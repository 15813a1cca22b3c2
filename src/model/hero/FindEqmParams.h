#pragma once
// What the obtain guide (FindEqmView) is opened with: the kind of thing looked for and which one.

namespace model {

struct FindEqmParams {
    int res_baseid = 0;  // the item whose sources are shown
    int find_type = 0;   // ItemHelper::find_type
    int eqm_type = 0;    // the item type, for gear
    int hero_pos = 0;    // the stand, for gear
};

}  // namespace model
