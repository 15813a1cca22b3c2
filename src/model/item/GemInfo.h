#pragma once
// The catalogue row of one gem.

namespace model {

struct GemInfo {
    int base_id = 0;  // the gem's item base id
    int gem_lev = 0;
    int gem_type = 0;   // ItemHelper::gem_type
    int attr_type = 0;  // the attribute flag that the gem raises
    int val = 0;        // by how much
    int enegry = 0;     // what the gem counts for when another gem of its type is upgraded
};

}  // namespace model
