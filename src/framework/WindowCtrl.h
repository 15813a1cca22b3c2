#pragma once
// The window controller: every window is opened and closed through it by its key. It holds the window cache;
// closing runs the window's close hook, detaches it with clean-up, and disposes and forgets it when it asks to
// be disposed.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Run.h"
#include "framework/WindowBase.h"

namespace framework {

class WindowCtrl : public base::Singleton<WindowCtrl> {
public:
    // Enters a window into the cache under its name.
    void cacheWin(std::shared_ptr<WindowBase> window);
    // The cached window of key, or nothing.
    [[nodiscard]] std::shared_ptr<WindowBase> cachedWin(std::string_view key) const;

    // Closes the window of key; any key may be given, cached or not.
    void close(std::string_view key);

private:
    friend base::Singleton<WindowCtrl>;
    WindowCtrl() = default;

    std::map<std::string, std::shared_ptr<WindowBase>, std::less<>> win_dic;
};

}  // namespace framework
