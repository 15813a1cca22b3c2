#pragma once
// The guild's bosses: the boss window (Guild_View_Boss) with its five tabs (the boss cards, the guild's auction,
// the player's bids, the sales and the rules), the boss cards, the preparation window (Guild_View_BossPerpare)
// with the damage ranking, the drops and the challenge, the unlock and reset dialog (Guild_View_BossOpen) and the
// rules window that nothing opens (Guild_View_BossDesc). Each is built at its opening and destroyed when it
// closes; closing the boss window takes the player back to the hall, except when every guild window closes.

#include <memory>
#include <string>

#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "screens/guild/GuildRows.h"
#include "widgets/list/EmptyListLine.h"

namespace engine::ui {
class Button;
class ImageView;
class Label;
class ListView;
class LoadingBar;
}  // namespace engine::ui
namespace framework {
class AdaptScrollView;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

// A boss's card: its name, picture, hit points and locks. The boss list's big cards also show the kill bonus.
class GuildBossItem : public GuildRowBase {
public:
    static std::shared_ptr<GuildBossItem> create();
    void setData(model::GuildBossVo& boss);
    // 1 shows the card's button to the preparation window, 2 its description instead.
    void setType(int type);
    void update();
    [[nodiscard]] int bossId() const { return _bossId; }

protected:
    void init(const engine::ui::Widget& rowTemplate, bool big);
    void onSceneItem(const int& bossId);

    std::shared_ptr<engine::ui::Label> lab_name, lab_desc, lab_perc, lab_tips, lab_content;
    std::shared_ptr<engine::ui::ImageView> img_boss;
    std::shared_ptr<engine::ui::Widget> panel_view, img_tips, panel_tips;
    std::shared_ptr<engine::ui::LoadingBar> load_hp;
    std::shared_ptr<engine::ui::Button> btn_show;
    int _bossId = 0;
    bool _big = false;
};

class GuildBossBigItem : public GuildBossItem {
public:
    static std::shared_ptr<GuildBossBigItem> create();
};

// One line of a boss's damage ranking.
class GuildBossHurtItem : public GuildRowBase {
public:
    static std::shared_ptr<GuildBossHurtItem> create(const model::GuildBossHurt& entry);
    void update() {}
};

class GuildBossScene : public framework::WindowBase {
public:
    enum class Tab { Bosses, Auction, MyBids, Records, Rules };
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildBossScene>(); }
    void init() override;
    void open() override;
    void close() override;
    void dispose() override;
    void showNewsTip(const std::string& key);
    void hideNewsTip(const std::string& key);

    [[nodiscard]] Tab tab() const { return _tab; }
    [[nodiscard]] engine::ui::ListView& bossList() const { return *_bossList; }
    [[nodiscard]] framework::AdaptScrollView& auctionList() const { return *_auctions; }
    [[nodiscard]] framework::AdaptScrollView& myAuctionList() const { return *_myAuctions; }
    [[nodiscard]] engine::ui::ListView& recordList() const { return *_records; }

private:
    void selectTab(Tab tab);
    void onBossList();
    void onAuctionList();
    void onMyAuctionList();
    void onRecordList();
    void poll(framework::AdaptScrollView& scroll, bool mine);
    void stopPolls();
    void scrollCards(float by);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> _buttons[5];
    std::shared_ptr<engine::ui::Widget> _panels[5];
    std::shared_ptr<engine::ui::ListView> _bossList, _records;
    std::shared_ptr<framework::AdaptScrollView> _auctions, _myAuctions;
    std::shared_ptr<engine::ui::Label> _emptyAuctions, _emptyBids, _emptyRecords;
    Tab _tab = Tab::Bosses;
};

class GuildBossPerpare : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildBossPerpare>(); }
    void init() override;
    void open() override;
    void close() override {}
    void dispose() override;

    // The boss shown, once the first boss record has come.
    [[nodiscard]] const model::GuildBossVo* shown() const;
    [[nodiscard]] engine::ui::ListView& ranking() const { return *list_record; }

private:
    void update(const int& bossId);
    void onHurtList();
    void step(int by);
    void onFight();
    void onTeam();
    void onDesc();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<GuildBossItem> _card;
    std::shared_ptr<engine::ui::ListView> list_record;
    widgets::EmptyListLine _noHurt;
    std::shared_ptr<widgets::ItemIcon> _rewards[5];
    std::shared_ptr<engine::ui::Button> btn_open, btn_fight, btn_team, btn_left, btn_right;
    std::shared_ptr<engine::ui::Label> lab_left, lab_tips;
    std::shared_ptr<engine::ui::Widget> panel_view;
    int _bossId = 0;
    bool _hasBoss = false;
};

class GuildBossOpen : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildBossOpen>(); }
    void init() override;
    void open() override;
    void close() override {}

private:
    void onOk();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> btn_ok;
    std::shared_ptr<engine::ui::Label> lab_tips;
    int _bossId = 0;
};

// The boss rules in the rules layout of the tower.
class GuildBossDesc : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildBossDesc>(); }
    void init() override;
    void open() override { addOpenAnim(); }
    void close() override {}

private:
    std::shared_ptr<engine::ui::Widget> _layout;
};

// The boss's lock as the preparation window and the dialog see it: empty for an open boss or one that may be
// opened, else the tip that says why not.
[[nodiscard]] std::string bossLockTip(const model::GuildBossVo& boss);

}  // namespace screens
