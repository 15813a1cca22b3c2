/*
 * Keeps the guild war's teams, records and schedule, and derives from them what the windows show:
 * the current phase, the placeholders in each area, cheer bonuses and hero hit points. Two paths
 * deal with time. getCurMoment works out the phase of a scene record for the war windows, while
 * saveGuildFightRule stores the login rule, makeGuildFightRule turns it into a schedule, and
 * runGuildFightSchedule checks that schedule to switch the town's button. Both compare against the
 * server's clock. Configured cheer and cooldown rows come from GuildDataProxy, which derives from
 * this class.
 */
#include "model/guild/GuildFightData.h"

#include <algorithm>
#include <ctime>

#include "base/Log.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "model/core/AttrHelper.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizHelper.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamVO.h"
#include "protocol/common.pb.h"

namespace model {

namespace {

namespace M = GuildFightMoment;

// Phases are judged by the server's time, so a wrong clock on the device does not shift them.
std::int64_t now() {
    return framework::ServerTimerManager::getInstance().getCurTime();
}

std::string logTime(std::int64_t t) {
    const std::time_t at = t;
    std::tm local{};
    // localtime_r fills the caller's own buffer, unlike localtime, which shares one. The text is
    // in the device's time zone and serves only the log.
    localtime_r(&at, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y/%m/%d %X", &local);
    return text;
}

}  // namespace

// --- lists -------------------------------------------------------------------------------------------------------

void GuildFightData::setFightSignupVo(GuildVo vo) {
    vo.height = 144;
    fightSignupVoList.insert_or_assign(vo.id, std::move(vo));
}

void GuildFightData::setFightScheItemVo(GuildFightScheItemVo vo) {
    // The id is the 1-based position, so the first item gets 1 whatever id the caller set.
    // getFightScheItemVoById relies on this and indexes directly, so items must not be removed
    // from the middle or reordered.
    vo.id = static_cast<int>(fightScheVoList.size()) + 1;
    fightScheVoList.push_back(vo);
}

GuildFightScheItemVo* GuildFightData::getFightScheItemVoById(int id) {
    if (id < 1 || id > static_cast<int>(fightScheVoList.size())) return nullptr;
    return &fightScheVoList[static_cast<std::size_t>(id) - 1];
}

GuildFightCombatRecordVo* GuildFightData::getMyCombatRecordLastVo() {
    // The map is ordered by key, so the last record is the one with the highest key, not the one
    // stored most recently.
    return fightMyCombatRecord.empty() ? nullptr : &fightMyCombatRecord.rbegin()->second;
}

void GuildFightData::setFightMyTeamVo(GuildFightRoleInfo vo) {
    vo.flag = GuildFightTeamStatus::MyTeam;
    // The key is taken before vo is handed over to the map. A team with the same role key is
    // replaced, not added twice.
    auto key = vo.role_id.getKeyIdx();
    fightMyTeamVoList.insert_or_assign(std::move(key), std::move(vo));
}

void GuildFightData::setFightEnemyVo(GuildFightRoleInfo vo) {
    // The flag is set here, so callers need not say which side a team belongs to; the list it is
    // filed in decides.
    vo.flag = GuildFightTeamStatus::EnemyTeam;
    auto key = vo.role_id.getKeyIdx();
    fightEnemyVoList.insert_or_assign(std::move(key), std::move(vo));
}

void GuildFightData::setAllCombatRecordVo(GuildFightCombatRecordVo vo) {
    vo.height = 138;
    vo.widget = "fightAllCombat_";
    fightAllCombatRecord.push_back(std::move(vo));
}

GuildFightCombatRecordVo* GuildFightData::getAllCombatRecordById(int position) {
    // Looks up by place in the list, counted from 1, and not by the record's own id.
    if (position < 1 || position > static_cast<int>(fightAllCombatRecord.size())) return nullptr;
    return &fightAllCombatRecord[static_cast<std::size_t>(position) - 1];
}

void GuildFightData::setFightGloryLogVo(GuildFightLogItemVo vo) {
    // Numbered by position like the schedule items, so that getFightGloryLogVoById can index with
    // id - 1.
    vo.id = static_cast<int>(fightGloryLogList.size()) + 1;
    fightGloryLogList.push_back(std::move(vo));
}

GuildFightLogItemVo* GuildFightData::getFightGloryLogVoById(int id) {
    if (id < 1 || id > static_cast<int>(fightGloryLogList.size())) return nullptr;
    return &fightGloryLogList[static_cast<std::size_t>(id) - 1];
}

GuildFightHeroVo* GuildFightData::getMyHeroVoById(int heroId) {
    auto* hero = find(fightMyHeroVoList, heroId);
    if (hero == nullptr) return nullptr;
    // A share of 0 left, or one that the server sent over nothing, is none.
    hero->perc =
        hero->molecular == 0 || hero->denominator == 0 ? 0 : static_cast<double>(hero->molecular) / hero->denominator;
    // The server sends only a share, so hit points are worked out from the hero's final attributes
    // in the guild attack team. With 3 of 4 left and a maximum of 2000, perc is 0.75 and hp 1500.
    // This runs on every call, so a change to the hero's attributes shows at the next lookup.
    const auto attrs = HeroManager::getInstance().getHeroFinalAttr(heroId, TeamType::Guild_atk);
    // A hero without an hp attribute gets a maximum of 0, and so 0 hit points.
    const auto hp = attrs.find(AttrHelper::hp);
    hero->maxHp = hp == attrs.end() ? 0 : hp->second;
    hero->hp = hero->maxHp * hero->perc;
    return hero;
}

std::int64_t GuildFightData::coldTimeFor(int combatNum) const {
    const auto& store = GuildDataProxy::getInstance();
    const auto& table = store.getCombatColdVoList();
    if (table.empty()) return 0;
    // Counts below 1 are looked up as 1.
    const auto* row = store.getCombatColdVoById(std::max(combatNum, 1));
    // Without a row of its own, a count below the first key takes the first row and any other
    // takes the last. With rows 1 to 5, the ninth combat waits as long as the fifth.
    if (row == nullptr) row = combatNum < table.begin()->first ? &table.begin()->second : &table.rbegin()->second;
    return row->cd_time;
}

const std::vector<GuildRankReward>* GuildFightData::getRankRewardByRank(int rank) const {
    if (rank < 1) return nullptr;
    // Ranks 1 to 3 have a tier each, 4 and 5 share tier 4, and everything from 6 down shares tier
    // 5.
    const int tier = rank <= 3 ? rank : rank <= 5 ? 4 : 5;
    return find(fightRankRewardList, tier);
}

// --- the phase ---------------------------------------------------------------------------------------------------

std::pair<int, int> GuildFightData::getCurMoment(GuildFightSceneVo& scene) {
    // Cleared on each call, since the loop below only ever sets it.
    scene.isMissCurFight = 0;
    const std::int64_t t = now();
    const std::int64_t start = scene.signup_start;
    const std::int64_t end = scene.signup_end;
    const bool signedUp = scene.isSignup == 1;
    // Holds when sign-up is over and no round's time matches.
    int moment = M::SignupAfter;
    // The sign-up window gives the first guess. With a start of 10000, times 9401 to 9999 are
    // BattleFinishPerpare if the player has combat records, and 10000 to 12999 are BattleFinish if
    // there is a ranking, provided sign-up has not ended by then. Otherwise the phase is plainly
    // before or during sign-up.
    if (t < start)
        moment = t > start - 600 && !fightMyCombatRecord.empty() ? M::BattleFinishPerpare : M::SignupBefore;
    else if (t < end)
        moment = t < start + 3000 && !fightAllCombatRank.empty() ? M::BattleFinish : M::SignupIng;
    int round = 0;
    for (const auto& sche : scene.scheduleList) {
        const int m = sche.matches;
        int inRound = 0;
        // Start times are included and end times excluded, so a round that begins its next stage
        // at the very second the last one ends is never in two stages. From the second round on,
        // the first 3600 s of preparation count as BattleAfter: with ready_start 20000, 23599 is
        // BattleAfter and 23600 is SignupAfter. Round 1 has no battle before it and starts with
        // SignupAfter.
        if (sche.ready_start <= t && t < sche.ready_end)
            inRound = t < sche.ready_start + 3600 && m > 1 ? M::BattleAfter : M::SignupAfter;
        else if (sche.ready_end <= t && t < sche.combat_start)
            inRound = M::BattleBefore;
        else if (sche.combat_start <= t && t < sche.combat_end)
            inRound = M::BattleIng;
        // A round that is not running leaves the first guess alone. The loop goes on after a
        // match, so if rounds overlapped, the later one in the list would win.
        if (inRound == 0) continue;
        round = m;
        if (signedUp) {
            moment = inRound;
        } else {
            // A guild that is not signed up sees the wait for the next sign-up instead of the
            // battle, but the running round's number is still returned.
            moment = M::SignupBefore;
            scene.isMissCurFight = 1;
        }
    }
    return {moment, round};
}

int GuildFightData::getFightCurFocusScheId() {
    int kind = 0;
    // Schedule items know three kinds of stage, so the pause after a battle is matched to the
    // preparation item. Sign-up and finish phases have no item to focus and give -1.
    switch (_fightScene.curMoment) {
        case M::SignupAfter:
        case M::BattleAfter:
            kind = M::SignupAfter;
            break;
        case M::BattleBefore:
            kind = M::BattleBefore;
            break;
        case M::BattleIng:
            kind = M::BattleIng;
            break;
        default:
            return -1;
    }
    // Session 0 means that no round is running, so there is nothing to look for.
    if (_fightScene.curScheId == 0) return -1;
    for (const auto& item : fightScheVoList)
        if (item.monent == kind && item.session == _fightScene.curScheId) return item.id;
    return -1;
}

// --- the town's schedule -----------------------------------------------------------------------------------------

void GuildFightData::saveGuildFightRule(const pb::guild_combat_login_role& rule) {
    // These two are taken from every message, because checkGuildNewsTips needs them for guilds
    // that have not signed up too.
    short_fight_news_enter = rule.entrance_green();
    short_fight_issignup = rule.is_signup();
    // The schedule is replaced only for a signed-up guild with a named opponent. In any other case
    // the schedule stored before stays in use.
    if (rule.guild_id() > 0 && rule.is_signup() > 0 && !rule.other_name().empty()) {
        short_fightRule.signup_start = rule.rule().signup_start();
        short_fightRule.signup_end = rule.rule().signup_end();
        // Emptied before filling, so that a second message does not double the rounds.
        short_fightRule.matches.clear();
        for (const auto& match : rule.rule().matches())
            short_fightRule.matches.push_back(
                {match.matches(), match.ready_start(), match.ready_end(), match.combat_start(), match.combat_end()});
        short_fight_news = rule.is_green();
        makeGuildFightRule();
    }
}

void GuildFightData::makeGuildFightRule() {
    guildFightScheduleList.clear();
    // Each round is copied on purpose: the delay goes into the copy, and the stored rule keeps the
    // server's times. With a reference, every rebuild would push the first round's start further
    // back.
    for (auto round : short_fightRule.matches) {
        if (round.matches == 1) round.ready_start += kFirstRoundDelay;
        base::log::info("Round {}: Prepare for Battle {}, Preparations Complete {}, Begin Battle {}, End Battle {}",
                        round.matches, logTime(round.ready_start), logTime(round.ready_end),
                        logTime(round.combat_start), logTime(round.combat_end));
        guildFightScheduleList.push_back(round);
    }
}

void GuildFightData::runGuildFightSchedule() {
    auto& bus = framework::Notifier::getInstance();
    const std::string button(NewTipsEnum::mainui_guild_fight);
    // Without a schedule the war button is left as it is, and only the guild's own tip is checked.
    if (!guildFightScheduleList.empty()) {
        const std::int64_t t = now();
        base::log::info("Current Server time: {}", logTime(t));
        bool running = false;
        for (const auto& round : guildFightScheduleList) {
            // Between ready_end and combat_start neither test holds, so a gap there counts as not
            // running and hides the button's icon.
            if (round.ready_start <= t && t < round.ready_end) {
                curGuildFightViewRes = "i18n_guild_fight_perpareing";
                running = true;
            }
            if (round.combat_start <= t && t < round.combat_end) {
                curGuildFightViewRes = "i18n_guild_battle";
                running = true;
            }
        }
        if (running) {
            // The tip is raised once: the flag is dropped before the event, so later checks during
            // the same round only show the icon again.
            if (short_fight_news == 1) {
                short_fight_news = 0;
                bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, button);
            }
            bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_ICON, button);
        } else {
            short_fight_news = 0;
            bus.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, button);
            bus.dispatchCmd(CmdName::MAIN_HIDE_NEWS_ICON, button);
        }
    }
    checkGuildNewsTips();
}

