/*
 * Fills the arena's list windows and its detail windows from ArenaManager. The ranking and record
 * windows follow one path: open() registers for the update command and sends the request, and the
 * command then fills the rows from the manager's list. Rows are made once, kept in _rows under
 * positions that start at 1, and given new data on later fills; rows past the end of a shorter
 * list are removed. The ranking is filled in steps by a timer, the records in one pass. The rules
 * and enemy windows have no request of their own and fill their labels when opened.
 */
#include "screens/arena/ArenaLists.h"

#include <ctime>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/PlayerCardKeys.h"
#include "model/item/ItemManager.h"
#include "screens/arena/ArenaTemplates.h"
#include "widgets/DigitStrips.h"
#include "widgets/HeadIcon.h"
#include "widgets/HeroIcon.h"

namespace screens {

namespace {

constexpr char kRankViewLayout[] = "ui/arena/arena_rank/arena_rank.ExportJson";
constexpr char kRecordViewLayout[] = "ui/arena/arena_record/arena_record.ExportJson";
constexpr char kRecordItemLayout[] = "ui/arena/arena_record_item/arena_record_item.ExportJson";
constexpr char kRuleViewLayout[] = "ui/arena/arena_rule/arena_rule.ExportJson";
constexpr char kEnemyInfoLayout[] = "ui/arena/arena_enemy_info/arena_enemy_info.ExportJson";
constexpr int kRankPositions = 50;
constexpr int kRowsPerTick = 5;
constexpr int kFillEveryMs = 250;
constexpr int kRecordPositions = 15;
constexpr float kListHeadScale = 0.65F;

std::shared_ptr<widgets::HeadIcon> headOn(engine::ui::Widget& content, engine::Vec2 at) {
    auto head = widgets::HeadIcon::create();
    head->setScale(kListHeadScale);
    head->setPosition(at);
    content.addChildWidget(head);
    return head;
}

// Copies the template into the row and gives the row the same size, so that the list can lay it
// out. The copy is made visible and moved to the origin whatever state the template is in, and the
// template itself stays unchanged for the next row.
std::shared_ptr<engine::ui::Widget> cloned(const engine::ui::Widget& rowTemplate, engine::ui::Widget& row) {
    row.setContentSize(rowTemplate.contentSize());
    auto content = rowTemplate.clone();
    content->setVisible(true);
    content->setPosition(0, 0);
    row.addChildWidget(content);
    return content;
}

// The other player's card; from a record it hides the rank.
void openCard(std::shared_ptr<const model::OtherRoleInfo> role, int viewType) {
    if (!role) return;
    framework::WindowCtrl::getInstance().open(CmdName::OtherRoleInfoView,
                                              {.role_info = std::move(role), .view_type = viewType});
}

// The prize texts of the player's rank on the rules window's three labels.
void showPrize(engine::ui::Widget& layout) {
    // The prize is worked out from the rank that the manager holds now, so the labels are only as
    // current as this call.
    const auto prize = model::ArenaHelper::prizeOfRank(model::ArenaManager::getInstance().arena_rank);
    layout.get<engine::ui::Label>("rank_label")->setText(prize.line);
    layout.get<engine::ui::Label>("diamond_label")->setText("x" + std::to_string(prize.diamonds));
    layout.get<engine::ui::Label>("arena_point_label")->setText("x" + std::to_string(prize.merits));
}

}  // namespace

// ---- the ranking

std::shared_ptr<ArenaRankItem> ArenaRankItem::create(const engine::ui::Widget& rowTemplate) {
    auto row = std::make_shared<ArenaRankItem>();
    row->_content = cloned(rowTemplate, *row);
    row->_head = headOn(*row->_content, {168, 57});
    row->ranking_img = row->_content->get<engine::ui::ImageView>("ranking_img");
    row->name_label = row->_content->get<engine::ui::Label>("name_label");
    row->lev_label = row->_content->get<engine::ui::Label>("lev_label");
    row->guild_label = row->_content->get<engine::ui::Label>("guild_label");
    row->_rankDigits = widgets::goldDigits();
    // The digits stand exactly where the medal image is; setData() shows one of the two and hides
    // the other.
    row->_rankDigits->setPosition(row->ranking_img->position());
    row->_content->addChildWidget(row->_rankDigits);
    // The tap handler is held by a widget inside the row, so it captures a plain pointer: a shared
    // one would make the row own itself and never be freed. It reads _roleInfo on the tap and thus
    // opens the card of the role set last.
    auto* self = row.get();
    row->_content->get<engine::ui::Widget>("bg_img")->onTap(
        {*row, "card", [self] { openCard(self->_roleInfo, model::ArenaHelper::Normal); }});
    return row;
}

void ArenaRankItem::setData(std::shared_ptr<model::OtherRoleInfo> roleInfo) {
    _roleInfo = std::move(roleInfo);
    if (!_roleInfo) return;
    const auto& role = *_roleInfo;
    _head->setFaceId(role.face_id, role.sex);
    name_label->setText(role.role_name);
    lev_label->setText(base::formatText("Lv.%d", role.team_lev));
    guild_label->setText(role.guild_name);
    // A rank with a medal image shows the image, and any other rank shows its number. Both
    // visibilities are set each time, because a reused row may have shown the other form before.
    const auto medal = model::ArenaHelper::getRankImg(role.rank);
    ranking_img->setVisible(!medal.empty());
    _rankDigits->setVisible(medal.empty());
    if (medal.empty())
        _rankDigits->setString(std::to_string(role.rank));
    else
        ranking_img->loadTexture(std::string(medal));
}

std::shared_ptr<framework::WindowBase> ArenaRankView::create() {
    return std::make_shared<ArenaRankView>();
}

void ArenaRankView::init() {
    _layout = engine::ui::loadLayout(kRankViewLayout);
    createUiLayer().addWidget(_layout);
    rank_list_view = _layout->get<engine::ui::ListView>("rank_list_view");
    _emptyLine = widgets::EmptyListLine::over(*rank_list_view, "No one is ranked yet");
    _layout->get<engine::ui::Button>("close_btn")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::Arena_Rank_View);
                                                          }});
}

