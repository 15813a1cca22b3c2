/*
 * Keeps, for every kind of team, one entry per hero, a battle line and a support bench, next to
 * the skill and level tables they depend on. A server record rebuilds a formation in
 * _freshTeamInfoBySrv; local edits then work on the same entries, mark the kind as changed, and
 * reqChangeBattleHero sends the whole formation back. Support shares come from the learned Assist
 * level, and wherever shares and fight capacity are both recalculated, the shares go first. Views
 * hear of each step through Notifier events, which are sent after the state they report has been
 * written.
 */
#include "model/team/TeamManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "common/hero/HeroAttrRules.h"
#include "framework/FileUtils.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/core/ActivateKeys.h"
#include "model/core/AttrHelper.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/core/TeamLevelKeys.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/BagKeys.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetVo.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/team.pb.h"
#include "tables/ziv_pet_data.pb.h"
#include "tables/ziv_team_data.pb.h"

namespace model {

namespace {

constexpr int kMainHero = HeroManager::LEADING_HERO_ID;

// Tells whether the kind is one that keeps hit points, not whether anyone has fallen. For other
// kinds the fallen checks do nothing.
bool hasFallen(TeamType type) {
    return type == TeamType::Glory || type == TeamType::Guild_atk;
}

// Fills the Assist texts: the first placeholder takes the number of heroes, the second the share as a text
// ("15.0%"). Only "%d" and "%s" are filled, in that order, and "%%" gives "%"; any other sequence stays as written,
// so a table text never reaches a formatter.
std::string fillAssistText(const std::string& text, int numHero, const std::string& share) {
    std::string out;
    int filled = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' that ends the text has no following character and is copied as it stands.
        if (text[i] == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            // The order of appearance decides, not the letter. With 3 heroes and "15.0%", "%d
            // heroes give %s" becomes "3 heroes give 15.0%". A third placeholder is left as
            // written.
            if ((next == 'd' || next == 's') && filled < 2) {
                out += filled == 0 ? std::to_string(numHero) : share;
                ++filled;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The share is stored in ten-thousandths: 1500 * 100.0 / 10000.0 is 15.0, shown as "15.0%". The
// 100.0 keeps the sum in floating point, so 1525 does not lose its fraction before rounding.
std::string shareText(int attrPercent) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", attrPercent * 100.0 / 10000.0);
    return buffer;
}

// For these skills every level takes the description of the id's first row, which readSkills keeps
// in firstTexts. Other skills use the text of each level's own row.
bool sharedTexts(int id) {
    return id == TeamSkillID::ASSIST || id == TeamSkillID::AGILITY || id == TeamSkillID::MAGIC_STRIKE ||
           id == TeamSkillID::STRONG_PHYSIQUE || id == TeamSkillID::STRONG_BONE;
}

}  // namespace

TeamManager::TeamManager() : IManager("Team Debug") {
    // The tables must be read before the benches are made, because readSkills fills
    // _allAssistHeroList, whose size becomes the hero limit of each bench below.
    parseTeamData();
    for (TeamType type : kAllTeamTypes) {
        _battleHeroDataDict[type] = TeamBattleHeroData::create();
        auto standby = TeamStandbyHeroData::create();
        standby->setHeroLimit(static_cast<int>(_allAssistHeroList.size()));
        standby->setOpenLimit(_openStandbyCount);
        _standbyHeroDataDict[type] = std::move(standby);
    }
    // If the hero list is already loaded, the team lists are built at once. If not, this returns
    // without effect and the HeroInfoInit event registered below builds them later.
    onHeroInfoInit();

    // Every code but success is logged with the manager's own line and leaves the formations as they are.
    framework::bindReply(this, &TeamManager::onTeamInfoRsp, framework::Ext::before, framework::Refusal::handler);
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::HeroInfoInit, {*this, "heroInfoInit", [this] { onHeroInfoInit(); }});
    bus.regist(CmdName::UpdateHeroListView, {*this, "newHero", [this](const int& id) { onNewHero(id); }});
    bus.regist(CmdName::InitBattleHeroEqm, {*this, "battleEqm", [this] {
                                                _calcBattleHeroFight(TeamType::Normal);
                                                framework::Notifier::getInstance().dispatchCmd(CmdName::Team_Fc_Update);
                                            }});
    // From here on the hero, gear and pet events all lead to updateTeamFc. Their payloads are
    // ignored, since every kind of team is recalculated whichever hero or pet changed.
    bus.regist(CmdName::UpdateHeroInfo, {*this, "fc", [this](const int&) { updateTeamFc(); }});
    bus.regist(CmdName::HeroSkillUpgradeSuccess,
               {*this, "fc", [this](const HeroSkillUpgradePayload&) { updateTeamFc(); }});
    bus.regist(CmdName::HeroUpgradeSuccess, {*this, "fc", [this](const HeroUpgradePayload&) { updateTeamFc(); }});
    bus.regist(CmdName::EqmInfoUpdate,
               {*this, "fc", [this](const decltype(CmdName::EqmInfoUpdate)::Payload&) { updateTeamFc(); }});
    bus.regist(PetEvent::Update_Pet_Lev, {*this, "fc", [this](const PetStepEvent&) { updateTeamFc(); }});
    bus.regist(PetEvent::Update_Pet_Star, {*this, "fc", [this](const PetStepEvent&) { updateTeamFc(); }});
    bus.regist(PetEvent::Activate_Success, {*this, "fc", [this] { updateTeamFc(); }});
}

// --- configuration ----------------------------------------------------------------------------------------------

void TeamManager::parseTeamData() {
    // Checked here as well as in the overload, so that a repeated call does not load both tables
    // just to discard them.
    if (_parsed) return;
    parseTeamData(framework::FileUtils::loadConfigTable<tbl::ziv_team_data>(),
                  framework::FileUtils::loadConfigTable<tbl::ziv_pet_data>());
}

// Works once only. readSkills appends to the level lists, the id list and the Assist steps, so a
// second run would double them.
void TeamManager::parseTeamData(const tbl::ziv_team_data& team, const tbl::ziv_pet_data& pet) {
    if (_parsed) return;
    _parsed = true;
    for (const auto& row : team.upgrade_data_rows())
        _upgradeDataConfigDict[row.lev()] = TeamUpgradeVO{row.lev(), row.exp()};
    readSkills(pet);
}

// Makes one object per skill row, then lets the Assist and Agility tables fill in their own
// fields, and last collects the Assist steps. Levels are stored in row order, and
// getConfigSkillData takes level n from index n - 1, so the rows of each id must start at level 1
// and rise by one.
void TeamManager::readSkills(const tbl::ziv_pet_data& pet) {
    std::map<int, std::string> names;
    std::map<int, std::pair<std::string, std::string>> firstTexts;
    TeamSkillVO* previous = nullptr;
    int distinct = 0;
    for (const auto& row : pet.base_data_rows()) {
        const int id = row.id();
        auto& levels = _teamSkillConfigDict[id];
        // The first row of an id puts it on the id list and supplies the name that all its levels
        // carry, along with the texts that sharedTexts skills reuse.
        if (levels.empty()) {
            _teamSkillIdConfigList.push_back(id);
            ++distinct;
            names[id] = row.name();
            firstTexts[id] = {row.desc(), row.short_desc()};
        }
        std::unique_ptr<TeamSkillVO> vo;
        // The type chosen here decides which later dynamic_cast succeeds: the detail tables below
        // and _calcStandbyHeroAttrAdd both rely on it.
        if (id == TeamSkillID::ASSIST)
            vo = TeamSkillAssistVO::create();
        else if (id == TeamSkillID::AGILITY)
            vo = TeamSkillAgilityVO::create();
        else if (id == TeamSkillID::MAGIC_STRIKE || id == TeamSkillID::STRONG_PHYSIQUE ||
                 id == TeamSkillID::STRONG_BONE)
            vo = TeamSkillAttrVO::create();
        else
            vo = TeamSkillVO::create();
        vo->id = id;
        vo->view_sort = row.view_sort();
        vo->name = names[id];
        vo->level = row.level();
        vo->petLevel = row.pet_level();
        vo->goldCost = row.gold_cost();
        vo->desc = sharedTexts(id) ? firstTexts[id].first : row.desc();
        vo->short_desc = sharedTexts(id) ? firstTexts[id].second : row.short_desc();
        vo->team_fc_add = row.team_fc_add();
        // Links a level to the next one of the same skill. Only neighbouring rows are linked, so
        // the rows of one id must stand together, and the last level of a run gets no link. The
        // pointer stays valid when levels grows, because the vector moves the owning pointers and
        // not the objects.
        if (previous && previous->id == id) previous->nextData = vo.get();
        previous = vo.get();
        levels.push_back(std::move(vo));
    }
    // The order comes from the first level's view_sort. The stable sort keeps table order for
    // skills with the same value.
    std::stable_sort(_teamSkillIdConfigList.begin(), _teamSkillIdConfigList.end(), [this](int a, int b) {
        return _teamSkillConfigDict[a].front()->view_sort < _teamSkillConfigDict[b].front()->view_sort;
    });
    MAX_TEAM_SKILL = distinct;

    for (const auto& row : pet.assist_rows()) {
        // The getter hands out const pointers, but the objects belong to this manager and are
        // still being filled, hence the const_cast. A row whose id and level are unknown yields
        // null, and the dynamic_cast of null is null too.
        auto* vo =
            dynamic_cast<TeamSkillAssistVO*>(const_cast<TeamSkillVO*>(getConfigSkillData(row.id(), row.level())));
        if (!vo) continue;
        vo->attrPercent = row.attr_percent();
        vo->numHero = row.num_hero();
        // Each level holds its own copy of the shared template, so filling one leaves the others
        // intact. A row with 2 heroes and 1500 puts "2" in the first placeholder and "15.0%" in
        // the second.
        const std::string share = shareText(row.attr_percent());
        vo->desc = fillAssistText(vo->desc, row.num_hero(), share);
        vo->short_desc = fillAssistText(vo->short_desc, row.num_hero(), share);
    }
    for (const auto& row : pet.agility_rows()) {
        auto* vo =
            dynamic_cast<TeamSkillAgilityVO*>(const_cast<TeamSkillVO*>(getConfigSkillData(row.id(), row.level())));
        if (vo) vo->agility = row.agility();
    }
    // Keeps only the Assist levels at which the number of heroes changes. Levels with 1, 1, 2, 2,
    // 3 heroes give the steps at levels 1, 3 and 5. Starting from 0 leaves out leading levels that
    // grant no hero.
    int last = 0;
    for (const auto* level : getConfigSkillList(TeamSkillID::ASSIST)) {
        const auto* assist = dynamic_cast<const TeamSkillAssistVO*>(level);
        if (assist && assist->numHero != last) {
            _allAssistHeroList.push_back(assist);
            last = assist->numHero;
        }
    }
}

const TeamUpgradeVO* TeamManager::getUpgradeData(int level) const {
    const auto found = _upgradeDataConfigDict.find(level);
    return found == _upgradeDataConfigDict.end() ? nullptr : &found->second;
}

// A level without a row gives 0, so the caller cannot tell it from a row whose experience is 0.
int TeamManager::getUpgradeExp(int lev) const {
    const auto* row = getUpgradeData(lev);
    return row ? row->upgradeExp : 0;
}

// --- hero lists -------------------------------------------------------------------------------------------------

void TeamManager::onHeroInfoInit() {
    for (TeamType type : kAllTeamTypes)
        buildHeroList(type);
}

// The first run for a kind, once the hero list is loaded, fills its entries. Later runs only add
// missing heroes and refresh the fallen marks, so that slots and states already set survive.
void TeamManager::buildHeroList(TeamType teamType) {
    auto& heroes = HeroManager::getInstance();
    if (!heroes.isHeroListInit()) return;
    if (_isHeroInitArr[teamType]) {
        // Heroes first owned by other ways than the roster push (a role transformation) still need entries.
        appendMissingHeroes(teamType);
        refreshFallenMarks(teamType);
        return;
    }
    auto& list = _teamHeroDataList[teamType];
    for (HeroInfo* hero : heroes.getHeroArrByPos(0, false).first) {
        auto entry = TeamHeroVO::create();
        entry->heroId = hero->id;
        entry->rawData = hero;
        // An entry that a team record already placed keeps its slot.
        for (auto& existing : list)
            if (existing && existing->heroId == hero->id) entry.reset();
        if (entry) list.push_back(std::move(entry));
    }
    // Entries made from a team record before the first fill have an id and a slot but no hero
    // data, so it is looked up now. It may still be null, which is why readers of rawData test it.
    for (auto& entry : list)
        if (!entry->rawData) entry->rawData = heroes.getHeroInfoByBaseId(entry->heroId);
    // Once set, new heroes are added one by one through onNewHero and _pushHeroData, which skip a
    // kind while this is false.
    _isHeroInitArr[teamType] = true;
    refreshFallenMarks(teamType);
}

// Adds entries and never removes or replaces any. The list holds its entries by pointer, so its
// growth leaves them in place and pointers handed out by getHeroData stay valid.
void TeamManager::appendMissingHeroes(TeamType teamType) {
    auto& list = _teamHeroDataList[teamType];
    for (HeroInfo* hero : HeroManager::getInstance().getHeroArrByPos(0, false).first) {
        const bool known = std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->heroId == hero->id; });
        if (known) continue;
        auto entry = TeamHeroVO::create();
        entry->heroId = hero->id;
        entry->rawData = hero;
        list.push_back(std::move(entry));
    }
}

