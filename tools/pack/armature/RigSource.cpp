/*
 * Reads a rig folder into a RigSource and stops with a PackError at the first thing it refuses.
 * readRigSource() runs the readers in a fixed order: readBones() sets the bones, their slots and
 * the sheet, readMovements() turns bone and slot names into indexes, and readSkins() lays the
 * pictures out by those same bones and slots. The readers call checkKeys() on an object before
 * taking values from it with get(), need() or list(). Since names become indexes here, the packing
 * code need not look them up again.
 */
#include "pack/armature/RigSource.h"

#include <algorithm>
#include <array>
#include <set>

namespace pack::armature {

namespace {

const std::set<std::string> kEases{"linear", "in", "out", "inOut", "backIn", "backOut", "hold"};

// Reads a member of a source object, naming the file and line when it has the wrong type.
template <class T>
T get(const fs::path& file, const json& object, const char* key, T fallback) {
    // A missing member gives the fallback, while one of the wrong type is an error, so that
    // mistake does not pass as a default.
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        failAt(file, object, std::string("\"") + key + "\" has the wrong type");
    }
}

// The member is known to be present when get() runs, so the T{} passed as its fallback goes
// unused.
template <class T>
T need(const fs::path& file, const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) failAt(file, object, std::string("\"") + key + "\" is missing");
    return get<T>(file, object, key, T{});
}

const json& list(const fs::path& file, const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_array())
        failAt(file, object, std::string("\"") + key + "\" must be a list");
    return object.at(key);
}

// Refusing unknown fields catches a misspelt name, which get() would otherwise turn silently into
// the default. It runs first on an object, since it also makes sure that it is one.
void checkKeys(const fs::path& file, const json& object, std::initializer_list<const char*> known) {
    if (!object.is_object()) failAt(file, object, "expected an object");
    for (const auto& [key, value] : object.items()) {
        if (key == "__line") continue;
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
            failAt(file, object, "unknown field \"" + key + "\"");
    }
}

// Gives -1 for an unknown name. During readBones() the list holds just the bones read so far.
int boneIndex(const std::vector<SourceBone>& bones, const std::string& name) {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

void readBones(RigSource& rig, const fs::path& file) {
    const json doc = readLinedJson(file);
    checkKeys(file, doc, {"fps", "additive", "sheet", "bones"});
    rig.fps = get<double>(file, doc, "fps", 30);
    rig.additive = get<bool>(file, doc, "additive", false);
    rig.sheet = get<std::string>(file, doc, "sheet", "");
    // The path is joined to the asset folder later, so it may neither climb out of it nor start at
    // the root.
    if (!rig.sheet.empty() && (rig.sheet.find("..") != std::string::npos || rig.sheet.front() == '/'))
        failAt(file, doc, "the sheet is an asset path inside the assets");
    if (!(rig.fps > 0 && rig.fps <= 120)) failAt(file, doc, "fps must lie between 1 and 120");
    for (const auto& b : list(file, doc, "bones")) {
        checkKeys(file, b, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "z", "slots"});
        SourceBone bone;
        bone.name = need<std::string>(file, b, "name");
        if (bone.name.empty()) failAt(file, b, "a bone needs a name");
        if (boneIndex(rig.bones, bone.name) >= 0) failAt(file, b, "bone " + bone.name + " is named twice");
        if (b.contains("parent")) {
            const auto parent = get<std::string>(file, b, "parent", "");
            // The search covers the bones already stored, so a parent must stand above its
            // children and its index is smaller than theirs. The first bone cannot name a parent,
            // since the list is still empty: index 0 is the root.
            bone.parent = boneIndex(rig.bones, parent);
            if (bone.parent < 0)
                failAt(file, b, "bone " + bone.name + ": parent " + parent + " is not a bone above it");
        } else if (!rig.bones.empty()) {
            failAt(file, b, "bone " + bone.name + " needs a parent: only the first bone is the root");
        }
        bone.x = get<double>(file, b, "x", 0);
        bone.y = get<double>(file, b, "y", 0);
        bone.rotation = get<double>(file, b, "rotation", 0);
        bone.scaleX = get<double>(file, b, "scaleX", 1);
        bone.scaleY = get<double>(file, b, "scaleY", 1);
        bone.z = get<int>(file, b, "z", 0);
        bone.slots = get<std::vector<std::string>>(file, b, "slots", {});
        // Slots are found by name and the first match wins, so a second slot of the same name on
        // one bone could not be reached. Different bones may share a slot name.
        std::set<std::string> seen;
        for (const auto& slot : bone.slots)
            if (!seen.insert(slot).second) failAt(file, b, "bone " + bone.name + " has slot " + slot + " twice");
        rig.bones.push_back(std::move(bone));
    }
    if (rig.bones.empty()) failAt(file, doc, "a rig needs at least one bone");
}

