#pragma once
// The guide's records: a step of any kind (story, battle tutorial, main step) with its conditions and parts, a
// group of main steps, and the announcement of a main step's part. Records hold no nodes: what a step draws is
// kept by the guide's drawing, by step id.

#include <optional>
#include <string>
#include <vector>

namespace model {

// One condition or end key: a text of pieces joined by "_" ("into_dungeon_10001_1", "click_startbattle").
struct GuideCondVo {
    std::string key;                  // the whole text, which events match exactly
    std::string type;                 // its first piece
    std::vector<std::string> params;  // the others, in order
    int isDone = 0;                   // 1 while the condition holds

    // Splits at every "_", keeping empty pieces; an empty text gives an empty key and type.
    static GuideCondVo parse(const std::string& text);
    // Parameter `index` (from 0) as a number, or nothing.
    [[nodiscard]] std::optional<int> number(std::size_t index) const;
};

struct GuidePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const GuidePoint&, const GuidePoint&) = default;
};

// One picture slot of a step, by its kind word `type`. Which fields a kind fills is the reader's table; numbers
// that a kind does not use stay at their defaults.
struct GuideAnimPart {
    std::string type;  // "res", "npc", "effect", "story", "guide", "create", "change", "finger", "dark",
                       // "darklayer", "light", "close", "move"
    int layer = 0;     // z order; 0 when the slot has no layer column
    std::optional<std::vector<std::string>> delayWay;  // the delay text split at "_", when it is not empty
    std::string target;                                // main steps: the widget the part is drawn on
    std::string renderedLock;                          // "done" once a window has drawn the part as a flag

    std::string path;  // armature file, picture or layout
    std::string name;  // armature name
    std::string play;  // movement
    double x = 0;
    double y = 0;
    std::optional<double> x2;  // a walk from (x, y) to (x2, y2) in moveTime seconds
    std::optional<double> y2;
    std::optional<double> moveTime;  // seconds of a walk, a trace's segment or a town scroll
    int rep = 0;                     // 1 loops the movement
    double scale = 1;
    int flip = 1;                    // -1 mirrors
    std::optional<std::string> gap;  // "gap": the movement is stepped frame by frame from `from` to `to`
    int from = 0;
    int to = 0;

    std::string head;                 // "story": the portrait number, "0" none
    int effectId = 0;                 // "change"
    int heroId = 0;                   // "change"
    std::vector<GuidePoint> moveTbl;  // "finger": the points traced
    std::optional<double> delay;      // "dark" with "shake": seconds before the screen shakes
    std::string where;                // "close": "all" closes every window
    double perc = 0;                  // "move": per cent of the town's scroll width
};

// One guide step. S story, T battle tutorial, M main step: the kinds that use a field.
struct GuideEventVo {
    int id = 0;
    std::vector<GuideCondVo> condTbl;  // launch conditions (S, T up to 2; M up to 3)
    GuideCondVo endCond;
    int islock = 0;  // 0 nothing reachable through the mask, 1 only the area from p1 to p2 (T also 2 and 3)
    GuidePoint p1;
    GuidePoint p2;
    std::vector<GuideAnimPart> animTbl;
    std::optional<std::vector<std::string>> labTbl;
    std::optional<std::vector<std::string>> screenAct;  // S M: direction word, distance, seconds
    std::vector<std::string> getHeroTbl;                // S: hero ids of new-hero cards
    int total = 0;  // completions the drawing gives before the end condition is armed
    int cout = 0;   // completions counted so far
    int endType = 0;
    int isCanPass = 0;
    int isRecord = 0;  // M: record mode (is_request); S: 1 on the last story of a replay range
    int isSkipRecord = 0;
    int replayEndId = 0;
    int replayBeginId = 0;
    std::vector<int> replayTbl;
    int groupId = 0;
    int groupType = 0;  // 1 first step of its group, 2 closing step
    int hasExecute = 0;
    int hasDispatchEvent = 0;
    int hasEndExecute = 0;
    int hasRecord = 0;

    // True when every launch condition holds.
    [[nodiscard]] bool isCanLaunch() const;
    void clearCondDone();
};

// A group of main steps.
struct GuideGroupVo {
    int id = 0;
    int beginId = 0;             // the member whose step_type is 1
    std::vector<int> memberTbl;  // step ids, in row order
};

// The announcement of one part of a main step: the step and the target that the part is drawn on.
struct GuideStepAnimMsg {
    int id = 0;
    std::string target;
};

}  // namespace model
