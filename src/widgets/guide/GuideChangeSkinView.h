#pragma once
// The hero transformation panel of the opening battle, hosted by a story part: the new form of a hero stands in
// the middle and plays the hero's action list; a tap on it plays the list again, and OK transforms the hero in
// the running battle and hands back to the story. Building it also asks for the first-recharge offer, which the
// window controller opens once the battle is over.
//
//   auto panel = widgets::GuideChangeSkinView::create([this] { onChanged(); }, 100001, 10000);
//   storyPanel->addChildWidget(panel);

#include <functional>
#include <memory>

#include "framework/WidgetBase.h"

namespace engine {
class Armature;
class Node;
}  // namespace engine

namespace widgets {

class HeroActPlayer;

class GuideChangeSkinView : public framework::WidgetBase {
public:
    static constexpr const char* kLayout = "ui/guide/GuideNewSkin.ExportJson";
    // The player's own figure in the data; a female player's is the next id.
    static constexpr int kPlayerEffect = 100001;
    static constexpr int kPlayerEffectFemale = 100002;
    static constexpr float kFigureX = 471;
    static constexpr float kFigureY = 307;

    static std::shared_ptr<GuideChangeSkinView> create(std::function<void()> onConfirm, int effectId, int heroId);
    ~GuideChangeSkinView() override;

    // The effect id after the player's sex has been put in.
    [[nodiscard]] int effectId() const { return _effectId; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& figure() const { return _figure; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& clickPanel() const { return _click; }
    [[nodiscard]] const HeroActPlayer* show() const { return _show.get(); }

private:
    void playList();
    void onReplay();
    void onOk();

    std::function<void()> _onConfirm;
    int _effectId = 0;
    int _heroId = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _click;
    std::shared_ptr<engine::Node> _back;
    std::shared_ptr<engine::Node> _front;
    std::shared_ptr<engine::Armature> _figure;
    std::unique_ptr<HeroActPlayer> _show;
};

}  // namespace widgets
