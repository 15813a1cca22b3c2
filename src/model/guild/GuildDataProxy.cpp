/*
 * Answers lookups in the guild store and carries out the operations that need more than one of its
 * lists. Configured rows, the guild's levels and the player's own levels sit in separate maps, and
 * the skill methods join them by skill id. Boss pushes go into the records first, and only then
 * are the windows told through the Notifier. Pointers handed out point into the store itself, so a
 * change made through one is seen by the next reader.
 */
#include "model/guild/GuildDataProxy.h"

#include "base/Log.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "protocol/common.pb.h"

namespace model {

const OrganizIconVo* GuildDataProxy::getIconVoById(int id) const {
    return find(iconVoList, id);
}

GuildBossVo* GuildDataProxy::getBossVoByIdx(int idx) {
    // The range is checked before 1 is taken off: with three bosses, idx 1 to 3 are valid, while 0
    // and 4 give null. An id in the order list without a boss record gives null as well.
    if (idx < 1 || idx > static_cast<int>(bossVoTblList.size())) return nullptr;
    return getBossVoById(bossVoTblList[static_cast<std::size_t>(idx) - 1]);
}

const GuildSkillVo* GuildDataProxy::getSkillDescVoById(int id, int lev) const {
    // Rows are nested, id first and level second, so a miss at either depth ends in null and no
    // empty entry is added.
    const auto* levels = find(skillDescVoList, id);
    return levels == nullptr ? nullptr : find(*levels, lev);
}

const SkillPassiveVO* GuildDataProxy::getSkillPassiveVoByLev(int id, int lev) const {
    const auto* levels = find(_passiveSkillDataDict, id);
    return levels == nullptr ? nullptr : find(*levels, lev);
}

std::vector<common::hero::NamedAttrs> GuildDataProxy::learnedSkillAttrs() const {
    std::vector<common::hero::NamedAttrs> attrs;
    // A learned skill whose level has no configured row is left out, so the result may be shorter
    // than the list of learned skills.
    for (const auto& [id, skill] : getMeSkillVoList())
        if (const auto* passive = getSkillPassiveVoByLev(skill.id, skill.lev)) attrs.push_back(passive->attrs);
    return attrs;
}

const GuildQuickJoinVo* GuildDataProxy::getQuickJoinVoByLev(int lev) const {
    // The map is keyed by id, so a level needs a scan. If several choices share a level, the one
    // with the lowest id is returned.
    for (const auto& [id, choice] : quickJoinVoList)
        if (choice.lev == lev) return &choice;
    return nullptr;
}

WorshopDescVo& GuildDataProxy::getWorshipDescVo() {
    // Made on first use: the reward number is read from the role's guild data at that moment, and
    // later calls return the same record without reading it again.
    if (!_worshipDesc) {
        _worshipDesc.emplace();
        _worshipDesc->rewardNum = CharacterManager::getInstance().getGuildData().getWorshipReward();
    }
    return *_worshipDesc;
}

void GuildDataProxy::makeMeGuildSkillBySvr() {
    // Each skill replaces the stored one with the same id. Learned skills that the role's record
    // does not list stay as they are.
    for (const auto& skill : CharacterManager::getInstance().getGuildData()._skills) {
        GuildSkillVo vo;
        vo.id = skill.skill_id;
        vo.lev = skill.lev;
        setMeSkillVo(std::move(vo));
    }
}

void GuildDataProxy::makeGuildBossHpBySvr(const pb::boss_info& boss) {
    // A push without hit points ends here, before any boss is changed or any event is raised.
    if (boss.hp_size() == 0) {
        base::log::info("Player's Guild not yet Initialized");
        return;
    }
    for (const auto& entry : boss.hp()) {
        auto* vo = getBossVoById(entry.id());
        if (vo == nullptr) continue;
        // Being listed in the push is what marks a boss active; bosses that it does not list keep
        // their state.
        vo->isActive = 1;
        vo->hp = entry.hp();
    }
    auto* shown = getBossVoByIdx(showBossIdx);
    // With no record for the shown boss the new hit points are still kept, but no ranking is
    // stored and no event goes out.
    if (shown == nullptr) return;
    // The push replaces the ranking, so the old lines go first; otherwise each push would add the
    // same players again.
    shown->hurtList.clear();
    for (const auto& line : boss.att())
        shown->hurtList.push_back({line.name(), OrganizHelper::roleIdOf(line.id()), line.att()});
    auto& notifier = framework::Notifier::getInstance();
    // Raised after all records are written, so that a listener reading the store finds the new hit
    // points and ranking together.
    notifier.dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_SCENE_ITEM, shown->id);
    notifier.dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_HURT_LIST);
    notifier.dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_INFO, shown->id);
}

