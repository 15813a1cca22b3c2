// The forge: the forge window with its five tabs, the enhance-all dialog and its success panel, the appraisal
// reset and the overview of worn gear. The gear itself, its requests and replies belong to the bag's item model.

#include "framework/WindowRegistry.h"
#include "model/forge/ForgeKeys.h"
#include "screens/Registrations.h"
#include "screens/forge/EqmBatchPoweredView.h"
#include "screens/forge/EqmCommAnimPanel.h"
#include "screens/forge/EqmExchView.h"
#include "screens/forge/EqmForgeView.h"
#include "screens/forge/EqmIdentifyResetPanel.h"

namespace screens {

void registerForge(const Registration& /*r*/) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<EqmForgeView>(CmdName::Eqm_Forge_View, ContainerType::left, WinType::second_full);
    rows.add<EqmExchView>(CmdName::EqmExchView, ContainerType::left, WinType::first_full_one);
    rows.add<EqmBatchPoweredView>(CmdName::EqmBatchPoweredView, ContainerType::right, WinType::second_unfull);
    rows.add<EqmCommAnimPanel>(CmdName::EqmCommAnimPanel, ContainerType::right, WinType::third_unfull);
    rows.add<EqmIdentifyResetPanel>(CmdName::EqmIdentifyResetPanel, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
