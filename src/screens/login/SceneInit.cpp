/*
 * Fills the loading list while the singleton is being constructed and turns each role snapshot
 * into a running main scene. The constructor only stores callbacks, so no table is read until the
 * loading panel runs the list. The request then takes a separate path: it goes out through the
 * character manager, and the reply comes back over the notifier to the handler that builds the
 * views. That handler reads the role's base data, so it belongs after the snapshot and not after
 * the loading steps.
 */
#include "screens/login/SceneInit.h"

#include "base/Log.h"
#include "bridge/Global.h"
#include "engine/Assets.h"
#include "engine/armature/ArmatureDataCache.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/MonsterManager.h"
#include "model/core/GuideKeys.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/SkillManager.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guild/GuildLocalReader.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"
#include "model/login/GenderKeys.h"
#include "model/pet/PetLocalReader.h"
#include "model/quest/TaskManager.h"
#include "model/role/CharacterLocalReader.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamManager.h"

namespace CmdName {
// The HUD and the town are built and the game has started; nothing listens to it yet.
inline constexpr framework::Event<> Main_UI_Init_Success{"CmdName.Main_UI_Init_Success"};
}  // namespace CmdName

namespace screens {

namespace {

// A file that is not there is logged and passed over, so its step still returns normally and the
// list runs on with the loading count unchanged.
void addArmature(const char* path) {
    // The town's buildings come with the town; until its files are packed there is nothing to add.
    if (!engine::Assets::getInstance().exists(path)) {
        base::log::info("SceneInit >> {} is not packed yet", path);
        return;
    }
    engine::ArmatureDataCache::getInstance().addFile(path);
}

}  // namespace

// The list is built on the first call and handed out by reference afterwards. Its entries are
// string literals, which live for the whole run, so the constructor's callbacks can capture the
// bare pointer.
const std::vector<const char*>& SceneInit::townArmatureFiles() {
    static const std::vector<const char*> files = {
        "ui/main_scene/butterfly/butterfly.ExportJson",
        "ui/main_scene/sky_battle/sky_battle.ExportJson",
        "ui/main_scene/duplicate/duplicate.ExportJson",
        "ui/main_scene/forever_tower/forever_tower.ExportJson",
        "ui/main_scene/forge/forge.ExportJson",
        "ui/main_scene/guild/guild.ExportJson",
        "ui/main_scene/honour_road/honour_road.ExportJson",
        "ui/main_scene/mystery_trader/mystery_trader.ExportJson",
        "ui/main_scene/sea/sea.ExportJson",
        "ui/main_scene/shop/shop.ExportJson",
        "ui/main_scene/treasure/treasure.ExportJson",
        "ui/main_scene/water/water.ExportJson",
    };
    return files;
}

// The order of the calls below is the order of loading. The dungeon manager, for example, is
// brought up several steps before its data is parsed.
SceneInit::SceneInit() {
    for (const char* file : townArmatureFiles())
        loadFuncMap.emplace_back(*this, file, [file] { addArmature(file); });

    // Each callback is stored with this object as its owner and a readable key, in the same form
    // as the armature steps above, whose key is the file path.
    auto step = [this](const char* key, auto fn) { loadFuncMap.emplace_back(*this, key, fn); };
    step("skills", [] { model::SkillManager::getInstance().parseConfig(); });
    step("effects", [] { framework::EffectManager::getInstance().parseEffectData(); });
    step("monsters", [] { model::MonsterManager::getInstance().readData(); });
    step("energy and vip", [] { model::CharacterLocalReader::getInstance().loadInProxy(); });
    step("server clock", [] { framework::ServerTimerManager::getInstance(); });
    step("heroes", [] { model::HeroManager::getInstance().readHeroData(); });
    step("quests", [] { model::TaskManager::getInstance().readTaskData(); });
    step("dungeon manager", [] { model::DungeonManager::getInstance(); });
    step("items", [] { model::ItemManager::getInstance().readItemData(); });
    step("gear", [] { model::ItemManager::getInstance().readEqmData(); });
    step("gems", [] { model::ItemManager::getInstance().readGemData(); });
    step("item icons", [] { model::ItemManager::getInstance().loadItemIconPlist(); });
    // The server clock once more, as the list has always had it; it exists by now.
    step("server clock again", [] { framework::ServerTimerManager::getInstance(); });
    step("team manager", [] { model::TeamManager::getInstance(); });
    step("dungeons", [] { model::DungeonManager::getInstance().parseDungeonData(); });
    step("team sprite", [] { model::PetLocalReader::getInstance().loadInProxy(); });
    step("guild", [] { model::GuildLocalReader::getInstance().loadInProxy(); });

    // Must stay behind the last step, or the total falls short of the list. With 12 armature files
    // and 17 named steps it comes to 29.
    model::LoginDataProxy::getInstance().loadingTotal = static_cast<int>(loadFuncMap.size());
}

// The handler is registered before the request goes out, so the reply finds it in place. The flag
// keeps a repeated call from registering again, while the request itself is sent each time.
void SceneInit::reqRoleInitReq() {
    // The listener stays for the run: every later snapshot (after a repair, say) goes through it too.
    if (!_listening) {
        framework::Notifier::getInstance().regist(CmdName::RSP_GET_ROLE_INFO, {this, &SceneInit::onRoleInfo});
        _listening = true;
    }
    model::CharacterManager::getInstance().requireRoleInfo();
}

// Runs in full for every snapshot. The HUD and the town are created only when the window
// controller has none, whereas the window choice, the heartbeat and both events are gone through
// again. A view step that was not set is skipped.
void SceneInit::onRoleInfo() {
    auto& windows = framework::WindowCtrl::getInstance();
    if (!windows.getMainUI() && _steps.createMainUI) _steps.createMainUI();
    // The check for delayAction is nested, so an existing town without that step does nothing here
    // and never falls through to building a second town.
    if (windows.getMainScene()) {
        if (_steps.delayAction) _steps.delayAction();
    } else if (_steps.createMainScene) {
        _steps.createMainScene();
    }
    if (bridge::Global::getInstance().isDevelop() && _steps.createGmView) _steps.createGmView();

    const auto& base = model::CharacterManager::getInstance().getBaseData();
    // A gender flag missing from the data counts as 0, meaning not chosen yet. At most one window
    // opens per snapshot: with both gender and name still open, only the gender window comes up,
    // and the name is asked for once a snapshot arrives with the gender set.
    if (base.getHasCreateGender().value_or(0) == 0) {
        windows.open(CmdName::GENDER_SCENE);
    } else if (base.getHasCreateName() == 0) {
        windows.open(CmdName::NICKNAME_SCENE);
    }

    framework::ComSender::getInstance().beginHeartbeat();
    auto& bus = framework::Notifier::getInstance();
    // Raised after the view steps and the heartbeat call, so listeners of GameStar run when the
    // entry work above has been started.
    bus.dispatchCmd(CmdName::GameStar);
    bus.dispatchCmd(CmdName::Main_UI_Init_Success);
}

}  // namespace screens
