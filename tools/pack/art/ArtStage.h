#pragma once
// The art stage: every recipe in content/art/recipes/ becomes sheets, single pictures and digit strips in the
// asset folder, one job for each output.

#include "pack/Stage.h"

namespace art {

class ArtStage : public pack::Stage {
public:
    [[nodiscard]] std::string name() const override { return "art"; }
    std::vector<pack::Job> plan(const pack::Context& context) override;
};

}  // namespace art
