#pragma once
// The new-feature window (Comm_Activate): the picture, name and description of a feature that has just opened,
// in a ring of light. A touch anywhere closes it, and clears the progress marks of every feature still locked.

#include <memory>

#include "framework/WindowBase.h"

namespace engine {
class Armature;
}

namespace screens {

class ActivateScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    [[nodiscard]] int shownFeature() const { return _featureId; }
    [[nodiscard]] bool hasLight() const { return _light != nullptr; }

private:
    void onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::Armature> _light;
    int _featureId = 0;
};

}  // namespace screens
