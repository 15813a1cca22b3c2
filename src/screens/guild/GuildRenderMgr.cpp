/*
 * Fills the lists of the guild screens with row widgets, in one of two ways. Scrolling lists share
 * a fixed pool of rows: a render call sorts the store's records, writes a position into each,
 * fills the pool and binds its slots to the records in the visible band, and later refresh calls
 * bind again for a new band. Other lists are filled step by step through an action on the
 * ListView, with each record looked up again by its key when its row is due. The records stay in
 * GuildDataProxy; this class keeps the widgets, in maps by name. A render call has to come before
 * the refreshes of its list, since a refresh creates no rows.
 */
#include "screens/guild/GuildRenderMgr.h"

#include "engine/ui/ScrollView.h"
#include "framework/Notifier.h"
#include "model/guild/OrganizEvent.h"
#include "screens/guild/GuildAuction.h"
#include "screens/guild/GuildBoss.h"
#include "screens/guild/HallDialogs.h"
#include "widgets/GuildSkillIcon.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/ListView.h"
#include "framework/AdaptScrollView.h"
#include "framework/DisplayUtil.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/role/CharacterManager.h"

namespace screens {

namespace {

using model::GuildDataProxy;

// Sorts pointers, not copies, so that positions written through them land in the store's own
// records. Map nodes do not move, so a pointer holds until its guild is erased; callers use the
// result at once and do not keep it.
template <class Record>
std::vector<Record*> renderGuildOrder(std::map<int, Record>& list) {
    std::vector<Record*> ordered;
    for (auto& [id, guild] : list)
        ordered.push_back(&guild);
    std::sort(ordered.begin(), ordered.end(), [](const Record* a, const Record* b) {
        // Higher level first, then the larger donateTodayAdd. Guilds with level and donation 5/10,
        // 7/0 and 5/30 come out as 7/0, 5/30, 5/10. Guilds equal in both have no fixed order
        // between them.
        if (a->lev != b->lev) return a->lev > b->lev;
        return a->donateTodayAdd > b->donateTodayAdd;
    });
    return ordered;
}

// The order of both member lists. The hall asks for everyone, the management list leaves out the
// player's own role.
std::vector<model::GuildPlayerVo*> renderMemberOrder(bool withoutMe) {
    std::vector<model::GuildPlayerVo*> ordered;
    const auto& me = model::CharacterManager::getInstance().getRoleId();
    for (auto& [key, member] : GuildDataProxy::getInstance().getPlayerVoList())
        if (!withoutMe || !member.role_id.match(me)) ordered.push_back(&member);
    std::sort(ordered.begin(), ordered.end(), [](const model::GuildPlayerVo* a, const model::GuildPlayerVo* b) {
        // Common members go last whatever number Common has among the posts; comparing clazz alone
        // would place them by that number.
        const bool officerA = a->clazz != model::ClazzType::Common;
        const bool officerB = b->clazz != model::ClazzType::Common;
        if (officerA != officerB) return officerA;
        // Between two officers the larger clazz comes first. Two common members are equal here and
        // fall through to their total donation.
        if (a->clazz != b->clazz) return a->clazz > b->clazz;
        return a->donateTotal > b->donateTotal;
    });
    return ordered;
}

// Positions of a count-based list: below the view's top while the list is shorter than the threshold, else from
// the content's bottom up.
template <class Record>
void renderPlaceCounted(const std::vector<Record*>& ordered, framework::AdaptScrollView& scroll, float rowHeight,
                        int threshold) {
    const int n = static_cast<int>(ordered.size());
    const float viewHeight = scroll.contentSize().height;
    for (int i = 1; i <= n; ++i) {
        auto& record = *ordered[static_cast<std::size_t>(i) - 1];
        record.posX = 0;
        // y is the row's lower edge, counted up from the bottom. With rows 140 high, a threshold
        // of 3 and a view 500 high, two rows get 360 and 220, while four rows get 420, 280, 140
        // and 0, so the last one always rests on the bottom of the content.
        record.posY = static_cast<int>(n < threshold ? viewHeight - rowHeight * static_cast<float>(i)
                                                     : rowHeight * static_cast<float>(n - i));
    }
}

// The place of a record's row in a pooled list: its own, or another pair of its fields where two lists lay out
// the same records.
struct RenderPlace {
    // The default place, read from the fields that renderPlaceCounted and placeByHeights fill.
    template <class Record>
    std::pair<int, int> operator()(const Record& record) const {
        return {record.posX, record.posY};
    }
};

// Binds the slots of the pool to the records whose rows meet the band, from the top of the list down, and takes
// the slots left over off the list.
template <class Row, class Record, class Place = RenderPlace>
requires PooledListRow<Row, Record>
void renderBindPool(std::map<std::string, std::shared_ptr<Row>>& pool, std::string_view keyFormat,
                    const std::vector<Record*>& ordered, framework::AdaptScrollView& scroll, float width, float height,
                    engine::Rect band, Place place = {}) {
    // Keeps the order of the list, so slot 1 gets the topmost visible record. With rows 140 high
    // and a band from 200 to 500, rows at y 100 and 420 are partly inside and count, a row at 0
    // does not.
    std::vector<const Record*> inView;
    for (const auto* record : ordered) {
        const auto [x, y] = place(*record);
        const engine::Rect box{static_cast<float>(x), static_cast<float>(y), width, height};
        if (box.intersects(band)) inView.push_back(record);
    }
    auto& container = *scroll.innerContainer();
    // There are no more than kPool rows to give out, so kPool has to cover the largest number of
    // records that can meet the band at once.
    for (int i = 1; i <= GuildRenderMgr::kPool; ++i) {
        auto it = pool.find(base::formatText(keyFormat, i));
        // A slot that was not filled yet is passed over, so a refresh before the first render call
        // shows nothing and does no harm to the map.
        if (it == pool.end() || !it->second) continue;
        auto& row = *it->second;
        if (static_cast<std::size_t>(i) <= inView.size()) {
            const auto& record = *inView[static_cast<std::size_t>(i) - 1];
            const auto [x, y] = place(record);
            // Position and data are set at each binding, even for a row already on the list,
            // because after a scroll the same slot usually stands for another record.
            row.setPosition(static_cast<float>(x), static_cast<float>(y));
            row.setData(record);
            if (row.parent() == nullptr) container.addChild(it->second);
        } else if (row.parent() != nullptr) {
            // The pool's shared pointer keeps the row alive while it is off the list, ready for a
            // later binding.
            row.removeFromParent(false);
        }
    }
}

template <class Row, class Make>
void renderFillPool(std::map<std::string, std::shared_ptr<Row>>& pool, std::string_view keyFormat, Make make) {
    // Only missing slots are made, so rendering a list again reuses the rows of the first time.
    for (int i = 1; i <= GuildRenderMgr::kPool; ++i) {
        auto& row = pool[base::formatText(keyFormat, i)];
        if (!row) row = make();
    }
}

template <class Row>
std::vector<std::shared_ptr<Row>> renderShown(const std::map<std::string, std::shared_ptr<Row>>& pool) {
    std::vector<std::shared_ptr<Row>> rows;
    // Rows without a parent are spare slots and are left out.
    for (const auto& [key, row] : pool)
        if (row && row->parent() != nullptr) rows.push_back(row);
    // The map runs by text, where slot 10 comes before slot 2, so the order on screen has to come
    // from the positions: the greatest y is the top row.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->position().y > b->position().y; });
    return rows;
}

// Adds one row a tick to a list view, from a snapshot of keys, until the keys run out.
template <class Key, class Make>
void renderTimedFill(engine::ui::ListView& list, std::vector<Key> keys, double tick, Make make) {
    list.removeAllItems();
    // Ends a fill still running from an earlier call, which would otherwise go on adding its rows
    // between the new ones. Other actions on the list end with it.
    list.stopAllActions();
    // The position in keys has to last from tick to tick. The lambda is not mutable and may be
    // copied, so the counter lives outside it, shared by the copies.
    auto cursor = std::make_shared<std::size_t>(0);
    auto* view = &list;
    using namespace engine::action;
    list.runAction(forever(sequence({call([view, cursor, keys = std::move(keys), make] {
                                         // A key whose record has gone makes no row and costs no
                                         // tick. With keys 3, 5 and 9 and no record for 5, the
                                         // first tick adds 3, the second skips 5 and adds 9, and
                                         // the third finds no key left and stops.
                                         while (*cursor < keys.size()) {
                                             auto row = make(keys[(*cursor)++]);
                                             if (!row) continue;
                                             view->pushBackItem(row);
                                             return;
                                         }
                                         view->stopAllActions();
                                     }),
                                     delay(tick)})));
}

}  // namespace

GuildRenderMgr::GuildRenderMgr() {
    // Lets the net task redraw single rows when their data changes. The hooks capture this, so the
    // object has to live for as long as the net task may call them.
    model::GuildNetTask::getInstance().setRowHooks({
        .updateOrganizItem = [this](int id) { updateOrganizItem(id); },
        .updateFindOrganizItem = [this](int id) { updateFindOrganizItem(id); },
        .updateGiveItem = [this](const std::string& key) { updateGiveItem(key); },
    });
}

// Turns the scroll offset into a rectangle in the content's coordinates. The container moves down
// to negative y as the view goes up: for a content 1000 high in a view 360 high, y -640 shows the
// top and gives the band 640 to 1000, and y 0 shows the bottom 360.
engine::Rect GuildRenderMgr::visibleBand(const framework::AdaptScrollView& scroll) {
    const auto size = scroll.contentSize();
    return {0, std::abs(scroll.innerContainerPosition().y), size.width, size.height};
}

// --- the join list ---

void GuildRenderMgr::renderOrganizListAdapt(framework::AdaptScrollView& scroll) {
    const auto ordered = renderGuildOrder(GuildDataProxy::getInstance().getGuildVoList());
    // The scroll height comes first, as the band read at the end depends on the container.
    // Positions and pool follow, because the binding needs both.
    scroll.setScrollHeight(std::max(static_cast<int>(ordered.size()), 2));
    // The row height of 140 must match the one in refresGuildVoList, or the band test there would
    // work with boxes of another size than the spacing of the rows.
    renderPlaceCounted(ordered, scroll, 140, 3);
    renderFillPool(_guildRows, "guilditem_%d", [] { return OrganizItem::create(); });
    refresGuildVoList(visibleBand(scroll), scroll);
}

// Sorts again but places nothing: the rows go where the last render call put their records. When
// guilds come, go or change order, the list needs renderOrganizListAdapt.
void GuildRenderMgr::refresGuildVoList(engine::Rect band, framework::AdaptScrollView& scroll) {
    renderBindPool(_guildRows, "guilditem_%d", renderGuildOrder(GuildDataProxy::getInstance().getGuildVoList()), scroll,
                   820, 140, band);
}

void GuildRenderMgr::updateOrganizItem(int guildId) {
    // The pool is keyed by slot number, not by guild, so the row is found by asking each one on
    // the list. A guild outside the band has no row and nothing happens.
    for (auto& [key, row] : _guildRows)
        if (row && row->parent() != nullptr && row->guildId() == guildId) row->update();
}

// Takes ids instead of pointers, because the search results can change before the last tick; a
// guild gone by then is skipped.
void GuildRenderMgr::renderFindList(engine::ui::ListView& list) {
    std::vector<int> ids;
    for (const auto& [id, guild] : GuildDataProxy::getInstance().getFindGuildVoList())
        ids.push_back(id);
    renderTimedFill(list, std::move(ids), 0.05, [this](int id) -> std::shared_ptr<OrganizItemFind> {
        const auto* guild = GuildDataProxy::getInstance().getFindGuildVoById(id);
        if (guild == nullptr) return nullptr;
        auto row = OrganizItemFind::create(*guild);
        // Keyed by guild id, not by slot, so updateFindOrganizItem can go straight to the row. A
        // new search that finds the same guild replaces the entry.
        _findRows[base::formatText("finditem_%d", id)] = row;
        return row;
    });
}

void GuildRenderMgr::updateFindOrganizItem(int guildId) {
    const auto it = _findRows.find(base::formatText("finditem_%d", guildId));
    const auto* guild = GuildDataProxy::getInstance().getFindGuildVoById(guildId);
    // Needs both the row, which exists only once its tick has come, and the record; without either
    // the update is dropped.
    if (it != _findRows.end() && it->second && guild != nullptr) it->second->update(*guild);
}

// Gives up the map's hold on the rows without touching the list view. From then on updates for
// these guilds do nothing until a new fill adds their rows.
void GuildRenderMgr::removeFindItems() {
    _findRows.clear();
}

// --- members ---

void GuildRenderMgr::renderMemberListAdapt(framework::AdaptScrollView& scroll) {
    const auto ordered = renderMemberOrder(false);
    scroll.setScrollHeight(std::max(static_cast<int>(ordered.size()), 3));
    // Fewer than three members hang from the view's top. The height of 116 is repeated in
    // refreshViewMemberVoList and has to change with it.
    renderPlaceCounted(ordered, scroll, 116, 3);
    renderFillPool(_memberRows, "memberitem_%d", [] { return MemberItem::create(); });
    refreshViewMemberVoList(visibleBand(scroll), scroll);
}

void GuildRenderMgr::refreshViewMemberVoList(engine::Rect band, framework::AdaptScrollView& scroll) {
    renderBindPool(_memberRows, "memberitem_%d", renderMemberOrder(false), scroll, 540, 116, band);
}

void GuildRenderMgr::renderEditMemberListAdapt(framework::AdaptScrollView& scroll) {
    // No positions are set here, unlike in the other scrolling lists: the refresh works them out
    // itself each time.
    renderFillPool(_editRows, "editmember_%d", [] { return EditMemberItem::create(); });
    refreshViewEditVoList({0, 0, 880, 360}, scroll);
}

// Counts the same selection that the management list shows, so the player's own role is not in the
// number.
std::size_t GuildRenderMgr::editMemberCount() const {
    return renderMemberOrder(true).size();
}

void GuildRenderMgr::refreshViewEditVoList(engine::Rect band, framework::AdaptScrollView& scroll) {
    // The management list lays itself out again at each refresh, from the content's top, in positions of its
    // own (the hall lays out the same records).
    const auto ordered = renderMemberOrder(true);
    // Has to run before the container's height is read below, since the rows hang from that
    // height. At least three rows are asked for, even when the list is empty.
    scroll.setScrollHeight(std::max(static_cast<int>(ordered.size()), 3));
    const float height = scroll.innerContainerSize().height;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        ordered[i]->posEditX = 0;
        // The first row lies one row height below the top: for a content 560 high the rows get
        // 420, 280, 140 and 0.
        ordered[i]->posEditY = static_cast<int>(height - 140.0F * static_cast<float>(i + 1));
    }
    // Without this place function the binding would take posX and posY, which belong to the hall's
    // list of the same members.
    renderBindPool(_editRows, "editmember_%d", ordered, scroll, 880, 140, band, [](const model::GuildPlayerVo& member) {
        return std::pair{member.posEditX, member.posEditY};
    });
}

