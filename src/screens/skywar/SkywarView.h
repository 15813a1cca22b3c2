#pragma once
// The sky war's main window, which nothing in the town opens: the player's section and points, the battles of the
// day, the section rewards to claim and those of the next section, the phase countdown, and the matching road:
// the match touch signs up, an accepted signup polls every 5 s with a clock, a match opens the match-found window
// and a cancel or a refused signup goes back to idle.

#include <memory>

#include "framework/WindowBase.h"
#include "model/skywar/SkywarManager.h"
#include "screens/skywar/SkywarSectionIcon.h"

namespace engine::ui {
class Label;
class LoadingBar;
}  // namespace engine::ui

namespace screens {

class SkywarView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;

    void changeContent();
    void starMatching();
    void onMatching();
    void onCancelMatch();
    static void playWaitAnim(engine::Node& image);

    [[nodiscard]] int isMatching() const { return is_matching; }
    [[nodiscard]] std::int64_t phaseCountdown() const { return _phaseCountdownTime; }
    [[nodiscard]] int matchTime() const { return _matchTime; }
    [[nodiscard]] const SkywarSectionIcon& sectionIcon() const { return *_sectionIcon; }

private:
    void _updateShowCountdown(bool phase);
    void _onShowPhaseTime();
    void _onShowMatchTime();
    void requestMatchResult();
    void _onMatchResult(const bool& matched);
    void _onBattleStart();
    void _onRewardSuccess(const int& kind);
    void onButton(engine::ui::Widget& button, engine::ui::TouchEventType type);
    template <class T = engine::ui::Widget>
    std::shared_ptr<T> w(std::string_view name) const;

    std::shared_ptr<engine::ui::Widget> _layout;
    std::unique_ptr<SkywarSectionIcon> _sectionIcon;
    int flag = 0;
    std::int64_t _phaseCountdownTime = 0;
    int _matchTime = 0;
    int is_matching = 0;
    bool _restyled = false;
};

class SkywarMatchView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
    void showColdTime();

    [[nodiscard]] int coldTime() const { return cold_time_num; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _head;
    std::unique_ptr<SkywarSectionIcon> _sectionIcon;
    std::vector<std::shared_ptr<engine::ui::Widget>> _heroes;
    std::shared_ptr<engine::ui::Widget> _pet;
    int cold_time_num = 5;
    std::optional<model::SkywarTargetData> _targetData;  // the opponent shown
};

}  // namespace screens
