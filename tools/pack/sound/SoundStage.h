#pragma once
// The sound stage: each recipe content/sound/<name>.sound is synthesised and written as assets/sound/<name>.mp3.

#include "pack/Stage.h"

namespace pack {

class SoundStage : public Stage {
public:
    [[nodiscard]] std::string name() const override { return "sound"; }
    std::vector<Job> plan(const Context& context) override;
};

}  // namespace pack
