#pragma once
// Shows a notice on the desktop through the freedesktop notification service on the session bus. Where there is
// no bus or no service, the notice is logged and the game carries on.

#include <memory>
#include <string>
#include <string_view>

namespace bridge {

// What a notice says, by the name under which the game schedules it.
struct NoticeText {
    std::string title;
    std::string body;
};
NoticeText noticeText(std::string_view name);

class DesktopNotifier {
public:
    DesktopNotifier();
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Returns false when the notice could only be logged. Never waits for the desktop.
    bool show(std::string_view name);

private:
    struct Bus;  // the session bus connection, when there is one
    std::unique_ptr<Bus> _bus;
};

}  // namespace bridge