void GuildRenderMgr::renderApplyList(engine::ui::ListView& list) {
    std::vector<std::string> keys;
    for (const auto& [key, applicant] : GuildDataProxy::getInstance().getApplyVoList())
        keys.push_back(key);
    // These rows are not kept in a map, so a single applicant's row cannot be updated through this
    // class; the list is filled again instead.
    renderTimedFill(list, std::move(keys), 0.05, [](const std::string& key) -> std::shared_ptr<ApplyItem> {
        const auto* applicant = GuildDataProxy::getInstance().getApplyVoById(key);
        return applicant == nullptr ? nullptr : ApplyItem::create(*applicant);
    });
}

void GuildRenderMgr::renderGivePhysicalList(engine::ui::ListView& list) {
    std::vector<std::string> keys;
    const auto& me = model::CharacterManager::getInstance().getRoleId();
    // Leaves out the player's own role. The rest follow the order of the map's keys, not the order
    // by post of the member list.
    for (const auto& [key, member] : GuildDataProxy::getInstance().getPlayerVoList())
        if (!member.role_id.match(me)) keys.push_back(key);
    renderTimedFill(list, std::move(keys), 0.05, [this](const std::string& key) -> std::shared_ptr<GiveItem> {
        const auto* member = GuildDataProxy::getInstance().getPlayerVoById(key);
        if (member == nullptr) return nullptr;
        auto row = GiveItem::create(*member);
        // Stored as the row is made, so updateGiveItem finds only members whose tick has come.
        _giveRows["giveitem_" + key] = row;
        return row;
    });
}

