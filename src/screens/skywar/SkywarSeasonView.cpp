/*
 * Shows how far the current season has run, as dates, days left and a bar with a marker for today.
 * The build step measures the bar's width and left edge once, and each opening uses them to place
 * the marker after working out the elapsed fraction from the server's time. Two buttons lead on to
 * the reward windows.
 */
#include "screens/skywar/SkywarSeasonView.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/skywar/SkywarKeys.h"
#include "model/skywar/SkywarManager.h"
#include "screens/skywar/SkywarParts.h"

namespace screens {

namespace {

constexpr char kSkywarSeasonLayout[] = "ui/skywar/skywar_season/skywar_season.ExportJson";

}  // namespace

std::shared_ptr<framework::WindowBase> SkywarSeasonView::create() {
    return std::make_shared<SkywarSeasonView>();
}

void SkywarSeasonView::init() {
    _layout = engine::ui::loadLayout(kSkywarSeasonLayout);
    createUiLayer().addWidget(_layout);
    skywarparts::closeOn(*_layout, "close_btn", CmdName::Skywar_Season_View);
    auto bar = _layout->get<engine::ui::LoadingBar>("date_progress_bar");
    bar->setPercent(100);
    _barWidth = bar->contentSize().width;
    // The anchor's share of the width is taken off to reach the left edge: a bar 600 wide,
    // anchored in its middle at 400, begins at 100.
    _barLeft = bar->position().x - _barWidth * bar->anchorPoint().x;
    auto now = _layout->get<engine::ui::Widget>("now_date_img");
    // This place holds only until an opening finds a season and sets the marker by the elapsed
    // fraction.
    now->setPositionX(now->position().x - 150);
    _layout->get<engine::ui::Button>("winner_reward_btn")->onTap({*this, "winner", [] {
                                                                      framework::WindowCtrl::getInstance().open(
                                                                          CmdName::Skywar_Winer_Reward);
                                                                  }});
    _layout->get<engine::ui::Button>("season_reward_btn")->onTap({*this, "season", [] {
                                                                      framework::WindowCtrl::getInstance().open(
                                                                          CmdName::Skywar_Season_Reward);
                                                                  }});
}

void SkywarSeasonView::open() {
    auto& war = model::SkywarManager::getInstance();
    const auto& season = war.sess_info;
    // With neither an id nor an end time there is no season to show, and the labels, bar and
    // marker keep what they last had.
    if (season.sess_id == 0 && season.end_time == 0) return;
    const auto end = static_cast<std::time_t>(season.end_time);
    std::tm endDay{};
    gmtime_r(&end, &endDay);
    _layout->get<engine::ui::Label>("label_end_day")
        ->setText(base::formatText("%d月%d日", endDay.tm_mon + 1, endDay.tm_mday));
    _layout->get<engine::ui::Label>("label_remain_day")->setText(std::to_string(season.day_left));
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    const auto today = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&today, &local);
    // Months count from 0 in std::tm, hence the 1 added; 7 March reads "03月07日".
    _layout->get<engine::ui::Label>("now_date_label")
        ->setText(base::formatText("%02d月%02d日", local.tm_mon + 1, local.tm_mday));
    // A season of no length stands full; the fraction stays between its ends.
    const auto length = season.end_time - season.beg_time;
    // A season from 1000 to 2000 seen at 1250 gives 0.25. The length is tested first to avoid
    // dividing by zero.
    const double fraction = length > 0 ? std::clamp(double(now - season.beg_time) / double(length), 0.0, 1.0) : 1.0;
    // The percentage is rounded up and never falls below 5, so a sliver of the bar shows from the
    // first day: 0.251 gives 26, while 0.023 gives 3 and is raised to 5. The marker uses the bare
    // fraction, so early in a season it stands a little behind the bar's end.
    _layout->get<engine::ui::LoadingBar>("date_progress_bar")
        ->setPercent(std::max(5.0F, static_cast<float>(std::ceil(fraction * 100))));
    _layout->get<engine::ui::Widget>("now_date_img")->setPositionX(_barLeft + _barWidth * static_cast<float>(fraction));
}

// Reads the widget itself, so it gives the full bar set at the building until a season has been
// shown.
float SkywarSeasonView::barPercent() const {
    return _layout->get<engine::ui::LoadingBar>("date_progress_bar")->percent();
}

}  // namespace screens
