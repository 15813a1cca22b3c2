// The heroes: their snapshot steps, their attached changes, the heroes and worn gear of the holdings push, the
// worn gear's repair, the bag's questions about heroes, and their windows.

#include "framework/ComSender.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperErrors.h"
#include "framework/SpecialErrCodeMgr.h"
#include "framework/WindowRegistry.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/hero/EquipOnConfirmView.h"
#include "screens/hero/FashionUpgradePanel.h"
#include "screens/hero/FindEqmView.h"
#include "screens/hero/FindSoulGemView.h"
#include "screens/hero/GetSkillPointView.h"
#include "screens/hero/HeroAdvInfoView.h"
#include "screens/hero/HeroFullCardAnimPanel.h"
#include "screens/hero/HeroListView.h"
#include "screens/hero/HeroView.h"

namespace screens {

// Binds the hero model and the hero windows to the framework's registries. A step is given either
// as an object with a member function, or as an owner with a text key and a lambda, the second
// form where the handler takes a part of the message or no argument at all.
void registerHero(const Registration& r) {
    using model::HeroManager;
    using model::SnapshotPlace;
    // The lambdas below capture this reference by reference, which in C++ binds them to the
    // manager itself and not to the local name, so they stay valid after the function returns for
    // as long as the singleton lives.
    auto& heroes = HeroManager::getInstance();
    auto& snapshot = model::CharacterManager::getInstance().snapshotSteps();
    snapshot.add(SnapshotPlace::heroes, "initHeroList", {&heroes, &HeroManager::applySnapshotHeroes});
    snapshot.add(SnapshotPlace::eqms, "setHeroAllEqms", {&heroes, &HeroManager::applySnapshotEqms});
    snapshot.add(
        SnapshotPlace::battleEqmStatus, "initInitBattleEqmStatus",
        {heroes, "battleEqmStatus", [&heroes](const pb::role_info_rsp&) { heroes.initInitBattleEqmStatus(); }});
    auto& sender = framework::ComSender::getInstance();
    sender.extSteps().add(framework::ExtPlace::hero_info, "addHerosBySrv", {&heroes, &HeroManager::applyExtHeroes});
    sender.transformSteps().add(framework::TransformPlace::heroes, "initHeroList",
                                {heroes, "heroes", [&heroes](const pb::role_transform_info_rsp& push) {
                                     // initHeroList also takes a request kind; for this push it is
                                     // fixed as all.
                                     heroes.initHeroList(push.heroes(), model::HeroHelper::hero_info_req_type::all);
                                 }});
    sender.transformSteps().add(framework::TransformPlace::eqms, "setHeroAllEqms",
                                {heroes, "eqms", [&heroes](const pb::role_transform_info_rsp& push) {
                                     // The push's gear goes through reloadHeroAllEqms, as the
                                     // repair reply's does below, while the snapshot has its own
                                     // entry, applySnapshotEqms. A change to the reload therefore
                                     // reaches both the push and the repair.
                                     heroes.reloadHeroAllEqms(push.eqms());
                                 }});
    // A repair uses the same reload as the push; what differs is the way to the list, which this
    // reply nests under eqm_info.
    framework::SpecialErrCodeMgr::getInstance().repairSteps().add(
        framework::RepairType::gear, "setHeroAllEqms",
        {heroes, "repairGear",
         [&heroes](const pb::role_fix_info_rsp& reply) { heroes.reloadHeroAllEqms(reply.eqm_info().eqms()); }});

    // The bag's questions about the heroes that wear gear and eat potions.
    model::ItemManager::getInstance().setHeroSteps({
        .holdsBattlePosition = {&heroes, &HeroManager::holdsBattlePosition},
        .battleSlotItem = {&heroes, &HeroManager::battleSlotItem},
        .setBattleSlotItem = {&heroes, &HeroManager::setBattleSlotItem},
        .findHeroByGemId = {&heroes, &HeroManager::soulStoneHero},
        .heroLevel = {&heroes, &HeroManager::heroLevel},
        .updateHeroInfoByClient = {&heroes, &HeroManager::applyHeroRecord},
        .refreshAllHero = {&heroes, &HeroManager::refreshAllHero},
        .findFitHeroToEqmOn = {&heroes, &HeroManager::findFitHeroToEqmOn},
        .getBetterEqmGuideInfos = {&heroes, &HeroManager::betterGuidesForBag},
        .getBetterEqmGuideInfoById = {&heroes, &HeroManager::betterGuideForBag},
        .fashionSlotOf = {&heroes, &HeroManager::fashionSlotOf},
    });
    // HeroView keeps this pointer and not a copy, so the clock behind it must live for as long as
    // a skill upgrade can reach the window. It times the gap between skill movements.
    HeroView::useClock(&r.clock);

    // The message layer's tag of the attribute tip.
    framework::GameLayerMgr::getInstance().claimMsgTag(HeroAdvInfoTips::kTag, "HeroAdvInfoTips");

    // The texts of the heroes' own refusals.
    framework::Helper::addErrTexts({
        {pb::msg_ret::err_not_enough_hero_lev, "Hero level insufficient"},
        {pb::msg_ret::err_not_enough_skill_point, "Insufficient skill points"},
    });

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // Each row ties a key to a window class, a container and a window kind. Callers open a window
    // by its key, so a new class can stand behind a key without a change to them.
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<HeroListView>(CmdName::Hero_List_View, ContainerType::left, WinType::first_full_two);
    // The opening parameter is the hero's base id as an int, which HeroView::open reads.
    rows.add<HeroView>(CmdName::Hero_View, ContainerType::left, WinType::second_full);
    rows.add<HeroFullCardAnimPanel>(CmdName::HeroFullCardAnimPanel, ContainerType::right, WinType::second_full);
    rows.add<HeroAdvInfoView>(CmdName::HeroAdvInfoView, ContainerType::right, WinType::second_unfull);
    // HeroView opens this key from an empty gear slot and passes the find type, the slot type and
    // the hero id.
    rows.add<FindEqmView>(CmdName::FindEqmView, ContainerType::right, WinType::second_unfull);
    rows.add<FindSoulGemView>(CmdName::FindSoulGemView, ContainerType::right, WinType::second_unfull);
    rows.add<FashionUpgradePanel>(CmdName::FashionUpgradePanel, ContainerType::right, WinType::second_unfull);
    // The key is spelt EqmOnConfirmView while the class is EquipOnConfirmView; callers need the
    // key's spelling.
    rows.add<EquipOnConfirmView>(CmdName::EqmOnConfirmView, ContainerType::right, WinType::second_unfull);
    rows.add<GetSkillPointView>(CmdName::GetSkillPointView, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
