/*
 * Turns the rows of the guide's protobuf tables into records and stores them in GuideDataProxy.
 * Each step row is wrapped in a Row and read by column name, so readConds, readParts and
 * readScreen serve sheets of different shapes; makePart decodes the packed texts of one animation
 * slot. Order matters in the fill: stories are stored before their replay ranges are worked out,
 * and the finished-step records are applied after the steps. The fill runs once per run, guarded
 * by _loaded, because much of it appends to lists in the proxy.
 */
#include "model/guide/GuideLocalReader.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "framework/effect/EffectManager.h"
#include "model/core/AttrHelper.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideEventTask.h"
#include "model/guide/GuideNetTask.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "tables/ziv_guide_data.pb.h"
#include "tables/ziv_nickname_data.pb.h"

namespace model {

namespace {

// The slot and label limits bound the column names that readParts builds, so "anim13" of a story
// would be ignored. A limit above what the sheet has is harmless, since a missing column reads as
// absent.
constexpr int kStorySlots = 12;
constexpr int kStepSlots = 2;
constexpr int kStoryLabels = 6;
constexpr int kMainLabels = 2;
constexpr int kInitialStones = 10;
constexpr int kRefillBatch = 3;
constexpr int kPlayerModel = 100001;
constexpr int kPlayerModelFemale = 100002;
constexpr double kMaskScale = 50;
constexpr char kMaskPicture[] = "ui/guide/guide/guide_img_mask.png";

// A row read by column name: a column that the row's sheet lacks reads as absent.
class Row {
public:
    // Keeps a reference only, so the message must outlive the Row.
    explicit Row(const google::protobuf::Message& row) : _row(row) {}

