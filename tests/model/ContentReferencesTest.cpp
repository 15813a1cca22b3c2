// The sample game is whole: every reference that a table cell makes (to an item, skill, effect, monster, battle,
// sound, picture frame, figure or movement) leads to something that the client finds. The packed files are read
// as the client reads them: tables through its table loader, effects, sounds and battles through its own
// readers, frames from the sheet that the client loads for them, figures and movements through its armature
// cache.
//
// One row of kReferences is one kind of reference; a new table or column adds a row. A cell of 0 or nothing
// names nothing, in every table.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"
#include "common/tables/Cells.h"
#include "engine/Assets.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkFixture.h"
#include "framework/effect/EffectEnums.h"
#include "framework/effect/EffectManager.h"
#include "framework/sound/SoundDataProxy.h"
#include "framework/sound/SoundLocalReader.h"
#include "model/battle/CombatDataStorage.h"
#include "model/hero/HeroManager.h"
#include "tables/Containers.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// How a cell names what it refers to.
enum class Form {
    Number,       // one id
    List,         // ids joined by ","
    FirstNumber,  // "base id,amount": the first number
    Movements,    // a literal list of steps whose first value is a movement name: {'attack01',0,0},{'stand'}
    AttackIndex,  // a monster's attack number: the movement "attack0<n>"
    StepEffects,  // the same list of steps: the effect ids that follow each movement name
    Text,         // a name as it stands
};

enum class Kind {
    Row,       // a row of a table, by the values of its key columns
    Battle,    // a battle definition by (id, sub id), each wave's background picture packed
    Figure,    // a character model id: its figure file loads and holds the figure of its name
    Movement,  // a movement of the figure of the model id in `owner`
    Effect,    // an effect id: its figure or particle file is packed
    Visual,    // an id of the effect table, either kind
    Sound,     // a sound id: its file is packed
    Frame,     // a frame named by `pattern` in the sheet `sheet`
    Sheet,     // a sheet named by `pattern` that loads
};

struct Reference {
    const char* table;  // the container's stem without "ziv_", as under content/tables
    const char* sheet;
    std::vector<const char*> columns;  // several for a key of several columns
    Form form;
    Kind kind;
    const char* target = "";          // Row: "table/sheet"
    std::vector<const char*> keys{};  // Row: the key columns of the target
    const char* pattern = "{}";       // Frame
    const char* sheetFile = "";       // Frame
    const char* owner = "";           // Movement: the column of the same row with the model id
    // Movement: where the owner column names a hero, not a model: "table/sheet:key column:model column".
    const char* ownerVia = "";
    // Ids that the client does not look up this way.
    std::vector<int> except{};
};

constexpr const char* kItemSheets[] = {"item_data/normal_item", "item_data/equip_item", "item_data/gift_data"};

// One reference for each of several columns of a row that refer alike.
std::vector<Reference> forColumns(Reference like, std::initializer_list<const char*> columns) {
    std::vector<Reference> refs;
    for (const char* column : columns) {
        like.columns = {column};
        refs.push_back(like);
    }
    return refs;
}

// One reference for each of several sheets of a table whose column refers alike.
std::vector<Reference> forSheets(Reference like, std::initializer_list<const char*> sheets) {
    std::vector<Reference> refs;
    for (const char* sheet : sheets) {
        like.sheet = sheet;
        refs.push_back(like);
    }
    return refs;
}

// The three active and three passive skills of a hero, monster or guide hero row.
std::vector<Reference> skillsOf(const char* table, const char* sheet) {
    auto refs = forColumns({table, sheet, {}, Form::Number, Kind::Row, "skill_data_convert_2/itt_skill", {"skill_id"}},
                           {"act_skill1", "act_skill2", "act_skill3"});
    for (auto& passive :
         forColumns({table, sheet, {}, Form::Number, Kind::Row, "skill_data_convert_2/pas_skill", {"id"}},
                    {"pas_skill1", "pas_skill2", "pas_skill3"}))
        refs.push_back(std::move(passive));
    return refs;
}