void GuildRenderMgr::updateGiveItem(const std::string& memberKey) {
    const auto it = _giveRows.find("giveitem_" + memberKey);
    const auto* member = GuildDataProxy::getInstance().getPlayerVoById(memberKey);
    if (it != _giveRows.end() && it->second && member != nullptr) it->second->update(*member);
}

void GuildRenderMgr::removeGiveItems() {
    _giveRows.clear();
}

void GuildRenderMgr::renderSkillList(engine::ui::Widget& scroll, std::function<void(int)> onSelect) {
    auto& store = GuildDataProxy::getInstance();
    std::vector<int> ids;
    for (const auto& [id, levels] : store.getSkillDescVoList())
        ids.push_back(id);
    constexpr float kCell = 112;
    // Rounds up to whole rows of three: 7 skills give (7 + 2) / 3 = 3 rows, 6 give 2 and none
    // gives 0.
    const int rows = (static_cast<int>(ids.size()) + 2) / 3;
    // Three rows need 112 * 3 + 10 = 346. A lower grid takes the view's height instead, so that it
    // still starts at the top.
    const float height = std::max(kCell * static_cast<float>(rows) + 10, scroll.contentSize().height);
    if (auto* view = dynamic_cast<engine::ui::ScrollView*>(&scroll))
        view->setInnerContainerSize({scroll.contentSize().width, height});
    auto& notifier = framework::Notifier::getInstance();
    const auto learnable = store.getCanLearnSkillTbl();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        auto& slot = _skillIcons["skillitem_" + std::to_string(id)];
        auto icon = std::dynamic_pointer_cast<widgets::GuildSkillIcon>(slot);
        // Icons are kept by skill id between calls. The cast gives null for an empty slot and for
        // a widget of another type alike, and in both cases a new icon takes the slot.
        if (!icon) {
            icon = widgets::GuildSkillIcon::create();
            slot = icon;
        }
        icon->setId(id);
        const auto* mine = store.getMeSkillVoById(id);
        // A skill that the player has not learned has no record and is shown at level 0.
        icon->setLev(mine != nullptr ? mine->lev : 0);
        // Column is i % 3 and row is i / 3. At a height of 346 the fifth skill, i = 4, stands in
        // column 1 of row 1, at x 62 + 112 = 174 and y 346 - 60 - 112 = 174.
        icon->setPosition(62 + kCell * static_cast<float>(i % 3), height - 60 - kCell * static_cast<float>(i / 3));
        icon->setClickEvent(
            {*this, "skill" + std::to_string(id), [onSelect, id](engine::ui::Widget&, engine::ui::TouchEventType type) {
                 if (type == engine::ui::TouchEventType::Ended && onSelect) onSelect(id);
             }});
        // A kept icon may still hang on the widget of an earlier call and has to leave it before
        // it can be added here; one already on this widget stays.
        if (icon->parent() != &scroll && icon->parent() != nullptr) icon->removeFromParent(false);
        if (icon->parent() == nullptr) scroll.addChildWidget(icon);
        // Sent for each skill in both cases, so that a tip shown earlier goes away once the skill
        // can no longer be learned.
        if (learnable.contains(id))
            notifier.dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_SKILL_SHOW, id);
        else
            notifier.dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_SKILL_HIDE, id);
    }
}

