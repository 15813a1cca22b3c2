#pragma once
// The further attributes of a hero (HeroAdvInfoView, opened with {hero_id} from the attribute panel's "More"):
// eight final values as whole numbers; holding one shows what the attribute does. Made anew at each opening.

#include <array>
#include <memory>
#include <string>

#include "base/Run.h"
#include "framework/WindowBase.h"

namespace engine::ui {
class Button;
class ImageView;
class Label;
}  // namespace engine::ui

namespace screens {

// The one tip that explains an attribute, on the message layer at the middle of the screen: its text on a box a
// margin larger than the text. Made on the first press and kept for the run, so that a new run (a test's fresh
// client) makes its own from its own layouts.
class HeroAdvInfoTips : public base::Singleton<HeroAdvInfoTips> {
public:
    static constexpr int kTag = 2505;
    static void show(int flag);
    static void hide();
    void setId(int flag);
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& node() const { return _node; }

private:
    friend base::Singleton<HeroAdvInfoTips>;
    HeroAdvInfoTips();
    std::shared_ptr<engine::ui::Widget> _node;
    std::shared_ptr<engine::ui::ImageView> img9bg;
    std::shared_ptr<engine::ui::Label> labTxt;
};

// Holds the tip up while a finger presses an attribute's image.
engine::ui::Widget::TouchCallback attrTipTouch(const base::Owner& owner, int flag);

class HeroAdvInfoView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<HeroAdvInfoView>(); }
    void init() override;
    void open() override;
    void dispose() override;

    static constexpr std::array<const char*, 8> propNames = {"crit",      "block",   "def_break", "tought",
                                                             "break_atk", "evasion", "real_harm", "suck_blood"};

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> btnClose;
};

}  // namespace screens
