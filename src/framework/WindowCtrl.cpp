#include "framework/WindowCtrl.h"

#include "engine/scene/Director.h"

namespace framework {

void WindowCtrl::cacheWin(std::shared_ptr<WindowBase> window) {
    auto key = window->name();
    win_dic[key] = std::move(window);
}

std::shared_ptr<WindowBase> WindowCtrl::cachedWin(std::string_view key) const {
    auto it = win_dic.find(key);
    return it == win_dic.end() ? nullptr : it->second;
}

void WindowCtrl::close(std::string_view key) {
    auto it = win_dic.find(key);
    if (it == win_dic.end()) return;
    auto window = it->second;
    window->close();
    window->removeFromParent(true);
    if (window->is_dispose) {
        window->dispose();
        if (auto again = win_dic.find(key); again != win_dic.end() && again->second == window) win_dic.erase(again);
        // The closing may run inside the window's own action or touch: it stays valid until the frame ends.
        engine::Director::getInstance().keepUntilFrameEnd(window);
    }
}

}  // namespace framework
