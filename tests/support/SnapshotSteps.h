#pragma once
// A feature's steps of the role snapshot, run in the order of their places as the snapshot runs them, for tests
// that fill one model from a snapshot without the whole fan-out.

#include "model/dungeon/DungeonManager.h"
#include "model/hero/HeroManager.h"
#include "protocol/role.pb.h"

namespace test {

// The open resource dungeons, then the stages' progress.
inline void applyDungeonSnapshot(const pb::role_info_rsp& snapshot) {
    auto& dungeons = model::DungeonManager::getInstance();
    dungeons.applySnapshotResDungeon(snapshot);
    dungeons.applySnapshotDungeon(snapshot);
}

// The worn gear, then the better-gear marks.
inline void applyGearSnapshot(const pb::role_info_rsp& snapshot) {
    auto& heroes = model::HeroManager::getInstance();
    heroes.applySnapshotEqms(snapshot);
    heroes.initInitBattleEqmStatus();
}

}  // namespace test
