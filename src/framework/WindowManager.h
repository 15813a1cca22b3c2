#pragma once
// The window manager that came before WindowCtrl, kept in the client in its old shape: a window is a layer with a
// name, a container type, its actual size, a display level and whether a tap outside it closes it, and none of
// the operations does anything. Nothing loads or calls it; every window of the game goes through WindowCtrl.

#include <any>
#include <memory>
#include <string>

#include "base/Run.h"
#include "engine/scene/Node.h"
#include "framework/TouchPriority.h"

namespace framework {

class Window : public engine::Node {
public:
    static std::shared_ptr<Window> create() { return std::make_shared<Window>(); }

    void open() {}
    void passArgs(const std::any& /*args*/) {}
    void close() {}

    std::string name;
    ContainerType containerType = ContainerType::left;
    float actualWidth = 0;
    float actualHeight = 0;
    int displayLevel = 0;
    bool fullTouchClose = false;
};

class WindowManager : public base::Singleton<WindowManager> {
public:
    void openWindow(const std::shared_ptr<Window>& /*window*/) {}
    void closeWindow(const std::shared_ptr<Window>& /*window*/) {}

private:
    friend base::Singleton<WindowManager>;
    WindowManager() = default;
};

}  // namespace framework
