#pragma once
// A start barrier that the running client does not use (start-up raises GameStar itself): it hears the bag, the
// roster, the teams and the battle team's gear being filled from the snapshot, each once, and raises GameStar
// when all four have been heard.

#include "base/Owner.h"
#include "base/Run.h"

namespace app {

class GameInit : public base::Singleton<GameInit>, public base::Owner {
    friend base::Singleton<GameInit>;

public:
    // Starts listening for the four.
    void listen();

private:
    GameInit() = default;
    bool heard();

    int _heard = 0;
};

}  // namespace app
