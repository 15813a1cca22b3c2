/*
 * Turns the rows of the effect table into records by id and keeps a list of live effects for each
 * container node. The table has to be parsed before effects can play, because playEffect looks the
 * id up first. A new effect is configured, attached to its container, listed and only then
 * started; when it completes, it reports back here, is removed if it is set to be, and the
 * caller's callback runs last. Registered containers are held by shared ownership, so clearEffect
 * is what lets go of them.
 */
#include "framework/effect/EffectManager.h"

#include <string>

#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "framework/HelperEnums.h"
#include "framework/Log.h"
#include "framework/effect/AnimateManager.h"
#include "tables/ziv_effect_data.pb.h"

namespace framework {

namespace {

// The file sits in a folder of its own name: "glow" gives "ui/effects/glow/glow.ExportJson".
std::string armaturePath(const std::string& stem) {
    return std::string(ActionPath) + "/" + stem + "/" + stem + ".ExportJson";
}

// The index-th number of a cell of numbers joined by ","; nothing where it is missing or no number.
std::optional<int> numberAt(const std::string& cell, std::size_t index) {
    const auto parts = common::tables::numbers(cell, ",");
    return index < parts.size() ? parts[index] : std::nullopt;
}

// "x,y" as a point; nothing for a cell that is not two numbers.
std::optional<engine::Vec2> pointOf(const std::string& cell) {
    const auto x = numberAt(cell, 0);
    const auto y = numberAt(cell, 1);
    if (!x || !y) return std::nullopt;
    return engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

// Fills the columns that effects and character models share. The full path is left to the caller,
// since it depends on the type.
void copyRow(EffectVO& vo, const tbl::ziv_effect_data::ziv_effect_unit& row) {
    vo._id = row.id();
    vo._fileName = row.file_name();
    vo._type = row.type();
    vo._playTimes = row.play_times();
    vo._duration = row.duration();
    vo._moveSpeed = row.fly_speed();
    vo._needFlip = row.need_flip() == 1;
}

}  // namespace

// The flag is set by the overload that takes a table, so filling the records from a given table
// also keeps this one from loading the file.
void EffectManager::parseEffectData() {
    if (_isParseData) return;
    parseEffectData(FileUtils::loadConfigTable<tbl::ziv_effect_data>());
}

void EffectManager::parseEffectData(const tbl::ziv_effect_data& table) {
    _isParseData = true;
    // These rows must come first: the two loops below only add details to records that exist by
    // then, and skip ids they do not find. When an id occurs twice, the later row replaces the
    // whole record.
    for (const auto& row : table.effect_rows()) {
        // Model rows go into their own dictionary, so getEffectData does not find them and
        // playEffect cannot play them.
        if (row.type() == static_cast<int>(EffectType::Action)) {
            ModelAnimationVO vo;
            copyRow(vo, row);
            vo._fileFullPathName = armaturePath(vo._fileName);
            _actionDataDict.insert_or_assign(vo._id, std::move(vo));
            continue;
        }
        EffectVO vo;
        copyRow(vo, row);
        vo._fileFullPathName = row.type() == static_cast<int>(EffectType::SequenceEffect)
                                   ? armaturePath(vo._fileName)
                                   : std::string(ParticleEffectPath) + "/" + vo._fileName + ".plist";
        _effectDataDict.insert_or_assign(vo._id, std::move(vo));
    }
    for (const auto& row : table.animation_data_rows()) {
        auto model = _actionDataDict.find(row.id());
        if (model == _actionDataDict.end()) continue;
        auto& vo = model->second;
        // A cell "3,12" gives 3 and 12; a cell "3" gives the first frame and leaves the last one
        // unset.
        vo.enterFromFrame = numberAt(row.enter_frame(), 0);
        vo.enterToFrame = numberAt(row.enter_frame(), 1);
        vo.defaultFlyEffect = row.default_fly_effect();
        vo.defaultBodyHeight = row.body_height();
        // An empty cell keeps the record's default, while a filled cell that is not two numbers
        // overwrites it with nothing.
        if (!row.skill_halo_offset().empty()) vo.skillHaloOffset = pointOf(row.skill_halo_offset());
    }
    for (const auto& row : table.effect_relate_rows()) {
        auto effect = _effectDataDict.find(row.id());
        if (effect == _effectDataDict.end()) continue;
        auto& vo = effect->second;
        vo._hierarchy = row.hierarchy();
        vo._flyDirectType = row.fly_direct_type();
        if (!row.fly_start_pos().empty()) vo._flyStartPos = pointOf(row.fly_start_pos());
        if (!row.fly_target_pos().empty()) vo._flyTargetPos = pointOf(row.fly_target_pos());
    }
}

// The pointer refers to the stored record. Adding other ids does not move it, but parsing a row
// with the same id again overwrites what it points to.
const EffectVO* EffectManager::getEffectData(int effectId) {
    auto found = _effectDataDict.find(effectId);
    return found == _effectDataDict.end() ? nullptr : &found->second;
}

int EffectManager::playerSex() const {
    return _steps.playerSex ? _steps.playerSex() : static_cast<int>(Helper::sex::male);
}

const ModelAnimationVO* EffectManager::getActionData(int modelId, std::optional<int> sex) {
    // Only a female sex changes the id. A female model's id asked for directly is looked up as it
    // is, whatever the sex.
    if (sex.value_or(playerSex()) == static_cast<int>(Helper::sex::female)) {
        if (modelId == EffectEnum::MALE_ACTION_ID) modelId = EffectEnum::FEMALE_ACTION_ID;
        if (modelId == EffectEnum::MALE_WHITE_ACTION_ID) modelId = EffectEnum::FEMALE_WHITE_ACTION_ID;
    }
    auto found = _actionDataDict.find(modelId);
    return found == _actionDataDict.end() ? nullptr : &found->second;
}

std::shared_ptr<Effect> EffectManager::playEffect(const std::shared_ptr<engine::Node>& container, int effectId,
                                                  PlayOptions options) {
    if (effectId == 0 || !container) return nullptr;
    // Checked before anything is registered, so an unknown id leaves no entry for the container,
    // and Effect::create below finds its row.
    if (getEffectData(effectId) == nullptr) {
        cclog("---------This effect %d has no allocation data", effectId);
        return nullptr;
    }
    auto list = _effectContainerDict.find(container.get());
    if (list != _effectContainerDict.end() && !options.forceNew) {
        // The new options, the callback among them, are not applied to the effect that is already
        // there.
        if (auto existing = getEffect(*container, effectId)) {
            if (!existing->isPlay()) existing->play();
            return nullptr;
        }
    }
    // From here on the manager shares ownership of the container, even after its last effect has
    // been removed.
    if (list == _effectContainerDict.end())
        list = _effectContainerDict.emplace(container.get(), ContainerEffects{container, {}}).first;

    // With forceNew a container can hold several effects of one id; the key lets a finished one be
    // removed without taking an older one instead.
    const int key = ++UNIQUE_KEY;
    auto effect = Effect::create(effectId);
    effect->setLoop(options.loop);
    effect->setDelay(options.delay);
    effect->setIsAutoRemove(options.autoRemove);
    effect->setContainer(container);
    effect->setInternalCallback({this, &EffectManager::onEffectComplete});
    effect->setCallback(std::move(options.onComplete));
    effect->setSameUnique(key);
    container->addChild(effect);
    list->second.effects.push_back(effect);
    // Comes after the settings and the registration: play reads the delay, and without one it
    // starts the content at once.
    effect->play();
    return effect;
}

void EffectManager::onEffectComplete(Effect& effect) {
    // The container, id and callback are read before the removal, because dispose clears the
    // container link and the callbacks.
    auto container = effect.getContainer();
    const int effectId = effect.getEffectId();
    const auto onComplete = effect.completeCallback();
    // Removal precedes the callback, so a callback that plays the same id again gets a new effect
    // and not the finished one. Without automatic removal the stopped effect stays listed, and a
    // later playEffect can restart it.
    if (effect.isAutoRemove() && container) removeEffect(*container, effectId, effect.getSameUnique());
    if (onComplete && container) onComplete(*container, effectId);
}

// The effect stays in the list and its completion callback is not called.
void EffectManager::stopEffect(const engine::Node& container, int effectId) {
    if (auto effect = getEffect(container, effectId)) effect->stop();
}

void EffectManager::pauseEffect(const engine::Node& /*container*/, int /*effectId*/) {}

// The container stays registered even when its list becomes empty; hasContainer remains true until
// clearEffect.
void EffectManager::removeEffect(const engine::Node& container, int effectId, std::optional<int> uniqueKey) {
    auto list = _effectContainerDict.find(&container);
    if (list == _effectContainerDict.end()) return;
    auto& effects = list->second.effects;
    for (auto it = effects.begin(); it != effects.end(); ++it) {
        if ((*it)->getEffectId() != effectId) continue;
        if (uniqueKey && (*it)->getSameUnique() != *uniqueKey) continue;
        // Keeps the effect alive past the erase, so it can be disposed once it is out of the list.
        // The erase invalidates the iterator, hence the return straight after.
        auto effect = *it;
        effects.erase(it);
        effect->dispose();
        return;
    }
}

void EffectManager::clearEffect(const engine::Node& container) {
    auto list = _effectContainerDict.find(&container);
    if (list == _effectContainerDict.end()) return;
    // Moved out and unregistered before disposing, so the list being walked is no longer reachable
    // through the manager. The local entry also keeps the container alive until its effects are
    // gone. Completion callbacks do not run for effects cleared this way.
    auto entry = std::move(list->second);
    _effectContainerDict.erase(list);
    for (const auto& effect : entry.effects)
        effect->dispose();
}

std::shared_ptr<Effect> EffectManager::getEffect(const engine::Node& container, int effectId) const {
    auto list = _effectContainerDict.find(&container);
    if (list == _effectContainerDict.end()) return nullptr;
    for (const auto& effect : list->second.effects)
        if (effect->getEffectId() == effectId) return effect;
    return nullptr;
}

// Returns a copy, so a caller may remove effects while walking through it.
std::vector<std::shared_ptr<Effect>> EffectManager::effectsOf(const engine::Node& container) const {
    auto list = _effectContainerDict.find(&container);
    return list == _effectContainerDict.end() ? std::vector<std::shared_ptr<Effect>>{} : list->second.effects;
}

bool EffectManager::hasContainer(const engine::Node& container) const {
    return _effectContainerDict.count(&container) > 0;
}

// The caller has to release this same path through AnimateManager when the node goes away, since
// no Effect does it here.
std::shared_ptr<engine::Armature> EffectManager::createUIAnimate(const std::string& name) {
    return AnimateManager::getInstance().getArmature("ui/effects_ui/" + name + "/" + name + ".ExportJson", name);
}

}  // namespace framework
