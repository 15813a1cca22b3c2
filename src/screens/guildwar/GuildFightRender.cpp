// The guild war's half of the guild's list renderer: the war hall's phase views, kept once built, and the war's
// pooled lists, whose rows sit one under another by their records' heights from the content's top.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/AdaptScrollView.h"
#include "framework/DisplayUtil.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/OrganizCfg.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guildwar/GuildFightGloryAllotPanel.h"
#include "screens/guildwar/GuildFightGloryPanel.h"
#include "screens/guildwar/GuildFightRankView.h"
#include "screens/guildwar/GuildFightScene.h"
#include "screens/guildwar/GuildFightSchePanel.h"
#include "screens/guildwar/GuildFightScorePanel.h"
#include "screens/guildwar/GuildFightSignupList.h"
#include "screens/guildwar/GuildFightTeamList.h"
#include "screens/guildwar/GuildWarRow.h"

namespace screens {

// The four area backgrounds that a team list owns, attached to its content once and never pooled.
struct FightAreaBackgrounds {
    // Each stays null until initFightEnemyScrol creates it; refreshFightHeroBg skips the ones that
    // are null.
    std::shared_ptr<engine::ui::ImageView> bgProtect, bgPower, bgDefense, bgCommon;
    // Returns the slot itself, by reference, so the caller can fill it as well as read it. Common,
    // like a value outside the four, ends at bgCommon.
    std::shared_ptr<engine::ui::ImageView>& of(model::GuildFightArea area) {
        switch (area) {
            case model::GuildFightArea::Protect:
                return bgProtect;
            case model::GuildFightArea::Power:
                return bgPower;
            case model::GuildFightArea::Defense:
                return bgDefense;
            case model::GuildFightArea::Common:
                break;
        }
        return bgCommon;
    }
};

// The rows and views the war's lists reuse, each under a formatted key such as "fightRank_1". The
// maps share ownership of their rows, so a row detached from its list survives here until it is
// needed again. Most row pools are numbered from 1 by slot, not by record; scores is keyed by
// round id and views by moment.
struct GuildRenderMgr::FightPools {
    std::map<std::string, std::shared_ptr<GuildFightPhaseView>> views;
    std::map<std::string, std::shared_ptr<GuildFightBattleRankItem>> finishRank;
    std::map<std::string, std::shared_ptr<GuildFightSignupItem>> signups;
    std::map<std::string, std::shared_ptr<GuildFightPlayerItem>> teams;
    std::map<std::string, std::shared_ptr<GuildFightAreaTitle>> areas;
    // Each team list's four area backgrounds, by its scroll view.
    std::map<const framework::AdaptScrollView*, FightAreaBackgrounds> backgrounds;
    std::map<std::string, std::shared_ptr<GuildFightScheItem>> schedule;
    std::map<std::string, std::shared_ptr<GuildFightSituationTitleItem>> situationTitles;
    std::map<std::string, std::shared_ptr<GuildFightSituationItem>> situation;
    std::map<std::string, std::shared_ptr<GuildFightScoreItem>> scores;
    std::map<std::string, std::shared_ptr<GuildGloryRankItem>> gloryRank;
    std::map<std::string, std::shared_ptr<GuildGloryAllotItem>> gloryAllot;
    std::map<std::string, std::shared_ptr<GuildGloryGiftItem>> gloryGift;
    std::map<std::string, std::shared_ptr<GuildGloryLogTitleItem>> logTitles;
    std::map<std::string, std::shared_ptr<GuildGloryLogItem>> log;
    std::map<std::string, std::shared_ptr<GuildRankPowerItem>> powerRank;
    std::map<std::string, std::shared_ptr<GuildRankCurItem>> curRank;
};

// Creates the pools on first use. The reference stays good for as long as _fight is not replaced,
// so callers may hold references to single maps while they work.
GuildRenderMgr::FightPools& GuildRenderMgr::fight() {
    if (!_fight) _fight = std::make_shared<FightPools>();
    return *_fight;
}

namespace {

namespace M = model::GuildFightMoment;

// One phase of the war: the moment it belongs to, the layout its view is built from and the
// function that makes the view.
struct PhaseKind {
    int moment;
    const char* layout;
    std::shared_ptr<GuildFightPhaseView> (*make)();
};

// Gives every view class a maker with the same signature, returning the common base, so that plain
// function pointers can stand in the constexpr table below.
template <class View>
std::shared_ptr<GuildFightPhaseView> makeView() {
    return std::make_shared<View>();
}

// showFightView searches this table by moment, so the order of the lines does not matter, but a
// moment without a line shows an empty container. A new phase needs its line here.
constexpr PhaseKind kPhaseViews[] = {
    {M::SignupBefore, "ui/organiz/member/fight/GuildFightSignupBefore.ExportJson", &makeView<GuildFightSignupBefore>},
    {M::SignupIng, "ui/organiz/member/fight/GuildFightSignupIng.ExportJson", &makeView<GuildFightSignupIng>},
    {M::SignupAfter, "ui/organiz/member/fight/GuildFightSignupAfter.ExportJson", &makeView<GuildFightSignupAfter>},
    {M::BattleIng, "ui/organiz/member/fight/GuildFightBattleIng.ExportJson", &makeView<GuildFightBattleIng>},
    {M::BattleAfter, "ui/organiz/member/fight/GuildFightBattleAfter.ExportJson", &makeView<GuildFightBattleAfter>},
    {M::BattleBefore, "ui/organiz/member/fight/GuildFightBattleBefore.ExportJson", &makeView<GuildFightBattleBefore>},
    {M::BattleFinish, "ui/organiz/member/fight/GuildFightBattleFinish.ExportJson", &makeView<GuildFightBattleFinish>},
    {M::BattleFinishPerpare, "ui/organiz/member/fight/GuildFightBattleFinishPerpare.ExportJson",
     &makeView<GuildFightBattleFinishPerpare>},
};

// An entry of a list of two kinds of record: a title (an area's header, a round, a day) or a record under it.
template <class Title, class Row>
struct Grouped {
    // Exactly one of the two pointers is set. place and height fall back to row when title is
    // null, so an entry with neither would dereference null. The records belong to the store; an
    // entry only points at them.
    Title* title = nullptr;
    Row* row = nullptr;
    // Both branches are cast to the shared base because the conditional needs one common type. The
    // method is const, yet the result can be written to: constness covers the pointers, not the
    // records, and placeByHeight depends on that to store positions.
    [[nodiscard]] model::PooledRecord& place() const {
        return title != nullptr ? static_cast<model::PooledRecord&>(*title) : static_cast<model::PooledRecord&>(*row);
    }
    [[nodiscard]] int height() const { return title != nullptr ? title->height : row->height; }
};

// These overloads of placeOf and heightOf let placeByHeight treat a plain list of record pointers
// and a list of grouped entries alike.
template <class Record>
model::PooledRecord& placeOf(Record* record) {
    return *record;
}
template <class Title, class Row>
model::PooledRecord& placeOf(const Grouped<Title, Row>& entry) {
    return entry.place();
}
template <class Record>
int heightOf(const Record* record) {
    return record->height;
}
template <class Title, class Row>
int heightOf(const Grouped<Title, Row>& entry) {
    return entry.height();
}

// Places records, or entries, one under another from the content's top, each by its height; the content is at
// least the view's height, so a short list starts at the top.
template <class Item>
void placeByHeight(std::vector<Item>& ordered, framework::AdaptScrollView& scroll) {
    float total = 0;
    for (const auto& item : ordered)
        total += static_cast<float>(heightOf(item));
    // Positions count upwards from the content's bottom, so a short list has to be measured from
    // the view's height to start at the top. Two rows of 82 in a view 300 high give height 300 and
    // posY 218 and 136; five such rows give height 410 and posY from 328 down to 0.
    const float height = std::max(total, scroll.contentSize().height);
    scroll.setInnerContainerSize({scroll.contentSize().width, height});
    float used = 0;
    for (auto& item : ordered) {
        used += static_cast<float>(heightOf(item));
        // The position is written into the store's record, not the row. This is what lets the
        // refresh methods rebuild the order later and bind rows without placing anything again.
        placeOf(item).posX = 0;
        placeOf(item).posY = static_cast<int>(height - used);
    }
}

// A pooled list: the key of its rows, how many rows its pool holds, and the box of one row.
struct PoolList {
    // A format with one %d, filled with slot numbers from 1 to size. It is a view and owns no
    // text, so it must refer to something lasting, such as the literals used below.
    std::string_view key;
    int size;
    float width;
    float height;
};

// Binds the pool's rows to the records whose boxes meet the band, in order; rows beyond them are detached.
template <class Row, class Record>
requires PooledListRow<Row, Record>
void bindPool(std::map<std::string, std::shared_ptr<Row>>& pool, const PoolList& list,
              const std::vector<Record*>& ordered, framework::AdaptScrollView& scroll, engine::Rect band) {
    // Tests each record's box at the position the last placeByHeight gave it. The box takes its
    // size from the list, not from the record's own height, so this suits lists whose rows all
    // share one size.
    std::vector<const Record*> inView;
    for (const auto* record : ordered) {
        const engine::Rect box{static_cast<float>(record->posX), static_cast<float>(record->posY), list.width,
                               list.height};
        if (box.intersects(band)) inView.push_back(record);
    }
    auto& container = *scroll.innerContainer();
    // Slot i takes the i-th record in view. With 4 slots and 2 records in view, rows 1 and 2 are
    // bound and rows 3 and 4 detached; with 5 in view, the fifth is not shown. The pool size must
    // therefore cover the most rows that can meet the band at once.
    for (int i = 1; i <= list.size; ++i) {
        const auto it = pool.find(base::formatText(list.key, i));
        if (it == pool.end() || !it->second) continue;
        auto& row = *it->second;
        if (static_cast<std::size_t>(i) <= inView.size()) {
            const auto& record = *inView[static_cast<std::size_t>(i) - 1];
            row.setPosition(static_cast<float>(record.posX), static_cast<float>(record.posY));
            row.setData(record);
            // A row left in a list that has since closed moves to this one.
            if (row.parent() != &container) {
                // Detaching does not destroy the row, because the pool still holds it.
                if (row.parent() != nullptr) row.removeFromParent(false);
                container.addChild(it->second);
            }
        } else if (row.parent() != nullptr) {
            row.removeFromParent(false);
        }
    }
}

// Creates only the slots that are still empty, so it can run at every render at little cost. It
// never shrinks a pool: rows made by an earlier call with a larger size stay.
template <class Row>
void fillPool(std::map<std::string, std::shared_ptr<Row>>& pool, std::string_view keyFormat, int size) {
    for (int i = 1; i <= size; ++i) {
        auto& row = pool[base::formatText(keyFormat, i)];
        if (!row) row = Row::create();
    }
}

// Places the records, fills the pool and binds its rows to the records in view.
template <class Row, class Record>
void renderPool(std::map<std::string, std::shared_ptr<Row>>& pool, const PoolList& list, std::vector<Record*> ordered,
                framework::AdaptScrollView& scroll) {
    // The order matters: placing sets the content's size and the records' positions, filling makes
    // sure the rows exist, and only then can binding compare the positions with the visible band.
    placeByHeight(ordered, scroll);
    fillPool(pool, list.key, list.size);
    bindPool(pool, list, ordered, scroll, GuildRenderMgr::visibleBand(scroll));
}

// Moves the row into the container, out of another list if need be. The z-order of 1 keeps it
// above the area backgrounds, which initFightEnemyScrol adds at 0.
template <class Row>
void attach(const std::shared_ptr<Row>& row, engine::Node& container) {
    if (row->parent() == &container) return;
    if (row->parent() != nullptr) row->removeFromParent(false);
    container.addChild(row, 1);
}

// Binds the two pools to the entries in view: a title row per title, a record row per record, in order; an entry
// beyond its pool's rows is not shown.
template <class Entry, class TitleRow, class RecordRow>
void bindGrouped(std::map<std::string, std::shared_ptr<TitleRow>>& titles, std::string_view titleKey,
                 std::map<std::string, std::shared_ptr<RecordRow>>& rows, std::string_view rowKey,
                 const std::vector<Entry>& entries, framework::AdaptScrollView& scroll, float width,
                 engine::Rect band) {
    // All rows of both pools are detached first and those needed are attached again below. A slot
    // can pass to another entry at every call, and no pool size is given here from which leftover
    // slots could be told.
    for (auto& [key, row] : titles)
        if (row && row->parent() != nullptr) row->removeFromParent(false);
    for (auto& [key, row] : rows)
        if (row && row->parent() != nullptr) row->removeFromParent(false);
    auto& container = *scroll.innerContainer();
    // Titles and records count their slots separately. Entries in view running title, record,
    // record, title use title rows 1 and 2 and record rows 1 and 2.
    int titleSlot = 1;
    int rowSlot = 1;
    for (const auto& entry : entries) {
        const auto& place = entry.place();
        // The box uses the entry's own height, since titles and records differ in height within
        // one list.
        const engine::Rect box{static_cast<float>(place.posX), static_cast<float>(place.posY), width,
                               static_cast<float>(entry.height())};
        if (!box.intersects(band)) continue;
        if (entry.title != nullptr) {
            // The slot number advances even when the pool has no such row, so once a pool runs
            // out, later entries of that kind are skipped while the other kind goes on being
            // bound.
            const auto it = titles.find(base::formatText(titleKey, titleSlot++));
            if (it == titles.end() || !it->second) continue;
            attach(it->second, container);
            it->second->setPosition(static_cast<float>(place.posX), static_cast<float>(place.posY));
            it->second->setData(*entry.title);
        } else {
            const auto it = rows.find(base::formatText(rowKey, rowSlot++));
            if (it == rows.end() || !it->second) continue;
            attach(it->second, container);
            it->second->setPosition(static_cast<float>(place.posX), static_cast<float>(place.posY));
            it->second->setData(*entry.row);
        }
    }
}

// Collects pointers into the store's own records, best rank first. They hold only while the store
// keeps those records, which is why the order is rebuilt for each render and refresh instead of
// being kept.
std::vector<model::GuildFightCombatRankVo*> finishRankOrder() {
    std::vector<model::GuildFightCombatRankVo*> ordered;
    for (auto& [id, row] : model::GuildDataProxy::getInstance().getAllCombatRankVoList())
        ordered.push_back(&row);
    std::sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->rank < b->rank; });
    return ordered;
}

