/*
 * Turns each rig folder into one job and writes that job's JSON files. plan() reads every rig to
 * learn its outputs, and the job reads the folder again when it runs, so nothing parsed is kept
 * between the two. The job first settles the pictures, by packing the rig's own sheet or checking
 * a borrowed one, then writes the rig file and at last the figure files, which need the frames
 * from that first step. The packed files refer to bones and slots by index, so their lists must
 * keep the source's order.
 */
#include "pack/armature/ArmatureStage.h"

#include <algorithm>
#include <fstream>

#include "pack/armature/PartSheet.h"
#include "pack/armature/RigSource.h"
#include "pack/art/SheetPacker.h"

namespace pack::armature {

namespace {

// Written into rig files and figure files alike, so a new number marks both.
constexpr int kFormatVersion = 1;

// Output paths are relative to the asset folder: plan() puts context.out before them, while
// packedFigure() writes them into the figure as they are.
fs::path rigOutput(const std::string& rig) {
    return fs::path("armatures") / (rig + ".rig");
}
fs::path sheetOutput(const std::string& rig) {
    return fs::path("armatures") / (rig + ".plist");
}
fs::path figureOutput(const SourceSkin& skin) {
    if (!skin.output.empty()) return skin.output;
    return fs::path("ui") / "effects" / skin.name / (skin.name + ".ExportJson");
}

json packedRig(const RigSource& rig) {
    json bones = json::array();
    for (const auto& b : rig.bones) {
        bones.push_back({{"name", b.name},
                         {"parent", b.parent},
                         {"x", b.x},
                         {"y", b.y},
                         {"rotation", b.rotation},
                         {"scaleX", b.scaleX},
                         {"scaleY", b.scaleY},
                         {"z", b.z},
                         {"slots", b.slots}});
    }
    json movements = json::array();
    for (const auto& m : rig.movements) {
        json tracks = json::array();
        for (const auto& [bone, keys] : m.tracks) {
            json packedKeys = json::array();
            for (const auto& k : keys) {
                // A key is a bare array of twelve values, told apart by position alone; picture is
                // an index into the bone's slots, or -1 for none.
                packedKeys.push_back(json::array(
                    {k.frame, k.x, k.y, k.rotation, k.scaleX, k.scaleY, k.r, k.g, k.b, k.a, k.picture, k.ease}));
            }
            tracks.push_back({{"bone", bone}, {"keys", packedKeys}});
        }
        json events = json::array();
        for (const auto& e : m.events)
            events.push_back({{"frame", e.frame}, {"name", e.name}, {"bone", e.bone}});
        movements.push_back({{"name", m.name},
                             {"duration", m.duration},
                             {"loop", m.loop},
                             {"blend", m.blend},
                             {"speed", m.speed},
                             {"tracks", tracks},
                             {"events", events}});
    }
    return {{"format", "talsun-rig"}, {"version", kFormatVersion}, {"name", rig.name},
            {"fps", rig.fps},         {"additive", rig.additive},  {"bones", bones},
            {"movements", movements}};
}

// The outer list runs parallel to the rig's bones, the inner one to a bone's slots.
json packedPictures(const RigSource& rig, const SourceSkin& skin, const std::map<std::string, PartFrame>& frames) {
    json pictures = json::array();
    for (const auto& bone : skin.pictures) {
        json slots = json::array();
        for (const auto& picture : bone) {
            if (!picture) {
                // An empty slot keeps its place as null, or the picture indexes in the keys would
                // shift. With slots open and shut and only shut filled, the list is null, then
                // shut, and a key's index 1 still finds shut.
                slots.push_back(nullptr);
                continue;
            }
            // A rig's own parts take frame and anchor from writePartSheet(), and at() finds each
            // because partsUsed() lists the part of every filled slot. With a borrowed sheet, part
            // already is the frame's name and the skin gives the anchor.
            PartFrame frame = rig.sheet.empty() ? frames.at(picture->part)
                                                : PartFrame{picture->part, picture->anchorX, picture->anchorY};
            slots.push_back({{"frame", frame.frame},
                             {"anchor", {frame.anchorX, frame.anchorY}},
                             {"tint", {picture->r, picture->g, picture->b, picture->a}}});
        }
        pictures.push_back(slots);
    }
    return pictures;
}

// One figure file: the skins of the rig that name it, in their order (most files hold one).
json packedFigure(const RigSource& rig, const std::vector<const SourceSkin*>& skins,
                  const std::map<std::string, PartFrame>& frames) {
    json armatures = json::array();
    for (const SourceSkin* skin : skins)
        armatures.push_back({{"name", skin->name}, {"pictures", packedPictures(rig, *skin, frames)}});
    return {{"format", "talsun-armature"},
            {"version", kFormatVersion},
            {"rig", rigOutput(rig.name).generic_string()},
            {"sheet", rig.sheet.empty() ? sheetOutput(rig.name).generic_string() : rig.sheet},
            {"armatures", armatures}};
}

// The rig's skins by the figure file they go into, in the order each file is first named.
std::vector<std::pair<fs::path, std::vector<const SourceSkin*>>> figureFiles(const RigSource& rig) {
    std::vector<std::pair<fs::path, std::vector<const SourceSkin*>>> files;
    for (const auto& skin : rig.skins) {
        const fs::path file = figureOutput(skin);
        // A linear search in a vector keeps the first-named order: skins a, b and c that go to
        // files f, g and f give f with a and c, then g with b.
        auto found = std::find_if(files.begin(), files.end(), [&](const auto& entry) { return entry.first == file; });
        if (found == files.end()) {
            // These are pointers into rig.skins, so the rig must outlive the result and its skins
            // must stay where they are.
            files.push_back({file, {&skin}});
        } else {
            found->second.push_back(&skin);
        }
    }
    return files;
}

// A rig that borrows an earlier stage's sheet: every frame that its skins name must be in it.
void checkOutsideFrames(const RigSource& rig, const fs::path& sheet) {
    json frames;
    // One handler covers a missing file, bad JSON and a document without "frames": parsing an
    // unopened stream throws from the same family of exceptions as at().
    try {
        std::ifstream in(sheet, std::ios::binary);
        frames = json::parse(in).at("frames");
    } catch (const json::exception&) {
        throw PackError(rig.folder / "rig.json", 0, "sheet " + rig.sheet + " is missing or unreadable");
    }
    for (const auto& skin : rig.skins)
        for (const auto& bone : skin.pictures)
            for (const auto& picture : bone)
                if (picture && !frames.contains(picture->part))
                    throw PackError(skin.file, 0,
                                    "skin " + skin.name + ": sheet " + rig.sheet + " has no frame " + picture->part);
}

// The folder must exist already, since an ofstream creates none; the job makes it first.
void writeJson(const fs::path& file, const json& doc) {
    std::ofstream out(file, std::ios::binary);
    out << doc.dump() << "\n";
    if (!out) throw PackError(file, 0, "cannot be written");
}

}  // namespace

std::vector<Job> ArmatureStage::plan(const Context& context) {
    const fs::path root = context.source / "armatures";
    std::vector<fs::path> folders;
    if (fs::is_directory(root)) {
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().filename() == "rig.json")
                folders.push_back(entry.path().parent_path());
    }
    // Directory iteration has no set order, so sorting keeps the order of the jobs the same from
    // run to run.
    std::sort(folders.begin(), folders.end());
    std::vector<Job> jobs;
    for (const auto& folder : folders) {
        // Reading here names the outputs (one per skin) and stops the packer early on a bad source.
        const RigSource source = readRigSource(folder);
        Job job;
        job.label = "armature " + source.name;
        job.inputs = source.inputs;
        job.outputs = {context.out / rigOutput(source.name)};
        if (source.sheet.empty()) {
            const fs::path plist = context.out / sheetOutput(source.name);
            job.outputs.push_back(plist);
            job.outputs.push_back(art::sheetTexturePath(plist));
        } else {
            // A borrowed sheet counts as an input, so the job reruns when that sheet's content
            // changes.
            job.inputs.push_back(context.out / source.sheet);
        }
        for (const auto& [file, skins] : figureFiles(source))
            job.outputs.push_back(context.out / file);
        // Folder and output path are captured by value, because the job runs after the loop that
        // made it has ended.
        job.run = [folder, out = context.out] {
            const RigSource rig = readRigSource(folder);
            fs::create_directories(out / "armatures");
            std::map<std::string, PartFrame> frames;
            if (rig.sheet.empty())
                frames = writePartSheet(rig, out / sheetOutput(rig.name));
            else
                checkOutsideFrames(rig, out / rig.sheet);
            writeJson(out / rigOutput(rig.name), packedRig(rig));
            for (const auto& [file, skins] : figureFiles(rig)) {
                fs::create_directories((out / file).parent_path());
                writeJson(out / file, packedFigure(rig, skins, frames));
            }
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace pack::armature
