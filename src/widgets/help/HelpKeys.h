#pragma once
// The keys and parameters of the rules window and the help tips, which any feature opens:
//
//   framework::WindowCtrl::getInstance().open(CmdName::Comm_DescPanel,
//       widgets::DescPanelParams{.title = "Arena ", .content = rules, .rewardArr = {{"reward_medal.png", "x 20"}}});
//   framework::WindowCtrl::getInstance().open(CmdName::IntroTips, widgets::IntroTipsParams{
//       .txt = std::string(widgets::IntroTipsCfg::PowerTips), .widthChar = 25});

#include <optional>
#include <string>
#include <vector>

#include "framework/EventKey.h"

namespace widgets {

struct DescPanelReward {
    std::string img;  // a sprite frame
    std::string lab;
};

struct DescPanelParams {
    std::string title;                    // the feature's name, used in the three headings
    std::string content;                  // the rules, with their line breaks
    std::optional<std::string> extTitle;  // the prizes heading; the title and " Prizes:  " when absent
    std::vector<DescPanelReward> rewardArr;
};

struct IntroTipsParams {
    std::string txt;     // the help text; line breaks separate paragraphs
    int widthChar = 10;  // the wrapping width in units of 22 points
};

}  // namespace widgets

namespace CmdName {
inline constexpr framework::WindowKey<widgets::DescPanelParams> Comm_DescPanel{"Comm_DescPanel"};
inline constexpr framework::WindowKey<widgets::IntroTipsParams> IntroTips{"IntroTips"};
}  // namespace CmdName
