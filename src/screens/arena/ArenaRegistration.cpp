// The arena: its standing in the attached changes, its counts at the daily reset, and its windows.

#include "battle/flow/BattleKinds.h"
#include "framework/ComSender.h"
#include "framework/WindowRegistry.h"
#include "model/arena/ArenaKeys.h"
#include "model/arena/ArenaManager.h"
#include "model/core/BattleEnums.h"
#include "screens/Registrations.h"
#include "screens/arena/ArenaLists.h"
#include "screens/arena/ArenaView.h"

namespace screens {

void registerArena(const Registration& /*r*/) {
    auto& arena = model::ArenaManager::getInstance();
    auto& sender = framework::ComSender::getInstance();
    sender.extSteps().add(framework::ExtPlace::arena_info, "refreshArenaInfoBySrv",
                          {&arena, &model::ArenaManager::applyExtArena});
    sender.resetSteps().add(framework::ResetPlace::arena, "refreshNewDayData",
                            {&arena, &model::ArenaManager::applyResetArena});

    // The arena's challenges fight the opponent's line-up and its team sprite.
    battle::BattleKinds::getInstance().add(model::BattleType::ARENA, battle::BattleKinds::opponent(true));

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<ArenaView>(CmdName::Arena_View, ContainerType::right, WinType::first_full_one);
    rows.add<ArenaRankView>(CmdName::Arena_Rank_View, ContainerType::right, WinType::second_unfull);
    rows.add<ArenaRecordView>(CmdName::Arena_Record_View, ContainerType::right, WinType::second_unfull);
    rows.add<ArenaRuleView>(CmdName::Arena_Rule_View, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
