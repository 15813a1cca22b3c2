/*
 * Fills a player card from a copy of the record given at opening. init builds the widgets around
 * the layout's placeholders; open compares the record's id with the account's own, and the answer
 * decides whether the blacklist button may appear and where the heroes come from: the Normal team
 * for the player's own card, the record for another's. The copy stays in _vo because onBlackList
 * reads it at a later tap.
 */
#include "widgets/cards/PlayerInfoPanel.h"

#include <string>

#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/WindowCtrl.h"
#include "model/core/RoleId.h"
#include "model/role/CharacterDataProxy.h"
#include "model/settings/SysSettingMgr.h"
#include "model/team/TeamManager.h"

namespace widgets {
namespace {
constexpr float kPlayerInfoPanelHeroScale = 0.5F;
constexpr float kPlayerInfoPanelHeroStep = 80;
constexpr float kHeadScale = 0.9F;
// Every hero on another player's card is set up at this level.
constexpr int kOtherHeroLevel = 1;
}  // namespace

void PlayerInfoPanel::init() {
    _root = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_root);
    _root->onTap(this, &PlayerInfoPanel::onBackground);
    black_list_btn = _root->get<engine::ui::Button>("black_list_btn");
    black_list_btn->onTap(this, &PlayerInfoPanel::onBlackList);

    auto firstHero = _root->get<engine::ui::Widget>("p_icon2");
    for (int i = 0; i < kHeroes; ++i) {
        auto icon = HeroIcon::create();
        icon->setScale(kPlayerInfoPanelHeroScale);
        // The icons start at the placeholder p_icon2 and go right by 80 each, up to 400 for the
        // sixth. They join the placeholder's parent, so its position holds for them unchanged.
        icon->setPosition(firstHero->position() + engine::Vec2{kPlayerInfoPanelHeroStep * float(i), 0});
        firstHero->parent()->addChild(icon);
        _heroIcons[std::size_t(i)] = icon;
    }
    auto headPlace = _root->get<engine::ui::Widget>("p_icon");
    _head = HeadIcon::create();
    _head->setScale(kHeadScale);
    _head->setPosition(headPlace->position());
    headPlace->parent()->addChild(_head);
}

void PlayerInfoPanel::open() {
    const auto params = paramsOr<model::PlayerInfoParams>();
    // Without a record the card is left as it was.
    if (!params.vo) return;
    // A copy, since the hero list of the player's own card is rebuilt below and the caller's
    // record must not change with it.
    _vo = *params.vo;
    const bool isOther = _vo.id != model::CharacterDataProxy::getInstance().getAcctKeyId();
    // The GM's records carry no role id, so the GM cannot be put on the blacklist.
    const bool offerBlackList = params.open_from && isOther && _vo.isGm != 1;
    black_list_btn->setVisible(offerBlackList);
    // Touch is switched together with visibility, and both are set at each opening that has a
    // record, so no state is left from the card before.
    black_list_btn->setTouchEnabled(offerBlackList);

    if (_vo.isGm == 1)
        _head->setGmFace();
    else
        _head->setFaceId(_vo.faceId, _vo.sex);
    _root->get<engine::ui::Label>("lab_name")->setText(_vo.name);
    _root->get<engine::ui::Label>("lab_level")->setText(std::to_string(_vo.level));
    _root->get<engine::ui::Label>("lab_organiz")->setText(_vo.guild.empty() ? "None" : _vo.guild);
    if (!isOther) {
        _vo.heroList.clear();
        for (const auto& [slot, hero] :
             model::TeamManager::getInstance().getBattleData(model::TeamType::Normal).getHeroList())
            _vo.heroList.push_back({hero->heroId, 0});
    }
    _root->get<engine::ui::Label>("lab_fight")->setText(std::to_string(_vo.fightValue));

    for (int i = 0; i < kHeroes; ++i) {
        auto& icon = *_heroIcons[std::size_t(i)];
        // With four heroes the fifth and sixth icons are hidden; heroes past the sixth are not
        // shown.
        if (std::size_t(i) >= _vo.heroList.size()) {
            icon.setVisible(false);
            continue;
        }
        icon.setVisible(true);
        const auto& hero = _vo.heroList[std::size_t(i)];
        if (isOther) {
            // The record is a member and not a local, so the pointer given to the icon stays valid
            // after open returns.
            auto& record = _blankHeroes[std::size_t(i)];
            // Reset first, so that nothing of the hero shown here before remains in the record.
            record = model::HeroInfo{};
            // A hero that the catalogue lacks (logged there) is shown as an empty slot.
            const bool known = record.setOtherHeroInfo(hero.hero_id, kOtherHeroLevel, hero.stars);
            icon.setOtherHeroInfo(known ? &record : nullptr, _vo.sex);
        } else {
            icon.setHeroId(hero.hero_id);
        }
    }
}

void PlayerInfoPanel::onBlackList() {
    // The request names the player by three parts, player, channel and zone, all from the copy in
    // _vo. The card is not closed here.
    model::RoleId role;
    role.setData(_vo.playerId, _vo.channelId, _vo.zoneId);
    model::SysSettingMgr::getInstance().sendBlackListReq(model::SysSettingMgr::kAddBlackList, role, _vo.name, _vo.level,
                                                         _vo.faceId);
}

void PlayerInfoPanel::onBackground() {
    framework::WindowCtrl::getInstance().close(CmdName::Comm_PlayerInfo);
}

}  // namespace widgets