std::vector<Reference> joined(std::initializer_list<std::vector<Reference>> groups) {
    std::vector<Reference> refs;
    for (const auto& group : groups)
        refs.insert(refs.end(), group.begin(), group.end());
    return refs;
}

const std::vector<Reference> kReferences = joined({
    // heroes
    skillsOf("hero_data", "hero_base"),
    {
        {"hero_data", "hero_base", {"soul_gem_id"}, Form::Number, Kind::Row, "item_data/normal_item", {"base_id"}},
        {"hero_data", "hero_base", {"dead_audio_id"}, Form::Number, Kind::Sound},
        {"hero_data", "hero_base", {"animat_res_id"}, Form::Number, Kind::Figure},
        // The leading hero, and the plot's stand-in for it, are drawn by the player's sex (checked below).
        {"hero_data",
         "hero_base",
         {"icon_res_id"},
         Form::Number,
         Kind::Frame,
         "",
         {},
         "hero_{}.png",
         "ui/common/hero_icon.plist",
         "",
         "",
         {model::HeroManager::LEADING_HERO_ID, model::HeroManager::PLOT_HERO_ID}},
        {"hero_data",
         "hero_base",
         {"img_res_id"},
         Form::Number,
         Kind::Sheet,
         "",
         {},
         "ui/hero/card/i18n_hero_img_{}.plist",
         "",
         "",
         "",
         {model::HeroManager::LEADING_HERO_ID}},
        {"hero_data", "hero_act_list", {"act_list"}, Form::StepEffects, Kind::Effect},
    },
    forSheets({"hero_data", "", {"base_id"}, Form::Number, Kind::Row, "hero_data/hero_base", {"base_id"}},
              {"base_attr", "attr_grow"}),
    {
        {"hero_data", "hero_act_list", {"hero_id"}, Form::Number, Kind::Row, "hero_data/hero_base", {"base_id"}},
        {"hero_data",
         "hero_act_list",
         {"act_list"},
         Form::Movements,
         Kind::Movement,
         "",
         {},
         "",
         "",
         "hero_id",
         "hero_data/hero_base:base_id:animat_res_id"},
        {"hero_data",
         "hero_skill_act_list",
         {"skill_id"},
         Form::Number,
         Kind::Row,
         "skill_data_convert_2/itt_skill",
         {"skill_id"}},
        {"hero_data", "hero_skill_act_list", {"effect_id"}, Form::Number, Kind::Effect},
        {"hero_data", "fashion_base", {"base_id"}, Form::Number, Kind::Row, "hero_data/hero_base", {"base_id"}},
        {"hero_data", "fashion_base", {"action_id"}, Form::Number, Kind::Figure},
        {"hero_data",
         "fashion_base",
         {"fashion_id"},
         Form::Number,
         Kind::Row,
         "hero_data/fashion_grow",
         {"fashion_id"}},
    },
    // monsters and guard demons
    skillsOf("monster_data", "base_info"),
    {
        {"monster_data", "base_info", {"animat_res_id"}, Form::Number, Kind::Figure},
        {"monster_data",
         "base_info",
         {"icon_res_id"},
         Form::Number,
         Kind::Frame,
         "",
         {},
         "monster_{}.png",
         "ui/common/hero_icon.plist"},
    },
    forColumns({"monster_data", "base_info", {}, Form::AttackIndex, Kind::Movement, "", {}, "", "", "animat_res_id"},
               {"atk_action1", "atk_action2", "atk_action3"}),
    {
        {"monster_data", "base_info", {"dead_audio_id"}, Form::Number, Kind::Sound},
        {"monster_data", "base_info", {"battle_despot_effect"}, Form::Number, Kind::Effect},
        {"monster_data", "base_attr", {"base_id"}, Form::Number, Kind::Row, "monster_data/base_info", {"base_id"}},
        {"res_contend_data",
         "guard_base",
         {"act_skill1"},
         Form::Number,
         Kind::Row,
         "skill_data_convert_2/itt_skill",
         {"skill_id"}},
        {"res_contend_data", "guard_base", {"animat_res_id"}, Form::Number, Kind::Figure},
        {"res_contend_data", "guard_base", {"dead_audio_id"}, Form::Number, Kind::Sound},
        {"res_contend_data",
         "base_attr",
         {"base_id"},
         Form::Number,
         Kind::Row,
         "res_contend_data/guard_base",
         {"base_id"}},
        // battles
        {"battle_data", "init_data", {"monster_list"}, Form::List, Kind::Row, "monster_data/base_info", {"base_id"}},
        {"battle_data", "init_data", {"scene_id"}, Form::Number, Kind::Row, "battle_data/scene_data", {"id"}},
        {"battle_data", "init_data", {"ai_list"}, Form::List, Kind::Row, "ai_data/ai", {"id"}},
        {"battle_data", "init_data", {"id", "sub_id"}, Form::Number, Kind::Battle},
        {"battle_data", "ai_data", {"ai_list"}, Form::List, Kind::Row, "ai_data/ai", {"id"}},
        {"battle_test_data", "test", {"monster_list"}, Form::List, Kind::Row, "monster_data/base_info", {"base_id"}},
        // skills, buffs and effects
        {"skill_data_convert_2",
         "itt_skill",
         {"skill_id"},
         Form::Number,
         Kind::Row,
         "skill_argument/atk_skill_arg",
         {"id"}},
    },
    forColumns({"skill_argument", "atk_skill_arg", {}, Form::Number, Kind::Effect},
               {"before_attack_effectid", "middle_attack_effectid", "attacking_effect_id", "target_effectid",
                "target_hurt_effect"}),
    {
        {"skill_argument", "atk_skill_arg", {"audio_id"}, Form::Number, Kind::Sound},
    },
    forColumns({"skill_data_convert_2", "buff_data", {}, Form::Number, Kind::Effect},
               {"avatar_effect_id", "add_effect_id"}),
    {
        {"effect_data", "effect", {"id"}, Form::Number, Kind::Visual},
        {"effect_data", "animation_data", {"id"}, Form::Number, Kind::Figure},
        {"effect_data", "animation_data", {"default_fly_effect"}, Form::Number, Kind::Effect},
        {"effect_data", "effect_relate", {"id"}, Form::Number, Kind::Effect},
        {"sound_data", "sound_res", {"id"}, Form::Number, Kind::Sound},
        // the campaign
        {"dungeon_data", "base_data", {"chapter_id"}, Form::Number, Kind::Row, "dungeon_data/chapter_data", {"id"}},
        {"dungeon_data", "base_data", {"monster_list"}, Form::List, Kind::Row, "monster_data/base_info", {"base_id"}},
        {"dungeon_data", "base_data", {"id", "diff"}, Form::Number, Kind::Battle},
        {"dungeon_data",
         "base_data",
         {"icon_name"},
         Form::Text,
         Kind::Frame,
         "",
         {},
         "{}.png",
         "ui/dungeon/chapter/dgui_build.plist"},
        {"dungeon_data",
         "box_dungeon_reward",
         {"id", "diff"},
         Form::Number,
         Kind::Row,
         "dungeon_data/base_data",
         {"id", "diff"}},
        {"dungeon_data",
         "chapter_clearance_reward",
         {"chapter"},
         Form::Number,
         Kind::Row,
         "dungeon_data/chapter_data",
         {"id"}},
        {"drop_data", "pay_card", {"id", "diff"}, Form::Number, Kind::Row, "dungeon_data/base_data", {"id", "diff"}},
        {"find_eqm_data", "soul_stone_guide", {"hero_id"}, Form::Number, Kind::Row, "hero_data/hero_base", {"base_id"}},
        // the forge, gems and the team sprite
        {"gem_data", "gem_info", {"gem_lev"}, Form::Number, Kind::Row, "gem_data/gem_upgrade", {"gem_lev"}},
        {"pet_data", "upgrade_cost", {"action_id"}, Form::Number, Kind::Row, "pet_data/pet_act_list", {"action_id"}},
        {"pet_data", "upgrade_cost", {"action_id"}, Form::Number, Kind::Figure},
        {"pet_data", "upgrade_cost", {"pet_img"}, Form::Number, Kind::Sheet, "", {}, "ui/pet/card/pet_card_{}.plist"},
        {"pet_data", "pet_act_list", {"act_list"}, Form::Movements, Kind::Movement, "", {}, "", "", "action_id"},
        {"pet_data", "pet_act_list", {"act_list"}, Form::StepEffects, Kind::Effect},
    },
    // quests
    forSheets({"task_data",
               "",
               {"task_icon_id"},
               Form::Number,
               Kind::Frame,
               "",
               {},
               "task_icon_{}.png",
               "ui/task/task_icon.plist"},
              {"main_task", "branch_task", "daily_task", "client_task"}),
    // items
    forSheets(
        {"item_data", "", {"icon_id"}, Form::Number, Kind::Frame, "", {}, "item_{}.png", "ui/common/item_icon.plist"},
        {"normal_item", "equip_item", "gift_data"}),
    {
        // the new-player guide: the opening battle's heroes, and the heroes that a story hands over
        {"guide_data", "guide_dungeon", {"get_hero"}, Form::List, Kind::Row, "hero_data/hero_base", {"base_id"}},
    },
    skillsOf("guide_data", "guide_hero"),
    {
        {"guide_data", "guide_hero", {"soul_gem_id"}, Form::Number, Kind::Row, "item_data/normal_item", {"base_id"}},
        {"guide_data", "guide_hero", {"hurt_audio_id"}, Form::Number, Kind::Sound},
        {"guide_data", "guide_hero", {"animat_res_id"}, Form::Number, Kind::Figure},
        // the VIP levels
        {"vip_data", "vip_privilege", {"gift_id"}, Form::Number, Kind::Row, "vip_data/vip_gift", {"gift_id"}},
    },
    // the tower's floors: their enemies and chests
    forSheets({"climbing_data", "", {"monster_list"}, Form::List, Kind::Row, "monster_data/base_info", {"base_id"}},
              {"normal_difficulty", "hard_difficulty", "nightmare_difficulty"}),
    forSheets({"climbing_data", "", {"box"}, Form::Number, Kind::Row, "climbing_data/box_reward", {"id"}},
              {"normal_difficulty", "hard_difficulty", "nightmare_difficulty"}),
});