void GuildFightData::checkGuildNewsTips() {
    // The sign-up state is optional. Until the server has sent it, the war adds no news; comparing
    // it without the first test would read an empty optional.
    const bool warNews = short_fight_issignup && *short_fight_issignup == 0 && short_fight_news_enter > 0;
    const std::string key(NewTipsEnum::guild);
    auto& bus = framework::Notifier::getInstance();
    if (warNews || myauction_news > 0 || fight_reward_news > 0)
        bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, key);
    else
        bus.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, key);
}

// --- areas, placeholders and inspiring ---------------------------------------------------------------------------

GuildFightRoleInfo AreaHolderTeam::create(GuildFightArea area, int place) {
    const auto& uins = GuildFightData::kHolderUins;
    // The uin tells the area, and any area other than Protect and Power takes the third one.
    // Together with place it gives each placeholder a role key of its own.
    const int uin = area == GuildFightArea::Protect ? uins[0] : area == GuildFightArea::Power ? uins[1] : uins[2];
    auto holder = GuildFightRoleInfo::create();
    holder.role_id.setData(uin, place, 0);
    holder.setGuildFight(static_cast<int>(area));
    return holder;
}

bool AreaHolderTeam::is(const GuildFightRoleInfo& team) {
    const auto& uins = GuildFightData::kHolderUins;
    // A placeholder is known by its uin alone, whatever its area or place.
    return std::find(std::begin(uins), std::end(uins), team.role_id.uin) != std::end(uins);
}

