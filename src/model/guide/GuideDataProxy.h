#pragma once
// The new-player guide's model. For now it tells where the naming input is, for the role's refusal texts, and
// which main guide step runs (none until the guide is in the game).

#include <optional>

#include "base/Run.h"

namespace model {

// Where the naming panel was opened last.
enum class CreateNameArea { None = -1, MainScene = 0, BattleScene = 1 };

// A step of the main guide, as the guide's table gives it.
struct GuideStep {
    int id = 0;
};

class GuideDataProxy : public base::Singleton<GuideDataProxy> {
public:
    CreateNameArea showCreateNameArea = CreateNameArea::None;
    // The id of the main guide step under way; 0 for none.
    int nowMainTutroialEventId = 0;

    // Takes the main guide's step of that id from the local cache, or nothing; the guide's table is not in this
    // build yet, so there is none.
    [[nodiscard]] std::optional<GuideStep> delMainLocalCacheById(int id);

private:
    friend base::Singleton<GuideDataProxy>;
    GuideDataProxy() = default;
};

}  // namespace model
