#pragma once
// The holiday window's layout templates: the menu item and the login, exchange and arena rows, each loaded from
// its layout on the first request and kept for the run; the menu items and rows copy them.

#include <map>
#include <memory>
#include <string>

#include "base/Run.h"

namespace engine::ui {
class Widget;
}

namespace screens {

class FestivalTemplates : public base::Singleton<FestivalTemplates> {
public:
    const engine::ui::Widget& getWidgetMenuItem();
    const engine::ui::Widget& getWidgetLoginItem();
    const engine::ui::Widget& getWidgetExchangeItem();
    const engine::ui::Widget& getWidgetArenaItem();
    // Lets the templates go, as a new holder would start; the next request loads them again.
    void destoryInstance() { _templates.clear(); }

private:
    friend base::Singleton<FestivalTemplates>;
    FestivalTemplates() = default;

    const engine::ui::Widget& templateOf(const char* path);

    std::map<std::string, std::shared_ptr<engine::ui::Widget>> _templates;
};

}  // namespace screens