bool GuildFightData::isHolder(const GuildFightRoleInfo& team) {
    return AreaHolderTeam::is(team);
}

void GuildFightData::checkMakeHolderVo() {
    // Old placeholders go first, so that the count below sees real teams only. The key is spelled
    // from the uin, the number and 0, the same three values that create passes to setData; the two
    // must change together.
    for (const int uin : kHolderUins)
        for (int n = 0; n <= kMaxHolders; ++n)
            fightMyTeamVoList.erase(std::to_string(uin) + "_" + std::to_string(n) + "_0");
    const auto* cheer = getCurCheerVo();
    std::map<int, int> counts;
    for (const auto& [key, team] : fightMyTeamVoList)
        ++counts[team.guild_fight_area];
    const std::pair<GuildFightArea, int> areas[] = {
        {GuildFightArea::Protect, cheer != nullptr ? cheer->protection_limit : 0},
        {GuildFightArea::Power, cheer != nullptr ? cheer->power_limit : 0},
        {GuildFightArea::Defense, cheer != nullptr ? cheer->defence_limit : 0},
    };
    for (const auto& [area, limit] : areas) {
        // Placeholders fill what real teams leave free: a limit of 5 with 3 teams gives 2, and a
        // full or overfull area gives none. The cap at kMaxHolders keeps every number within the
        // range that the erase loop covers. Without a cheer row the limits are 0, so no
        // placeholders are made.
        const int free = std::min(limit, kMaxHolders) - counts[static_cast<int>(area)];
        for (int n = 1; n <= free; ++n)
            setFightMyTeamVo(AreaHolderTeam::create(area, n));
    }
    makeAreaVoList(CharacterManager::getInstance().getGuildData().getCheerNum(), fightMyAreaVoList);
}

