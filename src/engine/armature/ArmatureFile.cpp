/*
 * Turns JSON text into checked rigs and figures, and joins the two. `parseRig` and `parseFigures`
 * both parse the text, check the header, then read the fields inside a try block, so that JSON
 * errors leave as `ArmatureFileError`. Bones are read before movements, because tracks, keys and
 * events are checked against them. A figure file is read without its rig, so whether the two fit
 * is settled only in `dress`.
 */
#include "engine/armature/ArmatureFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

using nlohmann::json;

constexpr int kVersion = 1;

// Being noreturn, it can end a branch of a function that must return a value.
[[noreturn]] void fail(const std::string& reason) {
    throw ArmatureFileError(reason);
}

// For required fields. The result refers into the document, so it must not outlive it.
const json& member(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) fail(std::string("missing \"") + key + "\"");
    return *it;
}

// For optional fields. Only an absent key gives the fallback: a key that is present with an
// unsuitable value, such as null for a number, is refused.
template <class T>
T value(const json& object, const char* key, T fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        fail(std::string("\"") + key + "\" has the wrong type");
    }
}

void checkHeader(const json& doc, const char* format) {
    if (!doc.is_object() || value<std::string>(doc, "format", "") != format)
        fail(std::string("not a ") + format + " file");
    // A file without a version reads as 0 and is refused here too.
    if (value<int>(doc, "version", 0) != kVersion) fail("unknown version");
}

Tint readTint(const json& array) {
    // The size is checked before indexing; an entry that is not a number throws a JSON exception,
    // which the calling parser converts.
    if (!array.is_array() || array.size() != 4) fail("a colour is four numbers");
    return {array[0].get<float>(), array[1].get<float>(), array[2].get<float>(), array[3].get<float>()};
}

Keyframe readKey(const json& key, std::size_t slotCount) {
    // [frame, x, y, rotation, scaleX, scaleY, r, g, b, a, picture, ease]
    if (!key.is_array() || key.size() != 12) fail("a key is twelve values");
    Keyframe k;
    k.frame = key[0].get<int>();
    k.offset = {key[1].get<float>(), key[2].get<float>(), key[3].get<float>(), key[4].get<float>(),
                key[5].get<float>()};
    k.tint = {key[6].get<float>(), key[7].get<float>(), key[8].get<float>(), key[9].get<float>()};
    k.picture = key[10].get<int>();
    // `kHidden` itself is allowed and means no picture. For a bone with 2 slots, 0 and 1 pass and
    // 2 is refused.
    if (k.picture < Keyframe::kHidden || k.picture >= static_cast<int>(slotCount))
        fail("a key shows a slot the bone lacks");
    auto curve = easeFromName(key[11].get<std::string>());
    if (!curve) fail("unknown ease " + key[11].get<std::string>());
    k.ease = *curve;
    return k;
}

// Needs the rig's bones to be complete, since bone and slot numbers are checked against them.
Movement readMovement(const json& m, const Rig& rig) {
    Movement movement;
    movement.name = member(m, "name").get<std::string>();
    movement.duration = member(m, "duration").get<int>();
    movement.loop = value<bool>(m, "loop", false);
    movement.blend = value<int>(m, "blend", 0);
    movement.speed = value<float>(m, "speed", 1.0f);
    if (movement.duration < 1) fail("movement " + movement.name + " is shorter than a frame");
    if (movement.blend < 0 || !(movement.speed > 0)) fail("movement " + movement.name + " has a bad blend or speed");
    for (const auto& t : value<json>(m, "tracks", json::array())) {
        Track track;
        track.bone = member(t, "bone").get<int>();
        // Must come before the slot count is taken, which indexes the bones with this number.
        if (track.bone < 0 || track.bone >= static_cast<int>(rig.bones.size()))
            fail("movement " + movement.name + " keys a bone the rig lacks");
        const auto slots = rig.bones[static_cast<std::size_t>(track.bone)].slots.size();
        for (const auto& key : member(t, "keys"))
            track.keys.push_back(readKey(key, slots));
        // With a key at frame 0, every frame of the movement has a key at or before it.
        if (track.keys.empty() || track.keys.front().frame != 0)
            fail("movement " + movement.name + " has a track that does not start at frame 0");
        // Frames must rise strictly: 0, 5, 9 passes, while 0, 5, 5 is refused, so two neighbouring
        // keys are never zero frames apart.
        for (std::size_t i = 1; i < track.keys.size(); ++i)
            if (track.keys[i].frame <= track.keys[i - 1].frame)
                fail("movement " + movement.name + " has keys out of order");
        // The keys are in order by now, so checking the last covers them all. With a duration of
        // 10, a key at frame 10 is still allowed.
        if (track.keys.back().frame > movement.duration) fail("movement " + movement.name + " keys past its end");
        movement.tracks.push_back(std::move(track));
    }
    for (const auto& e : value<json>(m, "events", json::array())) {
        FrameEvent event{member(e, "frame").get<int>(), member(e, "name").get<std::string>(), value<int>(e, "bone", 0)};
        // Both ends count, so an event may sit on frame 0 or on the last frame. An event that
        // names no bone belongs to bone 0.
        if (event.frame < 0 || event.frame > movement.duration || event.bone < 0 ||
            event.bone >= static_cast<int>(rig.bones.size()))
            fail("movement " + movement.name + " has an event out of range");
        movement.events.push_back(std::move(event));
    }
    // Events may stand in any order in the file, unlike keys. The stable sort keeps the file's
    // order for events on the same frame.
    std::stable_sort(movement.events.begin(), movement.events.end(),
                     [](const FrameEvent& a, const FrameEvent& b) { return a.frame < b.frame; });
    return movement;
}