void TeamManager::onNewHero(int heroId) {
    log("New Hero added~~%d", heroId);
    HeroInfo* hero = HeroManager::getInstance().getHeroInfoByBaseId(heroId);
    for (TeamType type : kAllTeamTypes) {
        // A kind that has not had its first fill is skipped, since buildHeroList will take the
        // hero from the roster then. A hero already listed is skipped too, so a repeated event
        // makes no second entry.
        if (!_isHeroInitArr[type] || getHeroData(heroId, type)) continue;
        auto entry = TeamHeroVO::create();
        entry->heroId = heroId;
        entry->rawData = hero;
        _teamHeroDataList[type].push_back(std::move(entry));
    }
    framework::Notifier::getInstance().dispatchCmd(CmdName::TEAM_ADD_HERO, std::vector<int>{heroId});
}

void TeamManager::_pushHeroData(const std::vector<TeamHeroVO>& entries) {
    std::vector<int> ids;
    for (const auto& given : entries) {
        // The id is noted even if every kind already has the hero, so the event at the end names
        // each hero given, not just those added.
        ids.push_back(given.heroId);
        for (TeamType type : kAllTeamTypes) {
            if (!_isHeroInitArr[type] || getHeroData(given.heroId, type)) continue;
            // Each kind keeps an entry of its own: slots and states differ from formation to formation.
            auto entry = TeamHeroVO::create();
            entry->heroId = given.heroId;
            entry->rawData =
                given.rawData ? given.rawData : HeroManager::getInstance().getHeroInfoByBaseId(given.heroId);
            entry->enabled = given.enabled;
            _teamHeroDataList[type].push_back(std::move(entry));
        }
    }
    framework::Notifier::getInstance().dispatchCmd(CmdName::TEAM_ADD_HERO, ids);
}

