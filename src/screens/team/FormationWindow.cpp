/*
 * Holds the steps that a derived formation window calls while it sets itself up, plus the handlers
 * that need nothing from that window. prepare loads the data and sheets, takeParams settles the
 * team kind and first tab, and the make functions build the head and the pick grid. listen then
 * ties the events to virtual methods, so one registration table serves each derived window.
 * _params and _teamType are the shared state: the tiles, the support bonus and the battle request
 * read the team kind from them, so takeParams must come before these.
 */
#include "screens/team/FormationWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/guild/GuildKeys.h"
#include "model/notice/NoticeDataProxy.h"
#include "model/notice/NoticeKeys.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamManager.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamMultiListView.h"
#include "widgets/HeadIcon.h"

namespace screens {

FormationWindow::FormationWindow() = default;
// Kept in the source file because the unique_ptr to the grid needs the full TeamMultiListView type
// to be destroyed.
FormationWindow::~FormationWindow() = default;

// The bonus array is read by position: 0 is hit points, 1 attack and 2 defence. The cast cuts off
// the fraction, so 12.9 is shown as +12.
void FormationWindow::showSupportBonus(engine::ui::Widget& holder) const {
    const auto bonus = team().getStandbyData(_teamType).getAttrAddition();
    const auto plus = [](double value) { return base::formatText("+%d", static_cast<int>(value)); };
    holder.get<engine::ui::Label>("label_bt_standby_hp")->setText(plus(bonus[0]));
    holder.get<engine::ui::Label>("label_bt_standby_attack")->setText(plus(bonus[1]));
    holder.get<engine::ui::Label>("label_bt_standby_defense")->setText(plus(bonus[2]));
}

std::shared_ptr<TeamHeroIconPreview> FormationWindow::makePickTile(model::TeamHeroVO* record) const {
    auto tile = TeamHeroIconPreview::create();
    tile->setTeamHeroData(record);
    tile->setTeamType(static_cast<int>(_teamType));
    return tile;
}

std::shared_ptr<TeamHeroIconPreview> FormationWindow::tileOf(
    const std::vector<std::shared_ptr<TeamHeroIconPreview>>& tiles, int heroId) {
    // A tile may hold no hero, so its data is tested before the id is read. The first match wins.
    for (const auto& tile : tiles)
        if (tile->getData() && tile->getData()->heroId == heroId) return tile;
    return nullptr;
}

model::TeamManager& FormationWindow::team() const {
    return model::TeamManager::getInstance();
}

void FormationWindow::prepare() {
    // Team data and sprite sheets are made ready before _initLayer, so that what is built on the
    // layer can rely on both.
    team().parseTeamData();
    auto& res = framework::ComResMgr::getInstance();
    res.loadRes("ui/common/other.plist", "ui/common/other.pvr.ccz");
    res.loadRes("ui/team/team.plist", "ui/team/team.pvr.ccz");
    res.loadRes("ui/hero/hero.plist", "ui/hero/hero.pvr.ccz");
    _initLayer();
}

int FormationWindow::takeParams(int lastTab) {
    _params = paramsOr<model::TeamViewParams>();
    // The team kind arrives as a plain int. It is compared with each listed TeamType before the
    // cast, so _teamType never holds a value outside that list.
    const bool defined =
        std::any_of(model::kAllTeamTypes.begin(), model::kAllTeamTypes.end(),
                    [kind = _params.team_type](model::TeamType type) { return static_cast<int>(type) == kind; });
    _teamType = defined ? static_cast<model::TeamType>(_params.team_type) : model::TeamType::Normal;
    // With lastTab 3, a request for tab 3 gives 3, while 0 or 4 falls back to kActiveTab, which is
    // 2.
    return _params.tabar_idx >= kInfoTab && _params.tabar_idx <= lastTab ? _params.tabar_idx : kActiveTab;
}

void FormationWindow::listen(bool on) {
    auto& bus = framework::Notifier::getInstance();
    // A generic lambda, because the payload type differs from event to event. Registering and
    // removing run through the same table, so an event added below is covered in both directions.
    const auto apply = [&bus, on](const auto& event, auto callback) {
        if (on)
            bus.regist(event, callback);
        else
            bus.remove(event, callback);
    };
    using Self = FormationWindow;
    // The pointers name this class's methods, but a call through a pointer to a virtual method
    // still reaches the derived window's override.
    apply(CmdName::TEAM_INIT_HERO, framework::Notifier::Stays<int>{this, &Self::onInitHero});
    apply(CmdName::TEAM_INIT_BASE, framework::Notifier::Stays<void>{this, &Self::onInitBase});
    apply(CmdName::TEAM_ADD_HERO, framework::Notifier::Stays<std::vector<int>>{this, &Self::onAddHero});
    apply(CmdName::TEAM_ADD_HERO_BATTLE, framework::Notifier::Stays<model::TeamSlotPayload>{this, &Self::onAddBattle});
    apply(CmdName::TEAM_REMOVE_HERO_BATTLE, framework::Notifier::Stays<int>{this, &Self::onRemoveBattle});
    apply(CmdName::TEAM_ADD_HERO_STANDBY,
          framework::Notifier::Stays<model::TeamSlotPayload>{this, &Self::onAddStandby});
    apply(CmdName::TEAM_REMOVE_HERO_STANDBY,
          framework::Notifier::Stays<model::TeamStandbyLeftPayload>{this, &Self::onRemoveStandby});
    apply(CmdName::TEAM_UPGRADE_SKILL_RSP, framework::Notifier::Stays<int>{this, &Self::onSkillLearned});
    apply(CmdName::UpdateHeadIconSuc, framework::Notifier::Stays<int>{this, &Self::onHeadChanged});
    apply(CmdName::Guild_Exit, framework::Notifier::Stays<void>{this, &Self::onGuildExit});
}

void FormationWindow::makeRoleHead(engine::ui::Widget& anchor, engine::ui::Widget& caption, const char* name) {
    _roleHead = widgets::HeadIcon::create();
    _roleHead->setName(name);
    // Centres the head in the anchor: an anchor of 100 by 80 puts it at 50, 40.
    _roleHead->setPosition(anchor.contentSize().width / 2, anchor.contentSize().height / 2);
    anchor.addChildWidget(_roleHead);
    _roleHead->setClickEvent({this, &FormationWindow::onHeadTouch});
    // The caption is a separate widget from the head, so it needs its own listener for the same
    // handler.
    caption.addTouchEventListener(this, &FormationWindow::onHeadTouch);
}

void FormationWindow::refreshHead() {
    // The head exists only after makeRoleHead, and a face change can be announced before that.
    // Nothing is lost by returning, provided the builder calls refreshHead once the head is made.
    if (!_roleHead) return;
    const auto& role = model::CharacterManager::getInstance().getBaseData();
    _roleHead->setFaceId(role.getFaceId(), role.getSex());
}

void FormationWindow::onHeadChanged(const int& /*faceId*/) {
    refreshHead();
}

void FormationWindow::onHeadTouch(engine::ui::Widget& /*sender*/, engine::ui::TouchEventType type) {
    // Acts on Began alone, so the later phases of the same touch do not open the picker again.
    if (type == engine::ui::TouchEventType::Began) framework::WindowCtrl::getInstance().open(CmdName::ChangeHeadView);
}

void FormationWindow::wireNoticeButton(engine::ui::Widget& button) {
    button.addTouchEventListener(this, &FormationWindow::onNoticeTouch);
}

void FormationWindow::onNoticeTouch(engine::ui::Widget& /*sender*/, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Began) return;
    // The list is checked at the moment of the touch, so the choice between toast and window
    // follows the current notices.
    if (model::NoticeDataProxy::getInstance().getNoticeVoList().empty())
        framework::ToastSink::getInstance().show("No new notices");
    else
        framework::WindowCtrl::getInstance().open(CmdName::Notice_Scene);
}