// Null until renderSkillList has made the icon of that skill.
std::shared_ptr<engine::ui::Widget> GuildRenderMgr::skillIcon(int skillId) const {
    const auto it = _skillIcons.find("skillitem_" + std::to_string(skillId));
    return it == _skillIcons.end() ? nullptr : it->second;
}

// --- all guilds ---

void GuildRenderMgr::renderMemberGuildListAdapt(framework::AdaptScrollView& scroll) {
    const auto ordered = renderGuildOrder(GuildDataProxy::getInstance().getGuildViewVoList());
    scroll.setScrollHeight(std::max(static_cast<int>(ordered.size()), 3));
    // With a threshold of 4, three guilds still hang from the view's top; in the join list three
    // are already counted from the bottom.
    renderPlaceCounted(ordered, scroll, 140, 4);
    renderFillPool(_memberGuildRows, "memberguild_%d",
                   [] { return std::shared_ptr<OrganizItem>(GuildViewItem::create()); });
    refreshViewGuildViewVoList(visibleBand(scroll), scroll);
}

void GuildRenderMgr::refreshViewGuildViewVoList(engine::Rect band, framework::AdaptScrollView& scroll) {
    renderBindPool(_memberGuildRows, "memberguild_%d",
                   renderGuildOrder(GuildDataProxy::getInstance().getGuildViewVoList()), scroll, 820, 140, band);
}

