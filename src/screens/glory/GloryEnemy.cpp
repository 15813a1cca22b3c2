/*
 * Fills a station's panel from the altar's data on each opening and leads from it to the formation
 * window. init makes the lasting widgets, among them six hidden hero icons; open shows those that
 * the guardian needs and makes reward icons afresh; close hides the former and removes the latter,
 * so the next opening starts bare. The station number and the may-fight flag set by open are what
 * onStart later acts on. While the panel is up the altar's own buttons are hidden, and close
 * brings them back.
 */
#include "screens/glory/GloryEnemy.h"

#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/Log.h"
#include "framework/WindowCtrl.h"
#include "model/glory/GloryDataProxy.h"
#include "model/glory/GloryKeys.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamVO.h"
#include "screens/glory/GloryHeroIcon.h"
#include "screens/glory/GloryScene.h"
#include "widgets/DigitStrips.h"
#include "widgets/HeadIcon.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {
constexpr char kGloryEnemyLayout[] = "glory/GloryEnemy.ExportJson";
constexpr float kEnemyHeroScale = 0.7F;
constexpr float kEnemyHeroStep = 110;
// The reward row gives points and gold as bare amounts; these item ids supply the icon and the tip
// for each.
constexpr int kGloryPointsItem = 50005;
constexpr int kGloryGoldItem = 50002;
}  // namespace

std::shared_ptr<framework::WindowBase> GloryEnemy::create() {
    return std::make_shared<GloryEnemy>();
}

void GloryEnemy::init() {
    framework::ComResMgr::getInstance().loadResByName("ui/glory/glory.plist", "ui/glory/glory.pvr.ccz");
    _layout = engine::ui::loadLayout(kGloryEnemyLayout);
    createUiLayer().addWidget(_layout);
    _start = _layout->get<engine::ui::Button>("btn_start");
    _start->onTap(this, &GloryEnemy::onStart);
    _hasGet = _layout->get<engine::ui::Widget>("img_hasget");
    _rewardAnchor = _layout->get<engine::ui::Widget>("p_1");
    const auto first = _layout->get<engine::ui::Widget>("p_icon2");
    auto& host = *first->parent();
    // Positions run from 1 to 6 and fill two rows of three, the second set 60 to the right and 100
    // lower. Position 5 is column 1 of the second row, so it stands 110 + 60 = 170 right of the
    // first icon and 100 below it.
    for (int k = 1; k <= 6; ++k) {
        auto icon = GloryHeroIcon::create();
        icon->setScale(kEnemyHeroScale);
        const int column = (k - 1) % 3;
        const bool secondRow = k > 3;
        icon->setPosition(first->position().x + static_cast<float>(column) * kEnemyHeroStep + (secondRow ? 60 : 0),
                          first->position().y - (secondRow ? 100 : 0));
        icon->setVisible(false);
        host.addChild(icon, 2);
        _heroes[static_cast<std::size_t>(k - 1)] = icon;
    }
    _head = widgets::HeadIcon::create();
    _head->setScale(0.8F);
    const auto faceAt = _layout->get<engine::ui::Widget>("p_icon");
    _head->setPosition(faceAt->position());
    faceAt->parent()->addChild(_head, 2);
    const auto fig = _layout->get<engine::ui::Widget>("img_fig");
    _power = widgets::goldDigits("123456");
    // The digits are a placeholder, which open replaces with the station's figure.
    _power->setAnchorPoint({0, 0.5F});
    _power->setPosition(fig->position().x + fig->contentSize().width / 2 + 10, fig->position().y);
    fig->parent()->addChild(_power, 2);
    // A station whose guardian the server has not told, or whose rewards stop below the player's level, says so
    // in its wells rather than leaving them bare.
    _noGuardian = widgets::EmptyListLine::over(*_layout->get<engine::ui::Widget>("hero_well"),
                                               "No guardian has been seen at this station yet");
    _noRewards = widgets::EmptyListLine::over(*_layout->get<engine::ui::Widget>("reward_well"), "No rewards to show");
    // These layout parts appear and vanish together with the guardian; the head, the digits and
    // the fight button are made or kept apart, so showGuardian handles them by name.
    _guardianParts = {fig};
    for (const char* name : {"lab_name", "lab_level_title", "lab_level", "lab_organiz_title", "lab_organiz"})
        _guardianParts.push_back(_layout->get<engine::ui::Widget>(name));
}

// The opposite state goes to the empty line, so the card and the line are never shown together.
// Showing the guardian also turns the fight button on; open narrows that afterwards for a beaten
// station, so this call has to come first.
void GloryEnemy::showGuardian(bool shown) {
    for (const auto& part : _guardianParts)
        part->setVisible(shown);
    _head->setVisible(shown);
    _power->setVisible(shown);
    _start->setVisible(shown);
    _start->setEnabled(shown);
    _noGuardian.show(!shown);
}