std::vector<model::GuildVo*> signupOrder() {
    std::vector<model::GuildVo*> ordered;
    for (auto& [id, guild] : model::GuildDataProxy::getInstance().getFightSignupVoList())
        ordered.push_back(&guild);
    // Highest id first, whatever order the store holds the guilds in.
    std::sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->id > b->id; });
    return ordered;
}

constexpr PoolList kFinishRankList{"fightRank_%d", 4, 840, 82};
constexpr PoolList kSignupList{"fightSignup_%d", 4, 844, 144};
// The number of rows that the team lists create; bindGrouped is not bound by it and uses any
// further numbered rows it finds in the pool.
constexpr int kTeamRows = 6;
constexpr int kAreaRows = 4;
constexpr float kListWidth = 880;

// An entry of a team list: an area's header or a team.
using TeamEntry = Grouped<model::GuildFightAreaTitleVo, model::GuildFightRoleInfo>;

// The areas in the lists' order, Protect, Power, Defense and Common, each its header and then its teams: Protect
// by the time they were placed, Power and Defense latest first, Common by fighting capacity.
std::vector<TeamEntry> teamOrder(std::map<int, model::GuildFightAreaTitleVo>& titles,
                                 std::map<std::string, model::GuildFightRoleInfo>& teams) {
    std::vector<TeamEntry> entries;
    for (const auto area : {model::GuildFightArea::Protect, model::GuildFightArea::Power,
                            model::GuildFightArea::Defense, model::GuildFightArea::Common}) {
        const int a = static_cast<int>(area);
        // An area's header is added even when no team stands in it, but only if the store has a
        // title for that area. A team whose area is none of the four appears nowhere.
        if (auto it = titles.find(a); it != titles.end()) entries.push_back({&it->second, nullptr});
        std::vector<model::GuildFightRoleInfo*> inArea;
        for (auto& [key, team] : teams)
            if (team.guild_fight_area == a) inArea.push_back(&team);
        // Two teams placed at times 100 and 200 come as 100, 200 in Protect but as 200, 100 in
        // Power and Defense. Teams with equal values have no fixed order between them, as
        // std::sort is not stable.
        std::sort(inArea.begin(), inArea.end(), [a](const auto* x, const auto* y) {
            if (a == static_cast<int>(model::GuildFightArea::Protect))
                return x->guild_fight_regional_time < y->guild_fight_regional_time;
            if (a == static_cast<int>(model::GuildFightArea::Common)) return x->fight_capacity > y->fight_capacity;
            return x->guild_fight_regional_time > y->guild_fight_regional_time;
        });
        for (auto* team : inArea)
            entries.push_back({nullptr, team});
    }
    return entries;
}

