#pragma once
// The new-player guide's model. For now it tells where the naming input is, for the role's refusal texts.

#include "base/Run.h"

namespace model {

// Where the naming panel was opened last.
enum class CreateNameArea { None = -1, MainScene = 0, BattleScene = 1 };

class GuideDataProxy : public base::Singleton<GuideDataProxy> {
public:
    CreateNameArea showCreateNameArea = CreateNameArea::None;

private:
    friend base::Singleton<GuideDataProxy>;
    GuideDataProxy() = default;
};

}  // namespace model