// Builds a full key, so that later steps need not look back for values left out. The caller passes
// the same bone's previous key, or the starting values for its first one.
SourceKey readKey(const fs::path& file, const json& k, const SourceKey& previous, const SourceBone& bone,
                  const std::string& movementEase) {
    checkKeys(file, k,
              {"frame", "x", "y", "rotation", "scale", "scaleX", "scaleY", "colour", "alpha", "picture", "ease"});
    SourceKey key = previous;  // a key repeats what the one before it said, unless it says otherwise
    // Ease is not carried over from the previous key: without its own, a key falls back to the
    // movement's.
    key.ease = get<std::string>(file, k, "ease", movementEase);
    key.frame = need<int>(file, k, "frame");
    key.x = get<double>(file, k, "x", key.x);
    key.y = get<double>(file, k, "y", key.y);
    key.rotation = get<double>(file, k, "rotation", key.rotation);
    // scale sets both axes first, then scaleX or scaleY overrides its own: scale 2 with scaleX -1
    // gives -1 and 2. Without any of them the previous key's scale stays.
    if (k.contains("scale")) key.scaleX = key.scaleY = get<double>(file, k, "scale", 1);
    key.scaleX = get<double>(file, k, "scaleX", key.scaleX);
    key.scaleY = get<double>(file, k, "scaleY", key.scaleY);
    if (k.contains("colour")) {
        const auto colour = parseColour(get<std::string>(file, k, "colour", ""));
        if (!colour) failAt(file, k, "a colour is #rrggbb or #rrggbbaa");
        key.r = (*colour)[0];
        key.g = (*colour)[1];
        key.b = (*colour)[2];
    }
    key.a = get<double>(file, k, "alpha", key.a);
    if (key.a < 0 || key.a > 1) failAt(file, k, "alpha lies between 0 and 1");
    if (k.contains("picture")) {
        const auto picture = get<std::string>(file, k, "picture", "");
        // A picture is stored as its slot's index: with slots open and shut, shut is 1. The word
        // none gives -1, so a slot of that name could not be chosen here.
        if (picture == "none") {
            key.picture = -1;
        } else {
            auto it = std::find(bone.slots.begin(), bone.slots.end(), picture);
            if (it == bone.slots.end()) failAt(file, k, "bone " + bone.name + " has no slot " + picture);
            key.picture = static_cast<int>(it - bone.slots.begin());
        }
    }
    if (!kEases.count(key.ease)) failAt(file, k, "unknown ease " + key.ease);
    return key;
}