// The Sky Altar and the guild war keep their heroes' hit points. A hero that the kind's mode holds no record of
// (one that has not met it, or one owned since) keeps the mark it has.
void TeamManager::refreshFallenMarks(TeamType teamType) {
    if (!hasFallen(teamType)) return;
    for (auto& entry : _teamHeroDataList[teamType]) {
        const auto hp = keptHp(teamType, entry->heroId);
        if (!hp) continue;
        entry->enabled = *hp > 0;
        // A fallen hero marks the formation as changed, so the next save is sent even if the
        // player edited nothing. The mark is only ever set here, not taken back.
        if (!entry->enabled) _isUpdateBattleHero[teamType] = true;
    }
}

void TeamManager::dropFallenBattleHeroes(TeamType teamType) {
    if (!hasFallen(teamType)) return;
    auto& battle = getBattleData(teamType);
    // The ids are gathered first and removed afterwards, because removing a hero while walking the
    // line's slots would change the container under the loop.
    std::vector<int> fallen;
    for (const auto& [slot, entry] : battle.getHeroList())
        if (const auto hp = keptHp(teamType, entry->heroId); hp && *hp <= 0) fallen.push_back(entry->heroId);
    for (const int heroId : fallen)
        (void)battle.removeHero(heroId);
    // The power shown for the line would still count the heroes who left it.
    if (!fallen.empty()) _calcBattleHeroFight(teamType);
}

// Stores where the kept hit points are asked for. Only the two kinds with such a record have a
// place for it; for any other kind the callback is dropped.
void TeamManager::setKeptHp(TeamType teamType, base::Callback<std::optional<double>(int heroId)> hpOf) {
    if (teamType == TeamType::Glory) _gloryHp = std::move(hpOf);
    if (teamType == TeamType::Guild_atk) _guildAtkHp = std::move(hpOf);
}

