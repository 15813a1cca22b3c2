#pragma once
// The server's notices. The notice board is not in the game yet: the player holds no notice, so there is no
// notice icon, red dot or pop-up to raise.

#include "base/Run.h"

namespace model {

class NoticeDataProxy : public base::Singleton<NoticeDataProxy> {
public:
    // The notice icon and red dot, and the pop-up notice of a player who has chosen gender and name. With no
    // notice held, nothing shows.
    void checkPopNotice() {}

private:
    friend base::Singleton<NoticeDataProxy>;
    NoticeDataProxy() = default;
};

}  // namespace model
