#pragma once
// Reads the energy file (levels and prices) into CharacterDataProxy and the VIP file into the VIP levels' table
// that VipDataProxy reads (VipLevelTable), once per run, during the loading steps.

#include "base/Run.h"

namespace tbl {
class ziv_physical_data;
class ziv_vip_data;
}  // namespace tbl

namespace model {

class CharacterLocalReader : public base::Singleton<CharacterLocalReader> {
public:
    // Reads both files the first time in a run; later calls do nothing.
    void loadInProxy();
    // The same from tables already read (tests hand in their own).
    void loadInProxy(const tbl::ziv_physical_data& physical, const tbl::ziv_vip_data& vip);

private:
    friend base::Singleton<CharacterLocalReader>;
    CharacterLocalReader() = default;
    bool _loaded = false;
};

}  // namespace model
