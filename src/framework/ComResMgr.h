#pragma once
// Sprite sheets loaded once per run, and the purge that gives back the textures nothing uses any more: every
// minute, when a scene is entered and when a window that is destroyed on closing closes, but never while a battle
// runs (the next purge after the battle does the work). The minute's purge first lets go of the sheets that
// nothing shows, so that their textures go too; such a sheet stays loaded as far as callers can tell, since the
// engine reads it again when one of its frames is next asked for by name.
//
//   auto& res = framework::ComResMgr::getInstance();
//   res.loadOtherRes();                                            // the shared "other" sheet, once
//   res.loadRes("ui/task/task_icon.plist", "ui/task/task_icon.pvr.ccz");
//   res.setBattleRunning({&battles, &BattleManager::isBattle});    // the battle's registration
//
// The texture of a sheet is the one its packed sheet file names; the texture path that callers pass only names,
// in the log, the picture they expect. A sheet that fails to load is reported by the engine and tried again on
// the next call.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"

namespace framework {

class ComResMgr : public base::Singleton<ComResMgr>, public base::Owner {
public:
    struct Sheet {
        std::string plist;
        std::string texture;
    };

    // The common sheets that loadInitRes loads.
    static const std::vector<Sheet>& commonSheets();

    // Adds the sheet's frames to the sprite-frame cache once per run; an empty path does nothing.
    void loadRes(std::string_view plist, std::string_view texture);
    void loadResByName(std::string_view plist, std::string_view texture) { loadRes(plist, texture); }
    // The same, with the texture the sheet names.
    void loadResWithPlist(std::string_view plist);
    // The shared sheet of reward pictures and small marks that many windows use.
    void loadOtherRes();
    // Every sheet of the common list.
    void loadInitRes();
    // Forgets the sheet and removes its frames from the sprite-frame cache; sprites showing them keep them.
    void remove(std::string_view plist);
    [[nodiscard]] bool isLoaded(std::string_view plist) const;

    // Drops every texture that nothing but the cache holds; nothing while a battle runs.
    void clearCache();

    // "Is a battle running", filled in by the battle's registration; none means no battle.
    void setBattleRunning(base::Callback<bool()> isBattle) { _isBattle = std::move(isBattle); }

    static constexpr int kPurgeIntervalMs = 60000;

private:
    friend base::Singleton<ComResMgr>;
    // Registers the minute purge with the timers.
    ComResMgr();

    std::set<std::string, std::less<>> _loaded;
    base::Callback<bool()> _isBattle;
};

}  // namespace framework
