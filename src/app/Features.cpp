#include "app/Features.h"

#include "screens/Registrations.h"

namespace app {

void registerFeatures(const base::Clock& clock) {
    // Every feature's steps run in the order of the places that they declare, so the order of these calls does
    // not matter.
    const screens::Registration r{.clock = clock};
    screens::registerCommon(r);
    screens::registerLogin(r);
    screens::registerRole(r);
    screens::registerBag(r);
    screens::registerQuest(r);
    screens::registerSettings(r);
    screens::registerHero(r);
    screens::registerTeam(r);
    screens::registerPet(r);
    screens::registerDungeon(r);
    screens::registerBattle(r);
    screens::registerGuide(r);
    screens::registerTown(r);
    screens::registerArena(r);
    screens::registerGlory(r);
    screens::registerForge(r);
    screens::registerShop(r);
    screens::registerVip(r);
    screens::registerChat(r);
    screens::registerMail(r);
    screens::registerNotice(r);
    screens::registerTower(r);
    screens::registerGuild(r);
    screens::registerGuildWar(r);
    screens::registerLottery(r);
    screens::registerSecret(r);
    screens::registerResContend(r);
    screens::registerReward(r);
    screens::registerFestival(r);
}

}  // namespace app
