#pragma once
// A small popup that shows one text with a close button. No window key opens it: a caller makes it, gives it
// the text and shows it itself.

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "framework/WindowBase.h"

namespace screens {

struct DungeonTreasureDescParams {
    std::string txt;
};

class DungeonTreasureDesc : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    // Puts the text into the label and pops the popup open.
    void open() override;

private:
    std::shared_ptr<engine::ui::Label> _desc;
};

}  // namespace screens
