#pragma once
// One sound of the sound table: its id, the full path of its audio file and its kind (SoundType).

#include <string>

namespace framework {

struct SoundVo {
    int id = 0;
    std::string src;
    int type = 0;
};

}  // namespace framework
