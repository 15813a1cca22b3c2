#pragma once
// The guide's model: every guide step by kind and id, the groups of main steps, which story and which main step
// are current, where a new-hero card and a naming panel are on screen, the scripted heroes and stones of the
// opening battle and the parts of random names. It applies the server's records of finished steps, answers the
// battle's questions about the stories and tutorials of a stage, offers the current main step again to a window
// that opens late, and decides when the hint about the VIP speed-up shows.
//
//   auto& guide = model::GuideDataProxy::getInstance();
//   if (guide.nowMainTutroialEventId == 10303) ...            // the main step under way (0: none)
//   guide.checkGuideLazyShowAnim({{"bag_itemgrid", grid}});   // a window that opens after its step began
//
// The model holds no nodes: what a step draws is kept by the guide's drawing (widgets/guide/GuideRenderMgr),
// which app/ hands in as a step, with the speed hint's view.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Random.h"
#include "base/Run.h"
#include "engine/scene/Vec2.h"
#include "model/core/CombatGemMsg.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideVo.h"
#include "model/hero/HeroInfo.h"

namespace engine {
class Node;
}

namespace model {

// A widget of a window that answers a target, for checkGuideLazyShowAnim.
struct GuideLazyTarget {
    std::string target;
    std::shared_ptr<engine::Node> container;
    // For an item inside a scrolling list, where the item stands in the container.
    std::optional<engine::Vec2> offset;
};

class GuideDataProxy : public base::Singleton<GuideDataProxy> {
public:
    // What the model needs of the layers above it; the guide's registration fills these in.
    struct Steps {
        // Draws the parts of a main step whose target is this one into the container (the guide's drawing).
        base::Callback<void(const std::shared_ptr<engine::Node>& container, int stepId, const std::string& target,
                            std::optional<engine::Vec2> offset)>
            renderMainFlag;
        // Shows the hint about the VIP speed-up in the running battle.
        base::Callback<void()> showVipSpeedTips;
        // Ends the current main step with its whole group (the guide's drawing), for models that cannot go on.
        base::Callback<void()> forceFinishEvent;
        // Makes the battle's guide layer exist, so that it hears the stories and tutorials announced next.
        base::Callback<void()> makeBattleGuideLayer;
        // Makes the guide tip layer over the windows exist, so that it hears GuideEvent::ShowGuideTip.
        base::Callback<void()> makeTipLayer;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }
    [[nodiscard]] const Steps& steps() const { return _steps; }

    static constexpr char kSpeedTipKey[] = "speedTipCout";
    static constexpr int kSpeedTipEvery = 10;
    static constexpr int kPrologueId = 50000;

    std::map<int, GuideEventVo> voStoryEventList;
    std::map<int, GuideEventVo> voDungeonTutorialEventList;
    std::map<int, GuideEventVo> voMainTutorialEventList;
    std::map<int, GuideGroupVo> voMainGroupList;
    // Armature files loaded by stories, unloaded when the battle guide layer is cleaned.
    std::set<std::string> _animatrueRemoveList;
    int nowEventId = 0;              // the story on screen
    int nowMainTutroialEventId = 0;  // the main step under way; 0 none
    GuideGetHeroArea showGetHeroArea = GuideGetHeroArea::None;
    GuideCreateNameArea showCreateNameArea = GuideCreateNameArea::None;
    std::vector<std::string> nicknameTbl1;  // male first parts
    std::vector<std::string> nicknameTbl2;  // male last parts
    std::vector<std::string> nicknameTbl3;  // female first parts
    std::vector<std::string> nicknameTbl4;  // female last parts
    GuideSpeedTips speedTips;