// Prepares a team list without binding rows: it writes the positions, then creates and lays out
// the backgrounds. Placing comes first because refreshFightHeroBg measures from the content height
// it sets, and the backgrounds must exist before they can be laid out.
void renderTeams(GuildRenderMgr& renderer, framework::AdaptScrollView& scroll, bool enemies) {
    auto& store = model::GuildDataProxy::getInstance();
    auto entries = enemies ? teamOrder(store.getFightEnemyAreaVoList(), store.getFightEnemyVoList())
                           : teamOrder(store.getFightMyAreaVoList(), store.getFightMyTeamVoList());
    placeByHeight(entries, scroll);
    renderer.initFightEnemyScrol(scroll);
    renderer.refreshFightHeroBg(scroll,
                                enemies ? model::GuildFightTeamStatus::EnemyTeam : model::GuildFightTeamStatus::MyTeam);
}

// Binds areas as the titles and teams as the records. The two key formats must match those given
// to fillPool and used in reloadWidget, or the rows are not found.
void bindTeams(std::map<std::string, std::shared_ptr<GuildFightPlayerItem>>& teams,
               std::map<std::string, std::shared_ptr<GuildFightAreaTitle>>& areas,
               const std::vector<TeamEntry>& entries, framework::AdaptScrollView& scroll, engine::Rect band) {
    bindGrouped(areas, "fightarea_%d", teams, "fightplayer_%d", entries, scroll, kListWidth, band);
}