// An empty result means that nothing is known of the hero, which is different from 0, which means
// fallen. Callers rely on this: an unknown hero keeps its mark and its place in the line.
std::optional<double> TeamManager::keptHp(TeamType teamType, int heroId) const {
    if (teamType == TeamType::Glory) return _gloryHp(heroId);
    if (teamType == TeamType::Guild_atk) return _guildAtkHp(heroId);
    return std::nullopt;
}

// --- server traffic ---------------------------------------------------------------------------------------------

void TeamManager::reqTeamAllInfo(TeamType teamType, bool force) {
    // The current kind is set on both paths, before any request or event, so code reached from the
    // events below already finds the new one.
    _teamType = teamType;
    // The first call for a kind, or a forced one, asks the server and ends here; the formation and
    // its events then come with onTeamInfoRsp. Later calls are served from what is stored.
    if (!is_get_team_data[teamType] || force) {
        pb::team_info_req request;
        request.set_type(static_cast<pb::team_info_type>(teamType));
        sendProto(request);
        return;
    }
    // The stored formation may be older than the latest hit points, so heroes who have fallen
    // since are taken out before the views are told to draw it.
    dropFallenBattleHeroes(teamType);
    refreshFallenMarks(teamType);
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(CmdName::TEAM_INIT_HERO, static_cast<int>(teamType));
    bus.dispatchCmd(CmdName::TEAM_INIT_SKILL);
}

void TeamManager::onTeamInfoRsp(const pb::team_info_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        log("请求战队所有信息失败");
        return;
    }
    // The kind is read from the reply and not from _teamType, so a late answer fills the formation
    // it belongs to even if the player has moved on to another.
    _freshTeamInfoBySrv(static_cast<TeamType>(reply.type()), reply.base(), reply.combat_info(), reply.standby_info(),
                        reply.skills());
}

void TeamManager::_freshTeamInfoBySrv(TeamType type, const pb::team_base_info& base, const pb::team_combat_info& combat,
                                      const pb::team_standby_info& standby, const SkillRecords& skills) {
    // The kind is cast from a number in the message. One without a battle line is rejected here,
    // before the map lookups below could create entries for it.
    if (!_battleHeroDataDict.contains(type)) return;
    _teamType = type;
    // Skills come before the heroes because _calcStandbyHeroAttrAdd below reads the Assist level
    // that this call stores.
    _initSkillData(skills);
    // Level, experience and total power are taken only from the record of the normal team; records
    // of other kinds leave them alone.
    if (type == TeamType::Normal) _initBaseData(base);

    // The record is the whole formation: its slots are emptied first, so that a moved hero stands in one slot
    // only and a dropped one no longer fights.
    auto& battle = getBattleData(type);
    auto& bench = getStandbyData(type);
    battle.clearHeroList();
    bench.clearHeroList();
    for (auto& entry : _teamHeroDataList[type]) {
        entry->pos = 0;
        entry->battleType = TeamHeroBattleType::NONE;
    }

    for (const auto& hero : combat.heroes()) {
        log("Active Hero ID~~~%d", hero.hero_id());
        TeamHeroVO* entry = getHeroData(hero.hero_id(), type);
        // A battle hero without an entry is left out, whereas the bench loop below makes a bare
        // entry for one it does not know.
        if (!entry) {
            log("No details of this hero~~~%d", hero.hero_id());
            continue;
        }
        entry->pos = hero.pos();
        entry->heroId = hero.hero_id();
        battle.addHero(*entry);
    }
    // The record may still place heroes whose hit points are used up, so the filled line is
    // checked again before anything is calculated from it.
    dropFallenBattleHeroes(type);
    for (const auto& hero : standby.heroes()) {
        TeamHeroVO* entry = getHeroData(hero.hero_id(), type);
        if (!entry) {
            // Holds only an id and a slot for now. If the hero list has not had its first fill
            // yet, buildHeroList supplies the hero data then. The list owns the entry, and the raw
            // pointer stays good after the move.
            auto bare = TeamHeroVO::create();
            entry = bare.get();
            _teamHeroDataList[type].push_back(std::move(bare));
        }
        entry->pos = hero.pos();
        entry->heroId = hero.hero_id();
        bench.addHero(*entry);
    }
    _calcStandbyHeroAttrAdd(type);
    _calcBattleHeroFight(type);
    buildHeroList(type);
    // From now on reqTeamAllInfo answers from the stored formation unless it is forced.
    is_get_team_data[type] = true;
    framework::Notifier::getInstance().dispatchCmd(CmdName::TEAM_INIT_HERO, static_cast<int>(type));
}

void TeamManager::_initBaseData(const pb::team_base_info& base) {
    // A level of 0 means that no record has come yet, so the first one after the start is not
    // taken for a rise in level. The old level is copied because updateTeam and the events below
    // run before it is replaced.
    const int known = _baseData.level;
    // Runs before the energy is read below, since the calculation there expects the amount after
    // the rise.
    CharacterManager::getInstance().updateTeam(base);
    if (known > 0 && base.lev() > known) {
        // The energy that the new levels grant came with the rise, so the energy before it is worked back.
        const auto& table = CharacterDataProxy::getInstance();
        const int now = static_cast<int>(CharacterManager::getInstance().getAssetData().getPhysical());
        // If the table grants 40 energy for going from level 10 to 12 and the role now has 100,
        // old_phy is 100 - 40 = 60. The maxima are read directly for levels 10 and 12.
        TeamLevUpParams levUp{.old_lev = known,
                              .new_lev = base.lev(),
                              .old_phy = now - table.getLevPhysicalAddByLev(known, base.lev()),
                              .new_phy = now,
                              .old_max_phy = table.getLevPhysicalMaxByLev(known),
                              .new_max_phy = table.getLevPhysicalMaxByLev(base.lev())};
        framework::WindowCtrl::getInstance().open(CmdName::TeamLevUpView, levUp);
        HeroManager::getInstance().initInitBattleEqmStatus();
        auto& bus = framework::Notifier::getInstance();
        bus.dispatchCmd(ActivateEvent::Activate, std::vector<int>{ActivateCondType::TeamLevelUp, known, base.lev()});
        bus.dispatchCmd(GuideEvent::Main, std::vector<int>{GuideCondType::Team, known, base.lev()});
        bus.dispatchCmd(RewardEvent::LEVUP_TEAM);
        bus.dispatchCmd(ChatEvent::LEVUP_TEAM, std::vector<int>{known, base.lev()});
    }
    // Written only after the level-up events, so code they reach still finds the old values in
    // _baseData, while listeners of TEAM_INIT_BASE find the new ones.
    _baseData.level = base.lev();
    _baseData.exp = base.exp();
    _baseData.fightCapacity = base.fc();
    framework::Notifier::getInstance().dispatchCmd(CmdName::TEAM_INIT_BASE);
}