// References to an item: its id is a row of any of the three item sheets.
struct ItemReference {
    const char* table;
    const char* sheet;
    const char* column;
    Form form;
};

const std::vector<ItemReference> kItemReferences = {
    {"climbing_data", "normal_difficulty", "reward_list", Form::List},
    {"climbing_data", "hard_difficulty", "reward_list", Form::List},
    {"climbing_data", "nightmare_difficulty", "reward_list", Form::List},
    {"climbing_data", "box_reward", "reward_id", Form::List},
    {"dungeon_data", "base_data", "reward_list", Form::List},
    {"dungeon_data", "chapter_clearance_reward", "base_id", Form::FirstNumber},
    {"item_data", "gift_relation", "base_id", Form::Number},
    {"item_data", "gift_relation", "gift_id", Form::Number},
    {"eqm_data", "upgrade_cost", "base_id", Form::Number},
    {"eqm_data", "upgrade_cost", "target_base_id", Form::Number},
    {"eqm_data", "upgrade_cost", "cost_base_id", Form::Number},
    {"eqm_data", "identify_reset_cost", "base_id", Form::Number},
    {"find_eqm_data", "better_eqm_guide", "target_base_id", Form::Number},
    {"find_eqm_data", "fashion_guide", "base_id", Form::Number},
    {"find_eqm_data", "pet_feed_guide", "base_id", Form::Number},
    {"find_eqm_data", "upgrade_res_guide", "base_id", Form::Number},
    {"gem_data", "gem_info", "base_id", Form::Number},
    {"hero_data", "fashion_base", "item_base", Form::Number},
    {"pet_data", "levup_cost", "base_id", Form::Number},
    {"pet_data", "upgrade_cost", "base_id", Form::Number},
    {"task_data", "task_awards", "item_base_id", Form::Number},
    {"vip_data", "vip_gift", "base_id", Form::Number},
};

