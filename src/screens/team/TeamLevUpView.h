#pragma once
// The team level-up popup (TeamLevUpView): the team level, the energy, the energy cap and the heroes' level
// cap before the rise beside their values after it, with a one-shot celebration. The team manager works out
// every number; the window only shows them, and its button closes it. It is kept between openings.

#include <memory>

#include "framework/WindowBase.h"

namespace engine {
class Armature;
}

namespace screens {

class TeamLevUpView : public framework::WindowBase {
public:
    static constexpr int kEffectZ = 10;
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<TeamLevUpView>(); }

    void init() override;
    void open() override;
    void close() override;
    void changeContent();
    void playEffect();

    [[nodiscard]] const std::shared_ptr<engine::Armature>& effect() const { return _effect; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::Armature> _effect;
};

}  // namespace screens