void GuildFightData::makeAreaVoList(int cheerCount, std::map<int, GuildFightAreaTitleVo>& target) {
    // The count and the target map are parameters, so one method can serve either side's titles.
    // Only Power and Defense gain from cheering, and without a row for the step both additions are
    // 0.
    const auto* cheer = GuildDataProxy::getInstance().getFightCheerVoById(getCheerStep(cheerCount));
    const std::pair<GuildFightArea, int> titles[] = {
        {GuildFightArea::Protect, 0},
        {GuildFightArea::Power, cheer != nullptr ? cheer->act_addition : 0},
        {GuildFightArea::Defense, cheer != nullptr ? cheer->hp_addition : 0},
        {GuildFightArea::Common, 0},
    };
    for (const auto& [area, addition] : titles) {
        auto title = createFightAreaVo();
        title.t = static_cast<int>(area);
        title.addition = addition;
        target.insert_or_assign(title.t, title);
    }
}

int GuildFightData::getCheerStep(int count) const {
    int step = 1;
    for (const auto& [id, cheer] : GuildDataProxy::getInstance().getFightCheerVoList()) {
        // Stops at the first threshold not reached, so thresholds must rise with the ids. If steps
        // 1, 2 and 3 need 0, 10 and 30 cheers, a count of 12 gives step 2. With no threshold
        // reached, or an empty table, the step is 1.
        if (cheer.cheer_num > count) break;
        step = id;
    }
    return step;
}