// The tables as the client loads them, and their rows by sheet.
class Tables {
public:
    Tables() {
        for (const auto* type : tbl::containers()) {
            const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
            std::unique_ptr<Message> container(prototype->New());
            common::tables::readTable(&framework::FileUtils::readConfigFile, *container);
            _containers.emplace(std::string(type->name()), std::move(container));
        }
    }

    // The rows of "table/sheet" (table without "ziv_"); fails the test when there is no such sheet.
    std::vector<const Message*> rows(const std::string& table, const std::string& sheet) const {
        std::vector<const Message*> out;
        const auto it = _containers.find("ziv_" + table);
        if (it == _containers.end()) {
            ADD_FAILURE() << "no table " << table;
            return out;
        }
        const Message& container = *it->second;
        const FieldDescriptor* field = container.GetDescriptor()->FindFieldByName(sheet + "_rows");
        if (field == nullptr) {
            ADD_FAILURE() << "no sheet " << table << "/" << sheet;
            return out;
        }
        const auto* reflection = container.GetReflection();
        for (int i = 0; i < reflection->FieldSize(container, field); ++i)
            out.push_back(&reflection->GetRepeatedMessage(container, field, i));
        return out;
    }

    // The set of key texts of a sheet, by its key columns.
    const std::set<std::string>& keys(const std::string& target, const std::vector<const char*>& columns) {
        std::string id = target;
        for (const char* c : columns)
            id += std::string("|") + c;
        auto [it, fresh] = _keys.try_emplace(id);
        if (fresh) {
            const auto slash = target.find('/');
            for (const Message* row : rows(target.substr(0, slash), target.substr(slash + 1)))
                it->second.insert(keyOf(*row, columns));
        }
        return it->second;
    }