void readMovements(RigSource& rig, const fs::path& file) {
    const json doc = readLinedJson(file);
    checkKeys(file, doc, {"movements"});
    for (const auto& m : list(file, doc, "movements")) {
        checkKeys(file, m, {"name", "duration", "loop", "blend", "speed", "ease", "keys", "events"});
        SourceMovement movement;
        movement.name = need<std::string>(file, m, "name");
        for (const auto& other : rig.movements)
            if (other.name == movement.name) failAt(file, m, "movement " + movement.name + " is named twice");
        movement.duration = need<int>(file, m, "duration");
        movement.loop = get<bool>(file, m, "loop", false);
        movement.blend = get<int>(file, m, "blend", 0);
        movement.speed = get<double>(file, m, "speed", 1);
        const auto movementEase = get<std::string>(file, m, "ease", "inOut");
        if (movement.duration < 1) failAt(file, m, "movement " + movement.name + " must last a frame or more");
        if (movement.blend < 0 || !(movement.speed > 0))
            failAt(file, m, "movement " + movement.name + ": blend and speed must not be negative");
        if (m.contains("keys")) {
            const json& keys = m.at("keys");
            if (!keys.is_object()) failAt(file, m, "\"keys\" maps bone names to lists of keys");
            for (const auto& [boneName, track] : keys.items()) {
                if (boneName == "__line") continue;
                const int bone = boneIndex(rig.bones, boneName);
                if (bone < 0)
                    failAt(file, m, "movement " + movement.name + " keys bone " + boneName + ", which the rig lacks");
                if (!track.is_array() || track.empty())
                    failAt(file, m, "movement " + movement.name + ": the keys of " + boneName + " must be a list");
                SourceKey previous;
                previous.ease = movementEase;
                // The first key starts from the bone's first slot unless it says otherwise, or
                // from no picture when the bone has no slots.
                previous.picture = rig.bones[static_cast<std::size_t>(bone)].slots.empty() ? -1 : 0;
                auto& out = movement.tracks[bone];
                for (const auto& k : track) {
                    SourceKey key = readKey(file, k, previous, rig.bones[static_cast<std::size_t>(bone)], movementEase);
                    // Frames start at 0, rise strictly and may reach the duration itself. In a
                    // movement of 30 frames, keys at 0, 15 and 30 pass, while a second 15 or a 31
                    // is refused.
                    if (out.empty() && key.frame != 0)
                        failAt(file, k, "the first key of " + boneName + " must be at frame 0");
                    if (!out.empty() && key.frame <= out.back().frame)
                        failAt(file, k, "keys of " + boneName + " must come in rising frames");
                    if (key.frame > movement.duration)
                        failAt(file, k,
                               "key at frame " + std::to_string(key.frame) + " lies past the end of " + movement.name);
                    out.push_back(key);
                    previous = key;
                }
            }
        }
        if (m.contains("events")) {
            for (const auto& e : list(file, m, "events")) {
                checkKeys(file, e, {"frame", "name", "bone"});
                SourceMovement::Event event{need<int>(file, e, "frame"), need<std::string>(file, e, "name"), 0};
                // An event without a bone belongs to the root; front() exists because readBones()
                // demands at least one bone.
                const auto boneName = get<std::string>(file, e, "bone", rig.bones.front().name);
                event.bone = boneIndex(rig.bones, boneName);
                if (event.bone < 0)
                    failAt(file, e, "event " + event.name + " names bone " + boneName + ", which the rig lacks");
                if (event.frame < 0 || event.frame > movement.duration)
                    failAt(file, e, "event " + event.name + " lies outside movement " + movement.name);
                movement.events.push_back(std::move(event));
            }
        }
        rig.movements.push_back(std::move(movement));
    }
}

void readSkins(RigSource& rig, const fs::path& file) {
    const json doc = readLinedJson(file);
    checkKeys(file, doc, {"skins"});
    for (const auto& s : list(file, doc, "skins")) {
        checkKeys(file, s, {"name", "pictures", "file"});
        SourceSkin skin;
        skin.name = need<std::string>(file, s, "name");
        skin.file = file;
        // The name becomes a folder and a file name in figureOutput(), so separators, dots and
        // spaces are kept out.
        const bool plainName = !skin.name.empty() && std::all_of(skin.name.begin(), skin.name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        });
        if (!plainName) failAt(file, s, "a skin's name is letters, digits, _ and -");
        if (s.contains("file")) {
            skin.output = need<std::string>(file, s, "file");
            const fs::path output = skin.output;
            const bool inside = output.is_relative() && std::none_of(output.begin(), output.end(),
                                                                     [](const auto& part) { return part == ".."; });
            if (!inside || output.extension() != ".ExportJson")
                failAt(file, s, "\"file\" is an asset path inside the assets ending in .ExportJson");
        }
        // rig.skins gathers the skins of all files, so a name must be unique across the rig and
        // not just within this file.
        for (const auto& other : rig.skins)
            if (other.name == skin.name) failAt(file, s, "skin " + skin.name + " is named twice");
        // Makes one list per bone with one empty entry per slot: a bone with two slots gets two, a
        // bone without slots an empty list. Slots that the skin leaves out stay empty and are
        // packed as null.
        for (const auto& bone : rig.bones)
            skin.pictures.emplace_back(bone.slots.size());
        if (!s.contains("pictures") || !s.at("pictures").is_object())
            failAt(file, s, "\"pictures\" maps slots to parts");
        for (const auto& [slot, value] : s.at("pictures").items()) {
            if (slot == "__line") continue;
            SourcePicture picture;
            // With a borrowed sheet the name means a frame of that sheet, and the skin may set the
            // anchor. For the rig's own parts the anchor follows from the SVG's viewBox, so the
            // field is refused.
            const bool outside = !rig.sheet.empty();
            const char* nameKey = outside ? "frame" : "part";
            if (value.is_string()) {
                picture.part = value.get<std::string>();
            } else if (value.is_object()) {
                if (outside)
                    checkKeys(file, value, {"frame", "colour", "alpha", "anchor"});
                else
                    checkKeys(file, value, {"part", "colour", "alpha"});
                picture.part = need<std::string>(file, value, nameKey);
                if (value.contains("anchor")) {
                    const auto anchor = get<std::vector<double>>(file, value, "anchor", {});
                    if (anchor.size() != 2) failAt(file, value, "an anchor is two numbers");
                    picture.anchorX = anchor[0];
                    picture.anchorY = anchor[1];
                }
                if (value.contains("colour")) {
                    const auto colour = parseColour(get<std::string>(file, value, "colour", ""));
                    if (!colour) failAt(file, value, "a colour is #rrggbb or #rrggbbaa");
                    picture.r = (*colour)[0];
                    picture.g = (*colour)[1];
                    picture.b = (*colour)[2];
                    picture.a = (*colour)[3];
                }
                // alpha overrides the one in the colour: #ff000080 alone gives 128 / 255, about
                // 0.502, and with alpha 0.25 the result is 0.25.
                picture.a = get<double>(file, value, "alpha", picture.a);
            } else {
                failAt(file, s, "slot " + slot + " takes a name or {\"" + nameKey + "\", \"colour\"}");
            }
            // Frames of a borrowed sheet are checked later, by checkOutsideFrames() when the job
            // runs. A picture written as a plain string has no line, so the skin's line is named
            // instead.
            if (!outside && !fs::exists(rig.folder / "parts" / (picture.part + ".svg")))
                failAt(file, value.is_object() ? value : s,
                       "skin " + skin.name + ": no picture parts/" + picture.part + ".svg");
            bool placed = false;
            // The loop goes on after a match: a slot name that several bones share puts the
            // picture on each of them.
            for (std::size_t b = 0; b < rig.bones.size(); ++b) {
                const auto& slots = rig.bones[b].slots;
                auto it = std::find(slots.begin(), slots.end(), slot);
                if (it != slots.end()) {
                    skin.pictures[b][static_cast<std::size_t>(it - slots.begin())] = picture;
                    placed = true;
                }
            }
            if (!placed) failAt(file, s, "skin " + skin.name + ": no bone has slot " + slot);
        }
        rig.skins.push_back(std::move(skin));
    }
}

}  // namespace

