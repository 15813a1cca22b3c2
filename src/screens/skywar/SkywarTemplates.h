#pragma once
// The sky war's layout templates: the ranking row, loaded on the first request and kept for the run; the ranking
// list's rows are its clones.

#include <memory>

#include "base/Run.h"

namespace engine::ui {
class Widget;
}

namespace screens {

class SkywarTemplates : public base::Singleton<SkywarTemplates> {
public:
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> getWidgetRankItem();

private:
    friend base::Singleton<SkywarTemplates>;
    SkywarTemplates() = default;

    std::shared_ptr<engine::ui::Widget> _rankItem;
};

}  // namespace screens