    static std::string cell(const Message& row, const char* column) {
        const FieldDescriptor* field = row.GetDescriptor()->FindFieldByName(column);
        if (field == nullptr) {
            ADD_FAILURE() << "no column " << column << " in " << row.GetDescriptor()->name();
            return {};
        }
        const auto* reflection = row.GetReflection();
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) return reflection->GetString(row, field);
        return std::to_string(reflection->GetInt32(row, field));
    }

    static std::string keyOf(const Message& row, const std::vector<const char*>& columns) {
        std::string key;
        for (const char* c : columns)
            key += (key.empty() ? "" : ":") + cell(row, c);
        return key;
    }

private:
    std::map<std::string, std::unique_ptr<Message>> _containers;
    std::map<std::string, std::set<std::string>> _keys;
};

// The names or ids that a cell holds, in the cell's form; 0 and empty name nothing.
std::vector<std::string> namesIn(const std::string& cell, Form form) {
    std::vector<std::string> names;
    auto addNumber = [&](std::int64_t n) {
        if (n != 0) names.push_back(std::to_string(n));
    };
    switch (form) {
        case Form::Number:
            if (!cell.empty() && cell != "0") names.push_back(cell);
            break;
        case Form::List:
            for (const int id : common::tables::idList(cell, ","))
                addNumber(id);
            break;
        case Form::FirstNumber:
            if (const auto parts = common::tables::numbers(cell, ","); !parts.empty() && parts[0]) addNumber(*parts[0]);
            break;
        case Form::AttackIndex:
            if (!cell.empty() && cell != "0") names.push_back("attack0" + cell);
            break;
        case Form::Movements: {
            const auto value = base::literal::stringToTable("{" + cell + "}");
            if (!value || !value->table()) {
                names.push_back("(a cell that is no list: " + cell + ")");
                break;
            }
            for (const auto& entry : value->table()->sequence()) {
                const auto* step = entry.table();
                if (step && !step->sequence().empty() && step->sequence()[0].text())
                    names.push_back(*step->sequence()[0].text());
            }
            break;
        }
        case Form::StepEffects: {
            const auto value = base::literal::stringToTable("{" + cell + "}");
            if (!value || !value->table()) break;
            for (const auto& entry : value->table()->sequence()) {
                const auto* step = entry.table();
                if (!step) continue;
                const auto parts = step->sequence();
                for (std::size_t i = 1; i < parts.size(); ++i)
                    addNumber(parts[i].integer().value_or(0));
            }
            break;
        }
        case Form::Text:
            if (!cell.empty()) names.push_back(cell);
            break;
    }
    return names;
}

