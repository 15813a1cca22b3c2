#pragma once
// A box of help text centred on the screen (IntroTips), closed by a tap outside it. The text is wrapped to the
// width the opener asks for, and scrolls when it is taller than the screen allows. It reuses the toast's layout
// for its box, is built on each opening and destroyed when it closes.

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowBase.h"
#include "widgets/help/HelpKeys.h"

namespace widgets {

class IntroTips : public framework::WindowBase {
public:
    static constexpr float kCentreX = 480;
    static constexpr float kCentreY = 320;
    static constexpr float kWindowHeight = 640;
    static constexpr float kMaxBoxHeight = kWindowHeight - 100;

    IntroTips();
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<IntroTips>(); }

    void init() override;
    void open() override;
    void dispose() override;

    // The text as the box shows it: each paragraph wrapped to widthChar units of 22 points, each followed by a
    // line break.
    [[nodiscard]] static std::string wrapped(std::string_view txt, int widthChar);

    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& box() const { return _box; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ScrollView>& scroll() const { return _scroll; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& text() const { return _text; }

private:
    void onOutsideTap();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ImageView> _box;
    std::shared_ptr<engine::ui::ScrollView> _scroll;
    std::shared_ptr<engine::ui::Label> _text;
};

}  // namespace widgets