// Keeps the store's order; unlike the rankings, nothing is sorted here.
std::vector<model::GuildFightScheItemVo*> scheOrder() {
    std::vector<model::GuildFightScheItemVo*> ordered;
    for (auto& item : model::GuildDataProxy::getInstance().getFightScheItemVoList())
        ordered.push_back(&item);
    return ordered;
}

// Lists pointers to a map's records by rising rank. The map must be the store's own and not a
// copy, since the pointers refer into it.
template <class Map>
auto byRank(Map& list) {
    std::vector<typename Map::mapped_type*> ordered;
    for (auto& [key, record] : list)
        ordered.push_back(&record);
    std::sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->rank < b->rank; });
    return ordered;
}

// Gifts follow the order in which the store's container is iterated.
std::vector<model::GuildFightGloryGiftVo*> giftOrder() {
    std::vector<model::GuildFightGloryGiftVo*> ordered;
    for (auto& [id, gift] : model::GuildDataProxy::getInstance().getFightGloryGiftVoList())
        ordered.push_back(&gift);
    return ordered;
}

using LogEntry = Grouped<model::GuildFightLogTitleItemVo, model::GuildFightLogItemVo>;
using SituationEntry = Grouped<model::GuildFightSituationTitleItemVo, model::GuildFightCombatRecordVo>;

