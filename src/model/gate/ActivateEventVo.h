#pragma once
// A gated feature's record: its unlock conditions, its preview condition, its badge, and the two flags that the
// server remembers for the player (unlocked, badge seen).

#include <optional>
#include <string>
#include <vector>

namespace model {

// One condition: a type and its parameters, joined by "_" in the table ("teamlev_15", "dungeonpass_10001_2").
struct ActivateCondVo {
    std::string key;                  // the whole text, which unlock events match exactly
    std::string type;                 // its first piece
    std::vector<std::string> params;  // the others, as texts
    int isDone = 0;                   // an unlock event with this key has been seen
    std::string forbid;               // the refusal text when the gate finds the condition unmet

    // Evaluates the condition now; when unmet and showAlert is true, toasts forbid.
    [[nodiscard]] bool hasBeDone(bool showAlert) const;
};

struct ActivateEventVo {
    int id = 0;
    int newViewId = 0;   // the badge id
    int hasExecute = 0;  // unlocked
    int hasViewNew = 0;  // badge seen
    std::vector<ActivateCondVo> condTbl;
    std::optional<ActivateCondVo> leftCond;
    std::string icon;
    std::string title;
    std::string desc;

    // True when every condition has been marked done by an unlock event.
    [[nodiscard]] bool isCanLaunch() const;
    void clearCondDone();
};

}  // namespace model
