#pragma once
// Reads the team sprite's table once per run. For now that is each sprite skill's name, by id (the id's first
// row counts).

#include <map>
#include <string>

#include "base/Run.h"

namespace model {

class PetLocalReader : public base::Singleton<PetLocalReader> {
public:
    // The first call reads "ziv_pet_data.dat"; later calls do nothing.
    void loadInProxy();
    // The name of a sprite skill; empty for an id the table lacks.
    [[nodiscard]] std::string getSkillName(int id) const;

private:
    friend base::Singleton<PetLocalReader>;
    PetLocalReader() = default;

    bool _loaded = false;
    std::map<int, std::string> _names;
};

}  // namespace model
