#include "pack/Stage.h"
#include "pack/armature/ArmatureStage.h"
#include "pack/art/ArtStage.h"
#include "pack/fonts/FontStage.h"
#include "pack/layout/LayoutStage.h"
#include "pack/particles/ParticleStage.h"
#include "pack/sound/SoundStage.h"
#include "pack/tables/TableStage.h"

namespace pack {

// Each stage adds one line here.
std::vector<std::unique_ptr<Stage>> makeStages() {
    std::vector<std::unique_ptr<Stage>> stages;
    stages.push_back(std::make_unique<art::ArtStage>());
    stages.push_back(std::make_unique<FontStage>());
    stages.push_back(std::make_unique<LayoutStage>());
    stages.push_back(std::make_unique<ParticleStage>());  // after art: it checks that its pictures exist
    stages.push_back(std::make_unique<SoundStage>());
    stages.push_back(std::make_unique<armature::ArmatureStage>());  // after art: effects borrow its sprites
    stages.push_back(std::make_unique<TableStage>());
    return stages;
}

}  // namespace pack
