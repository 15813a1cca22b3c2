#pragma once
// A small rig for the armature tests, written as a packed rig file.

#include <memory>

#include "engine/armature/ArmatureFile.h"

namespace engine::fixture {

// Two bones. "swing" (once, 10 frames) turns the arm from 0 to 90 degrees linearly with a hit at frame 6;
// "idle" (looped, 4 frames) bobs the body; "flash" hides the arm from frame 5. At 10 frames a second one
// frame lasts 0.1 s.
inline constexpr const char* kRig = R"({
  "format": "talsun-rig", "version": 1, "name": "pair", "fps": 10,
  "bones": [
    {"name": "body", "slots": ["torso"]},
    {"name": "arm", "parent": 0, "x": 5, "y": 2, "z": 1, "slots": ["hand", "fist"]}
  ],
  "movements": [
    {"name": "swing", "duration": 10, "loop": false, "blend": 0,
     "tracks": [{"bone": 1, "keys": [[0, 0,0,0,1,1, 1,1,1,1, 0, "linear"], [10, 0,0,90,1,1, 1,1,1,1, 1, "linear"]]}],
     "events": [{"frame": 6, "name": "hit", "bone": 1}]},
    {"name": "idle", "duration": 4, "loop": true, "blend": 2,
     "tracks": [{"bone": 0, "keys": [[0, 0,0,0,1,1, 1,1,1,1, 0, "linear"], [2, 0,4,0,1,1, 1,1,1,1, 0, "linear"],
                                     [4, 0,0,0,1,1, 1,1,1,1, 0, "linear"]]}],
     "events": [{"frame": 0, "name": "step", "bone": 0}]},
    {"name": "flash", "duration": 8,
     "tracks": [{"bone": 1, "keys": [[0, 0,0,0,1,1, 1,1,1,1, 0, "hold"], [5, 0,0,0,1,1, 1,1,1,0, -1, "hold"]]}]}
  ]
})";

inline std::shared_ptr<const ArmatureData> pairFigure() {
    auto rig = ArmatureFile::parseRig(kRig);
    FigureFile::Figure figure{"pair", {{SkinPicture{"torso"}}, {SkinPicture{"hand"}, SkinPicture{"fist"}}}};
    return ArmatureFile::dress(figure, rig);
}

}  // namespace engine::fixture