void TeamManager::applySnapshotTeam(const pb::role_info_rsp& snapshot) {
    const auto& team = snapshot.team_info();
    pb::team_base_info base = team.base();
    // The team's own base record is preferred; without one, the base that comes with the role's
    // information is used, so that level and experience are not overwritten with defaults.
    if (!team.has_base()) base = snapshot.base_info().team_base();
    _freshTeamInfoBySrv(static_cast<TeamType>(team.type()), base, team.combat_info(), team.standby_info(),
                        team.skills());
}

void TeamManager::applyExtTeam(const pb::ext_info& ext) {
    // An unfilled record must not get through: _freshTeamInfoBySrv treats a record as the whole
    // formation and would empty the line and the bench.
    if (!ext.has_team_info() || ext.team_info().is_filled() <= 0) return;
    const auto& team = ext.team_info();
    _freshTeamInfoBySrv(static_cast<TeamType>(team.type()), team.base(), team.combat_info(), team.standby_info(),
                        team.skills());
}

// Takes nothing from the message itself. It forces a new request, so the normal team is rebuilt
// from the server's record and not from the stored one.
void TeamManager::applyTransformTeam(const pb::role_transform_info_rsp& /*transform*/) {
    reqTeamAllInfo(TeamType::Normal, true);
}

// --- local editing ----------------------------------------------------------------------------------------------

void TeamManager::reqLocalHandleHeroBattle(int heroId, bool add, TeamType teamType) {
    // Changes the line only on this side: the kind is marked as changed, and the server learns of
    // it when reqChangeBattleHero is called. Each accepted edit recalculates the power before its
    // event, so listeners read the new value.
    TeamHeroVO* entry = getHeroData(heroId, teamType);
    if (!entry) {
        log("Trying to update hero status but no data found: %d", heroId);
        return;
    }
    if (hasFallen(teamType) && !entry->enabled) {
        framework::ToastSink::getInstance().show("Fallen heroes can't fight");
        return;
    }
    auto& battle = getBattleData(teamType);
    auto& bus = framework::Notifier::getInstance();
    if (add) {
        // A hero can stand in one place only. One who already fights or sits on the bench must be
        // taken out before being added here.
        if (entry->battleType != TeamHeroBattleType::NONE) return;
        const auto slot = battle.addHero(*entry);
        // An empty result means that the line took no hero, so nothing is marked or recalculated
        // and only the failure is announced.
        if (!slot) {
            bus.dispatchCmd(CmdName::TEAM_ADD_HERO_BATTLE_FAIL);
            return;
        }
        _isUpdateBattleHero[teamType] = true;
        _calcBattleHeroFight(teamType);
        bus.dispatchCmd(CmdName::TEAM_ADD_HERO_BATTLE, TeamSlotPayload{*slot, entry});
        return;
    }
    if (entry->battleType != TeamHeroBattleType::BATTLE) return;
    // The main hero is fixed in the line except in these four kinds, where it may be taken out
    // like any other hero.
    const bool mainMayLeave = teamType == TeamType::Glory || teamType == TeamType::Guild_atk ||
                              teamType == TeamType::Arena_atk || teamType == TeamType::Arena_def;
    if (heroId == kMainHero && !mainMayLeave) {
        framework::ToastSink::getInstance().show("The main hero is always active");
        return;
    }
    // Counted before the removal: a line of two may lose one, a line of one may not. This also
    // holds for the kinds in which the main hero may leave.
    if (battle.getHeroList().size() <= 1) {
        framework::ToastSink::getInstance().show("Must have at least one active hero");
        return;
    }
    const auto slot = battle.removeHero(heroId);
    if (!slot) return;
    _isUpdateBattleHero[teamType] = true;
    _calcBattleHeroFight(teamType);
    bus.dispatchCmd(CmdName::TEAM_REMOVE_HERO_BATTLE, *slot);
}

// Follows the same steps as the battle edit, with one more: a change on the bench alters the
// support share, so the share is recalculated before the power. Nothing is sent to the server here
// either.
void TeamManager::reqLocalHandleHeroStandby(int heroId, bool add, TeamType teamType) {
    TeamHeroVO* entry = getHeroData(heroId, teamType);
    if (!entry) {
        log("Trying to update Hero's Support status, but no data found:  %d", heroId);
        return;
    }
    auto& bench = getStandbyData(teamType);
    auto& bus = framework::Notifier::getInstance();
    if (add) {
        if (entry->battleType != TeamHeroBattleType::NONE) return;
        const auto slot = bench.addHero(*entry);
        if (!slot) {
            bus.dispatchCmd(CmdName::TEAM_ADD_HERO_STANDBY_FAIL);
            return;
        }
        _isUpdateBattleHero[teamType] = true;
        _calcStandbyHeroAttrAdd(teamType);
        _calcBattleHeroFight(teamType);
        bus.dispatchCmd(CmdName::TEAM_ADD_HERO_STANDBY, TeamSlotPayload{*slot, entry});
        return;
    }
    if (entry->battleType != TeamHeroBattleType::STANDBY) return;
    const auto slot = bench.removeHero(heroId);
    if (!slot) return;
    _isUpdateBattleHero[teamType] = true;
    _calcStandbyHeroAttrAdd(teamType);
    _calcBattleHeroFight(teamType);
    // The payload carries the hero's id beside the slot, since the slot no longer leads to the
    // hero once it has left.
    bus.dispatchCmd(CmdName::TEAM_REMOVE_HERO_STANDBY, TeamStandbyLeftPayload{*slot, heroId});
}