// Gives r, g, b and a from 0 to 1, with alpha 1 when there are six digits, or nothing for text of
// another form. In #ff8000 the pairs are 255, 8 * 16 + 0 = 128 and 0, so the result is 1, about
// 0.502, 0 and 1.
std::optional<std::array<double, 4>> parseColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::array<double, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int value = 0;
        for (std::size_t j = 1 + i * 2; j < 3 + i * 2; ++j) {
            const char c = text[j];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        channels[i] = value / 255.0;
    }
    return channels;
}

std::vector<std::string> RigSource::partsUsed() const {
    // The set drops repeats and sorts, so the order in which writePartSheet() renders the parts
    // does not depend on the order of the skins.
    std::set<std::string> parts;
    if (!sheet.empty()) return {};
    for (const auto& skin : skins)
        for (const auto& bone : skin.pictures)
            for (const auto& picture : bone)
                if (picture) parts.insert(picture->part);
    return {parts.begin(), parts.end()};
}

std::vector<fs::path> rigInputs(const fs::path& folder) {
    std::vector<fs::path> inputs{folder / "rig.json", folder / "movements.json"};
    // Every file directly in these two folders counts, used by a skin or not, so adding or
    // removing one changes the job's record.
    for (const char* sub : {"skins", "parts"}) {
        if (!fs::is_directory(folder / sub)) continue;
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder / sub))
            if (entry.is_regular_file()) found.push_back(entry.path());
        // JobRecords::describe() writes the inputs in the order given, and a directory lists its
        // files in no set order; unsorted, an unchanged rig could give a different record.
        std::sort(found.begin(), found.end());
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    return inputs;
}

RigSource readRigSource(const fs::path& folder) {
    RigSource rig;
    rig.folder = folder;
    rig.name = folder.filename().string();
    // Must be filled before the loop below, which picks the skin files out of it.
    rig.inputs = rigInputs(folder);
    readBones(rig, folder / "rig.json");
    readMovements(rig, folder / "movements.json");
    for (const auto& input : rig.inputs)
        if (input.parent_path().filename() == "skins" && input.extension() == ".json") readSkins(rig, input);
    if (rig.skins.empty()) throw PackError(folder / "skins", 0, "rig " + rig.name + " has no skin to pack");
    return rig;
}

}  // namespace pack::armature
