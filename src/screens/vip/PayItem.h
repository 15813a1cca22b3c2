#pragma once
// One goods of the pay page: its picture, name, price and description, the recommended mark, and the whole cell
// as the button that starts a payment.

#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "model/vip/PayManager.h"

namespace engine::ui {
class RichText;
}

namespace screens {

class PayItem : public engine::ui::Widget {
public:
    // A cell made from a clone of the template.
    static std::shared_ptr<PayItem> create(const engine::ui::Widget& templateWidget);

    void setData(const model::PayInfoVo& record);
    [[nodiscard]] const model::PayInfoVo& record() const { return _record; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& button() const { return pay_bg_btn; }
    [[nodiscard]] const std::string& descText() const { return _descText; }

private:
    void onTap();

    std::shared_ptr<engine::ui::Widget> _content, pay_bg_btn;
    std::shared_ptr<engine::ui::RichText> _desc;
    std::string _descText;
    model::PayInfoVo _record;
};

}  // namespace screens
