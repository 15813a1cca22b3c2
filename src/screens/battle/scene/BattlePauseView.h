#pragma once
// The pause window of a battle: go on, switch the sound, or leave the battle without a result. Made once a
// battle and shown on the scene's pause layer while the battle manager is paused; the battle holds at the end of
// its round and the scene animates on under the window.

#include <functional>
#include <memory>

#include "framework/AbstView.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui

namespace screens {

class BattlePauseView : public framework::AbstView {
public:
    static constexpr char kLayout[] = "ui/battleui/battle_pause_ui_1.json";
    static constexpr std::uint8_t kShadowOpacity = 200;

    static std::shared_ptr<BattlePauseView> create();
    void build();
    void setRequests(std::function<void(bool)> reqPause, std::function<void()> reqBattleEnd);

    [[nodiscard]] bool isOpenSound() const { return _isOpenSound; }

private:
    void onQuit();
    void onMute();
    void onContinue();
    void refresh();

    bool _isOpenSound = false;
    std::shared_ptr<engine::ui::ImageView> _imageSound;
    std::shared_ptr<engine::ui::Label> _labelSound;
    std::function<void(bool)> _reqPause;
    std::function<void()> _reqBattleEnd;
};

}  // namespace screens
