#pragma once
// The feature gate. Every gated feature asks it before it lets the player in; it evaluates the conditions live
// each time and never unlocks anything itself. It also keeps the server's two flags per feature (unlocked, badge
// seen) and answers which "new" marks the town, the forge and the campaign show.
//
//   if (!model::ActivateDataProxy::getInstance().isCanOpen(model::ActivateCfg::Arena)) return;  // toasted why

#include <map>
#include <vector>

#include "base/Callback.h"
#include "base/Run.h"
#include "model/gate/ActivateEventVo.h"

namespace model {

class ActivateDataProxy : public base::Singleton<ActivateDataProxy> {
public:
    // True when the feature is unlocked or its conditions hold now; onOpen runs first. A refusal toasts the first
    // unmet condition's text unless showAlert is false. A feature without a row stays closed.
    bool isCanOpen(int featureId, const base::Callback<void()>& onOpen = {}, bool showAlert = true);
    // The server's recorded ids (features unlocked, badges seen), from the role snapshot.
    void setHadBeenDoneList(const std::vector<int>& list);
    // Raises MAIN_SHOW_NEWS_IMG for every unlocked feature whose badge is not seen.
    void checkShowNewsImg();
    // The player has seen the feature of this badge: recorded with the server, for good.
    void setEventVoDoneViewNew(int badgeId);
    [[nodiscard]] ActivateEventVo* getEventVoByViewNewId(int badgeId);
    [[nodiscard]] ActivateEventVo* getEventVoById(int featureId);
    [[nodiscard]] std::map<int, ActivateEventVo>& getEventVoList() { return voEventList; }
    void setEventVo(ActivateEventVo record);
    [[nodiscard]] static ActivateEventVo createEventVo() { return {}; }
    [[nodiscard]] static ActivateCondVo createCondVo() { return {}; }
    // Clears the condition marks of every feature not yet unlocked.
    void cleanCond();

    // The pending badges of the forge (enchant, gems, appraise, advance) and of the campaign (diff2, diff3).
    void showForgeNewImg(const base::Callback<void(int)>& fn);
    void showDungeonNewImg(const base::Callback<void(int)>& fn);
    // The pending badges of the puzzle dungeon's difficulties.
    void showSecretNewImg(const base::Callback<void(int)>& fn);
    [[nodiscard]] bool isCanHideForgetNew();
    [[nodiscard]] bool isCanHideDungeonNew();
    // The forge tabs to hide: 2 appraise, 3 enchant, 4 gems, 5 advance, each while its feature is closed.
    [[nodiscard]] std::vector<int> getForgeHideTbl();

private:
    friend base::Singleton<ActivateDataProxy>;
    ActivateDataProxy() = default;

    // Unlocked with the badge not yet seen.
    [[nodiscard]] bool isBadgePending(int badgeId);

    std::map<int, ActivateEventVo> voEventList;
};

}  // namespace model