bool TeamManager::isTeamChanged(TeamType teamType) const {
    // Uses find because the method is const and operator[] would insert. A kind that was never
    // marked counts as unchanged.
    const auto found = _isUpdateBattleHero.find(teamType);
    return found != _isUpdateBattleHero.end() && found->second;
}

void TeamManager::reqChangeBattleHero(TeamType teamType, bool force, std::string successToast) {
    if (!isTeamChanged(teamType) && !force) {
        // With nothing to save there will be no reply, so the success text is shown at once. An
        // empty text means that the caller wants none.
        if (!successToast.empty()) framework::ToastSink::getInstance().show(successToast);
        return;
    }
    pb::team_update_req request;
    request.set_type(static_cast<pb::team_info_type>(teamType));
    // The whole line and bench are sent, not the differences, with the slot taken from the
    // container's key.
    for (const auto& [slot, entry] : getBattleData(teamType).getHeroList()) {
        auto& hero = *request.add_combat_heroes();
        hero.set_pos(slot);
        hero.set_hero_id(entry->heroId);
        log("Active Heroes:  %d", entry->heroId);
    }
    for (const auto& [slot, entry] : getStandbyData(teamType).getHeroList()) {
        auto& hero = *request.add_standby_heroes();
        hero.set_pos(slot);
        hero.set_hero_id(entry->heroId);
    }
    log("Request server to modify a fighting hero");
    // A refused save's attached changes hold: they carry the server's true record of the line-up. An accepted
    // save's are not taken; the server keeps what it has to tell for the next reply.
    framework::awaitReply(this, &TeamManager::onTeamUpdateRsp, framework::Ext::midway,
                          framework::Refusal::handlerWithExt);
    // Queued before sending, and even when empty, so that each waiting save has exactly one place
    // in the queue and the reply finds the right text at the front.
    _saveToasts.push_back(std::move(successToast));
    sendProto(request);
}

void TeamManager::onTeamUpdateRsp(const pb::team_update_rsp& reply, framework::AttachedChanges& changes) {
    // The reply stops the listening, so a save sent while another was waiting is not heard of again: the reply
    // answers for the oldest one, and no later toast stays waiting for a reply that will not come.
    std::string toast = _saveToasts.empty() ? std::string{} : std::move(_saveToasts.front());
    _saveToasts.clear();
    if (reply.ret() != pb::msg_ret::success) {
        log("Failed to modify Active/Support Hero:  %d", reply.ret());
        // A refusal reads as one: the player sees the code's text, and the server's true record comes with it.
        framework::Helper::showErrMsg(reply.ret());
        // The changed mark is not cleared on this path, so another save goes out without force.
        changes.apply();
    } else {
        const auto type = static_cast<TeamType>(reply.type());
        _isUpdateBattleHero[type] = false;
        log("Active/Support Hero Modified~~%d", reply.type());
        framework::Notifier::getInstance().dispatchCmd(CmdName::TEAM_UPGRADE_HERO_SUCCESS, static_cast<int>(type));
        if (!toast.empty()) framework::ToastSink::getInstance().show(toast);
    }
    // Sent after either outcome, because a refusal may have replaced the line-up through the
    // attached changes.
    framework::Notifier::getInstance().dispatchCmd(CmdName::Team_Fc_Update);
}

// --- fight capacity ---------------------------------------------------------------------------------------------

void TeamManager::_calcStandbyHeroAttrAdd(TeamType teamType) {
    const TeamSkillVO* learned = getTeamSkillData(TeamSkillID::ASSIST);
    const auto* assist = dynamic_cast<const TeamSkillAssistVO*>(learned);
    if (!assist) return;
    std::vector<AttrMap> standby;
    auto& heroes = HeroManager::getInstance();
    // Collects each bench hero's own attributes; an entry without hero data contributes nothing.
    // standbyShare then turns the list and the Assist percentage into the three bonuses kept on
    // the bench.
    for (const auto& [slot, entry] : getStandbyData(teamType).getHeroList())
        if (entry->rawData) standby.push_back(heroes.getHeroSelfAttr(entry->heroId));
    const auto [hp, atk, def] = common::hero::standbyShare(standby, assist->attrPercent);
    getStandbyData(teamType).setAttrAddition(hp, atk, def);
}

// Sums the battle line without storing anything, so getPetExtFc can compare two results without
// touching the displayed power. The flag reaches each hero's own power and also decides whether
// the skill bonus is added.
int TeamManager::_onlyCalcFc(TeamType teamType, bool withSprite) {
    int power = 0;
    auto& heroes = HeroManager::getInstance();
    for (const auto& [slot, entry] : getBattleData(teamType).getHeroList())
        power += heroes.getFightCapacity(entry->heroId, teamType, withSprite);
    // The bonus counts once per learned skill for the whole team, not once per hero. Heroes of
    // 1000 and 1200 with one skill worth 50 make 2250.
    if (withSprite)
        for (const auto& [id, learned] : _teamSkillDataDict)
            if (learned->level > 0) power += learned->team_fc_add;
    return power;
}

void TeamManager::_calcBattleHeroFight(TeamType teamType, bool withSprite) {
    getBattleData(teamType).setFightCapacity(_onlyCalcFc(teamType, withSprite));
}