void GloryEnemy::open() {
    _station = paramsOr<model::GloryEnemyParams>().id;
    auto& altar = model::GloryDataProxy::getInstance();
    auto* station = altar.getStationVoById(_station);
    // All three records must be there before anything is filled in. Otherwise the panel opens
    // bare, and the may-fight flag is cleared so that nothing carries over from the station shown
    // before.
    if (!station || !station->enemyVo || !station->battleVo) {
        framework::cclog("Data not received");
        showGuardian(false);
        _hasGet->setVisible(false);
        _mayFight = false;
        _noRewards.show(true);
        // The altar's buttons stay hidden while any panel is open, a bare one too.
        if (auto* scene = GloryScene::getInstance()) scene->setVisibleUi(false);
        return;
    }
    showGuardian(true);
    const auto& guardian = *station->battleVo;
    for (int k = 1; k <= 6; ++k) {
        auto& icon = *_heroes[static_cast<std::size_t>(k - 1)];
        // Heroes are keyed by position, and gaps are allowed: a position without a hero is
        // skipped, and its icon stays hidden as init or close left it.
        const auto hero = guardian.battle_data.find(k);
        if (hero == guardian.battle_data.end()) continue;
        icon.setVisible(true);
        // The hero is set before his hit points, because setHp compares the hero as well as the
        // figures when it decides whether to redraw.
        icon.setOtherHeroInfo(&hero->second, guardian.sex);
        // A hero that the model holds no share for stands at full health.
        if (const auto* hp = altar.getEnemyHeroVoById(_station, hero->second.base_id))
            icon.setHp(hp->hp, hp->maxHp);
        else
            icon.setHp(1, 1);
    }
    _power->setString(std::to_string(station->fcMax));
    const int level = model::CharacterManager::getInstance().getTeamData().getLev();
    // The row must match the team level exactly; with no such row no icons are made and the line
    // for missing rewards shows instead.
    if (const auto reward = station->dropTbl.find(level); reward != station->dropTbl.end()) {
        // The item comes as a single piece, followed by the points and the gold in their amounts.
        const std::pair<int, int> shown[] = {{reward->second.baseId, 1},
                                             {kGloryPointsItem, reward->second.integral},
                                             {kGloryGoldItem, reward->second.coin}};
        // The icons stand 100 apart from the anchor: at its x, then 100 and 200 to the right.
        float x = _rewardAnchor->position().x;
        for (const auto& [baseId, count] : shown) {
            auto icon = widgets::ItemIcon::create();
            icon->setScale(0.8F);
            icon->setBaseId(baseId);
            icon->setItemNum(count);
            icon->setPosition(x, _rewardAnchor->position().y);
            icon->setTouchEnabled(true);
            // The touch handler runs long after this loop has ended, so it carries its own copy of
            // the id.
            const int id = baseId;
            icon->addTouchEventListener({*icon, "tip", [id](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                             // The tip stays up while the finger is held, moves
                                             // included; any other event, such as lifting or
                                             // cancelling, hides it.
                                             if (type == engine::ui::TouchEventType::Began)
                                                 widgets::ItemInfoPanel::show(id);
                                             else if (type != engine::ui::TouchEventType::Moved)
                                                 widgets::ItemInfoPanel::hide();
                                         }});
            _rewardAnchor->parent()->addChild(icon, 2);
            // Kept in the list so that close can detach it; the icon's parent belongs to the
            // layout, which outlives a single showing.
            _rewards.push_back(icon);
            x += 100;
        }
    }
    _noRewards.show(_rewards.empty());
    // Without a record of the run, the first station counts as the current one.
    const int now = altar.getGlorySceneVo() ? altar.getGlorySceneVo()->nowStation : 1;
    // With the current station at 4, station 3 is beaten: no button, and the mark for rewards
    // taken. Station 4 can be fought. Station 5 still shows its button, but onStart answers it
    // with a message.
    const bool beaten = _station < now;
    _start->setVisible(!beaten);
    _start->setEnabled(!beaten);
    _hasGet->setVisible(beaten);
    _mayFight = _station == now;
    _layout->get<engine::ui::Label>("lab_name")->setText(guardian.role_name);
    _layout->get<engine::ui::Label>("lab_level")->setText(std::to_string(guardian.team_lev));
    _layout->get<engine::ui::Label>("lab_organiz")->setText(guardian.guild_name.empty() ? "None" : guardian.guild_name);
    _head->setFaceId(guardian.face_id, guardian.sex);
    if (auto* scene = GloryScene::getInstance()) scene->setVisibleUi(false);
}

void GloryEnemy::onStart() {
    // The flag was settled when the panel opened. The finished run is tested separately below,
    // because it is read from the altar at the moment of the tap.
    if (!_mayFight) {
        framework::Alert::show("This stage will open after clearing the previous stage");
        return;
    }
    auto& altar = model::GloryDataProxy::getInstance();
    if (auto* run = altar.getGlorySceneVo(); run && run->isFinish != 0) {
        framework::Alert::show("Congratulations, you've cleared the Sky Altar! Tap reset to continue Challenge!");
        return;
    }
    // Looked up again by number instead of keeping a pointer from open, and tested again, since
    // the guardian's role id is read from it below.
    auto* station = altar.getStationVoById(_station);
    if (!station || !station->battleVo) return;
    // The level field carries the station's number here, and the role id names the guardian to be
    // fought.
    framework::WindowCtrl::getInstance().open(CmdName::Team_View,
                                              {.team_type = static_cast<int>(model::TeamType::Glory),
                                               .id = station->gloryId,
                                               .subId = 1,
                                               .roleId = station->battleVo->role_id,
                                               .level = _station});
    framework::WindowCtrl::getInstance().close(CmdName::Glory_Scene_Enemy);
}

// Hero icons are made once and merely hidden, while reward icons belong to one showing and are
// detached and forgotten. Clearing the list also matters to open, which judges by its emptiness
// whether there are rewards to show.
void GloryEnemy::close() {
    for (auto& icon : _heroes)
        icon->setVisible(false);
    for (auto& icon : _rewards)
        icon->removeFromParent();
    _rewards.clear();
    if (auto* scene = GloryScene::getInstance()) scene->setVisibleUi(true);
}

}  // namespace screens