void ArenaRankView::open() {
    // Registered before the request goes out, so that the reply's update cannot come before its
    // listener.
    framework::Notifier::getInstance().regist(CmdName::Arena_rank_update, {this, &ArenaRankView::startFill});
    model::ArenaManager::getInstance().sendArenaRankReq();
}

void ArenaRankView::close() {
    framework::Notifier::getInstance().remove(CmdName::Arena_rank_update, {this, &ArenaRankView::startFill});
    // The window can be closed while the list is still filling, so the timer is removed along with
    // the listener.
    framework::TimerManager::getInstance().removeTimer({this, &ArenaRankView::fillTick});
}

// Starts again from position 1 on each update. Rows already in the list stay and are refilled in
// place, so a second reply does not empty the window first. The empty line is hidden until the
// fill knows whether there is a first row.
void ArenaRankView::startFill() {
    _filled = 0;
    _emptyLine.show(false);
    framework::TimerManager::getInstance().addTimer(kFillEveryMs, {this, &ArenaRankView::fillTick}, true);
}

// Shows one position, counted from 1, and returns false if the ranking has no role there. That
// test comes before _rows[position], which would otherwise insert an empty entry and break the
// match between _rows and the items of the list view, on which dropRowsPastFilled() relies.
bool ArenaRankView::fillRow(int position) {
    auto& ranks = model::ArenaManager::getInstance().rank_list;
    const auto entry = ranks.find(position);
    if (entry == ranks.end() || !entry->second) return false;
    auto& row = _rows[position];
    // A position gets its row on first use. Positions are filled in ascending order, so a new row
    // at the end of the list is also at its right place.
    if (!row) {
        row = ArenaRankItem::create(*ArenaTemplates::getInstance().getWidgetRankItem());
        rank_list_view->pushBackItem(row);
    }
    row->setData(entry->second);
    return true;
}

