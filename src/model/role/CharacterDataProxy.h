#pragma once
// The role's second model: the energy and gold tables by team level, the diamond prices by purchase number, the
// purchase state that the gold and energy windows show, and the energy clock that adds a point every 360 s up
// to the level's maximum between the server's updates. It also queues rolling announcements and recent guild
// chat lines for their pop-ups. getTeamLev() and getVipLev() are the gates most features test.
//
// The server owns the energy: every asset record it sends overwrites the client's; the clock only keeps the
// display moving in between.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "model/role/BuyCoinVo.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}  // namespace google::protobuf
namespace pb {
class chat_msg_info;
class ext_info_global_reset;
class global_physical_info;
}  // namespace pb

namespace model {

// A guild chat line waiting for its pop-up.
struct GuildChatPop {
    std::string name;
    int level = 0;
    std::string txt;
};

class CharacterDataProxy : public base::Singleton<CharacterDataProxy>, public base::Owner {
public:
    // What the proxy needs of the layers above it; the role's registration fills it in.
    struct Steps {
        // Shows the announcement banner, which rolls the queue of rolling notices.
        base::Callback<void()> showScrollBroad;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }
    // Shows the guild chat pop-up, which shows the queue of guild lines one at a time. The chat's own hook, set
    // apart from the role's steps, so that neither registration undoes the other's.
    void setShowGuildPopChat(base::Callback<void()> show) { _showGuildPopChat = std::move(show); }
    // And takes it off while the chat window is open; the queued lines stay.
    void setHideGuildPopChat(base::Callback<void()> hide) { _hideGuildPopChat = std::move(hide); }
    void showGuildPopChat() { _showGuildPopChat(); }
    // Schedules the device's notice that the energy is full, at that time of the client's clock; the settings'
    // hook, since they keep the local notices.
    void setNoticeFullPhysical(base::Callback<void(std::int64_t clientTime)> notice) {
        _noticeFullPhysical = std::move(notice);
    }
    void noticeFullPhysical(std::int64_t clientTime) { _noticeFullPhysical(clientTime); }
    void hideGuildPopChat() { _hideGuildPopChat(); }

    [[nodiscard]] int getTeamLev() const;
    // -1 before the role snapshot.
    [[nodiscard]] int getVipLev() const;
    [[nodiscard]] std::string getAcctKeyId() const;

    [[nodiscard]] int getLevPhysicalMax() const { return getLevPhysicalMaxByLev(getTeamLev()); }
    [[nodiscard]] int getCurLevPhysicalMax() const { return getLevPhysicalMax(); }
    [[nodiscard]] int getLevPhysicalMaxByLev(int lev) const;
    [[nodiscard]] int getLevPhysicalAdd() const;
    // The energy granted for every level above from, up to and including to; 0 when to is not above from.
    [[nodiscard]] int getLevPhysicalAddByLev(int from, int to) const;
    [[nodiscard]] int getLevCoinAdd() const;
    [[nodiscard]] int getBuyCoutDiamonCoin(int n) const;
    [[nodiscard]] int getBuyCoutDiamonPhysical(int n) const;
    // Today's energy and gold purchases allowed by the VIP level.
    [[nodiscard]] int getBuyPhysicalMax() const;
    [[nodiscard]] int getBuyCoinMax() const;

    BuyCoinSceneVo& getBuyCoinSceneVo();
    [[nodiscard]] bool hasBuyCoinSceneVo() const { return buyCoinScene.has_value(); }
    CheckPhysicalSceneVo& getCheckPhysicalSceneVo();
    [[nodiscard]] bool hasCheckPhysicalSceneVo() const { return checkPhysicalSceneVo.has_value(); }
    BuyCoinItemVo& createBuyCoinItemVo();
    [[nodiscard]] const std::vector<BuyCoinItemVo>& getBuyCoinItemVoList() const { return buyCoinItemVoList; }
    void clearBuyCoinItemVoList() { buyCoinItemVoList.clear(); }
    // The day's purchase counts after the 05:00 reset. The next price and the gold per purchase follow from the
    // new count at once, so that the gold window never shows the price of yesterday's count.
    void refreshBuyCoinPhysical(const pb::global_physical_info& reset);
    // The daily reset's step.
    void applyResetPhysical(const pb::ext_info_global_reset& reset);

    // Rolling announcements: each backslash-u becomes "|"; the banner shows them from the front.
    void makeScrolCacheList(const std::vector<std::string>& notices);
    // Guild chat lines for the pop-up: from a reply of the guild area, each line of another player sent less than
    // 300 s from now either way, as one display line in yellow. Every area's reply then asks the pop-up to show.
    using ChatLines = google::protobuf::RepeatedPtrField<pb::chat_msg_info>;
    void makeGuildChatCacheList(const ChatLines& chats, int area);
    [[nodiscard]] std::deque<std::string>& getScrolCacheList() { return scrolBroadList; }
    [[nodiscard]] std::deque<GuildChatPop>& getGuildChatCacheList() { return guildChatCacheList; }

    // The server time at which energy will be full; 0 when it is full.
    [[nodiscard]] std::int64_t getRecoverAllPhysicalTime();

    // The clock's two steps. refresh adds the whole steps run since the last one; reset counts the seconds to
    // the next point, waits them once, refreshes and (re)starts the 360 s repeating refresh.
    static void refreshPhysicalTimer();
    static void resetPhysicalTimer();

    // Read once per run by the loading steps (CharacterLocalReader).
    std::map<int, int> lev_physical_max;
    std::map<int, int> lev_physical_add;
    std::map<int, int> lev_coin_add;
    std::map<int, int> buycout_diamon_physical;
    std::map<int, int> buycout_diamon_coin;
    // 1 until the first gold purchase information reply: the HUD's gold button asks the server only then.
    int isCanRefresh = 1;

private:
    friend base::Singleton<CharacterDataProxy>;
    CharacterDataProxy() = default;

    void refreshStep();
    void resetStep();
    void oneShotFired();

    std::optional<BuyCoinSceneVo> buyCoinScene;
    std::vector<BuyCoinItemVo> buyCoinItemVoList;
    std::optional<CheckPhysicalSceneVo> checkPhysicalSceneVo;
    std::deque<std::string> scrolBroadList;
    Steps _steps;
    base::Callback<void()> _showGuildPopChat;
    base::Callback<void()> _hideGuildPopChat;
    base::Callback<void(std::int64_t)> _noticeFullPhysical;
    std::deque<GuildChatPop> guildChatCacheList;
};

}  // namespace model
