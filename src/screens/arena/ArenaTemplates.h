#pragma once
// The arena's layout templates: the ranking row, loaded on the first request and kept for the run. The arena's
// ranking rows and the glory ladder's rows are its clones.

#include <memory>

#include "base/Run.h"

namespace engine::ui {
class Widget;
}

namespace screens {

class ArenaTemplates : public base::Singleton<ArenaTemplates> {
public:
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> getWidgetRankItem();

private:
    friend base::Singleton<ArenaTemplates>;
    ArenaTemplates() = default;

    std::shared_ptr<engine::ui::Widget> _rankItem;
};

}  // namespace screens