void ArenaRankView::fillTick() {
    auto& timers = framework::TimerManager::getInstance();
    if (_filled >= kRankPositions) {
        timers.removeTimer({this, &ArenaRankView::fillTick});
        return;
    }
    for (int made = 0; made < kRowsPerTick && _filled < kRankPositions; ++made) {
        // The first missing position ends the fill. With 7 ranked players the first tick makes
        // rows 1 to 5, the second makes 6 and 7 and fails at 8: _filled stays 7, older rows past
        // it go and the timer stops.
        if (!fillRow(_filled + 1)) {
            dropRowsPastFilled();
            // Only a failure at position 1 leaves _filled at 0, so the line shows for an empty
            // ranking and not for a short one.
            _emptyLine.show(_filled == 0);
            timers.removeTimer({this, &ArenaRankView::fillTick});
            return;
        }
        ++_filled;
    }
}

void ArenaRankView::dropRowsPastFilled() {
    // Positions after a gap are not shown: a shorter ranking takes away the rows past its end.
    while (static_cast<int>(rank_list_view->items().size()) > _filled) {
        rank_list_view->removeLastItem();
        // The keys run from 1 without gaps, so the size of _rows is also its highest key.
        // Shrinking from 12 rows to 10 erases key 12 and then key 11, each together with the last
        // item of the list view.
        _rows.erase(static_cast<int>(_rows.size()));
    }
}

// Does the whole fill in one pass, without the timer. The break skips the increment, so _filled
// ends as the number of rows shown, which is what the call after the loop needs.
void ArenaRankView::showRankList() {
    for (_filled = 0; _filled < kRankPositions; ++_filled)
        if (!fillRow(_filled + 1)) break;
    dropRowsPastFilled();
}

// ---- the records

std::shared_ptr<ArenaRecordItem> ArenaRecordItem::create(const engine::ui::Widget& rowTemplate) {
    auto row = std::make_shared<ArenaRecordItem>();
    row->_content = cloned(rowTemplate, *row);
    row->_head = headOn(*row->_content, {190, 56});
    row->result_txt_img = row->_content->get<engine::ui::ImageView>("result_txt_img");
    row->result_arrows_img = row->_content->get<engine::ui::ImageView>("result_arrows_img");
    row->rank_change_label = row->_content->get<engine::ui::Label>("rank_change_label");
    row->lev_label = row->_content->get<engine::ui::Label>("lev_label");
    row->guild_label = row->_content->get<engine::ui::Label>("guild_label");
    row->name_label = row->_content->get<engine::ui::Label>("name_label");
    row->time_label = row->_content->get<engine::ui::Label>("time_label");
    // Both handlers read _record when tapped, so a reused row replays and opens the record it was
    // given last. The plain pointer again keeps the row from owning itself.
    auto* self = row.get();
    row->_content->get<engine::ui::Button>("record_btn")
        ->onTap({*row, "replay",
                 [self] { model::BattleManager::getInstance().reqHandleRecord(2, self->_record.record_key); }});
    row->_content->get<engine::ui::Widget>("record_item_bg")->onTap({*row, "card", [self] {
                                                                         openCard(self->_record.role_info,
                                                                                  model::ArenaHelper::Combat_Record);
                                                                     }});
    return row;
}