void GuildDataProxy::cleanBossData() {
    for (auto& [id, boss] : bossVoList) {
        // Calling an empty std::function throws, so without a lookup the boss keeps the hit points
        // it has. The kill marks in hadBeenFight are not touched here; noteBossGuild clears those.
        boss.hp = bossBaseHp ? bossBaseHp(id) : boss.hp;
        boss.isActive = 0;
        boss.active_num = 0;
        boss.leftDay.clear();
    }
}

void GuildDataProxy::noteBossGuild(int guildId) {
    // Reading the same guild's list again must keep its kills, so only a different id goes on. The
    // stored id starts at 0, so the first real guild counts as a change.
    if (guildId == _bossGuildId) return;
    _bossGuildId = guildId;
    for (auto& [id, boss] : bossVoList)
        boss.hadBeenFight = 0;
}

bool GuildDataProxy::isCanLearnSkill() {
    return !getCanLearnSkillTbl().empty();
}

std::map<int, std::string> GuildDataProxy::getCanLearnSkillTbl() {
    std::map<int, std::string> learnable;
    for (const auto& [id, levels] : skillDescVoList) {
        const auto* guild = getGuildSkillVoById(id);
        const auto* mine = getMeSkillVoById(id);
        // The guild's level is the ceiling for the player's. With the guild at 3, a player at 2
        // can learn and one at 3 cannot; a skill the player has no record of is listed as soon as
        // the guild has one.
        if (guild != nullptr && (mine == nullptr || guild->lev > mine->lev)) learnable[id] = "done";
    }
    return learnable;
}

void GuildDataProxy::closeAllGuildView() {
    auto& windows = framework::WindowCtrl::getInstance();
    // Must be raised before the first close, because windows that reopen the hall ask isClosingAll
    // while they close.
    _closingAll = true;
    const std::string_view keys[] = {
        CmdName::Guild_View_Public.name,
        CmdName::Guild_View_Member.name,
        CmdName::Guild_View_Permission.name,
        CmdName::Guild_View_Boss.name,
        CmdName::Guild_View_BossOpen.name,
        CmdName::Guild_View_BossPerpare.name,
        CmdName::Guild_View_Skill.name,
        CmdName::Guild_View_Skill_Guild.name,
        CmdName::Guild_View_AuctionPanel.name,
        CmdName::Guild_View_GuildInfoPanel.name,
        CmdName::Guild_View_DonatePanel.name,
        CmdName::Guild_View_DescWorship.name,
        CmdName::Guild_View_ChoiceWorship.name,
        CmdName::Guild_View_GivePhysical.name,
        CmdName::Guild_View_LogoPanel_create.name,
        CmdName::Guild_View_LogoPanel_edit.name,
        CmdName::Guild_View_EditMember.name,
        CmdName::Guild_View_MEMBMER_ALL_GUILD.name,
        CmdName::Guild_View_FightScene.name,
        CmdName::Guild_View_SignupView.name,
        CmdName::Guild_View_FightPerpare.name,
        CmdName::Guild_View_FightBattle.name,
        CmdName::Guild_View_FightEdit.name,
        CmdName::Guild_View_CheerView.name,
        CmdName::Guild_View_FightScorePanel.name,
        CmdName::Guild_View_FightSchePanel.name,
        CmdName::Guild_View_PerpareFinish.name,
        CmdName::Guild_View_SignupList.name,
        CmdName::Guild_View_GloryPanel.name,
        CmdName::Guild_View_GloryAllotPanel.name,
    };
    for (const auto key : keys)
        windows.close(key);
    // Lowered once the loop is over, so that a window closed later by hand reopens the hall as
    // usual.
    _closingAll = false;
    CharacterManager::getInstance().getGuildData()._name.clear();
    framework::ToastSink::getInstance().show("You've been kicked from the Guild");
}

}  // namespace model
