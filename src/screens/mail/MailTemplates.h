#pragma once
// The mail's layout templates: the letter row, loaded on the first request and kept for the run; the mail list's
// rows are its clones.

#include <memory>

#include "base/Run.h"

namespace engine::ui {
class Widget;
}

namespace screens {

class MailTemplates : public base::Singleton<MailTemplates> {
public:
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> getWidgetLettleItem();

private:
    friend base::Singleton<MailTemplates>;
    MailTemplates() = default;

    std::shared_ptr<engine::ui::Widget> lettleItemWidget;
};

}  // namespace screens
