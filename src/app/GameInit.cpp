/*
 * Counts four messages on the Notifier, in whatever order they come, and raises GameStar at the
 * fourth. The listeners share one counter, which is not reset.
 */
#include "app/GameInit.h"

#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "model/hero/HeroKeys.h"
#include "model/item/BagKeys.h"
#include "model/team/TeamKeys.h"

namespace app {

namespace {
constexpr int kAwaited = 4;
}

void GameInit::listen() {
    auto& bus = framework::Notifier::getInstance();
    // Each listener leaves after it is heard, so that each of the four counts once.
    bus.regist(CmdName::BACKPACK_INIT, framework::Notifier::MayLeave<void>{*this, "bag", [this] { return heard(); }});
    bus.regist(CmdName::HeroInfoInit, framework::Notifier::MayLeave<void>{*this, "heroes", [this] { return heard(); }});
    // This message carries an int, which the count ignores.
    bus.regist(CmdName::TEAM_INIT_HERO,
               framework::Notifier::MayLeave<int>{*this, "team", [this](const int&) { return heard(); }});
    bus.regist(CmdName::InitBattleHeroEqm,
               framework::Notifier::MayLeave<void>{*this, "gear", [this] { return heard(); }});
}

// The result true tells the Notifier that the listener may leave. GameStar is raised only when the
// count equals four, so a later call would not raise it again.
bool GameInit::heard() {
    if (++_heard == kAwaited) framework::Notifier::getInstance().dispatchCmd(CmdName::GameStar);
    return true;
}

}  // namespace app
