#pragma once
// Reads "ziv_puzzle_dungeon_data.dat" into the puzzle dungeon's model once per run: each difficulty's grid from
// the open sheet (12 lattice values a line of a segment), its start cell and cell places, the stages with their
// hints, and the thresholds that open the next difficulties.

#include "base/Run.h"

namespace tbl {
class ziv_puzzle_dungeon_data;
}

namespace model {

class SecretLocalReader : public base::Singleton<SecretLocalReader> {
public:
    void loadInProxy();
    // Fills the model from these rows (each call again).
    static void loadInProxy(const tbl::ziv_puzzle_dungeon_data& table);

private:
    friend base::Singleton<SecretLocalReader>;
    SecretLocalReader() = default;
    bool _loaded = false;
};

}  // namespace model
