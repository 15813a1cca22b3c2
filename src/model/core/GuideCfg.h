#pragma once
// The guide's constant tables: the kinds of guide event, the end types and record modes of steps, and the two
// marks that tell where a new-hero card or a naming panel is on screen.

namespace model {

// The kind of a guide event: the first element of the payload of GuideEvent::Dungeon and GuideEvent::Main.
// Nothing raises Story, Normal or Click.
namespace GuideCondType {
enum : int {
    Into = 1,
    Pass = 2,
    Task = 3,
    Kill = 4,
    Hp = 5,
    Round = 6,
    Fight = 7,
    Move = 8,
    Trigger = 9,
    Find = 10,
    Skill = 11,
    Story = 12,
    Normal = 13,
    Click = 14,
    Begin = 15,
    Choice = 16,
    Open = 17,
    Team = 18,
    Get = 19,
};
}  // namespace GuideCondType

// One table for three sets of values: the end types of a story, the record modes of a main step (`is_request`)
// and the group marks of a main step (`step_type`). The sets overlap in their numbers, as they always have.
namespace GuideEndType {
enum : int {
    // Story end types.
    Normal = 0,
    AfterToDo = 1,   // a story after a victory
    BeforeToDo = 2,  // a story before the fight
    ForceQuite = 4,  // the story that closes the opening battle
};
// Record modes of a main step.
inline constexpr int Record = 1;      // recorded when the step ends
inline constexpr int HeadRecord = 2;  // recorded when the step starts
// Group marks of a main step.
inline constexpr int TutorialBegin = 1;
inline constexpr int TutorialEnd = 2;
}  // namespace GuideEndType

// Where a new-hero card is on screen.
enum class GuideGetHeroArea { None = -1, Battle = 0, Lottery = 1, MainScene = 2, HeroListView = 3 };

// Which naming panel is on screen.
enum class GuideCreateNameArea { None = -1, MainScene = 0, BattleScene = 1 };

// The battle from which the VIP speed tip is offered: stage id and difficulty at least these. The reader
// overwrites both from the guide's table; these are the values until it has.
struct GuideSpeedTips {
    static constexpr int kDefaultDungeonId = 10008;
    static constexpr int kDefaultDiff = 1;
    int dungeonId = kDefaultDungeonId;
    int diff = kDefaultDiff;
};

// Words of the guide's scripts. Nothing reads them; they are kept with the tables they belong to.
namespace GuideCfg {
inline constexpr char End[] = "end";
inline constexpr char Enemy[] = "enemy";
inline constexpr char High[] = "high";
inline constexpr char Low[] = "low";
inline constexpr char Me[] = "me";
inline constexpr char Running[] = "running";
inline constexpr char Start[] = "start";
}  // namespace GuideCfg

}  // namespace model
