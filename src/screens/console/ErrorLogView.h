#pragma once
// The developer console's error log: a panel listing the script errors of the run, one rich-text line each. It
// hears ADD_LOG_INFO (the boot's errors) and the native script-error command; the last one made is the current
// log view, which addLogInfo writes to. Its close button takes it off the console without destroying it.

#include <memory>
#include <string>

#include "framework/AbstView.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

namespace screens {

class ErrorLogView : public framework::AbstView {
public:
    static constexpr const char* kLayout = "ui/error_log/error_log_view_1.json";
    static constexpr float kLineWidth = 460;
    static constexpr float kLineHeight = 100;

    // A new log view, made the current one.
    static std::shared_ptr<ErrorLogView> create();
    // Appends a line to the current log view; nothing when there is none.
    static void addLogInfo(const std::string& text);

    void addLog(const std::string& text);
    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& listView() const { return _listView; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& closeButton() const { return _closeButton; }

private:
    void initView();
    void onLogInfo(const std::string& text) { addLog(text); }
    void onClose();

    std::shared_ptr<engine::ui::Button> _closeButton;
    std::shared_ptr<engine::ui::ListView> _listView;
};

}  // namespace screens