class ContentReferences : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        director();
        framework::EffectManager::getInstance().parseEffectData();
        framework::SoundLocalReader::getInstance().loadInProxy();
        model::CombatDataStorage::getInstance().parseConfigData();
    }

    // Why the name is not found as this kind; empty when it is.
    std::string missing(const Reference& ref, const Message& row, const std::string& name) {
        auto& effects = framework::EffectManager::getInstance();
        const int id = std::atoi(name.c_str());
        switch (ref.kind) {
            case Kind::Row:
                return tables.keys(ref.target, ref.keys).count(name) ? "" : std::string("no row of ") + ref.target;
            case Kind::Battle: {
                const auto colon = name.find(':');
                const auto definition = model::CombatDataStorage::getInstance().getCombatInitData(
                    std::atoi(name.c_str()), std::atoi(name.c_str() + colon + 1));
                if (!definition) return "no battle definition";
                for (const auto& wave : definition->waveList) {
                    if (wave.sceneFileName.empty()) return "a wave without a background";
                    if (!engine::Assets::getInstance().exists(wave.sceneFileName))
                        return "no background " + wave.sceneFileName;
                }
                return "";
            }
            case Kind::Figure: {
                const auto* model = effects.getActionData(id, kMale);
                if (model == nullptr) return "no character model";
                return figureMissing(model->_fileFullPathName, model->_fileName);
            }
            case Kind::Movement: {
                const auto* model = effects.getActionData(modelOf(ref, row), kMale);
                if (model == nullptr || !figureMissing(model->_fileFullPathName, model->_fileName).empty())
                    return "no figure to move";
                const auto figure = engine::ArmatureDataCache::getInstance().find(model->_fileName);
                return figure->rig->movement(name) ? "" : "no such movement in " + model->_fileName;
            }
            case Kind::Visual:
                if (const auto* model = effects.getActionData(id, kMale))
                    return figureMissing(model->_fileFullPathName, model->_fileName);
                [[fallthrough]];
            case Kind::Effect: {
                const auto* effect = effects.getEffectData(id);
                if (effect == nullptr) return "no effect";
                if (effect->_type == static_cast<int>(framework::EffectType::SequenceEffect))
                    return figureMissing(effect->_fileFullPathName, effect->_fileName);
                return engine::Assets::getInstance().exists(effect->_fileFullPathName)
                           ? ""
                           : "no particle file " + effect->_fileFullPathName;
            }
            case Kind::Sound: {
                const auto* sound = framework::SoundDataProxy::getInstance().getSoundVoById(id);
                if (sound == nullptr) return "no sound";
                return std::filesystem::exists(sound->src) ? "" : "no sound file " + sound->src;
            }
            case Kind::Sheet: {
                const std::string sheet = fmt::format(fmt::runtime(ref.pattern), name);
                return engine::Director::getInstance().spriteFrames().addSheet(sheet) ? "" : "no sheet " + sheet;
            }
            case Kind::Frame: {
                auto& frames = engine::Director::getInstance().spriteFrames();
                if (!frames.addSheet(ref.sheetFile)) return std::string("no sheet ") + ref.sheetFile;
                const std::string frame = fmt::format(fmt::runtime(ref.pattern), name);
                return frames.find(frame) ? "" : "no frame " + frame + " in " + ref.sheetFile;
            }
        }
        return "";
    }

    // The model id of the figure that a movement reference moves.
    int modelOf(const Reference& ref, const Message& row) {
        const std::string owner = Tables::cell(row, ref.owner);
        if (*ref.ownerVia == '\0') return std::atoi(owner.c_str());
        const std::string via = ref.ownerVia;
        const auto first = via.find(':');
        const auto second = via.find(':', first + 1);
        const std::string target = via.substr(0, first);
        const std::string key = via.substr(first + 1, second - first - 1);
        const std::string model = via.substr(second + 1);
        const auto slash = target.find('/');
        for (const Message* r : tables.rows(target.substr(0, slash), target.substr(slash + 1))) {
            if (Tables::cell(*r, key.c_str()) == owner) return std::atoi(Tables::cell(*r, model.c_str()).c_str());
        }
        return 0;
    }

    static std::string figureMissing(const std::string& file, const std::string& figure) {
        auto& cache = engine::ArmatureDataCache::getInstance();
        if (!engine::Assets::getInstance().exists(file)) return "no figure file " + file;
        if (!cache.addFile(file)) return "a figure file that does not load: " + file;
        return cache.find(figure) ? "" : "no figure " + figure + " in " + file;
    }

    static constexpr int kMale = 1;
    Tables tables;
};

