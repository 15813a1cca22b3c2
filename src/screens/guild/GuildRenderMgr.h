#pragma once
// Draws the guild's lists from the guild store. Long lists show through a pool of four rows, moved and re-bound
// to the records in view as the list scrolls; short ones fill a list view one row per tick, so that no opening
// builds a long list in one frame. Rows are kept in the pool for the run under their list's key.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "engine/scene/Rect.h"
#include "screens/guild/GuildRows.h"
#include "screens/guild/PooledListRow.h"

namespace framework {
class AdaptScrollView;
}
namespace engine::ui {
class ListView;
class Widget;
}  // namespace engine::ui

namespace screens {

class GuildRenderMgr : public base::Singleton<GuildRenderMgr>, public base::Owner {
public:
    static constexpr int kPool = 4;

    // The join list: guild level, highest first, then today's funds.
    void renderOrganizListAdapt(framework::AdaptScrollView& scroll);
    void refresGuildVoList(engine::Rect band, framework::AdaptScrollView& scroll);
    void updateOrganizItem(int guildId);
    // The found guilds, one row per 0.05 s.
    void renderFindList(engine::ui::ListView& list);
    void updateFindOrganizItem(int guildId);
    // Drops the found guilds' rows.
    void removeFindItems();
    // The hall's members: officers first, higher post first, then by total contribution.
    void renderMemberListAdapt(framework::AdaptScrollView& scroll);
    void refreshViewMemberVoList(engine::Rect band, framework::AdaptScrollView& scroll);
    // The management window's members, the player left out.
    void renderEditMemberListAdapt(framework::AdaptScrollView& scroll);
    void refreshViewEditVoList(engine::Rect band, framework::AdaptScrollView& scroll);
    // The members that the management list shows: every one but the player.
    [[nodiscard]] std::size_t editMemberCount() const;
    // The applicants, one row per 0.05 s.
    void renderApplyList(engine::ui::ListView& list);
    // The other members with their EP buttons, one row per 0.05 s; each row kept under its member's key.
    void renderGivePhysicalList(engine::ui::ListView& list);
    void updateGiveItem(const std::string& memberKey);
    void removeGiveItems();
    // The guild skills, three to a row in id order, each with the player's level; a tap hands its id over. Each
    // skill's red dot follows whether the player can learn it.
    void renderSkillList(engine::ui::Widget& scroll, std::function<void(int)> onSelect);
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> skillIcon(int skillId) const;
    // Every guild, seen from inside a guild.
    void renderMemberGuildListAdapt(framework::AdaptScrollView& scroll);
    void refreshViewGuildViewVoList(engine::Rect band, framework::AdaptScrollView& scroll);

