#pragma once
// The rows that say which class makes the window of each key and how it sits in the main scene: container type,
// window type and, for a few, that it waits for other waiting windows. The controller creates every window from
// here on its first opening; each feature's registration fills its rows at the start of a run
// (screens/<feature>/<Feature>Registration.cpp).
//
//   void registerQuest(const Registration& /*r*/) {
//       using framework::ContainerType;
//       using framework::WindowHelper::WinType;
//       auto& rows = framework::WindowRegistry::getInstance();
//       rows.add<TaskView>(CmdName::Task_View, ContainerType::right, WinType::first_unfull);
//       rows.add<FinishTaskView>(CmdName::Finish_Task_View, ContainerType::right, WinType::second_unfull,
//                                framework::WindowHelper::OpenType::wait);
//   }

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Run.h"
#include "framework/EventKey.h"
#include "framework/WindowBase.h"
#include "framework/WindowHelper.h"

namespace framework {

struct WindowRow {
    // Builds the window: the class's create(); nothing for a row without a class.
    std::shared_ptr<WindowBase> (*create)() = nullptr;
    ContainerType containerType = ContainerType::right;
    WindowHelper::WinType win_type = WindowHelper::WinType::second_unfull;
    WindowHelper::OpenType open_type = WindowHelper::OpenType::immed;
};

class WindowRegistry : public base::Singleton<WindowRegistry> {
public:
    // The row of key: window class W, made by W::create(). A key has one row; a second is a logic_error.
    template <class W, class P>
    void add(const WindowKey<P>& key, ContainerType containerType, WindowHelper::WinType winType,
             WindowHelper::OpenType openType = WindowHelper::OpenType::immed) {
        static_assert(std::is_base_of_v<WindowBase, W>, "a window row names a WindowBase class");
        addRow(key.name,
               {[]() -> std::shared_ptr<WindowBase> { return W::create(); }, containerType, winType, openType});
    }
    void addRow(std::string_view key, WindowRow row);
    // The row of a key whose place the design gives but whose class the game does not have: opening it makes no
    // window, as for a key without a row.
    template <class P>
    void addWithoutClass(const WindowKey<P>& key, ContainerType containerType, WindowHelper::WinType winType) {
        addRow(key.name, {[]() -> std::shared_ptr<WindowBase> { return nullptr; }, containerType, winType,
                          WindowHelper::OpenType::immed});
    }

    // The row of key, or nothing for a key that has none (a window not built).
    [[nodiscard]] const WindowRow* find(std::string_view key) const;
    [[nodiscard]] std::size_t size() const { return _rows.size(); }
    // Every key that has a row.
    [[nodiscard]] std::vector<std::string> keys() const;

private:
    friend base::Singleton<WindowRegistry>;
    WindowRegistry() = default;

    std::map<std::string, WindowRow, std::less<>> _rows;
};

}  // namespace framework
