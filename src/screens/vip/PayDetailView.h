#pragma once
// The grid of the pay page: the offered goods two to a row, filled left to right from the top, each goods in a
// cell made once and kept. Each opening of the VIP window may resend a store receipt that the server has not
// confirmed yet, at most once every 120 s.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine::ui {
class ScrollView;
class Widget;
}  // namespace engine::ui

namespace screens {

class PayItem;

class PayDetailView {
public:
    static std::unique_ptr<PayDetailView> create();

    void setPayScrollView(std::shared_ptr<engine::ui::ScrollView> scrollView) { _scrollView = std::move(scrollView); }
    void refresh();
    void open();
    void close() {}

    [[nodiscard]] const std::map<std::string, std::shared_ptr<PayItem>>& cells() const { return _cells; }

private:
    std::shared_ptr<engine::ui::Widget> _template;
    std::shared_ptr<engine::ui::ScrollView> _scrollView;
    std::map<std::string, std::shared_ptr<PayItem>> _cells;  // by goods id
    std::int64_t _lastOpen = 0;                              // device seconds of the last counted opening
};

}  // namespace screens