std::vector<std::shared_ptr<OrganizItem>> GuildRenderMgr::shownGuildRows() const {
    return renderShown(_guildRows);
}

std::vector<std::shared_ptr<MemberItem>> GuildRenderMgr::shownMemberRows() const {
    return renderShown(_memberRows);
}

std::vector<std::shared_ptr<EditMemberItem>> GuildRenderMgr::shownEditRows() const {
    return renderShown(_editRows);
}

std::vector<std::shared_ptr<GiveItem>> GuildRenderMgr::shownGiveRows() const {
    return renderShown(_giveRows);
}

// --- bosses ---

void GuildRenderMgr::renderBossList(engine::ui::ListView& list) {
    auto& store = GuildDataProxy::getInstance();
    list.removeAllItems();
    list.stopAllActions();
    using namespace engine::action;
    std::vector<std::shared_ptr<engine::Action>> steps;
    auto* view = &list;
    for (const int id : store.getBossVoTblList()) {
        const auto key = base::formatText("bossitem_%d", id);
        // Only a card still to be built waits. With bosses 1, 2 and 3 and a kept card for 1, the
        // first comes at once, the second after 0.2 and the third after 0.4.
        if (!_bossCards.contains(key)) steps.push_back(delay(0.2));
        steps.push_back(call([this, view, id, key] {
            auto* boss = GuildDataProxy::getInstance().getBossVoById(id);
            // Leaves before the map is touched, so a boss that has gone adds no empty entry, which
            // the contains test above would take for a card.
            if (boss == nullptr) return;
            auto& card = _bossCards[key];
            if (!card) {
                card = GuildBossBigItem::create();
                // Data is set once, when the card is built, while update runs at each showing.
                // dropBossCard makes the next renderBossList build the card anew.
                card->setData(*boss);
            }
            card->update();
            // The card may still be on the list of an earlier showing, and it can have only one
            // parent.
            if (card->parent() != nullptr) card->removeFromParent(false);
            view->pushBackItem(card);
        }));
    }
    if (!steps.empty()) list.runAction(sequence(std::move(steps)));
}

