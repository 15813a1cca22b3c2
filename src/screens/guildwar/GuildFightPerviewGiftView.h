#pragma once
// A preview of the guild war's rewards (Guild_View_PerviewGiftView): the items of a reward list as icons, four to
// a row in a scroll view, each showing its count and, while held, its tooltip; they appear one every 0.05 s and
// go when the window closes. No control of the game opens it. Built at each opening and destroyed at its closing.

#include <memory>

#include "screens/reward/RewardPanels.h"

namespace screens {

class GuildFightPerviewGiftView : public RewardIconPanel {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
};

}  // namespace screens