TEST_F(ContentReferences, EveryReferenceOfTheSampleTablesLeadsSomewhere) {
    std::vector<Reference> all = kReferences;
    for (const auto& item : kItemReferences)
        all.push_back({item.table, item.sheet, {item.column}, item.form, Kind::Row});
    std::set<std::string> items;
    for (const char* sheet : kItemSheets) {
        for (const auto& key : tables.keys(sheet, {"base_id"}))
            items.insert(key);
    }

    int followed = 0;
    std::set<std::string> broken;  // one line for each reference that several rows make alike
    for (const Reference& ref : all) {
        const auto rows = tables.rows(ref.table, ref.sheet);
        EXPECT_FALSE(rows.empty()) << ref.table << "/" << ref.sheet << " has no rows to follow";
        for (const Message* row : rows) {
            std::vector<std::string> names;
            if (ref.columns.size() > 1) {
                names.push_back(Tables::keyOf(*row, ref.columns));
            } else {
                names = namesIn(Tables::cell(*row, ref.columns[0]), ref.form);
            }
            const bool skipped = std::find(ref.except.begin(), ref.except.end(),
                                           std::atoi(Tables::cell(*row, ref.columns[0]).c_str())) != ref.except.end();
            for (const auto& name : skipped ? std::vector<std::string>{} : names) {
                ++followed;
                const std::string why = ref.kind == Kind::Row && *ref.target == '\0'
                                            ? (items.count(name) ? "" : "no item")
                                            : missing(ref, *row, name);
                if (!why.empty()) {
                    std::string columns;
                    for (const char* c : ref.columns)
                        columns += (columns.empty() ? "" : "+") + std::string(c);
                    broken.insert(fmt::format("{}/{} {} = {}: {}", ref.table, ref.sheet, columns, name, why));
                }
            }
        }
    }
    std::string list;
    for (const auto& line : broken)
        list += "\n  " + line;
    EXPECT_TRUE(broken.empty()) << broken.size() << " references (of " << followed
                                << " followed) lead nowhere:" << list;
    EXPECT_GT(followed, 1000);
}

TEST_F(ContentReferences, TheLeadingHeroHasAPortraitAndACardForEachSex) {
    auto& frames = engine::Director::getInstance().spriteFrames();
    ASSERT_TRUE(frames.addSheet("ui/common/hero_icon.plist"));
    EXPECT_TRUE(frames.find("hero_10000_m.png"));
    EXPECT_TRUE(frames.find("hero_10000_f.png"));
    EXPECT_TRUE(frames.addSheet("ui/hero/card/i18n_hero_img_10000_m.plist"));
    EXPECT_TRUE(frames.addSheet("ui/hero/card/i18n_hero_img_10000_f.plist"));
}