std::shared_ptr<GuildBossBigItem> GuildRenderMgr::bossCard(int bossId) const {
    const auto it = _bossCards.find(base::formatText("bossitem_%d", bossId));
    return it == _bossCards.end() ? nullptr : it->second;
}

void GuildRenderMgr::dropBossCard(int bossId) {
    _bossCards.erase(base::formatText("bossitem_%d", bossId));
}

void GuildRenderMgr::renderBossHurtList(engine::ui::ListView& list, int bossId) {
    auto* boss = GuildDataProxy::getInstance().getBossVoById(bossId);
    // An unknown boss empties the list and ends a running fill, so no lines of the boss shown
    // before remain.
    if (boss == nullptr) {
        list.removeAllItems();
        list.stopAllActions();
        return;
    }
    auto& lines = boss->hurtList;
    // Sorts the store's own list in place, highest damage value att first, because the rows are
    // fetched later by their index in it.
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.att > b.att; });
    std::vector<std::size_t> keys;
    for (std::size_t i = 0; i < lines.size(); ++i)
        keys.push_back(i);
    renderTimedFill(list, std::move(keys), 0.1, [bossId](std::size_t i) -> std::shared_ptr<GuildBossHurtItem> {
        auto* shown = GuildDataProxy::getInstance().getBossVoById(bossId);
        // The boss or some of its lines may be gone when the tick comes, so the index is checked
        // against the current size.
        if (shown == nullptr || i >= shown->hurtList.size()) return nullptr;
        // The rank is written into the record before the row is made: index 0 becomes 1.
        shown->hurtList[i].id = static_cast<int>(i) + 1;
        return GuildBossHurtItem::create(shown->hurtList[i]);
    });
}

