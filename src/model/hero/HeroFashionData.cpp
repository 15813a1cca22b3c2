#include "model/hero/HeroFashionData.h"

namespace model {

std::vector<int> HeroFashionData::getAttrKeys() const {
    std::vector<int> keys;
    for (const auto& [flag, value] : attrs) {
        if (value > 0) keys.push_back(flag);  // the map walks its flags in ascending order
    }
    return keys;
}

}  // namespace model
