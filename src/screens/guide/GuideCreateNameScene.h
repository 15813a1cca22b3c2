#pragma once
// The town's naming window (NICKNAME_SCENE) for a player who chose a gender and left before naming: the naming
// form over a clear shade. Its texts are toasts. Once the name is accepted it closes, covers the town, shows the
// campaign's first stage and starts its battle. It is destroyed when it closes.

#include <memory>
#include <optional>

#include "framework/WindowBase.h"
#include "screens/guide/GuideNameForm.h"

namespace screens {

class GuideCreateNameScene : public framework::WindowBase {
public:
    static constexpr int kFieldPriority = -1000;
    static constexpr int kFieldZ = 3;

    GuideCreateNameScene();
    static std::shared_ptr<framework::WindowBase> create();
    // The last window made, while it lives.
    static std::shared_ptr<GuideCreateNameScene> getInstance();

    void init() override;
    void open() override {}
    void dispose() override;

    [[nodiscard]] GuideNameForm* form() { return _form ? &*_form : nullptr; }

private:
    void onNameAccepted();

    std::optional<GuideNameForm> _form;
};

}  // namespace screens
