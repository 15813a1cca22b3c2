#pragma once
// The server's notices. The notice board is not in the game yet: the player holds no notice, so there is no
// notice icon, red dot or pop-up to raise.

#include <string>
#include <vector>

#include "base/Run.h"

namespace model {

// One notice of the board.
struct NoticeVo {
    int id = 0;
    std::string title;
    std::string content;
};

class NoticeDataProxy : public base::Singleton<NoticeDataProxy> {
public:
    // The notice icon and red dot, and the pop-up notice of a player who has chosen gender and name. With no
    // notice held, nothing shows.
    void checkPopNotice() {}
    // The notices held: none until the board comes.
    [[nodiscard]] const std::vector<NoticeVo>& getNoticeVoList() const { return _notices; }

private:
    friend base::Singleton<NoticeDataProxy>;
    NoticeDataProxy() = default;

    std::vector<NoticeVo> _notices;
};

}  // namespace model
