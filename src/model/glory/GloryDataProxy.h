#pragma once
// The Sky Altar's model of the run. So far it answers what the formation window asks of it: the hit points that
// the player's heroes kept from earlier Sky Altar battles. A player who has not fought there has none.

#include "base/Run.h"
#include "model/hero/HeroHpVo.h"

namespace model {

class GloryDataProxy : public base::Singleton<GloryDataProxy> {
public:
    // The hero's kept hit points, or nothing when none are held.
    [[nodiscard]] const HeroHpVo* getMyHeroVoById(int /*heroId*/) const { return nullptr; }

private:
    friend base::Singleton<GloryDataProxy>;
    GloryDataProxy() = default;
};

}  // namespace model