// The log by day, newest first, each day's title followed by its entries.
std::vector<LogEntry> logOrder() {
    auto& store = model::GuildDataProxy::getInstance();
    std::vector<LogEntry> entries;
    auto& titles = store.getFightGloryLogTitleVoList();
    // Walks the titles backwards from the highest key, and matches entries to a title by comparing
    // their time with that key. With titles 1 and 2 and entries of times 1, 2, 1, the result is
    // title 2, its entry, title 1, then its two entries in stored order. An entry whose time has
    // no title is left out.
    for (auto it = titles.rbegin(); it != titles.rend(); ++it) {
        entries.push_back({&it->second, nullptr});
        for (auto& entry : store.getFightGloryLogVoList())
            if (entry.time == it->first) entries.push_back({nullptr, &entry});
    }
    return entries;
}

// The pairings by round, each round's title followed by its pairings.
std::vector<SituationEntry> situationOrder() {
    auto& store = model::GuildDataProxy::getInstance();
    std::vector<SituationEntry> entries;
    // A pairing's id is compared with the title's key, so here it carries the round and several
    // pairings may share it. Pairings of a round without a title are not listed.
    for (auto& [round, title] : store.getAllCombatRecordTitleVoList()) {
        entries.push_back({&title, nullptr});
        for (auto& pairing : store.getAllCombatRecordVoList())
            if (pairing.id == round) entries.push_back({nullptr, &pairing});
    }
    return entries;
}

constexpr PoolList kScheduleList{"glorySche_%d", 5, 840, 116};
constexpr PoolList kGloryRankList{"gloryRank_%d", 6, 840, 82};
constexpr PoolList kGloryAllotList{"gloryAllotRank_%d", 6, 840, 82};
constexpr PoolList kGloryGiftList{"gloryGift_%d", 4, 840, 132};
constexpr PoolList kPowerRankList{"powerRank_%d", 4, 840, 95};
constexpr PoolList kCurRankList{"curRank_%d", 6, 840, 64};

// The glory ranking and the allotment list both take their records from here, so rendering either
// one writes posX and posY into the same member records.
std::vector<model::GuildFightGloryMemberVo*> memberOrder() {
    return byRank(model::GuildDataProxy::getInstance().getFightGloryMemberList());
}

std::vector<model::GuildFightPowerRankVo*> powerOrder() {
    return byRank(model::GuildDataProxy::getInstance().getPowerRankVoList());
}

std::vector<model::GuildFightCurRankVo*> curRankOrder() {
    return byRank(model::GuildDataProxy::getInstance().getCurRankVoList());
}

}  // namespace

// Puts the view of the given moment into the container. A view is made and given its layout once,
// then kept under its moment, while enter and update run at every showing.
void GuildRenderMgr::showFightView(engine::ui::Widget& container, int moment) {
    // Cleared before the lookup, so an unknown moment leaves the container empty instead of
    // showing the previous phase.
    container.removeAllChildren();
    const auto* kind = std::find_if(std::begin(kPhaseViews), std::end(kPhaseViews),
                                    [moment](const PhaseKind& k) { return k.moment == moment; });
    if (kind == std::end(kPhaseViews)) return;
    auto& view = fight().views[base::formatText("guildfightview_%d", moment)];
    if (!view) {
        view = kind->make();
        view->create(kind->layout);
    }
    view->enter();
    view->update();
    container.addChildWidget(view);
}