    // The type is checked before the read because protobuf reflection treats a getter of the wrong
    // type as a fatal usage error. Absent (nullopt) and present but blank ("") stay distinct here;
    // str() merges them.
    [[nodiscard]] std::optional<std::string> text(const std::string& column) const {
        const auto* field = _row.GetDescriptor()->FindFieldByName(column);
        if (!field || field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_STRING) return std::nullopt;
        return _row.GetReflection()->GetString(_row, field);
    }
    // An unset text reads "".
    [[nodiscard]] std::string str(const std::string& column) const { return text(column).value_or(""); }
    // Accepts int32 columns only: an int64, unsigned or enum column reads as absent, and num()
    // then gives 0.
    [[nodiscard]] std::optional<int> integer(const std::string& column) const {
        const auto* field = _row.GetDescriptor()->FindFieldByName(column);
        if (!field || field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_INT32) return std::nullopt;
        return _row.GetReflection()->GetInt32(_row, field);
    }
    [[nodiscard]] int num(const std::string& column) const { return integer(column).value_or(0); }

private:
    const google::protobuf::Message& _row;
};

// Copies every piece into its own string, so the result does not depend on the lifetime of the
// text that was split.
std::vector<std::string> pieces(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    for (const auto piece : common::tables::split(text, separator))
        out.emplace_back(piece);
    return out;
}

// The piece at index (from 0), or "".
std::string at(const std::vector<std::string>& list, std::size_t index) {
    // Lets packed texts leave out their tail: a missing piece becomes "", which decimal() and
    // whole() turn into 0.
    return index < list.size() ? list[index] : std::string();
}

// Gives 0 for "" and ignores trailing text. strtod takes the decimal point from the C locale, so
// "0.5" needs a locale that uses a dot.
double decimal(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Reads up to the first character that is not a digit: "12a" gives 12, "" gives 0.
int whole(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// An armature placed, walked and played as a "res" part gives it; path and name are the caller's.
void fillArmature(GuideAnimPart& part, const std::vector<std::string>& kind, const std::vector<std::string>& pos,
                  const std::vector<std::string>& way, int repeat) {
    // The kind reads as word, name or id, animation, scale: "res_door_open_0.5" plays "open" at
    // half size.
    part.play = at(kind, 2);
    part.x = decimal(at(pos, 0));
    part.y = decimal(at(pos, 1));
    // Two pieces only place the armature; from three on it also walks. "10,20,110,20,2" starts at
    // (10, 20), ends at (110, 20) and has a move time of 2; end values left out read 0.
    if (pos.size() >= 3) {
        part.x2 = decimal(at(pos, 2));
        part.y2 = decimal(at(pos, 3));
        part.moveTime = decimal(at(pos, 4));
    }
    part.rep = repeat;
    // A blank scale has to be caught here, as decimal("") would give 0 instead of natural size.
    part.scale = at(kind, 3).empty() ? 1 : decimal(at(kind, 3));
    part.flip = at(way, 1) == "turn" ? -1 : 1;
    // Pieces of the way are found by position, so "gap" counts only in third place:
    // "a_turn_gap_3_9" flips the armature and sets the range 3 to 9.
    if (at(way, 2) == "gap") {
        part.gap = "gap";
        part.from = whole(at(way, 3));
        part.to = whole(at(way, 4));
    }
}

// The part of a used slot, or nothing for a kind word outside the table.
std::optional<GuideAnimPart> makePart(const std::string& kindText, const std::string& posText,
                                      const std::string& wayText, int repeat) {
    const auto kind = pieces(kindText, "_");
    const auto pos = pieces(posText, ",");
    const auto way = wayText.empty() ? std::vector<std::string>{} : pieces(wayText, "_");
    GuideAnimPart part;
    part.type = at(kind, 0);
    // An alias of part.type, so the type must not be reassigned further down while branches are
    // still being chosen.
    const std::string& k1 = part.type;
    if (k1 == "res") {
        part.path = "ui/guide/" + at(kind, 1) + ".ExportJson";
        part.name = at(kind, 1);
        fillArmature(part, kind, pos, way, repeat);
    } else if (k1 == "npc" || k1 == "effect") {
        auto& effects = framework::EffectManager::getInstance();
        int id = whole(at(kind, 1));
        const framework::EffectVO* data = nullptr;
        if (k1 == "npc") {
            const bool female = CharacterManager::getInstance().getBaseData().getSex() == CharacterCfg::Female;
            // Only the player's own model follows the player's sex; other npc ids are looked up as
            // written.
            if (id == kPlayerModel && female) id = kPlayerModelFemale;
            data = effects.getActionData(id);
        } else {
            data = effects.getEffectData(id);
        }
        // For an id without data the part is still returned, with path and name left as they were.
        if (data) {
            part.path = data->_fileFullPathName;
            part.name = data->_fileName;
        }
        fillArmature(part, kind, pos, way, repeat);
    } else if (k1 == "story") {
        part.path = "guide_img_story.png";
        part.head = at(kind, 1);
        part.x = decimal(at(pos, 0));
        part.y = decimal(at(pos, 1));
    } else if (k1 == "guide") {
        part.path = "guide_img_tutorial.png";
        part.x = decimal(at(pos, 0));
        part.y = decimal(at(pos, 1));
    } else if (k1 == "create") {
        part.path = "ui/guide/GuideCreateName.ExportJson";
    } else if (k1 == "change") {
        part.path = "ui/guide/GuideNewSkin.ExportJson";
        // The second piece is not read: "change_a_5_7" gives effect 5 and hero 7.
        part.effectId = whole(at(kind, 2));
        part.heroId = whole(at(kind, 3));
    } else if (k1 == "finger") {
        part.path = "ui/guide/guide/guide_" + at(kind, 1) + ".png";
        // Points by pairs; the last piece is the seconds of each segment.
        for (std::size_t i = 0; i + 2 < pos.size(); i += 2)
            part.moveTbl.push_back({decimal(pos[i]), decimal(pos[i + 1])});
        // The loop above stops short of this last piece: "10,20,30,40,0.5" gives the points (10,
        // 20) and (30, 40) and a time of 0.5. The count of pieces must therefore be odd; with
        // "10,20" no point is stored and 20 becomes the time.
        if (!pos.empty()) part.moveTime = decimal(pos.back());
    } else if (k1 == "dark" || k1 == "light") {
        part.scale = kMaskScale;
        part.path = kMaskPicture;
        part.x = decimal(at(pos, 0));
        part.y = decimal(at(pos, 1));
        // Only "dark" can shake; the delay is the fourth piece, so "shake_a_b_1.5" waits 1.5 and a
        // shorter way waits 0.
        if (k1 == "dark" && !way.empty() && at(way, 0) == "shake") {
            part.play = "shake";
            part.delay = at(way, 3).empty() ? 0 : decimal(at(way, 3));
        }
    } else if (k1 == "darklayer") {
    } else if (k1 == "close") {
        part.where = at(kind, 1);
    } else if (k1 == "move") {
        part.perc = decimal(at(kind, 1));
        part.moveTime = decimal(at(kind, 2));
    } else {
        // "darklayer" has an empty branch of its own above so that it does not end up here: it
        // needs nothing beyond its type.
        return std::nullopt;
    }
    return part;
}

// Slots 1 to `slots`, their labels 1 to `labels` and the open area; adds to total as the drawing will count.
void readParts(const Row& row, GuideEventVo& vo, int slots, int labels, bool withTargets) {
    // A sheet without this column reads 0, and the open area is then left untouched.
    vo.islock = row.num("islock");
    if (vo.islock == 1) {
        const auto area = common::tables::numbers(row.str("area_click"), ",");
        // Missing or unreadable numbers become 0: "300,200,100" gives p1 (300, 200) and p2 (100,
        // 0).
        const auto coord = [&area](std::size_t i) { return i < area.size() && area[i] ? *area[i] : 0; };
        vo.p1 = {static_cast<double>(coord(0)), static_cast<double>(coord(1))};
        vo.p2 = {static_cast<double>(coord(2)), static_cast<double>(coord(3))};
    }
    for (int slot = 1; slot <= slots; ++slot) {
        const std::string n = "anim" + std::to_string(slot);
        const auto kind = row.text(n);
        const auto pos = row.text(n + "_p");
        // The position is required even for kinds that never read it, such as "create", "close" or
        // "move": with a blank "_p" column the slot counts as unused.
        if (!kind || !pos || kind->empty() || pos->empty()) continue;
        vo.total += 1;
        if (pieces(*pos, ",").size() >= 3) vo.total += 1;  // a walk or a trace signals again at its end
        auto part = makePart(*kind, *pos, row.str(n + "_way"), row.num(n + "_repeat"));
        if (!part) continue;
        part->layer = row.num(n + "_layer");
        // Targets are taken for main steps only; stories and battle tutorials pass false.
        if (withTargets) part->target = row.str("target" + std::to_string(slot));
        const auto delay = row.str(n + "_delay");
        if (!delay.empty()) part->delayWay = pieces(delay, "_");
        vo.animTbl.push_back(std::move(*part));
    }
    for (int lab = 1; lab <= labels; ++lab) {
        const auto text = row.str("lab" + std::to_string(lab));
        if (text.empty()) continue;
        vo.labTbl = pieces(text, "_");
        vo.total += 1;
    }
    vo.endCond = GuideCondVo::parse(row.str("cond_end"));
}

// Shares vo.total with readParts, adding one for the whole screen action however many pieces it
// has.
void readScreen(const Row& row, GuideEventVo& vo) {
    const auto screen = row.str("screen");
    if (screen.empty()) return;
    vo.screenAct = pieces(screen, ",");
    vo.total += 1;
}

// Since the first condition is parsed even when blank, condTbl holds at least one entry
// afterwards.
void readConds(const Row& row, GuideEventVo& vo, int count) {
    for (int i = 1; i <= count; ++i) {
        const auto text = row.str("cond" + std::to_string(i));
        // The first is always taken; the later ones only when given.
        if (i > 1 && text.empty()) continue;
        vo.condTbl.push_back(GuideCondVo::parse(text));
    }
}

// Attributes are matched to columns by their key, so renaming a column in the sheet gives 0 for
// that attribute without any error.
HeroInfo makeHero(const tbl::ziv_guide_data::ziv_guide_hero_unit& row) {
    HeroInfo hero;
    hero.setBaseData(row.base_id(), row.animat_res_id(), row.icon_res_id(), row.img_res_id(), row.name(), row.pos(),
                     row.lev(), row.stars(), row.race(), row.atk_type(), row.desc(), row.soul_gem_id());
    hero.setExtData(row.base_id(), row.lev(), row.stars(), 0);
    hero.hurt_audio_id = row.hurt_audio_id();
    hero.setDefaultSkill(row.act_skill1(), row.act_skill2(), row.act_skill3(), row.pas_skill1(), row.pas_skill2(),
                         row.pas_skill3());
    const Row columns(row);
    AttrNameMap attrs;
    for (int flag = AttrHelper::hp; flag <= AttrHelper::stare; ++flag) {
        const auto key = AttrHelper::getAttrStrFlag(flag);
        if (!key) continue;
        // The hp attribute is the exception to that match: its value comes from the column
        // "hp_max".
        const std::string column = flag == AttrHelper::hp ? "hp_max" : std::string(*key);
        attrs[std::string(*key)] = columns.num(column);
    }
    // A hero starts at full health. This is set after the loop so that it wins over anything the
    // loop may have stored under the same key. The key is dereferenced unchecked, so hp_cur must
    // have one.
    attrs[std::string(*AttrHelper::getAttrStrFlag(AttrHelper::hp_cur))] = row.hp_max();
    hero.attrs = std::move(attrs);
    return hero;
}

}  // namespace

GuideLocalReader::GuideLocalReader() {
    // The driver and the progress records listen from the moment the guide's tables can be read.
    (void)GuideEventTask::getInstance();
    (void)GuideNetTask::getInstance();
}

void GuideLocalReader::loadInProxy() {
    // Checked here as well as in the overload, to spare later calls the reading of the files.
    if (_loaded) return;
    const auto guide = framework::FileUtils::loadConfigTable<tbl::ziv_guide_data>();
    const bool named = CharacterManager::getInstance().getBaseData().getHasCreateName() != 0;
    // The name parts are read only for a player who still has to choose a name.
    const auto names =
        named ? tbl::ziv_nickname_data{} : framework::FileUtils::loadConfigTable<tbl::ziv_nickname_data>();
    loadInProxy(guide, names);
}

void GuideLocalReader::loadInProxy(const tbl::ziv_guide_data& guide, const tbl::ziv_nickname_data& names) {
    if (_loaded) return;
    // Set before the fill, so a call that arrives while the tables are being read returns at once
    // instead of appending everything twice.
    _loaded = true;
    auto& proxy = GuideDataProxy::getInstance();

    // Stories, and the ids that open or close a replay range.
    std::vector<int> replays;
    for (const auto& unit : guide.guide_dungeon_rows()) {
        const Row row(unit);
        GuideEventVo vo;
        vo.id = unit.id();
        readConds(row, vo, 2);
        readParts(row, vo, kStorySlots, kStoryLabels, false);
        readScreen(row, vo);
        if (!unit.get_hero().empty()) vo.getHeroTbl = pieces(unit.get_hero(), ",");
        vo.isCanPass = unit.is_can_pass();
        vo.endType = unit.endtype();
        if (unit.is_replay() > 0) replays.push_back(vo.id);
        proxy.setStoryEventVo(std::move(vo));
    }
    // Marked ids pair up in row order, first with second, third with fourth; an odd one at the end
    // is ignored. With 3 and 7 marked, stories 3 to 6 get isSkipRecord and replayEndId 7, while
    // story 7 gets isRecord, replayBeginId 3 and a replayTbl of the stories from 3 to 7. It needs
    // all stories in the proxy already.
    for (std::size_t i = 0; i + 1 < replays.size(); i += 2) {
        const int first = replays[i];
        const int last = replays[i + 1];
        for (auto& [id, story] : proxy.getStoryEventVoList()) {
            // The closing id is left out here because it is the one story of the range that does
            // get recorded.
            if (id < first || id >= last) continue;
            story.isSkipRecord = 1;
            story.replayEndId = last;
        }
        if (auto* closing = proxy.getStoryEventVoById(last)) {
            closing->isRecord = 1;
            closing->replayBeginId = first;
            closing->replayTbl.clear();
            for (const auto& [id, story] : proxy.getStoryEventVoList())
                if (id >= first && id <= last) closing->replayTbl.push_back(id);
        }
    }

    for (const auto& unit : guide.tutorial_dungeon_rows()) {
        const Row row(unit);
        GuideEventVo vo;
        vo.id = unit.id();
        readConds(row, vo, 2);
        // Battle tutorials use fewer slots and labels than stories, and no screen action is read
        // for them.
        readParts(row, vo, kStepSlots, 1, false);
        vo.endType = unit.endtype();
        proxy.setDungeonTutorialEventVo(std::move(vo));
    }

    for (const auto& unit : guide.guide_normal_rows()) {
        const Row row(unit);
        GuideEventVo vo;
        vo.id = unit.id();
        vo.groupId = unit.group();
        vo.groupType = unit.step_type();
        readConds(row, vo, 3);
        readParts(row, vo, kStepSlots, kMainLabels, true);
        readScreen(row, vo);
        vo.isRecord = unit.is_request();
        vo.endType = unit.endtype();
        // Taken by reference, so the changes below land in the proxy's own group. Members keep the
        // row order of the sheet.
        auto& group = proxy.getMainGroupVoById(vo.groupId);
        if (unit.step_type() == GuideEndType::TutorialBegin) group.beginId = vo.id;
        group.memberTbl.push_back(vo.id);
        proxy.setMainTutorialEventVo(std::move(vo));
    }

    for (const auto& unit : guide.guide_hero_rows())
        proxy.addHero(makeHero(unit), unit.battle_pos());

    int rowNumber = 0;
    int refills = 0;
    for (const auto& unit : guide.guide_stone_rows()) {
        ++rowNumber;
        // The first ten rows are the opening stones. Later rows are refills, numbered from 1 again
        // and told apart by the false flag.
        if (rowNumber <= kInitialStones) {
            proxy.addClearGem(CombatGemMsg::create(rowNumber, unit.gem_type()), true);
            continue;
        }
        ++refills;
        proxy.addClearGem(CombatGemMsg::create(refills, unit.gem_type()), false);
        if (refills % kRefillBatch == 0) proxy.addWaitNum(kRefillBatch);
    }
    // Closes a last, incomplete batch. With 17 rows there are 7 refills, giving batches of 3, 3
    // and 1; with ten rows or fewer there is none.
    if (refills % kRefillBatch != 0) proxy.addWaitNum(refills % kRefillBatch);

    for (const auto& unit : guide.dungeon_tips_rows()) {
        // Only the second and third pieces count: "a_50000_1" gives dungeon 50000 and difficulty
        // 1. With several rows the last one wins.
        const auto tip = pieces(unit.speed_tips(), "_");
        proxy.speedTips.dungeonId = whole(at(tip, 1));
        proxy.speedTips.diff = whole(at(tip, 2));
    }

    const auto& base = CharacterManager::getInstance().getBaseData();
    // Tested again because the caller may hand in a filled name table for a player who already has
    // a name.
    if (base.getHasCreateName() == 0) {
        for (const auto& unit : names.random_name_rows()) {
            // Blank cells are skipped list by list, so the four lists may differ in length and one
            // index does not mean the same row in each.
            if (!unit.male_pre().empty()) proxy.nicknameTbl1.push_back(unit.male_pre());
            if (!unit.male_suf().empty()) proxy.nicknameTbl2.push_back(unit.male_suf());
            if (!unit.female_pre().empty()) proxy.nicknameTbl3.push_back(unit.female_pre());
            if (!unit.female_suf().empty()) proxy.nicknameTbl4.push_back(unit.female_suf());
        }
    }

    // Kept at the end, when the main steps and stories that the records refer to have been stored.
    proxy.setMainBeenDoneList(base.getGuideList());
    proxy.setStoryBeenDoneList(base.getPlotList());
}

}  // namespace model