// --- the auction ---

namespace {

std::vector<model::GuildAuctionVo*> auctionOrder(std::map<int, model::GuildAuctionVo>& list, bool allNormal) {
    std::vector<model::GuildAuctionVo*> ordered;
    for (auto& [id, item] : list) {
        // In the player's own list each item counts as Normal, so none is left out; otherwise only
        // the three statuses below get in.
        const int status = allNormal ? model::AuctionStatus::Normal : item.status;
        if (status == model::AuctionStatus::Normal || status == model::AuctionStatus::HadBeen ||
            status == model::AuctionStatus::Forbid)
            ordered.push_back(&item);
    }
    std::sort(ordered.begin(), ordered.end(), [allNormal](const auto* a, const auto* b) {
        // Groups by status number, then the smaller time first. With allNormal both sides are 0
        // and time alone decides.
        const int sa = allNormal ? 0 : a->status;
        const int sb = allNormal ? 0 : b->status;
        if (sa != sb) return sa < sb;
        return a->time < b->time;
    });
    return ordered;
}

// Positions of a list of rows of their own heights: the first at the top of the content, which is at least as
// high as the view.
void placeByHeights(const std::vector<model::GuildAuctionVo*>& ordered, framework::AdaptScrollView& scroll) {
    float total = 0;
    for (const auto* item : ordered)
        total += static_cast<float>(item->height);
    // For a view 500 high, items of 142 and 100 total 242, so the content stays 500 and they get y
    // 358 and 258. Items of 200, 200 and 200 make it 600 and get 400, 200 and 0.
    const float content = std::max(total, scroll.contentSize().height);
    scroll.setInnerContainerSize({scroll.contentSize().width, content});
    float used = 0;
    for (auto* item : ordered) {
        used += static_cast<float>(item->height);
        item->posX = 0;
        item->posY = static_cast<int>(content - used);
    }
}

}  // namespace