// The render methods place the records, fill the pool and bind the rows, and are needed whenever
// the records change. Their refresh partners only bind rows for a given band, relying on the
// positions the last render left in the records.
void GuildRenderMgr::renderFinishRankAdapt(framework::AdaptScrollView& scroll) {
    renderPool(fight().finishRank, kFinishRankList, finishRankOrder(), scroll);
}

void GuildRenderMgr::refreshFinishRankList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindPool(fight().finishRank, kFinishRankList, finishRankOrder(), scroll, band);
}

void GuildRenderMgr::renderFightSignupListAdapt(framework::AdaptScrollView& scroll) {
    renderPool(fight().signups, kSignupList, signupOrder(), scroll);
}

void GuildRenderMgr::refreshFightSignupVoList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindPool(fight().signups, kSignupList, signupOrder(), scroll, band);
}

// Fills one of the two team pools up to kPool slots, ahead of the lists' own rendering. The keys
// are those the team lists use, so rows made here are the ones bound later; any other kind does
// nothing.
void GuildRenderMgr::reloadWidget(int kind) {
    if (kind == model::GuildFightWidget::FightPlayer) fillPool(fight().teams, "fightplayer_%d", GuildRenderMgr::kPool);
    if (kind == model::GuildFightWidget::FightArea) fillPool(fight().areas, "fightarea_%d", GuildRenderMgr::kPool);
}

// Creates a scroll view's backgrounds on its first call and skips those that exist on later ones,
// so every render may call it. They start hidden, as they have no size or place until
// refreshFightHeroBg gives them one.
void GuildRenderMgr::initFightEnemyScrol(framework::AdaptScrollView& scroll) {
    auto& backgrounds = fight().backgrounds[&scroll];
    const std::pair<model::GuildFightArea, const char*> kinds[] = {
        {model::GuildFightArea::Protect, "bg_light_5.png"},
        {model::GuildFightArea::Power, "bg_light_4.png"},
        {model::GuildFightArea::Defense, "bg_light_3.png"},
        {model::GuildFightArea::Common, "bg_light_1.png"},
    };
    for (const auto& [area, frame] : kinds) {
        auto& background = backgrounds.of(area);
        if (background) continue;
        background = engine::ui::ImageView::create();
        background->loadTexture(frame, engine::Insets{20, 20, 20, 20});
        // With the anchor at the lower left corner, the position set in refreshFightHeroBg is the
        // background's bottom edge.
        background->setAnchorPoint({0, 0});
        background->setVisible(false);
        scroll.innerContainer()->addChild(background, 0);
    }
}

// Stretches each area's background over its part of the list. The areas must come in the same
// order as in teamOrder, and the heights the store reports must match the heights of the records
// placed, or backgrounds and teams drift apart.
void GuildRenderMgr::refreshFightHeroBg(framework::AdaptScrollView& scroll, int side) {
    auto& store = model::GuildDataProxy::getInstance();
    auto& backgrounds = fight().backgrounds[&scroll];
    const float content = scroll.innerContainerSize().height;
    float used = 0;
    for (const auto area : {model::GuildFightArea::Protect, model::GuildFightArea::Power,
                            model::GuildFightArea::Defense, model::GuildFightArea::Common}) {
        const int a = static_cast<int>(area);
        const auto height = static_cast<float>(store.getFightTeamAreaHeight(a, side));
        // Added before the null check, so an area without a background still takes its room and
        // those below it stay aligned.
        used += height;
        auto& background = backgrounds.of(area);
        if (!background) continue;
        background->setContentSize({kListWidth, height});
        // The bottom edge lies 10 below the area's end. With a content height of 600 and areas of
        // 200 and 150, the first two backgrounds sit at 390 and 240.
        background->setPosition(0, content - used - 10);
        background->setVisible(true);
    }
}

// Shows the player's own teams. It draws on the same two pools as the enemy list, and binding
// detaches every row first, so rendering or refreshing either list takes the rows away from the
// other.
void GuildRenderMgr::renderFightPlayerListAdapt(framework::AdaptScrollView& scroll) {
    renderTeams(*this, scroll, false);
    fillPool(fight().teams, "fightplayer_%d", kTeamRows);
    fillPool(fight().areas, "fightarea_%d", kAreaRows);
    refreshFightPlayerVoList(visibleBand(scroll), scroll);
}