    // --- records --------------------------------------------------------------------------------------------
    [[nodiscard]] static GuideEventVo createEventVo() { return {}; }
    [[nodiscard]] static GuideCondVo createCondVo() { return {}; }
    [[nodiscard]] static GuideGroupVo createMainGroupVo() { return {}; }
    void setStoryEventVo(GuideEventVo vo);
    [[nodiscard]] GuideEventVo* getStoryEventVoById(int id);
    [[nodiscard]] std::map<int, GuideEventVo>& getStoryEventVoList() { return voStoryEventList; }
    void setDungeonTutorialEventVo(GuideEventVo vo);
    [[nodiscard]] GuideEventVo* getDungeonTutorialVoById(int id);
    [[nodiscard]] std::map<int, GuideEventVo>& getDungeonTutorialVoList() { return voDungeonTutorialEventList; }
    void setMainTutorialEventVo(GuideEventVo vo);
    [[nodiscard]] GuideEventVo* getMainTutorialVoById(int id);
    [[nodiscard]] std::map<int, GuideEventVo>& getMainTutorialVoList() { return voMainTutorialEventList; }
    // The main steps in ascending id.
    [[nodiscard]] std::vector<GuideEventVo*> getMainTutorialVoArr();
    // The group; an id asked for the first time gets an empty group.
    [[nodiscard]] GuideGroupVo& getMainGroupVoById(int groupId);
    // The group of the current main step, or nothing when none is current.
    [[nodiscard]] std::optional<int> getNowGroupId();

    // --- the opening battle ---------------------------------------------------------------------------------
    void addHero(HeroInfo hero, int position) { _heroes[position] = std::move(hero); }
    [[nodiscard]] const std::map<int, HeroInfo>& getHeroes() const { return _heroes; }
    // To the initial stones when `initial`, else to the refill stones.
    void addClearGem(CombatGemMsg gem, bool initial);
    void addWaitNum(int count) { _waitGemNumList.push_back(count); }
    [[nodiscard]] const std::vector<CombatGemMsg>& getInitGemList() const { return _initGemList; }
    [[nodiscard]] const std::vector<CombatGemMsg>& getWaitGemList() const { return _waitGemList; }
    [[nodiscard]] const std::vector<int>& getWaitGemNumList() const { return _waitGemNumList; }

    // --- progress -------------------------------------------------------------------------------------------
    // The server's records at login: main steps (each marks its whole group done), stories and tutorials.
    void setMainBeenDoneList(const std::vector<int>& guideIds);
    void setStoryBeenDoneList(const std::vector<int>& plotIds);
    // Marks every member of the step's group shown, launched and without parts.
    void setGuideEventForceFinish(const GuideEventVo& step);
    // Clears the conditions of every tutorial, or story, not yet shown; a battle does so when it begins.
    void cleanDungeonTutorialCond();
    void cleanDungeonStoryCond();
    // Nothing calls it; it clears the conditions of the main steps not yet shown.
    void cleanMainTutorialCond();

    // --- the battle's questions -----------------------------------------------------------------------------
    // A story not yet shown whose only condition enters this stage, or nothing.
    [[nodiscard]] std::optional<int> isHasPerStoryDungeon(int stageId, int diff);
    // The same for a story after a victory on it.
    [[nodiscard]] std::optional<int> isHasPosStoryDungeon(int stageId, int diff);
    // True while a tutorial not yet ended begins on this stage at the battle's current wave and round.
    [[nodiscard]] bool isControlStoneByTutorial(int stageId, int diff);
    // True when any tutorial begins on this stage; nothing calls it.
    [[nodiscard]] bool isHasPerTutorialDungeon(int stageId, int diff);

    // --- windows --------------------------------------------------------------------------------------------
    // For a window that opens after the current main step was announced: draws each part of the step into the
    // container of its target.
    void checkGuideLazyShowAnim(const std::vector<GuideLazyTarget>& list);

    // --- other ----------------------------------------------------------------------------------------------
    // Shows the VIP speed hint when due; `noStoryPending` false (a story comes first) shows nothing.
    void isCanShowVipSpeepTips(std::optional<bool> noStoryPending = std::nullopt);
    // A random name for the player's sex.
    [[nodiscard]] std::string getRandomName();
    void useRandom(std::uint64_t seed) { _random.reseed(seed); }
    // Nothing calls it: the group start of the highest main step shown or kept on the device, or nothing.
    [[nodiscard]] std::optional<int> getNearMainTutorialId();
    // Looks the step and its group up and changes nothing; the console calls it before forcing a step.
    [[nodiscard]] const GuideEventVo* delMainLocalCacheById(int stepId);

private:
    friend base::Singleton<GuideDataProxy>;
    GuideDataProxy() = default;

    [[nodiscard]] std::optional<int> storyOnStage(std::string_view type, int stageId, int diff);

    Steps _steps;
    std::map<int, HeroInfo> _heroes;
    std::vector<CombatGemMsg> _initGemList;
    std::vector<CombatGemMsg> _waitGemList;
    std::vector<int> _waitGemNumList;
    base::Random _random{20261229};
};

}  // namespace model
