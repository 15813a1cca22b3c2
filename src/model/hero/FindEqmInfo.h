#pragma once
// One row of the obtain guides: a place where a thing can be earned. dungeon_id names a campaign stage (with diff
// its difficulty) or one of the feature sources below; the other fields are those of the sheet the row comes
// from and stay 0 elsewhere.

namespace model {

struct FindEqmInfo {
    // Sources that are features rather than campaign stages.
    static constexpr int kTower = 20000;
    static constexpr int kArena = 22000;
    static constexpr int kGlory = 23000;  // the Sky Altar
    static constexpr int kShop = 24000;
    static constexpr int kMystery = 25000;  // the Black Market
    static constexpr int kDungeonMap = 26000;
    static constexpr int kAltar = 27000;  // the Summon Circle

    int dungeon_id = 0;
    int diff = 0;
    int hero_pos = 0;  // stand: 1 Front, 2 Middle, 3 Back
    int eqm_type = 0;  // gear slot
    int min_lev = 0;   // the team-level band, both ends included
    int max_lev = 0;
    int icon_id = 0;
    int team_lev = 0;  // the better-gear bucket
    int target_base_id = 0;
    int base_id = 0;
    int guard_id = 0;
    int fashion_id = 0;
    int hero_id = 0;
    int pos = 0;
};

}  // namespace model