void GuildRenderMgr::refreshFightPlayerVoList(engine::Rect band, framework::AdaptScrollView& scroll) {
    auto& store = model::GuildDataProxy::getInstance();
    // The entries are rebuilt from the store, but the positions in them are those renderTeams
    // wrote.
    bindTeams(fight().teams, fight().areas, teamOrder(store.getFightMyAreaVoList(), store.getFightMyTeamVoList()),
              scroll, band);
}

// The enemy counterpart of renderFightPlayerListAdapt, with the same steps and shared rows; only
// the store's lists and the side passed for the area heights differ.
void GuildRenderMgr::renderFightEnemyListAdapt(framework::AdaptScrollView& scroll) {
    renderTeams(*this, scroll, true);
    fillPool(fight().teams, "fightplayer_%d", kTeamRows);
    fillPool(fight().areas, "fightarea_%d", kAreaRows);
    refreshFightEnemyList(visibleBand(scroll), scroll);
}

void GuildRenderMgr::refreshFightEnemyList(engine::Rect band, framework::AdaptScrollView& scroll) {
    auto& store = model::GuildDataProxy::getInstance();
    bindTeams(fight().teams, fight().areas, teamOrder(store.getFightEnemyAreaVoList(), store.getFightEnemyVoList()),
              scroll, band);
}

std::vector<std::shared_ptr<engine::ui::Widget>> GuildRenderMgr::shownFightTeamRows() const {
    std::vector<std::shared_ptr<engine::ui::Widget>> rows;
    // Reads _fight directly because fight() would create the pools, which a const query should not
    // do; without pools the result is empty.
    if (!_fight) return rows;
    for (const auto& [key, row] : _fight->teams)
        if (row && row->parent() != nullptr) rows.push_back(row);
    // The map runs by key, which says nothing about place on screen, so the rows are sorted from
    // top to bottom, the highest y first.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->position().y > b->position().y; });
    return rows;
}

void GuildRenderMgr::renderFightScheListAdapt(framework::AdaptScrollView& scroll) {
    auto ordered = scheOrder();
    placeByHeight(ordered, scroll);
    // Room above the first row, the scroll offset kept.
    scroll.setInnerContainerSize({scroll.contentSize().width, scroll.innerContainerSize().height + 96});
    fillPool(fight().schedule, kScheduleList.key, kScheduleList.size);
    auto& store = model::GuildDataProxy::getInstance();
    store.curFocusScheId = store.getFightCurFocusScheId();
    refreshFightScheList(visibleBand(scroll), scroll);
    // With no focus, marked by -1, or with an id the store does not know, the list is drawn but
    // not scrolled.
    if (store.curFocusScheId == -1) return;
    const auto* focus = store.getFightScheItemVoById(store.curFocusScheId);
    if (focus == nullptr) return;
    // The point 50 above the row's bottom in the middle of the view, as far as the content's ends allow: the
    // share that centres it counts from the content's bottom, the jump's percentage from its top.
    const auto centred = framework::DisplayUtil::getScrollViewPercentWithPos(
        scroll, {static_cast<float>(focus->posX), static_cast<float>(focus->posY + 50)});
    // A share of 30 from the bottom becomes a jump to 70 from the top; an empty result counts as 0
    // and jumps to 100, the content's lower end.
    const float percent = 100 - (centred.empty() ? 0.0F : centred.front());
    // Cancels a jump still pending from an earlier render, along with every other action on the
    // scroll view, so actions meant to last must be started after this method.
    scroll.stopAllActions();
    using namespace engine::action;
    auto* target = &scroll;
    scroll.runAction(sequence({delay(0.05), call([target, percent] { target->jumpToPercentVertical(percent); })}));
}

void GuildRenderMgr::refreshFightScheList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindPool(fight().schedule, kScheduleList, scheOrder(), scroll, band);
}

// Draws the pairings of all rounds as a grouped list, from 4 title rows and 5 pairing rows.
// Entries in view beyond those numbers are not shown, so taller views would need larger pools.
void GuildRenderMgr::renderFightScheAllListAdapt(framework::AdaptScrollView& scroll) {
    auto entries = situationOrder();
    placeByHeight(entries, scroll);
    fillPool(fight().situationTitles, "fightAllCombatTitle_%d", 4);
    fillPool(fight().situation, "fightAllCombat_%d", 5);
    refreshFightScheAllList(visibleBand(scroll), scroll);
}

void GuildRenderMgr::refreshFightScheAllList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindGrouped(fight().situationTitles, "fightAllCombatTitle_%d", fight().situation, "fightAllCombat_%d",
                situationOrder(), scroll, 840, band);
}