void TeamManager::calcAllTeamStandByFc() {
    for (TeamType type : kAllTeamTypes)
        _calcStandbyHeroAttrAdd(type);
}

void TeamManager::calcAllTeamBattleHeroFc() {
    // The steady clock is used because it cannot jump when the system time is changed, so the
    // logged duration is never negative.
    const auto start = std::chrono::steady_clock::now();
    for (TeamType type : kAllTeamTypes)
        _calcBattleHeroFight(type);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    log("Time needed to calculate Hero's Power~~~%d", static_cast<int>(ms));
}

// All shares are renewed before any power is calculated, and a single event follows once every
// kind is done, so listeners never see a mix of old and new values.
void TeamManager::updateTeamFc() {
    calcAllTeamStandByFc();
    calcAllTeamBattleHeroFc();
    framework::Notifier::getInstance().dispatchCmd(CmdName::Team_Fc_Update);
}

// --- queries ----------------------------------------------------------------------------------------------------

TeamHeroVO* TeamManager::getHeroData(int heroId, TeamType teamType) {
    // Only a note: the search still runs, because a team record can place bench entries before the
    // kind's first fill. A null result therefore means that no entry exists yet.
    if (!_isHeroInitArr[teamType]) log("It's Empty~~~%d", static_cast<int>(teamType));
    for (auto& entry : _teamHeroDataList[teamType])
        if (entry->heroId == heroId) return entry.get();
    return nullptr;
}

// 0 asks for every entry. Any other value matches the line in the hero data, so entries without
// that data appear only for 0. The pointers still belong to this manager.
std::vector<TeamHeroVO*> TeamManager::getHeroList(int limitStand, TeamType teamType) {
    std::vector<TeamHeroVO*> out;
    for (auto& entry : _teamHeroDataList[teamType])
        if (limitStand == 0 || (entry->rawData && entry->rawData->pos == limitStand)) out.push_back(entry.get());
    return out;
}

// A hero in no slot maps to 0. Bench heroes carry their bench slot in the same field, so the
// number alone does not tell the bench from the battle line.
std::map<int, int> TeamManager::transHero2posList(TeamType teamType) {
    std::map<int, int> out;
    for (auto& entry : _teamHeroDataList[teamType])
        out[entry->heroId] = entry->pos;
    return out;
}

// Gives the slot itself, with 0 for "not in battle", so slots have to count from 1 for the answer
// to be clear. The kind is checked first, so an unknown one simply gives 0.
int TeamManager::isHeroInBattle(int heroId, TeamType teamType) {
    if (heroId <= 0 || !_battleHeroDataDict.contains(teamType)) return 0;
    for (const auto& [slot, entry] : getBattleData(teamType).getHeroList())
        if (entry->heroId == heroId && entry->battleType == TeamHeroBattleType::BATTLE) return slot;
    return 0;
}

// Unlike isHeroInBattle, this answers 1 or 0 and never the slot.
int TeamManager::isHeroInStandBy(int heroId, TeamType teamType) {
    for (const auto& [slot, entry] : getStandbyData(teamType).getHeroList())
        if (entry->heroId == heroId && entry->battleType == TeamHeroBattleType::STANDBY) return 1;
    return 0;
}

TeamHeroVO* TeamManager::getTeamHeroVoByPos(int slot, TeamType teamType) {
    const auto& list = getBattleData(teamType).getHeroList();
    const auto found = list.find(slot);
    if (found == list.end() || found->second->battleType != TeamHeroBattleType::BATTLE) return nullptr;
    return found->second;
}

std::vector<TeamManager::StandHero> TeamManager::getHeroIdByLimitStand(int limitStand, TeamType teamType,
                                                                       int sortMode) {
    // Here the line is matched through the battle slots that belong to it, not through the hero's
    // own pos; 0 lets every slot pass.
    const auto slots = limStand2TeamPos(limitStand);
    std::vector<StandHero> out;
    auto& heroes = HeroManager::getInstance();
    for (const auto& [slot, entry] : getBattleData(teamType).getHeroList()) {
        if (limitStand != 0 && std::find(slots.begin(), slots.end(), slot) == slots.end()) continue;
        StandHero record{entry->heroId, entry->rawData ? entry->rawData->pos : 0, slot, entry->enabled, 0};
        // The power is worked out only when it is needed for sorting; in the other modes fc stays
        // 0 and must not be read as a real value.
        if (sortMode == 1) record.fc = heroes.getFightCapacity(entry->heroId, teamType);
        out.push_back(record);
    }
    // Mode 1 puts the weakest first, so powers 900, 700, 800 come out as 700, 800, 900. Mode 2
    // puts the highest slot first. Any other mode keeps the order of the battle line.
    if (sortMode == 1)
        std::stable_sort(out.begin(), out.end(), [](const StandHero& a, const StandHero& b) { return a.fc < b.fc; });
    else if (sortMode == 2)
        std::stable_sort(out.begin(), out.end(),
                         [](const StandHero& a, const StandHero& b) { return a.team_pos > b.team_pos; });
    return out;
}

std::vector<TeamManager::StandHero> TeamManager::getStandHeroIdByPos(int limitStand, TeamType teamType) {
    std::vector<StandHero> out;
    auto& heroes = HeroManager::getInstance();
    for (const auto& [slot, entry] : getStandbyData(teamType).getHeroList()) {
        const int line = entry->rawData ? entry->rawData->pos : 0;
        if (limitStand != 0 && line != limitStand) continue;
        out.push_back({entry->heroId, line, slot, entry->enabled, heroes.getFightCapacity(entry->heroId, teamType)});
        log("Support Hero~~%s", std::to_string(entry->heroId).c_str());
    }
    std::stable_sort(out.begin(), out.end(), [](const StandHero& a, const StandHero& b) { return a.fc < b.fc; });
    return out;
}

