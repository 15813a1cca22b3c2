#pragma once
// Each feature's one registration, in screens/<feature>/<Feature>Registration.cpp: it declares everything that
// the layers below ask of the feature, each step at its place (framework/StepPlaces.h,
// model/role/SnapshotPlaces.h), so that the order in which they run follows from the places and not from the
// order of these calls:
//
//   - the role snapshot's steps and those of its base info (CharacterManager::snapshotSteps(), baseInfoSteps()),
//   - the attached changes of a reply (ComSender::extSteps()), the holdings push (transformSteps()) and the daily
//     reset (resetSteps()),
//   - the repair of its cache after a special result code (SpecialErrCodeMgr::repairSteps()),
//   - its window rows (WindowRegistry),
//   - the texts of its own result codes (Helper::addErrTexts), the message layer's tags of its popups
//     (GameLayerMgr::claimMsgTag), what its battle kind brings (battle::BattleKinds) and its developer console
//     commands (ConsoleCommands),
//   - and whatever other hooks a lower layer declares for it (the bag's questions about heroes, the guide's
//     renderers).
//
// app/ calls every registration at the start of each run (app/Features.cpp), all but the sky war's; a new feature
// adds its function here and one call there. A place holds one step: declaring a second at a taken place throws.

namespace base {
class Clock;
}

namespace screens {

// What the application hands to the registrations.
struct Registration {
    // The client's clock, for windows that read the time themselves.
    const base::Clock& clock;
};

// The shared windows: message box, description panel, player cards, intro tips.
void registerCommon(const Registration& r);
// The login's windows: the gender choice.
void registerLogin(const Registration& r);
// The role: its news, VIP and recharge, the gold purchases, energy, the new-feature window.
void registerRole(const Registration& r);
// The bag and its windows.
void registerBag(const Registration& r);
// The quests and their windows.
void registerQuest(const Registration& r);
// The settings, the sound's switches and the chat blacklist.
void registerSettings(const Registration& r);
// The heroes, their worn gear and their windows.
void registerHero(const Registration& r);
// The formations and the team windows.
void registerTeam(const Registration& r);
// The team sprite and its windows.
void registerPet(const Registration& r);
// The campaign: stage progress and its windows.
void registerDungeon(const Registration& r);
// The battle: whether a battle runs, for the layers, the resource purge and the window controller.
void registerBattle(const Registration& r);
// The new-player guide: its windows, renderers and layers.
void registerGuide(const Registration& r);
// The town.
void registerTown(const Registration& r);
// The arena: its standing, its daily counts and its windows.
void registerArena(const Registration& r);
// The Sky Altar: its hit points, its daily resets and its windows.
void registerGlory(const Registration& r);
// The forge: its window and tabs, the enhance-all dialog and panel, the appraisal reset and the overview.
void registerForge(const Registration& r);
// The shops, the Black Market and the buy dialog.
void registerShop(const Registration& r);
// The VIP window with its level gifts, and the purchases: the offered goods and the pay page.
void registerVip(const Registration& r);
// Chat: the chat areas' news and the chat window.
void registerChat(const Registration& r);
// The mailbox: the mail dot and the mailbox window.
void registerMail(const Registration& r);
// The server's notices and the notice window.
void registerNotice(const Registration& r);
// The tower: its resets at the daily reset, and its windows.
void registerTower(const Registration& r);
// The guild: the role snapshot's guild skills and war flag, the attached guild changes, its windows.
void registerGuild(const Registration& r);
// The guild war: the war rule and news of the snapshot and the attached changes, its windows.
void registerGuildWar(const Registration& r);
// The chest draws: the free draws, the chest window and the reveal.
void registerLottery(const Registration& r);
// The puzzle dungeon: its windows and the map's part in its replies.
void registerSecret(const Registration& r);
// The resource dungeons: the attached dungeon state and the plundered list.
void registerResContend(const Registration& r);
// The reward centre and the monthly sign-in: the snapshot's activity and sign-in dot, the attached login days and
// sign-in news, the sign-in's daily reset, and their windows.
void registerReward(const Registration& r);
// The holiday events: their window, which only the holiday progress reply opens.
void registerFestival(const Registration& r);
// The sky war's windows. The game's boot never calls it: the sky war stays dormant, and only its tests open it.
void registerSkywar(const Registration& r);

}  // namespace screens
