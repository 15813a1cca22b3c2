#include "model/pet/PetLocalReader.h"

#include "framework/FileUtils.h"
#include "tables/ziv_pet_data.pb.h"

namespace model {

void PetLocalReader::loadInProxy() {
    if (_loaded) return;
    _loaded = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_pet_data>();
    for (const auto& row : table.base_data_rows())
        _names.try_emplace(row.id(), row.name());
}

std::string PetLocalReader::getSkillName(int id) const {
    const auto found = _names.find(id);
    return found == _names.end() ? std::string() : found->second;
}

}  // namespace model