// Only the guild war's attack team falls for good, and only once the war has told the hit points of its heroes:
// then it is dead when those of its battle line add up to nothing (a hero the war has not told of counts nothing).
bool TeamManager::isDeadAllWithTeamType(TeamType teamType) {
    if (teamType != TeamType::Guild_atk) return false;
    if (_warHpLen() == 0) return false;
    double left = 0;
    // An empty battle line also adds up to 0, so once the war has told any hit points, such a team
    // counts as dead.
    for (const auto& [pos, heroId] : getBattleHeroList(teamType))
        if (const auto hp = keptHp(teamType, heroId)) left += *hp;
    return left <= 0;
}

// --- team skills ------------------------------------------------------------------------------------------------

const TeamSkillVO* TeamManager::getConfigSkillData(int id, int level) const {
    // Levels count from 1: of five levels, level 5 is at index 4, while 0 and 6 give null. The
    // result points into the table kept by this manager, so callers that need their own copy clone
    // it.
    const auto found = _teamSkillConfigDict.find(id);
    if (found == _teamSkillConfigDict.end() || level < 1 || level > static_cast<int>(found->second.size()))
        return nullptr;
    return found->second[static_cast<std::size_t>(level - 1)].get();
}

std::vector<const TeamSkillVO*> TeamManager::getConfigSkillList(int id) const {
    std::vector<const TeamSkillVO*> out;
    if (const auto found = _teamSkillConfigDict.find(id); found != _teamSkillConfigDict.end())
        for (const auto& level : found->second)
            out.push_back(level.get());
    return out;
}

const TeamSkillVO* TeamManager::getTeamSkillData(int id) const {
    const auto found = _teamSkillDataDict.find(id);
    return found == _teamSkillDataDict.end() ? nullptr : found->second.get();
}

bool TeamManager::isHasBeenUpSkill() const {
    return std::any_of(_teamSkillDataDict.begin(), _teamSkillDataDict.end(),
                       [](const auto& entry) { return entry.second->level > 0; });
}

// The sprite's part is found as a difference: the normal team's power is summed with the sprite
// and again without it. It covers what the sprite adds to each hero as well as the bonuses of
// learned skills.
int TeamManager::getPetExtFc() {
    const int fc = _onlyCalcFc(TeamType::Normal, true) - _onlyCalcFc(TeamType::Normal, false);
    log("Raz's power= %d", fc);
    return fc;
}

void TeamManager::_initSkillData(const SkillRecords& skills) {
    // The record replaces all learned skills, so one it does not list is forgotten. A level that
    // is not in the table, such as 0, leaves no entry, and getTeamSkillData then gives null.
    _teamSkillDataDict.clear();
    for (const auto& skill : skills)
        if (const auto* level = getConfigSkillData(skill.id(), skill.lev()))
            _teamSkillDataDict[skill.id()] = level->clone();
    _initOpenAssistHeroList();
    framework::Notifier::getInstance().dispatchCmd(CmdName::TEAM_INIT_SKILL);
}

void TeamManager::_initOpenAssistHeroList() {
    const TeamSkillVO* assist = getTeamSkillData(TeamSkillID::ASSIST);
    if (!assist) return;
    int reached = 0;
    // Counts the steps reached. With steps at levels 1, 3 and 5, a learned level 4 passes the
    // first two, so two support slots are open.
    for (std::size_t i = 0; i < _allAssistHeroList.size(); ++i)
        if (_allAssistHeroList[i]->level <= assist->level) reached = static_cast<int>(i) + 1;
    // If no step is reached, the limit that already applies is kept and the benches are not
    // touched.
    if (reached == 0) return;
    _openStandbyCount = reached;
    for (auto& [type, bench] : _standbyHeroDataDict) {
        bench->setOpenLimit(_openStandbyCount);
        log("Team Type ~~%d, Open slots %d", static_cast<int>(type), bench->getOpenLimit());
    }
}

void TeamManager::reqUpgradeTeamSkill(int id) {
    // The attached changes come between the learned skill's event and the fight capacity's, so that a team record
    // among them has the last word and the fight capacity told last counts it. A refusal is logged and shown.
    framework::awaitReply(this, &TeamManager::onSkillUpgradeRsp, framework::Ext::midway, framework::Refusal::handler);
    pb::team_skill_upgrade_req request;
    request.set_id(id);
    sendProto(request);
}

void TeamManager::onSkillUpgradeRsp(const pb::team_skill_upgrade_rsp& reply, framework::AttachedChanges& changes) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        log("Team Skill upgrade failure:  %d", reply.ret());
        return;
    }
    log("Skill Upgraded %d, Upgrade ID:  %d, Current Level:  %d", reply.ret(), reply.id(), reply.lev());
    // The learned copy is replaced by a clone of the new level. The clone has to keep the level's
    // real type, because _calcStandbyHeroAttrAdd casts it to the Assist type. A level without a
    // table row removes the skill.
    if (const auto* level = getConfigSkillData(reply.id(), reply.lev()))
        _teamSkillDataDict[reply.id()] = level->clone();
    else
        _teamSkillDataDict.erase(reply.id());
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    const int id = reply.id();
    // Assist changes the bench, so the open slots come first, then the shares, then the power of
    // every kind. The three attribute skills leave the bench alone and need only the power.
    if (id == TeamSkillID::ASSIST) {
        _initOpenAssistHeroList();
        calcAllTeamStandByFc();
        calcAllTeamBattleHeroFc();
    } else if (id == TeamSkillID::MAGIC_STRIKE || id == TeamSkillID::STRONG_PHYSIQUE ||
               id == TeamSkillID::STRONG_BONE) {
        calcAllTeamBattleHeroFc();
    }
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(CmdName::TEAM_UPGRADE_SKILL_RSP, id);
    changes.apply();
    bus.dispatchCmd(CmdName::Team_Fc_Update);
}

}  // namespace model