// Adds the score rows one after another when they are new, and at once when they were built
// before. An empty store returns early and leaves the list as it was.
void GuildRenderMgr::renderGuildScoreList(engine::ui::ListView& list) {
    auto& store = model::GuildDataProxy::getInstance();
    auto& rounds = store.getFightScoreList();
    if (rounds.empty()) return;
    list.removeAllItems();
    // Steps still waiting from an earlier call would otherwise add their rows to the freshly
    // emptied list.
    list.stopAllActions();
    auto& pool = fight().scores;
    double wait = 0;
    for (auto& [id, round] : rounds) {
        const std::string key = base::formatText("fightScore_%d", id);
        const bool kept = pool.count(key) != 0;
        // Each row not yet in the pool adds 0.2 to the wait, and a kept row takes the wait reached
        // so far. With rounds 1 and 2 kept and 3 and 4 new, the first two appear at once, the
        // others after 0.2 and 0.4.
        if (!kept) wait += 0.2;
        const int roundId = id;
        // The step may run after this loop has ended, so key and roundId are captured as copies.
        // The row enters the pool only here, which means a row whose step was cancelled still
        // counts as new next time.
        const auto step = [this, &list, key, roundId] {
            auto& row = fight().scores[key];
            // The record is looked up again by id, as the store may have changed during the wait;
            // if it is gone, the row keeps the data it had.
            if (!row) row = GuildFightScoreItem::create();
            if (const auto* record = model::GuildDataProxy::getInstance().getFightScoreItemVoById(roundId))
                row->setData(*record);
            row->update();
            // A kept row may still hang in a parent, and must leave it before it is added to the
            // list.
            if (row->parent() != nullptr) row->removeFromParent(false);
            list.pushBackItem(row);
        };
        if (wait == 0) {
            step();
        } else {
            using namespace engine::action;
            list.runAction(sequence({delay(wait), call(step)}));
        }
    }
}

void GuildRenderMgr::renderGloryRankAdapt(framework::AdaptScrollView& scroll) {
    renderPool(fight().gloryRank, kGloryRankList, memberOrder(), scroll);
}

void GuildRenderMgr::refreshGloryRankList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindPool(fight().gloryRank, kGloryRankList, memberOrder(), scroll, band);
}

// Uses the same members in the same order as the glory ranking, but its own pool, so the two lists
// do not take rows from each other.
void GuildRenderMgr::renderGloryAllotRankAdapt(framework::AdaptScrollView& scroll) {
    renderPool(fight().gloryAllot, kGloryAllotList, memberOrder(), scroll);
}

void GuildRenderMgr::refreshGloryAllotRankList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindPool(fight().gloryAllot, kGloryAllotList, memberOrder(), scroll, band);
}

void GuildRenderMgr::renderGloryGiftAdapt(framework::AdaptScrollView& scroll) {
    renderPool(fight().gloryGift, kGloryGiftList, giftOrder(), scroll);
}

void GuildRenderMgr::refreshGloryGiftList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindPool(fight().gloryGift, kGloryGiftList, giftOrder(), scroll, band);
}

// Draws the log as a grouped list from 4 title rows and 11 entry rows. The key formats must stay
// the same as in refreshGloryLogList, which finds the rows by them.
void GuildRenderMgr::renderGloryLogAdapt(framework::AdaptScrollView& scroll) {
    auto entries = logOrder();
    placeByHeight(entries, scroll);
    fillPool(fight().logTitles, "gloryLogTitle_%d", 4);
    fillPool(fight().log, "gloryLog_%d", 11);
    refreshGloryLogList(visibleBand(scroll), scroll);
}

void GuildRenderMgr::refreshGloryLogList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindGrouped(fight().logTitles, "gloryLogTitle_%d", fight().log, "gloryLog_%d", logOrder(), scroll, 840, band);
}

void GuildRenderMgr::renderPowerRankAdapt(framework::AdaptScrollView& scroll) {
    renderPool(fight().powerRank, kPowerRankList, powerOrder(), scroll);
}

// The rank window passes this method to watchList after rendering. It creates no rows and moves no
// records, so it has an effect only once renderPowerRankAdapt has run.
void GuildRenderMgr::refreshPowerRankList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindPool(fight().powerRank, kPowerRankList, powerOrder(), scroll, band);
}

void GuildRenderMgr::renderCurRankAdapt(framework::AdaptScrollView& scroll) {
    renderPool(fight().curRank, kCurRankList, curRankOrder(), scroll);
}

// Works as refreshPowerRankList does, on the current ranking's own pool and records.
void GuildRenderMgr::refreshCurRankList(engine::Rect band, framework::AdaptScrollView& scroll) {
    bindPool(fight().curRank, kCurRankList, curRankOrder(), scroll, band);
}

}  // namespace screens