    // --- the guild war (guildwar/GuildFightRender.cpp) ---
    // Shows the war hall's view of a moment, built at its first showing and kept; nothing for another moment.
    void showFightView(engine::ui::Widget& container, int moment);
    // The last war's final ranking, by rank.
    void renderFinishRankAdapt(framework::AdaptScrollView& scroll);
    void refreshFinishRankList(engine::Rect band, framework::AdaptScrollView& scroll);
    // The guilds signed up, highest id first.
    void renderFightSignupListAdapt(framework::AdaptScrollView& scroll);
    void refreshFightSignupVoList(engine::Rect band, framework::AdaptScrollView& scroll);
    // The team lists, by area: each area's header, then its teams (placeholders included for the own side).
    void renderFightPlayerListAdapt(framework::AdaptScrollView& scroll);
    void refreshFightPlayerVoList(engine::Rect band, framework::AdaptScrollView& scroll);
    void renderFightEnemyListAdapt(framework::AdaptScrollView& scroll);
    void refreshFightEnemyList(engine::Rect band, framework::AdaptScrollView& scroll);
    // The four area backgrounds behind a team list, made once for the scroll view.
    void initFightEnemyScrol(framework::AdaptScrollView& scroll);
    void refreshFightHeroBg(framework::AdaptScrollView& scroll, int side);
    // Makes sure that four rows of the kind (GuildFightWidget) are in the pool.
    void reloadWidget(int kind);
    // The hall's schedule by id, the current row scrolled into view; the situation by round.
    void renderFightScheListAdapt(framework::AdaptScrollView& scroll);
    void refreshFightScheList(engine::Rect band, framework::AdaptScrollView& scroll);
    void renderFightScheAllListAdapt(framework::AdaptScrollView& scroll);
    void refreshFightScheAllList(engine::Rect band, framework::AdaptScrollView& scroll);
    // A guild's battle report, one row per round in round order.
    void renderGuildScoreList(engine::ui::ListView& list);
    // The members' war scores, as rows to read or to choose for a spoil; the spoils; the log by day.
    void renderGloryRankAdapt(framework::AdaptScrollView& scroll);
    void refreshGloryRankList(engine::Rect band, framework::AdaptScrollView& scroll);
    void renderGloryAllotRankAdapt(framework::AdaptScrollView& scroll);
    void refreshGloryAllotRankList(engine::Rect band, framework::AdaptScrollView& scroll);
    void renderGloryGiftAdapt(framework::AdaptScrollView& scroll);
    void refreshGloryGiftList(engine::Rect band, framework::AdaptScrollView& scroll);
    void renderGloryLogAdapt(framework::AdaptScrollView& scroll);
    void refreshGloryLogList(engine::Rect band, framework::AdaptScrollView& scroll);
    // The rankings of every war and of this season, by rank.
    void renderPowerRankAdapt(framework::AdaptScrollView& scroll);
    void refreshPowerRankList(engine::Rect band, framework::AdaptScrollView& scroll);
    void renderCurRankAdapt(framework::AdaptScrollView& scroll);
    void refreshCurRankList(engine::Rect band, framework::AdaptScrollView& scroll);
    // The team rows in view, top first, for tests.
    [[nodiscard]] std::vector<std::shared_ptr<engine::ui::Widget>> shownFightTeamRows() const;
    // The boss cards, in the bosses' order; a card is made once per boss window, 0.2 s after the one before.
    void renderBossList(engine::ui::ListView& list);
    [[nodiscard]] std::shared_ptr<class GuildBossBigItem> bossCard(int bossId) const;
    void dropBossCard(int bossId);
    // A boss's damage ranking, most damage first, one row per 0.1 s.
    void renderBossHurtList(engine::ui::ListView& list, int bossId);
    // The guild's auction items (open to the player first, then bid on, then closed to it, each oldest first)
    // and the player's bids, through pools of four rows placed by their heights.
    void renderAuctionListAdapt(framework::AdaptScrollView& scroll);
    void refreshViewAuctionVoList(engine::Rect band, framework::AdaptScrollView& scroll);
    void renderMyAuctionListAdapt(framework::AdaptScrollView& scroll);
    void refreshViewMyAuctionVoList(engine::Rect band, framework::AdaptScrollView& scroll);
    // The closed sales under "My Bid" and "Guild Bid", one row per 0.2 s.
    void renderRecordList(engine::ui::ListView& list);

    // The founding logo chooser's choice, kept from one opening to the next.
    int logoCreateSelection = 1;

    // The band of a scroll view that is in view now.
    [[nodiscard]] static engine::Rect visibleBand(const framework::AdaptScrollView& scroll);

    // The rows of a pool, for tests: the join list's, the hall's and the management window's.
    [[nodiscard]] std::vector<std::shared_ptr<OrganizItem>> shownGuildRows() const;
    [[nodiscard]] std::vector<std::shared_ptr<MemberItem>> shownMemberRows() const;
    [[nodiscard]] std::vector<std::shared_ptr<EditMemberItem>> shownEditRows() const;
    [[nodiscard]] std::vector<std::shared_ptr<class GuildAuctionItem>> shownAuctionRows() const;
    [[nodiscard]] std::vector<std::shared_ptr<class GuildMyAuctionItem>> shownMyAuctionRows() const;
    // The EP gift list's rows, top first.
    [[nodiscard]] std::vector<std::shared_ptr<class GiveItem>> shownGiveRows() const;

private:
    friend base::Singleton<GuildRenderMgr>;
    GuildRenderMgr();

    std::map<std::string, std::shared_ptr<OrganizItem>> _guildRows;
    std::map<std::string, std::shared_ptr<OrganizItemFind>> _findRows;
    std::map<std::string, std::shared_ptr<MemberItem>> _memberRows;
    std::map<std::string, std::shared_ptr<EditMemberItem>> _editRows;
    std::map<std::string, std::shared_ptr<OrganizItem>> _memberGuildRows;
    std::map<std::string, std::shared_ptr<class GiveItem>> _giveRows;
    std::map<std::string, std::shared_ptr<engine::ui::Widget>> _skillIcons;
    // The war's rows and phase views, made by the war's half.
    struct FightPools;
    std::shared_ptr<FightPools> _fight;
    FightPools& fight();
    std::map<std::string, std::shared_ptr<GuildBossBigItem>> _bossCards;
    std::map<std::string, std::shared_ptr<GuildAuctionItem>> _auctionRows;
    std::map<std::string, std::shared_ptr<GuildMyAuctionItem>> _myAuctionRows;
};

}  // namespace screens
