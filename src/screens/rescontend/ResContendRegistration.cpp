// The resource dungeons: the attached dungeon state, new guards and plundered dungeons, the plundered list of the
// snapshot's red dots.

#include "framework/ComSender.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/common_2.pb.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"

namespace screens {

void registerResContend(const Registration& /*r*/) {
    using model::ResContendManager;
    auto& contend = ResContendManager::getInstance();
    framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::dungeon_res_contend, "initDungeonData",
                                                       {&contend, &ResContendManager::applyExtResContend});
    model::CharacterManager::getInstance().baseInfoSteps().add(
        model::BaseInfoPlace::robResDun, "setBeRobResDun",
        {RegistrationOwner::getInstance(), "robResDun", [](const pb::role_info_base& base) {
             const auto& ids = base.green().rob_res_duns();
             ResContendManager::getInstance().setBeRobResDun({ids.begin(), ids.end()});
         }});
}

}  // namespace screens
