#pragma once
// What the obtain guide (FindEqmView) is opened with: the kind (ItemHelper::find_type), the item type named in the
// title, and the thing sought: the hero (gear for an empty slot), the stand (better gear) or the base id
// (materials, sprite food, guard demons, outfits).

namespace model {

struct FindEqmParams {
    int find_type = 0;
    int eqm_type = 0;
    int hero_id = 0;
    int hero_pos = 0;
    int res_baseid = 0;
};

}  // namespace model
