#pragma once
// The chest draw's layout templates: the chest box, loaded on the first request and kept for the run; each box of
// the draw window is built from it.

#include <memory>

#include "base/Run.h"

namespace engine::ui {
class Widget;
}

namespace screens {

class LotteryTemplates : public base::Singleton<LotteryTemplates> {
public:
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getLotteryBoxWidget();

private:
    friend base::Singleton<LotteryTemplates>;
    LotteryTemplates() = default;

    std::shared_ptr<engine::ui::Widget> lotteryBoxWidget;
};

}  // namespace screens
