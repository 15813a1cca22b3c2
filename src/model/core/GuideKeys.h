#pragma once
// The guide's events and the windows of the guide that other features open. The event texts are the guide's
// own and fixed.

#include <optional>
#include <string>
#include <vector>

#include "framework/EventKey.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideVo.h"
#include "model/core/LotteryRecords.h"

namespace model {
// The new-hero card window's parameters: the hero, the entry that brought it (a first-charge reward) and where
// the card is shown, which decides what its OK button does next.
struct GuideHeroAnimParams {
    int hero_id = 0;
    std::optional<LotteryRewardVo> heroItemVo;
    GuideGetHeroArea area = GuideGetHeroArea::MainScene;
};
}  // namespace model

namespace CmdName {
// The new-hero card as a window: the card over the town or the roster.
inline constexpr framework::WindowKey<model::GuideHeroAnimParams> GuideHeroAnimScene{"GuideHeroAnimScene"};
// The name window of a player who has chosen a gender and no name yet.
inline constexpr framework::WindowKey<> NICKNAME_SCENE{"NICKNAME_SCENE"};
// The main guide window, which draws a main step over the whole screen.
inline constexpr framework::WindowKey<> Comm_Guide{"Comm_Guide"};
}  // namespace CmdName

namespace GuideEvent {
using framework::Event;
// What happened in a battle: a GuideCondType kind, then its values ({Into}, {Round, wave, round}, ...).
inline constexpr Event<std::vector<int>> Dungeon{"guide_dungeon"};
// What happened in the town: a GuideCondType kind, then its values ({Team, old, new}, {Trigger, step id}, ...).
inline constexpr Event<std::vector<int>> Main{"guide_main"};
// The town's start-up; the gender choice and the start-up for a player who has a gender.
inline constexpr Event<> InitMain{"guide_main_init"};
inline constexpr Event<> InitDungeon{"guide_dungeon_init"};
// A story, a battle tutorial or a main step to draw, by id.
inline constexpr Event<int> ShowDungeon{"guide_show_dungeon"};
inline constexpr Event<int> DungeonTutorial{"guide_dungeon_tutorial"};
inline constexpr Event<int> ShowGuide{"guide_show_main"};
inline constexpr Event<model::GuideStepAnimMsg> ShowGuideTip{"guide_show_maintip"};
// One part of a launched main step: widgets::GuideTargets draws it into the window that has the target.
inline constexpr Event<model::GuideStepAnimMsg> ShowStepAnim{"guide_show_step_anim"};
// A guide step's action was done, by its end key ("click_dungeonicon").
inline constexpr Event<std::string> StepFinish{"guide_main_step_finish"};
// The main guide window's open area was tapped: the first parameter of the step's end key ("startbattle").
inline constexpr Event<std::string> Force{"guide_force"};
// The player played a chain on the stone board.
inline constexpr Event<> LineFinish{"guide_dungeon_line_finish"};
// The story before a fight has ended: the battle goes on.
inline constexpr Event<> PerStoryComplete{"guide_dungeon_perStoryComplete"};
// The new-hero card in battle was tapped away.
inline constexpr Event<> ClickFinish{"guide_dungeon_click_finish"};
// The hero card's OK in battle: the battle's result is shown.
inline constexpr Event<> ShowResuleView{"guide_show_resule_view"};
// Nothing raises or hears these two.
inline constexpr Event<> Common{"guide_common"};
inline constexpr Event<> ShowCommon{"guide_show_common"};

static_assert(framework::keysDistinct({Dungeon.name, Main.name, InitMain.name, InitDungeon.name, ShowDungeon.name,
                                       DungeonTutorial.name, ShowGuide.name, ShowGuideTip.name, ShowStepAnim.name,
                                       StepFinish.name, Force.name, LineFinish.name, PerStoryComplete.name,
                                       ClickFinish.name, ShowResuleView.name, Common.name, ShowCommon.name}));
}  // namespace GuideEvent
