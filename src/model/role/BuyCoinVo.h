#pragma once
// The purchase state that the gold and energy windows show, and the purchase texts that other features share.

#include <cstdint>
#include <string_view>

namespace model {

namespace BuyAssetCfg {
inline constexpr std::string_view RefreshlVipTip = "At this VIP level, can't refresh any more today ";
inline constexpr std::string_view UpLevelVipTip = "Not enough purchase points, become VIP to increase them";
inline constexpr std::string_view UpLevelVipTipUnLock = "Become VIP to enjoy more benefits";
// Energy gained, diamonds, energy purchases already made today.
inline constexpr std::string_view buyPhysicalTip = "Buy %d EP\n for %d diamonds, continue? (%d purchases today )";
inline constexpr std::string_view err_buy_physcial_coutfull = "Purchase limit reached";
}  // namespace BuyAssetCfg

// The gold purchase state.
struct BuyCoinSceneVo {
    int hadBuyNum = 0;        // gold purchases made today
    int lastTimeBuyNum = 0;   // stored, not shown
    std::int64_t coin = 0;    // gold per purchase at the current team level
    std::int64_t diamon = 0;  // price of the next purchase
};

// One line of the gold purchase log.
struct BuyCoinItemVo {
    std::int64_t diamon = 0;  // diamonds spent
    std::int64_t coin = 0;    // gold received
};

// The energy state.
struct CheckPhysicalSceneVo {
    int buyCout = 0;             // energy purchases made today
    std::int64_t lastTime = 0;   // server time of the last regeneration step
    std::int64_t countTime = 0;  // seconds to the next point, for display
    std::int64_t time = 0;       // server time of the last energy purchase
};

}  // namespace model