const GuildFightCheerVo* GuildFightData::getCurCheerVo() const {
    const int count = CharacterManager::getInstance().getGuildData().getCheerNum();
    return GuildDataProxy::getInstance().getFightCheerVoById(getCheerStep(count));
}

int GuildFightData::getFightTeamAreaHeight(int area, int side) {
    // Any side other than EnemyTeam is read as the player's own.
    const auto& teams = side == GuildFightTeamStatus::EnemyTeam ? fightEnemyVoList : fightMyTeamVoList;
    // The base height holds for an empty area too; two teams of height 100 make it 280.
    int height = 80;
    for (const auto& [key, team] : teams)
        if (team.guild_fight_area == area) height += team.height;
    return height;
}

// --- the attack team ---------------------------------------------------------------------------------------------

bool GuildFightData::isConfirmFightPos() {
    const auto* mine = OrganizHelper::getCurFightRoleInfo();
    // Without a record for the player's team this counts as not confirmed, and setConfirmFightPos
    // then stores nothing.
    return mine != nullptr && mine->guild_fight_isConfirmTeam == 1;
}

void GuildFightData::setConfirmFightPos(int flag) {
    if (auto* mine = OrganizHelper::getCurFightRoleInfo()) mine->guild_fight_isConfirmTeam = flag;
}

bool GuildFightData::isCanChangeTeam() {
    // The team is locked only when both hold: the battle is running and the position is confirmed.
    return !(_fightScene.curMoment == M::BattleIng && isConfirmFightPos());
}

// --- titles ------------------------------------------------------------------------------------------------------

void GuildFightData::makeAllCombatTitleVoList(const std::vector<GuildFightCombatRecordVo>& records) {
    for (const auto& record : records) {
        auto title = createAllCombatRecordTitle();
        title.id = record.id;
        setAllCombatRecordTitle(title);
    }
}

void GuildFightData::makeLogTitleVoList(const std::vector<GuildFightLogItemVo>& entries) {
    for (const auto& entry : entries) {
        auto title = createFightGloryLogTitleVo();
        // Entries for which localDayStart gives the same value get the same title id, so the id
        // stands for a group of entries and not for a single one.
        title.id = OrganizHelper::localDayStart(entry.create_time);
        setFightGloryLogTitleVo(title);
    }
}

}  // namespace model
