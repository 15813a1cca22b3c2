#pragma once
// The further attributes of a hero (HeroAdvInfoView, opened with {hero_id} from the attribute panel's "More"):
// eight final values as whole numbers; holding one shows what the attribute does. Made anew at each opening.

#include <memory>
#include <string>

#include "framework/WindowBase.h"

namespace screens {

// The one tip that explains an attribute, on the message layer at the middle of the screen.
class HeroAdvInfoTips {
public:
    static constexpr int kTag = 2505;
    static void show(int flag);
    static void hide();
};

class HeroAdvInfoView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<HeroAdvInfoView>(); }
    void init() override;
    void open() override;
    void dispose() override;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
};

}  // namespace screens