void GuildRenderMgr::renderAuctionListAdapt(framework::AdaptScrollView& scroll) {
    // Placing and binding must use the same selection, here the one filtered by status; an item
    // bound without being placed would stand at an old position.
    placeByHeights(auctionOrder(GuildDataProxy::getInstance().getAuctionVoList(), false), scroll);
    renderFillPool(_auctionRows, "auctionitem_%d", [] { return GuildAuctionItem::create(); });
    refreshViewAuctionVoList(visibleBand(scroll), scroll);
}

void GuildRenderMgr::refreshViewAuctionVoList(engine::Rect band, framework::AdaptScrollView& scroll) {
    renderBindPool(_auctionRows, "auctionitem_%d",
                   auctionOrder(GuildDataProxy::getInstance().getAuctionVoList(), false), scroll, 850, 142, band);
}

void GuildRenderMgr::renderMyAuctionListAdapt(framework::AdaptScrollView& scroll) {
    placeByHeights(auctionOrder(GuildDataProxy::getInstance().getMyAuctionVoList(), true), scroll);
    // The player's own items have a pool and a row type of their own, so the two auction lists do
    // not take rows from each other.
    renderFillPool(_myAuctionRows, "myauctionitem_%d", [] { return GuildMyAuctionItem::create(); });
    refreshViewMyAuctionVoList(visibleBand(scroll), scroll);
}

void GuildRenderMgr::refreshViewMyAuctionVoList(engine::Rect band, framework::AdaptScrollView& scroll) {
    renderBindPool(_myAuctionRows, "myauctionitem_%d",
                   auctionOrder(GuildDataProxy::getInstance().getMyAuctionVoList(), true), scroll, 850, 142, band);
}

void GuildRenderMgr::renderRecordList(engine::ui::ListView& list) {
    auto& store = GuildDataProxy::getInstance();
    // The flag tells which of the two record lists an id belongs to, since the same id could occur
    // in both.
    std::vector<std::pair<bool, int>> keys;
    for (const auto& [id, record] : store.getMyRecordVoList())
        keys.emplace_back(true, id);
    // The index of the first guild record, or the end of keys when there is none.
    const std::size_t own = keys.size();
    for (const auto& [id, record] : store.getGuildRecordVoList())
        keys.emplace_back(false, id);
    list.removeAllItems();
    list.stopAllActions();
    auto cursor = std::make_shared<std::size_t>(0);
    auto* view = &list;
    using namespace engine::action;
    list.runAction(forever(sequence({call([view, cursor, own, keys = std::move(keys)] {
                                         // The headings come at the tick of the first record of their group.
                                         if (*cursor == 0) view->pushBackItem(GuildRecordTitleItem::create("My Bid"));
                                         // With two own records and one guild record, all still
                                         // present, the cursor is 2 at the third tick and the
                                         // second heading comes just before the guild's line. With
                                         // no own records both headings come at the first tick.
                                         if (*cursor == own)
                                             view->pushBackItem(GuildRecordTitleItem::create("Guild Bid"));
                                         auto& records = GuildDataProxy::getInstance();
                                         while (*cursor < keys.size()) {
                                             const auto [mine, id] = keys[(*cursor)++];
                                             const auto* record = mine ? records.getMyRecordVoById(id)
                                                                       : records.getGuildRecordVoById(id);
                                             if (record == nullptr) continue;
                                             view->pushBackItem(GuildRecordItem::create(*record));
                                             return;
                                         }
                                         view->stopAllActions();
                                     }),
                                     delay(0.2)})));
}

// Rows now on the list, from the top down; spare slots of the pool are not among them.
std::vector<std::shared_ptr<GuildAuctionItem>> GuildRenderMgr::shownAuctionRows() const {
    return renderShown(_auctionRows);
}

std::vector<std::shared_ptr<GuildMyAuctionItem>> GuildRenderMgr::shownMyAuctionRows() const {
    return renderShown(_myAuctionRows);
}

}  // namespace screens