json parse(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        fail(e.what());
    }
}

}  // namespace

std::shared_ptr<const Rig> ArmatureFile::parseRig(std::string_view text) {
    const json doc = parse(text);
    checkHeader(doc, "talsun-rig");
    // Catches the errors of the plain `get` calls below. An `ArmatureFileError` from `fail` is no
    // JSON exception and passes through with its own reason.
    try {
        auto rig = std::make_shared<Rig>();
        rig->name = member(doc, "name").get<std::string>();
        rig->fps = value<float>(doc, "fps", 30.0f);
        rig->additive = value<bool>(doc, "additive", false);
        if (!(rig->fps > 0)) fail("the frame rate must be above 0");
        for (const auto& b : member(doc, "bones")) {
            Bone bone;
            bone.name = member(b, "name").get<std::string>();
            bone.parent = value<int>(b, "parent", -1);
            // The size so far is this bone's own index, so the third bone may name -1 (no parent),
            // 0 or 1. This rules out cycles and lets `drawList` compute parents before children in
            // one pass.
            if (bone.parent < -1 || bone.parent >= static_cast<int>(rig->bones.size()))
                fail("bone " + bone.name + " hangs from a bone that does not come before it");
            bone.rest = {value<float>(b, "x", 0), value<float>(b, "y", 0), value<float>(b, "rotation", 0),
                         value<float>(b, "scaleX", 1), value<float>(b, "scaleY", 1)};
            bone.z = value<int>(b, "z", 0);
            bone.slots = value<std::vector<std::string>>(b, "slots", {});
            rig->bones.push_back(std::move(bone));
        }
        // Also makes bone 0, the default of events, a valid index.
        if (rig->bones.empty()) fail("a rig needs a bone");
        for (const auto& m : member(doc, "movements"))
            rig->movements.push_back(readMovement(m, *rig));
        return rig;
    } catch (const json::exception& e) {
        fail(e.what());
    }
}

FigureFile ArmatureFile::parseFigures(std::string_view text) {
    const json doc = parse(text);
    checkHeader(doc, "talsun-armature");
    try {
        FigureFile file;
        file.rigPath = member(doc, "rig").get<std::string>();
        file.sheetPath = member(doc, "sheet").get<std::string>();
        for (const auto& a : member(doc, "armatures")) {
            FigureFile::Figure figure;
            figure.name = member(a, "name").get<std::string>();
            for (const auto& bone : member(a, "pictures")) {
                // One list per bone, added even when it is empty, so that the position stays the
                // bone's index.
                auto& slots = figure.pictures.emplace_back();
                for (const auto& slot : bone) {
                    // A null slot keeps its place as an empty entry. Skipping it would shift the
                    // later slots, and keys choose pictures by slot number.
                    if (slot.is_null()) {
                        slots.emplace_back();
                        continue;
                    }
                    const auto& anchor = member(slot, "anchor");
                    // `at` throws when the anchor is too short, and the catch below turns that
                    // into a refusal.
                    slots.emplace_back(SkinPicture{member(slot, "frame").get<std::string>(), anchor.at(0).get<float>(),
                                                   anchor.at(1).get<float>(), readTint(member(slot, "tint"))});
                }
            }
            file.figures.push_back(std::move(figure));
        }
        return file;
    } catch (const json::exception& e) {
        fail(e.what());
    }
}

// The figures of a file share one rig object, while each gets its own copy of its pictures.
std::shared_ptr<const ArmatureData> ArmatureFile::dress(const FigureFile::Figure& figure,
                                                        std::shared_ptr<const Rig> rig) {
    // The counts must match exactly: a rig whose bones have 1, 2 and 0 slots needs three lists of
    // 1, 2 and 0 entries. The bone count comes first because the loop indexes both by bone.
    if (figure.pictures.size() != rig->bones.size()) fail("figure " + figure.name + " does not fit rig " + rig->name);
    for (std::size_t i = 0; i < rig->bones.size(); ++i)
        if (figure.pictures[i].size() != rig->bones[i].slots.size())
            fail("figure " + figure.name + " does not fit the slots of bone " + rig->bones[i].name);
    auto data = std::make_shared<ArmatureData>();
    data->name = figure.name;
    // Moved only after the checks, which still read the rig.
    data->rig = std::move(rig);
    data->pictures = figure.pictures;
    return data;
}

}  // namespace engine
