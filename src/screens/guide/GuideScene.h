#pragma once
// The main guide window (Comm_Guide): a main step drawn over the whole screen, on top of the town or a window.
// Its panel takes every touch, so that only the step's marked area can be used: its tutorial box types, its
// pointer stands over the area, and a tap there hands the step's action to the window beneath (GuideEvent::Force).
// The guide closes and reopens it for each such step and closes it when the step ends; after the step that starts
// the first campaign battle it is destroyed, and the next such step builds a new one.

#include <memory>

#include "framework/WindowBase.h"

namespace engine::ui {
class Widget;
}

namespace screens {

class GuideScene : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/guide/GuideScene.ExportJson";
    // The step after which the window is destroyed when it closes: the first campaign battle's start.
    static constexpr int kLastStepOfWindow = 10002;

    static std::shared_ptr<framework::WindowBase> create();
    // The window while it lives.
    static std::shared_ptr<GuideScene> getInstance();

    void init() override;
    void open() override;
    void close() override;
    void dispose() override;

    // Draws the main step on the panel.
    void event_show_guide(const int& stepId);

    [[nodiscard]] int stepId() const { return _stepId; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& panel() const { return _panel; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _panel;
    int _stepId = 0;
};

}  // namespace screens