// Every stage of the first chapter is fought before a backdrop of its own, at every difficulty and in every wave:
// the road's places do not borrow each other's landmarks, nor change into another place between waves.
TEST_F(ContentReferences, EachStageOfTheFirstChapterHasABackdropOfItsOwn) {
    std::set<std::string> stages;
    for (const Message* row : tables.rows("dungeon_data", "base_data"))
        if (Tables::cell(*row, "chapter_id") == "1") stages.insert(Tables::cell(*row, "id"));
    ASSERT_GE(stages.size(), 8u);
    std::map<std::string, std::set<std::string>> scenes;  // stage -> the backdrops its waves name
    for (const Message* row : tables.rows("battle_data", "init_data")) {
        const std::string id = Tables::cell(*row, "id");
        if (stages.count(id) != 0 && !Tables::cell(*row, "scene_id").empty())
            scenes[id].insert(Tables::cell(*row, "scene_id"));
    }
    std::map<std::string, std::string> owner;  // backdrop -> the stage fought before it
    for (const auto& stage : stages) {
        ASSERT_EQ(scenes[stage].size(), 1u) << "stage " << stage << " changes its backdrop";
        const auto& scene = *scenes[stage].begin();
        EXPECT_TRUE(owner.emplace(scene, stage).second)
            << "stages " << owner[scene] << " and " << stage << " share backdrop " << scene;
    }
}

// A rise of the team level marks every level from the one it leaves to the one it reaches, each with its own launch,
// and a group's first step ends whatever step is current by force: two guided groups that start a level apart (or
// on one level) would both start on one rise, the later ending the earlier before the player saw it, and the earlier
// would never come again, since a new sign-in marks only the level reached. Groups that ask for opposite states
// (one for a thing, the other for its absence) cannot both start at one moment.
TEST_F(ContentReferences, NoTwoGuidedGroupsStartOnOneRiseOfTheTeamLevel) {
    struct Start {
        std::string group;
        int level = 0;
        std::set<std::string> states;
    };
    std::vector<Start> starts;
    for (const Message* row : tables.rows("guide_data", "guide_normal")) {
        if (Tables::cell(*row, "step_type") != "1") continue;
        Start start{Tables::cell(*row, "group")};
        for (const char* column : {"cond1", "cond2", "cond3"}) {
            const std::string cond = Tables::cell(*row, column);
            if (cond.starts_with("teamlev_"))
                start.level = std::stoi(cond.substr(8));
            else if (!cond.empty())
                start.states.insert(cond);
        }
        if (start.level > 0) starts.push_back(start);
    }
    ASSERT_GE(starts.size(), 5u);
    const auto opposite = [](const Start& a, const Start& b) {
        for (const auto& state : a.states) {
            if (state.starts_with("no_") && b.states.count("has_" + state.substr(3)) != 0) return true;
            if (state.starts_with("has_") && b.states.count("no_" + state.substr(4)) != 0) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < starts.size(); ++i)
        for (std::size_t j = i + 1; j < starts.size(); ++j) {
            const auto& a = starts[i];
            const auto& b = starts[j];
            if (std::abs(a.level - b.level) <= 1 && !opposite(a, b))
                ADD_FAILURE() << "groups " << a.group << " (team level " << a.level << ") and " << b.group
                              << " (team level " << b.level << ") start on one rise";
        }
}

// A group that starts on a state whose opposite another group starts on (Raz summoned, Raz not yet summoned) comes
// on the moment the other group's steps bring that state about, with its level reached before: its first step
// then ends the other group by force half-way (the summons without its feed), and starts where the player is not
// (in Raz's window, the menu behind it). What follows from such a step goes on in the same group instead.
TEST_F(ContentReferences, NoGuidedGroupStartsOnAStateThatAnotherGroupStartsWithout) {
    std::map<std::string, std::string> startedOn;  // a state condition of a group's first step -> the group
    for (const Message* row : tables.rows("guide_data", "guide_normal")) {
        if (Tables::cell(*row, "step_type") != "1") continue;
        for (const char* column : {"cond1", "cond2", "cond3"})
            if (const std::string cond = Tables::cell(*row, column);
                cond.starts_with("has_") || cond.starts_with("no_"))
                startedOn.emplace(cond, Tables::cell(*row, "group"));
    }
    ASSERT_FALSE(startedOn.empty());
    for (const auto& [cond, group] : startedOn) {
        if (!cond.starts_with("has_")) continue;
        if (const auto other = startedOn.find("no_" + cond.substr(4)); other != startedOn.end())
            ADD_FAILURE() << "group " << group << " starts on " << cond << ", which group " << other->second
                          << " brings about";
    }
}

}  // namespace
