#pragma once
// The one place where armature nodes are made from armature files. It counts the users of each file, has the
// engine's cache load a file on first use and unload it when the last counted user lets go, and shows a movement
// frame by frame on a fixed 40 ms step instead of at the file's own speed.
//
//   auto& animate = framework::AnimateManager::getInstance();
//   auto glow = animate.getArmature("ui/effects/glow/glow.ExportJson", "glow");   // one more user of the file
//   ...
//   animate.releaseArmature("ui/effects/glow/glow.ExportJson");                   // when the node goes away
//
// Battle fighters and effects balance every getArmature with one releaseArmature; windows unload their files
// with clear when they close, and never lower their counts. Unloading drops the cache's entry only: a node made
// from the file keeps its data until it is destroyed.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "engine/armature/Armature.h"

namespace framework {

class AnimateManager : public base::Singleton<AnimateManager>, public base::Owner {
public:
    using PassCallback = base::Callback<void(int passes)>;
    static constexpr int kFrameStepMs = 40;

    // A new armature of that name from the file at path (loaded when the cache lacks it); counts one user.
    std::shared_ptr<engine::Armature> getArmature(const std::string& path, const std::string& name);
    // The armature of a character model (the player's own by the player's sex) or, failing that, of an effect of
    // the effect table; null, counting nothing, for an id that neither holds.
    std::shared_ptr<engine::Armature> getArmatureFromEffectId(int id);
    // The file that getArmatureFromEffectId counts a user of for that id, to release it by; empty for neither.
    [[nodiscard]] std::string getFileFromEffectId(int id) const;
    // getArmature, handing back the new armature's animation controller (which keeps the armature alive).
    std::shared_ptr<engine::ArmatureAnimation> getAnimationFromArmature(const std::string& path,
                                                                        const std::string& name);
    // Loading in the background is not offered: every file loads when it is first asked for.
    void getArmatureAsync() {}

    // One user fewer; the last one unloads the file. Nothing for a path without users.
    void releaseArmature(std::string_view path);
    // Unloads the file at once, whatever its count; the count stays, so a later getArmature loads it again.
    void clear(std::string_view path);
    // Forgets the path's users and unloads the file, logging when several were left.
    void removeArmatureWithManual(std::string_view path);
    // Unloads every file that has no users left.
    void _startGC();
    // The counted users of a path; 0 when it has no record.
    [[nodiscard]] int retainCount(std::string_view path) const;

    // Shows the movement from frame `from` to frame `to` (backwards when to < from), one frame every 40 ms of
    // frame time, `passes` times (0 or less: until stopped), calling onPass with the pass count after each pass.
    // A new call for the same armature replaces its stepping. The armature stays paused on the last frame shown.
    void playAnimationWithFrame(const std::shared_ptr<engine::Armature>& armature, const std::string& movement,
                                int from, int to, int passes, PassCallback onPass = {});
    void stopAnimationWithFrame(const engine::Armature& armature);
    [[nodiscard]] bool isStepping(const engine::Armature& armature) const;

private:
    friend base::Singleton<AnimateManager>;
    AnimateManager() = default;

    struct ArmatureGCObject {
        int retainCount = 1;
        int gcType = 0;
    };
    struct Stepping {
        std::weak_ptr<engine::Armature> armature;
        int from = 0, to = 0, step = 1, passes = 0;
        int passCount = 0;
        int current = 0;
        PassCallback onPass;
        base::Callback<void()> timer;
    };

    void stepFrame(const engine::ArmatureAnimation* controller);
    void forgetStepping(const engine::ArmatureAnimation* controller);

    std::map<std::string, ArmatureGCObject, std::less<>> _armaturePathDict;
    std::map<const engine::ArmatureAnimation*, Stepping> _animationWithFrameList;
};

}  // namespace framework
