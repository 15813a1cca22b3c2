// The resource dungeons: the item table's guard goods, the attached dungeon state, new guards and plundered
// dungeons, the owned guard types of the snapshot, the plundered list of the snapshot's red dots, and the windows.

#include "battle/flow/BattleKinds.h"
#include "framework/ComSender.h"
#include "framework/ConsoleCommands.h"
#include "framework/HelperErrors.h"
#include "framework/WindowRegistry.h"
#include "model/core/BattleEnums.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/common_2.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/rescontend/ResContendAllISView.h"
#include "screens/rescontend/ResContendDFRuleView.h"
#include "screens/rescontend/ResContendDescView.h"
#include "screens/rescontend/ResContendGuardView.h"
#include "screens/rescontend/ResContendNGView.h"
#include "screens/rescontend/ResContendOTView.h"
#include "screens/rescontend/ResContendRecordView.h"
#include "screens/rescontend/ResContendRuleView.h"
#include "screens/rescontend/ResContendSGView.h"
#include "screens/rescontend/ResContendTestCmd.h"

namespace screens {

// Connects the resource dungeons to the shared managers. Little happens at once: most steps hand
// over a callback that its receiver runs later, when a table row, a server message or a console
// line comes in. The window rows at the end let the rest of the program open these views by
// command name alone.
void registerResContend(const Registration& /*r*/) {
    using model::ResContendManager;
    // A reference to the singleton, which outlives this call; the goods callback below can
    // therefore capture it and still be valid when it runs.
    auto& contend = ResContendManager::getInstance();
    // The items that stand for a guard demon at a star count come with the item table.
    model::ItemManager::getInstance().setGuardGoodsRows(
        {contend, "guardGoodsRows", [&contend](int baseId, int guardId, int stars) {
             // Keyed by guard first and star count second: item 7 standing for guard 20000 at 3
             // stars is stored under [20000][3]. A second row with the same guard and stars
             // replaces the first.
             contend.getGuardGoodsDict()[guardId][stars] =
                 model::ResGuardGoods{.baseId = baseId, .guardId = guardId, .stars = stars};
         }});
    // Binds the manager's own method directly, so the attached dungeon state reaches it without a
    // lambda in between.
    framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::dungeon_res_contend, "initDungeonData",
                                                       {&contend, &ResContendManager::applyExtResContend});
    // Runs as part of the character's base info, so the list of plundered dungeons is renewed with
    // that message.
    model::CharacterManager::getInstance().baseInfoSteps().add(
        model::BaseInfoPlace::robResDun, "setBeRobResDun",
        {RegistrationOwner::getInstance(), "robResDun", [](const pb::role_info_base& base) {
             // The ids are a view into the message; the braces below build the manager's argument
             // from the iterator pair.
             const auto& ids = base.green().rob_res_duns();
             ResContendManager::getInstance().setBeRobResDun({ids.begin(), ids.end()});
         }});
    // Runs on the login-style role snapshot rather than the base info: the owned guard types
    // travel inside its dungeon section.
    model::CharacterManager::getInstance().snapshotSteps().add(
        model::SnapshotPlace::illustrate, "initIllustrateAttr",
        {RegistrationOwner::getInstance(), "illustrate", [](const pb::role_info_rsp& snapshot) {
             // These are guard base ids, the kinds owned, from which the manager sets up the album
             // bonuses.
             const auto& ids = snapshot.dungeon_info().res_dun_guard_base_ids();
             ResContendManager::getInstance().initIllustrateAttr({ids.begin(), ids.end()});
         }});

    // A hero on the battle line counts the guard album's bonuses.
    model::HeroManager::getInstance().setAlbumAttrs(
        {RegistrationOwner::getInstance(), "albumAttrs", [] { return ResContendManager::getInstance().albumAttrs(); }});

    // The developer console's resource-contention windows.
    auto& windows = ResContendTestCmd::getInstance();
    // The command object is a singleton too, so the console can keep a pointer to it. The keyword
    // given here is the same constant that catchCmd matches against.
    framework::ConsoleCommands::getInstance().add(framework::ConsolePlace::resContendTest, ResContendTestCmd::kKeyword,
                                                  {&windows, &ResContendTestCmd::catchCmd});

    // The texts of the resource dungeons' own refusals.
    framework::Helper::addErrTexts({
        {pb::msg_ret::err_res_dungeon_not_held, "Take this stage to gather its treasure"},
        {pb::msg_ret::err_res_dungeon_held_by_player, "A player holds this stage now: win it in battle"},
    });

    // A held resource dungeon fights its holder's guards.
    battle::BattleKinds::getInstance().add(model::BattleType::RES_DUNGEON, battle::BattleKinds::heldDungeon());

    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    // A row ties a command name to the view class to create, the container it sits in and its
    // window type. A view that is opened by name needs its row here first.
    auto& rows = framework::WindowRegistry::getInstance();
    // The description and the guard window go to the left container with full window types; the
    // popups below go to the middle one with unfull types.
    rows.add<ResContendDescView>(CmdName::RES_CONTEND_DESC_VIEW, ContainerType::left, WinType::third_full);
    rows.add<ResContendGuardView>(CmdName::RES_CONTEND_GUARD_VIEW, ContainerType::left, WinType::first_full_two);
    rows.add<ResContendRuleView>(CmdName::RES_CONTEND_RULE_VIEW, ContainerType::middle, WinType::second_unfull);
    rows.add<ResContendRecordView>(CmdName::RES_CONTEND_RECORD_VIEW, ContainerType::middle, WinType::second_unfull);
    rows.add<ResContendOTView>(CmdName::RES_CONTEND_OT_VIEW, ContainerType::middle, WinType::second_unfull);
    rows.add<ResContendSGView>(CmdName::RES_CONTEND_SG_VIEW, ContainerType::middle, WinType::second_unfull);
    // Third level, unlike the other popups in the middle container, which are second level.
    rows.add<ResContendAllISView>(CmdName::RES_CONTEND_ATTR_VIEW, ContainerType::middle, WinType::third_unfull);
    // The one row that names an open type; the others leave that argument to its default.
    rows.add<ResContendNGView>(CmdName::RES_CONTEND_NG_VIEW, ContainerType::middle, WinType::second_unfull,
                               OpenType::wait);
    rows.add<ResContendDFRuleView>(CmdName::RES_CONTEND_DF_RULE_VIEW, ContainerType::middle, WinType::second_unfull);
}

}  // namespace screens
