#include "pack/Stage.h"

namespace pack {

// Each stage adds one line here.
std::vector<std::unique_ptr<Stage>> makeStages() {
    std::vector<std::unique_ptr<Stage>> stages;
    return stages;
}

}  // namespace pack
