// The new-player guide: its windows, what the features below it ask of its progress and the battle of its stories
// and stones, and what its model and renderers ask of the layers above them. The guide's model draws through the
// guide's renderer, makes the battle's guide layer and the tip layer before it announces to them and shows the
// speed hint in the battle; the renderer hides the tip layer at a flag step's end; a story or a battle tutorial
// draws on the battle guide layer and takes it off the battle when it ends.

#include "battle/flow/BattleController.h"
#include "framework/ConsoleCommands.h"
#include "framework/WindowRegistry.h"
#include "model/battle/BattleManager.h"
#include "model/core/GuideKeys.h"
#include "model/core/GuideProgress.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideNetTask.h"
#include "model/guide/GuideStepReport.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/guide/GuideCreateNameScene.h"
#include "screens/guide/GuideDungeon.h"
#include "screens/guide/GuideHeroAnimScene.h"
#include "screens/guide/GuideScene.h"
#include "screens/guide/GuideTestCmd.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideStoryRender.h"
#include "widgets/guide/GuideTutorialRender.h"
#include "widgets/guide/GuideVipSpeedTips.h"

namespace screens {

void registerGuide(const Registration& /*r*/) {
    auto& owner = RegistrationOwner::getInstance();
    model::GuideDataProxy::getInstance().setSteps({
        .renderMainFlag = {owner, "renderMainFlag",
                           [](const std::shared_ptr<engine::Node>& container, int stepId, const std::string& target,
                              std::optional<engine::Vec2> offset) {
                               widgets::GuideRenderMgr::getInstance().renderMainFlag(container, stepId, target, offset);
                           }},
        .showVipSpeedTips = {owner, "showVipSpeedTips", [] { widgets::GuideVipSpeedTips::getInstance().show(); }},
        .forceFinishEvent = {owner, "forceFinishEvent",
                             [] { widgets::GuideRenderMgr::getInstance().forceFinishEvent(); }},
        .makeBattleGuideLayer = {owner, "makeBattleGuideLayer", [] { (void)GuideDungeon::getInstance(); }},
        .makeTipLayer = {owner, "makeTipLayer", [] { (void)widgets::GuideLayer::getInstance(); }},
    });
    // The features below the guide ask it about its progress and the battle about its stories and stones.
    auto& guide = model::GuideDataProxy::getInstance();
    model::GuideProgress::getInstance().setSteps(model::guide::progressSteps(owner));
    model::BattleManager::getInstance().setGuideSteps({
        .storyBeforeStage = {owner, "storyBeforeStage",
                             [&guide](int stageId, int diff) { return guide.isHasPerStoryDungeon(stageId, diff); }},
        .tutorialControlsStones = {owner, "tutorialControlsStones",
                                   [&guide](int stageId, int diff) {
                                       return guide.isControlStoneByTutorial(stageId, diff);
                                   }},
        .openingStones = {owner, "openingStones",
                          [&guide] {
                              return model::BattleManager::OpeningStones{.initial = guide.getInitGemList(),
                                                                         .waiting = guide.getWaitGemList(),
                                                                         .waitingCounts = guide.getWaitGemNumList()};
                          }},
    });
    widgets::GuideRenderMgr::getInstance().setSteps(
        {.hideTipLayer = {owner, "hideTipLayer",
                          [](int groupType) { widgets::GuideLayer::getInstance().hide(groupType); }}});
    // The tip layer listens for its steps from the start.
    (void)widgets::GuideLayer::getInstance();
    // The guide ends a story battle through the battle's controller.
    model::GuideNetTask::getInstance().setSteps(
        {.showBattleResult = {owner, "showBattleResult",
                              [] { battle::BattleController::getInstance().showBattleResult(); }}});
    widgets::GuideStoryRender::getInstance().setSteps({
        .hideDungeon = {owner, "hideDungeon",
                        [](const std::shared_ptr<engine::ui::Widget>& panel, int endType) {
                            GuideDungeon::getInstance().hide(panel, endType);
                        }},
        .createNamePanel = {owner, "createNamePanel",
                            [](std::function<void()> onDone) {
                                return GuideDungeon::getInstance().createNamePanel(std::move(onDone));
                            }},
    });
    widgets::GuideTutorialRender::getInstance().setSteps(
        {.hideTutorial = {owner, "hideTutorial", [](const std::shared_ptr<engine::ui::Widget>& panel, int endType) {
                              GuideDungeon::getInstance().hideTutorial(panel, endType);
                          }}});

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<GuideScene>(CmdName::Comm_Guide, ContainerType::right, WinType::third_unfull);
    rows.add<GuideHeroAnimScene>(CmdName::GuideHeroAnimScene, ContainerType::right, WinType::second_unfull);
    rows.add<GuideCreateNameScene>(CmdName::NICKNAME_SCENE, ContainerType::right, WinType::second_unfull);

    // The developer console's guide steps.
    auto& steps = GuideTestCmd::getInstance();
    framework::ConsoleCommands::getInstance().add(framework::ConsolePlace::guideTest, GuideTestCmd::kKeyword,
                                                  {&steps, &GuideTestCmd::catchCmd});
}

}  // namespace screens
