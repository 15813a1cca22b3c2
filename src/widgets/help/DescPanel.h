#pragma once
// The rules window of a feature (Comm_DescPanel): a title, a line of prizes with their pictures and labels, and
// the rules text, all in one scroll view. It is built on each opening and destroyed when it closes.

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowBase.h"
#include "widgets/help/HelpKeys.h"

namespace widgets {

class DescPanel : public framework::WindowBase {
public:
    static constexpr float kContentWidth = 840;
    static constexpr float kDescWidth = 825;

    DescPanel();
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<DescPanel>(); }

    void init() override;
    void open() override;
    void dispose() override;
    // Lays the window out from its params.
    void update();

    // The height of the scroll view's content for a rules text: half its bytes, 22 for each line break, and 130.
    [[nodiscard]] static double contentHeight(const std::string& content);

private:
    void onClose();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ScrollView> _scroll;
    std::vector<std::shared_ptr<engine::Node>> _prizes;
};

}  // namespace widgets
