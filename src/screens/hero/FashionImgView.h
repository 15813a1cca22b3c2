#pragma once
// The preview of an outfit on its hero: the outfit's name over the model that the hero shows while wearing it,
// which pops up, plays the hero's show once with the effects of each step and then stands; a tap plays the show
// again. Nothing in the client shows it yet.

#include <memory>
#include <string>
#include <vector>

#include "framework/WidgetBase.h"

namespace engine {
class Armature;
struct MovementEvent;
}  // namespace engine

namespace screens {

class FashionImgView : public framework::WidgetBase {
public:
    struct Params {
        int baseId = 0;    // the outfit's item
        int actionId = 0;  // the model worn with it
        int heroId = 0;    // whose show it plays
    };
    static std::shared_ptr<FashionImgView> create(const Params& params);
    ~FashionImgView() override;

    void close() override;
    // Plays the hero's show from its first step.
    void playActList();
    [[nodiscard]] const std::shared_ptr<engine::Armature>& model() const { return _model; }
    // The step of the show now playing; the step count once the model stands again.
    [[nodiscard]] std::size_t step() const { return _step; }

private:
    void playStep();
    void onMovement(const engine::MovementEvent& event);
    void release();

    Params _params;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _stage;
    std::shared_ptr<engine::Armature> _model;
    std::string _modelPath;
    std::size_t _step = 0;
};

}  // namespace screens