void ArenaRecordItem::setData(const model::ArenaRecordData& record) {
    // The record is copied, so the row's handlers do not depend on the manager's list, which may
    // have been replaced by the time of a tap.
    _record = record;
    if (const auto& role = _record.role_info) {
        _head->setFaceId(role->face_id, role->sex);
        lev_label->setText(base::formatText("Lv.%d", role->team_lev));
        guild_label->setText(role->guild_name);
        name_label->setText(role->role_name);
    }
    // Only the result 1 counts as a win; any other value shows the lost image.
    result_txt_img->loadTexture(_record.combat_result == 1 ? "i18n_arena_win.png" : "i18n_arena_lost.png");
    // The arrow carries the sign and the label the amount: 3 shows the up arrow with "3", -4 the
    // down arrow with "4", and 0 its own sign with no text, which also wipes the number of an
    // earlier record.
    if (_record.rank_changed > 0) {
        result_arrows_img->loadTexture("btn_up_12.png");
        rank_change_label->setText(std::to_string(_record.rank_changed));
    } else if (_record.rank_changed == 0) {
        result_arrows_img->loadTexture("sub_sign_2.png");
        rank_change_label->setText("");
    } else {
        result_arrows_img->loadTexture("down_sign.png");
        // Widened before the minus, because the lowest 32-bit value has no positive counterpart in
        // 32 bits.
        rank_change_label->setText(std::to_string(-static_cast<long long>(_record.rank_changed)));
    }
    const auto when = static_cast<std::time_t>(_record.time);
    std::tm local{};
    // Converts to the device's own time zone, into a local struct and not the shared buffer that
    // localtime() would use.
    localtime_r(&when, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The numbers are not
    // padded: five minutes and seven seconds past nine reads "9:5:7".
    time_label->setText(base::formatText("%d-%d-%d\n%d:%d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                         local.tm_hour, local.tm_min, local.tm_sec));
}

std::shared_ptr<framework::WindowBase> ArenaRecordView::create() {
    return std::make_shared<ArenaRecordView>();
}

void ArenaRecordView::init() {
    _layout = engine::ui::loadLayout(kRecordViewLayout);
    createUiLayer().addWidget(_layout);
    // Loaded once and kept by the window as the pattern that showRankList() clones for each new
    // row; it is not added to the window itself.
    _rowTemplate = engine::ui::loadLayout(kRecordItemLayout);
    record_list_view = _layout->get<engine::ui::ListView>("record_list_view");
    _emptyLine = widgets::EmptyListLine::over(*record_list_view, "No arena battles fought yet");
    _layout->get<engine::ui::Button>("close_btn")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::Arena_Record_View);
                                                          }});
}

void ArenaRecordView::open() {
    // As in the ranking, the listener is in place before the request is sent.
    framework::Notifier::getInstance().regist(CmdName::Arena_record_update, {this, &ArenaRecordView::showRankList});
    model::ArenaManager::getInstance().sendArenaRecordReq();
}

void ArenaRecordView::close() {
    framework::Notifier::getInstance().remove(CmdName::Arena_record_update, {this, &ArenaRecordView::showRankList});
}

void ArenaRecordView::showRankList() {
    const auto& records = model::ArenaManager::getInstance().record_list;
    // At most 15 records are shown, however many the manager holds. The size is made an int first,
    // so that both arguments of std::min have one type.
    const int shown = std::min(kRecordPositions, static_cast<int>(records.size()));
    for (int p = 1; p <= shown; ++p) {
        auto& row = _rows[p];
        if (!row) {
            row = ArenaRecordItem::create(*_rowTemplate);
            record_list_view->pushBackItem(row);
        }
        // Rows count from 1 and records from 0, so row 1 shows records[0].
        row->setData(records[static_cast<std::size_t>(p - 1)]);
    }
    // A shorter list takes away the rows past its end, and their replay keys with them.
    while (static_cast<int>(_rows.size()) > shown) {
        // The map is ordered by position, so its last entry belongs to the last item of the list
        // view; removing both in the same turn keeps the two in step. With 8 rows and 3 records,
        // rows 8 down to 4 go.
        _rows.erase(std::prev(_rows.end()));
        record_list_view->removeLastItem();
    }
    _emptyLine.show(shown == 0);
}

// ---- the rules

std::shared_ptr<framework::WindowBase> ArenaRuleView::create() {
    return std::make_shared<ArenaRuleView>();
}

void ArenaRuleView::init() {
    model::ArenaManager::getInstance().readArenaData();
    model::ItemManager::getInstance().loadItemIconPlist();
    _layout = engine::ui::loadLayout(kRuleViewLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("close_btn")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::Arena_Rule_View);
                                                          }});
    // The text is fixed here. Its numbers, such as level 15 or 5 free matches, are not read from
    // the model, so a change of the rules has to be made in this text too.
    _layout->get<engine::ui::Label>("rule_txt_label")
        ->setText(
            "1. The arena unlocks when your team level reaches 15. Heroes that have reached Lv.15 can participate in "
            "arena matches.\n\n"
            "2. Players can participate in 5 arena matches for free per day.\n\n"
            "3. The attacking player in the arena can fight manually,the defending player will use auto mode. \n\n"
            "4. If the challenge is won and the defending player's arena rank is higher than that of the attacking "
            "player, the two players will switch ranks.\n\n"
            "5. If the time limit is exceeded the attacking player will lose.\n\n"
            "6. Arena challenges are reset every day at 5 am.\n\n"
            "7. Arena merits are granted every day at 9 pm. according to the ranks. These merits can be traded for "
            "awesome gear in the arena shop.");
}

