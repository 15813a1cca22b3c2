#pragma once
// The layout stage: every content/ui/**.json but the _fragments is resolved, checked and written to
// ui/<same folders>/<same name>.ExportJson in the asset folder.

#include "pack/Stage.h"

namespace pack {

class LayoutStage : public Stage {
public:
    [[nodiscard]] std::string name() const override { return "layouts"; }
    std::vector<Job> plan(const Context& context) override;
};

}  // namespace pack
