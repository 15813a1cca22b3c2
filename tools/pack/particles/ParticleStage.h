#pragma once
// The particle stage: each emitter description content/particles/<name>.json is checked and written to the
// assets as particles/<name>.json, where the game's emitters load it. A description whose fields are wrong, or
// whose picture is not among the packed assets, stops the packer at the faulty field's line.

#include "pack/Stage.h"

namespace pack {

class ParticleStage : public Stage {
public:
    [[nodiscard]] std::string name() const override { return "particles"; }
    std::vector<Job> plan(const Context& context) override;
};

// Checks one description; throws PackError naming `file` and the line of the fault. `assets` is where the
// particle's picture must already lie.
void checkParticles(const std::string& text, const fs::path& file, const fs::path& assets);

}  // namespace pack