void FormationWindow::makePickGrid(std::shared_ptr<engine::ui::ListView> list, int perRow, float margin) {
    _pickList = std::move(list);
    _grid = TeamMultiListView::create();
    // Uses _pickList because the list parameter was moved from above and is now empty.
    _grid->initRawListView(_pickList);
    _grid->setItemSize(TeamHeroIconPreview::SIZE);
    _grid->setRCChildNum(perRow);
    _grid->setMargin(margin);
}

// Gives an empty result before makePickGrid has run. Items that are not pick tiles, and tiles
// without a hero, are skipped, so the result can be shorter than the grid and its indexes need not
// match grid positions.
std::vector<int> FormationWindow::gridHeroIds() const {
    std::vector<int> out;
    if (!_grid) return out;
    for (const auto& item : _grid->getAllItem())
        if (auto* tile = dynamic_cast<TeamHeroIconPreview*>(item.get()); tile && tile->getData())
            out.push_back(tile->getData()->heroId);
    return out;
}

void FormationWindow::startBattle(bool guildWar) const {
    // Without a battle id from the opener there is nothing to start, and the id is dereferenced
    // below, so this test has to come first.
    if (!_params.id) return;
    model::BattleStartOptions options;
    options.roleId = _params.roleId;
    // A level of 0 leaves options.level untouched rather than sending 0; bossId and bossHp follow
    // the same rule.
    if (_params.level != 0) options.level = _params.level;
    if (_params.bossId != 0) options.bossId = _params.bossId;
    if (_params.bossHp != 0) options.bossHp = _params.bossHp;
    if (guildWar) {
        // The area is set only when a guild attack team is being edited, and unlike the other
        // options it is passed on even when it is zero.
        if (_teamType == model::TeamType::Guild_atk) options.fightArea = model::GuildFightArea{_params.fightArea};
        if (_params.cheerPerc != 0) options.cheerPerc = _params.cheerPerc;
    }
    model::BattleManager::getInstance().reqBattleStart(*_params.id, _params.subId, _teamType, options);
}

}  // namespace screens