void ArenaRuleView::open() {
    // The prize is filled in on opening and not in init(), so that a window opened again shows the
    // prize of the present rank.
    setRewards();
}

void ArenaRuleView::setRewards() {
    showPrize(*_layout);
}

// ---- the dormant pieces

std::shared_ptr<framework::WindowBase> ArenaEnemyInfoView::create() {
    return std::make_shared<ArenaEnemyInfoView>();
}

void ArenaEnemyInfoView::init() {
    _layout = engine::ui::loadLayout(kEnemyInfoLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Widget>("Panel_326")->onTap({*this, "close", [this] { addCloseAnim(); }});
    _head = widgets::HeadIcon::create();
    _head->setPosition(190, 441);
    _layout->addChildWidget(_head);
    // Six icons in a row, 113 apart: the first at x 191, the last at 191 + 113 * 5 = 756. open()
    // relies on there being exactly six.
    for (int i = 0; i < 6; ++i) {
        auto icon = widgets::HeroIcon::create();
        icon->setScale(0.8F);
        icon->setPosition(191 + 113 * static_cast<float>(i), 216);
        _layout->addChildWidget(icon);
        _heroes.push_back(icon);
    }
}

void ArenaEnemyInfoView::open() {
    const auto* role = paramsAs<std::shared_ptr<const model::OtherRoleInfo>>();
    // Two cases end here: the window was opened without parameters of this type, or with a pointer
    // that holds no role. The labels then keep the layout's texts or those of the last role.
    if (!role || !*role) return;
    const auto& info = **role;
    _head->setFaceId(info.face_id, info.sex);
    _layout->get<engine::ui::Label>("name_label")->setText(info.role_name);
    _layout->get<engine::ui::Label>("lev_label")->setText(base::formatText("Lv.%d", info.team_lev));
    _layout->get<engine::ui::Label>("rank_label")->setText(std::to_string(info.rank));
    _layout->get<engine::ui::Label>("win_num_label")->setText(std::to_string(info.win_num));
    _layout->get<engine::ui::Label>("fc_label")->setText(std::to_string(info.fight_capacity));
    // battle_data is keyed from 1 and _heroes from 0, so key 1 fills the first icon. A position
    // without a hero is not skipped but handed on as null, so that each of the six icons is told
    // its state on every opening.
    for (int k = 1; k <= 6; ++k) {
        const auto found = info.battle_data.find(k);
        _heroes[static_cast<std::size_t>(k - 1)]->setOtherHeroInfo(
            found != info.battle_data.end() ? &found->second : nullptr, info.sex);
    }
    // Both rows are placed after their numbers are set, because the width of a label follows its
    // text.
    framework::Helper::adjustPosX(
        {_layout->get<engine::ui::Widget>("Label_333_Copy1"), _layout->get<engine::ui::Widget>("win_num_label")}, 159);
    framework::Helper::adjustPosX(
        {_layout->get<engine::ui::Widget>("Label_333"), _layout->get<engine::ui::Widget>("fc_label")}, 159);
}

std::shared_ptr<ArenaDefIcon> ArenaDefIcon::create() {
    // The border is created from a bare image name, so the hero sheet is loaded first.
    framework::ComResMgr::getInstance().loadResByName("ui/hero/hero.plist", "ui/hero/hero.pvr.ccz");
    auto icon = std::make_shared<ArenaDefIcon>();
    auto border = engine::ui::ImageView::create("hero_normal_border.png");
    // The border decides the size of the whole icon, and the hero picture takes the border's
    // centre. It is added after the border and so is drawn over it.
    icon->setContentSize(border->contentSize());
    border->setPosition(border->contentSize().width / 2, border->contentSize().height / 2);
    icon->addChildWidget(border);
    icon->_icon = widgets::HeroIcon::create();
    icon->_icon->setPosition(border->position());
    icon->addChildWidget(icon->_icon);
    return icon;
}

void ArenaDefIcon::setHeroId(int id) {
    _heroId = id;
    _icon->setHeroId(id);
}

}  // namespace screens
