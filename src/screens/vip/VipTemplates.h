#pragma once
// The VIP window's layout templates: the gift cell, loaded on the first request and kept for the run; the gift
// list's cells are its clones.

#include <memory>

#include "base/Run.h"

namespace engine::ui {
class Widget;
}

namespace screens {

class VipTemplates : public base::Singleton<VipTemplates> {
public:
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getGiftItemWidget();
    // Lets the templates go, as a new holder would start; the next request loads them again.
    void destoryInstance() { _giftItemTemplate.reset(); }

private:
    friend base::Singleton<VipTemplates>;
    VipTemplates() = default;

    std::shared_ptr<engine::ui::Widget> _giftItemTemplate;
};

}  // namespace screens
