// The armature stage: hand-written rigs, movements and skins to rig, sheet and figure files; a bad source
// stops it with its file, line and reason.

#include "pack/armature/ArmatureStage.h"

#include <gtest/gtest.h>

#include <string>

#include "PackFixture.h"
#include "engine/armature/ArmatureFile.h"

namespace {

constexpr const char* kRig = R"({
  "fps": 20,
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 10, "slots": ["body"]},
    {"name": "arm", "parent": "body", "x": 4, "z": 2, "slots": ["arm", "fist"]}
  ]
})";

constexpr const char* kMovements = R"({
  "movements": [
    {
      "name": "wave", "duration": 10, "loop": true,
      "keys": {
        "arm": [{"frame": 0, "rotation": 0},
                {"frame": 5, "rotation": 40, "picture": "fist", "ease": "backOut"},
                {"frame": 10, "rotation": 0}]
      },
      "events": [{"frame": 5, "name": "hit", "bone": "arm"}]
    }
  ]
})";

// The first skin fills all three slots, body in the long form with a colour and the others by part
// name alone; the second leaves arm and fist undressed. Each skin has its own line, 3 and 4.
constexpr const char* kSkins = R"({
  "skins": [
    {"name": "tester", "pictures": {"body": {"part": "box", "colour": "#ff8000"}, "arm": "box", "fist": "box"}},
    {"name": "bare", "pictures": {"body": "box"}}
  ]
})";

constexpr const char* kBox = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="30" viewBox="-5 -25 20 30">)"
                             R"(<rect x="-5" y="-25" width="20" height="30" fill="#fff"/></svg>)";

// Plans and runs the stage with no Driver between, so each pack() runs every planned job again and
// an error reaches the test as the exception itself.
class ArmatureStageTest : public PackFixture {
protected:
    // Writes the whole rig each time, so a second call replaces what an earlier one left behind.
    // The part picture is always the good one; a test that wants another box.svg must overwrite it
    // after this call.
    void writeRig(const std::string& rig = kRig, const std::string& movements = kMovements,
                  const std::string& skins = kSkins) {
        write("armatures/tiny/rig.json", rig);
        write("armatures/tiny/movements.json", movements);
        write("armatures/tiny/skins/people.json", skins);
        write("armatures/tiny/parts/box.svg", kBox);
    }
    void pack() {
        pack::armature::ArmatureStage stage;
        for (auto& job : stage.plan(context))
            job.run();
    }
    // The "file:line: reason" that packing stops with, or "" when it does not.
    std::string failure() {
        try {
            pack();
        } catch (const pack::PackError& e) {
            std::string text = e.what();
            // Cuts after the folder, whose name with its slash has 15 characters, so the root path
            // in front does not matter. An error that does not name the folder comes back whole.
            const auto at = text.find("armatures/tiny/");
            return at == std::string::npos ? text : text.substr(at + 15);
        }
        return "";
    }
    // Changes the first match only. A text that is not in the source fails the test, so a case
    // cannot run on an unchanged source unnoticed.
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
};

TEST_F(ArmatureStageTest, PacksARigItsSheetAndAFigureForEachSkin) {
    writeRig();
    pack();
    auto rig = engine::ArmatureFile::parseRig(read(context.out / "armatures/tiny.rig"));
    EXPECT_EQ(rig->fps, 20);
    ASSERT_EQ(rig->movements.size(), 1u);
    const auto& wave = rig->movements[0];
    EXPECT_TRUE(wave.loop);
    // The rig has three bones, but only the keyed one gets a track.
    ASSERT_EQ(wave.tracks.size(), 1u);
    ASSERT_EQ(wave.tracks[0].keys.size(), 3u);
    EXPECT_EQ(wave.tracks[0].keys[1].picture, 1);  // "fist"
    EXPECT_EQ(wave.tracks[0].keys[1].ease, engine::Ease::BackOut);
    EXPECT_EQ(wave.tracks[0].keys[2].picture, 1);  // a key repeats what the one before it said
    EXPECT_EQ(wave.events[0].name, "hit");

    const auto figures = engine::ArmatureFile::parseFigures(read(context.out / "ui/effects/tester/tester.ExportJson"));
    EXPECT_EQ(figures.rigPath, "armatures/tiny.rig");
    EXPECT_EQ(figures.sheetPath, "armatures/tiny.plist");
    // dress joins a figure to its rig. The pictures are then found by bone and slot, so [1][0] is
    // the first slot of body.
    auto tester = engine::ArmatureFile::dress(figures.figures.at(0), rig);
    const auto& body = tester->pictures[1][0];
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->frame, "tiny/box");
    EXPECT_NEAR(body->anchorX, 0.25, 1e-6);  // the SVG's origin is the joint
    EXPECT_NEAR(body->anchorY, 1.0 / 6, 1e-6);
    // Green in #ff8000 is 0x80, 128 of 255.
    EXPECT_NEAR(body->tint.g, 128 / 255.0, 1e-3);

    auto bare = engine::ArmatureFile::dress(
        engine::ArmatureFile::parseFigures(read(context.out / "ui/effects/bare/bare.ExportJson")).figures.at(0), rig);
    // Bone 2 is arm, which this skin does not mention: the slot stays empty, and that is no error.
    EXPECT_FALSE(bare->pictures[2][0].has_value());
    EXPECT_TRUE(std::filesystem::exists(context.out / "armatures/tiny.png"));

    // A skin may name its own figure file, and its name may hold "-".
    writeRig(
        kRig, kMovements,
        replaced(kSkins, "\"name\": \"bare\"", "\"name\": \"bare-one\", \"file\": \"ui/test/bare-one.ExportJson\""));
    pack();
    EXPECT_EQ(engine::ArmatureFile::parseFigures(read(context.out / "ui/test/bare-one.ExportJson")).figures.at(0).name,
              "bare-one");
    // Frames are named by rig and part, not by skin, so renaming a skin leaves this name as it
    // was.
    EXPECT_NE(read(context.out / "armatures/tiny.plist").find("\"tiny/box\""), std::string::npos);
}

TEST_F(ArmatureStageTest, SkinsThatNameOneFileShareItOneArmatureEach) {
    writeRig(kRig, kMovements, R"({
  "skins": [
    {"name": "front", "file": "ui/test/pair.ExportJson", "pictures": {"body": "box"}},
    {"name": "back", "file": "ui/test/pair.ExportJson", "pictures": {"arm": "box"}},
    {"name": "alone", "pictures": {"body": "box"}}
  ]
})");
    pack();
    const auto pair = engine::ArmatureFile::parseFigures(read(context.out / "ui/test/pair.ExportJson"));
    ASSERT_EQ(pair.figures.size(), 2u);
    EXPECT_EQ(pair.figures[0].name, "front");
    EXPECT_EQ(pair.figures[1].name, "back");
    auto rig = engine::ArmatureFile::parseRig(read(context.out / "armatures/tiny.rig"));
    EXPECT_TRUE(engine::ArmatureFile::dress(pair.figures[0], rig)->pictures[1][0].has_value());
    EXPECT_FALSE(engine::ArmatureFile::dress(pair.figures[1], rig)->pictures[1][0].has_value());
    EXPECT_EQ(
        engine::ArmatureFile::parseFigures(read(context.out / "ui/effects/alone/alone.ExportJson")).figures.size(), 1u);
}

TEST_F(ArmatureStageTest, ABadSourceStopsThePackerWithFileLineAndReason) {
    // The values index the sources array below, so both must keep the same order.
    enum Source { Rig, Movements, Skins };
    struct Case {
        Source source;
        const char* from;  // replaced in the good source by `to`
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
        {Rig, "{\"name\": \"arm\"", "{\"name\": \"arm\",,", "rig.json:6: not valid JSON"},
        {Rig, "\"parent\": \"body\"", "\"parent\": \"bod\"", "rig.json:6: bone arm: parent bod is not a bone above it"},
        {Rig, "\"parent\": \"root\", ", "", "rig.json:5: bone body needs a parent"},
        {Rig, "\"y\": 10,", "\"colour\": \"#fff\",", "rig.json:5: unknown field \"colour\""},
        {Movements, "\"arm\": [", "\"leg\": [", "movements.json:3: movement wave keys bone leg, which the rig lacks"},
        {Movements, "\"frame\": 10, \"rotation\": 0", "\"frame\": 4",
         "movements.json:8: keys of arm must come in rising frames"},
        {Movements, "\"picture\": \"fist\"", "\"picture\": \"claw\"", "movements.json:7: bone arm has no slot claw"},
        {Movements, "backOut", "wobble", "movements.json:7: unknown ease wobble"},
        {Movements, "{\"frame\": 5, \"name\"", "{\"frame\": 50, \"name\"",
         "movements.json:10: event hit lies outside movement wave"},
        {Skins, "{\"body\": \"box\"}", "{\"body\": \"ghost\"}",
         "skins/people.json:4: skin bare: no picture parts/ghost.svg"},
        {Skins, "\"arm\": \"box\"", "\"leg\": \"box\"", "skins/people.json:3: skin tester: no bone has slot leg"},
        {Skins, "\"name\": \"bare\"", "\"name\": \"ba re\"", "skins/people.json:4: a skin's name is letters"},
        {Skins, "\"name\": \"bare\"", "\"name\": \"bare\", \"file\": \"../bare.ExportJson\"",
         "skins/people.json:4: \"file\" is an asset path inside the assets"},
    };
    for (const auto& c : cases) {
        std::string sources[] = {kRig, kMovements, kSkins};
        sources[c.source] = replaced(sources[c.source], c.from, c.to);
        // All three files are written again, which also undoes the damage of the case before.
        writeRig(sources[Rig], sources[Movements], sources[Skins]);
        const std::string expected = c.expected;
        // Compares only the start, since a reason may go on after the expected words. A source
        // that packs gives "" and fails here.
        EXPECT_EQ(failure().substr(0, expected.size()), expected);
    }
}

TEST_F(ArmatureStageTest, APartPictureMustMeasureInDesignUnits) {
    writeRig();
    // The first width is the root element's, so the picture claims 40 against a viewBox of 20
    // while the rect keeps its size.
    write("armatures/tiny/parts/box.svg", replaced(kBox, "width=\"20\"", "width=\"40\""));
    EXPECT_EQ(failure(), "parts/box.svg:1: width and height must equal the viewBox's size");
    // Starts from kBox again, so the width is back at 20 and only the viewBox is missing.
    write("armatures/tiny/parts/box.svg", replaced(kBox, " viewBox=\"-5 -25 20 30\"", ""));
    EXPECT_EQ(failure(), "parts/box.svg:1: a part picture needs a viewBox, whose origin is the part's joint");
}

TEST_F(ArmatureStageTest, AnEffectBorrowsFramesFromAnEarlierSheetAndMustFindThem) {
    write("armatures/fx/rig.json", R"({"additive": true, "sheet": "effects/sprites.plist",
  "bones": [{"name": "root"}, {"name": "spark", "parent": "root", "slots": ["spark"]}]})");
    write("armatures/fx/movements.json", R"({"movements": [{"name": "play", "duration": 6,
  "keys": {"spark": [{"frame": 0, "scale": 0}, {"frame": 6, "scale": 1, "alpha": 0}]}}]})");
    write("armatures/fx/skins/recipes.json", R"({"skins": [{"name": "spark_gold",
  "pictures": {"spark": {"frame": "spark.png", "colour": "#ffd060", "anchor": [0.5, 0.2]}}}]})");
    // The borrowed sheet lies in the output folder, so the test puts one there by hand. The
    // temporary stream closes at the end of its statement, so the text is on disk before the stage
    // looks for it.
    std::filesystem::create_directories(context.out / "effects");
    std::ofstream(context.out / "effects/sprites.plist") << R"({"texture": "sprites.png", "scale": 2, "frames": {}})";
    pack::armature::ArmatureStage stage;
    auto jobs = stage.plan(context);
    ASSERT_EQ(jobs.size(), 1u);
    // The sheet has to be an input of the job, or a change to it would not make the Driver run the
    // job again.
    EXPECT_NE(std::find(jobs[0].inputs.begin(), jobs[0].inputs.end(), context.out / "effects/sprites.plist"),
              jobs[0].inputs.end());
    try {
        jobs[0].run();
        ADD_FAILURE() << "a missing frame must stop the packer";
    } catch (const pack::PackError& e) {
        EXPECT_NE(std::string(e.what()).find("has no frame spark.png"), std::string::npos) << e.what();
    }
    std::ofstream(context.out / "effects/sprites.plist")
        << R"({"texture": "sprites.png", "scale": 2, "frames": {"spark.png": {}}})";
    // The job planned before now succeeds, so it reads the sheet when it runs, not when it is
    // planned. An empty entry is enough for the frame to be found.
    jobs[0].run();
    auto figures =
        engine::ArmatureFile::parseFigures(read(context.out / "ui/effects/spark_gold/spark_gold.ExportJson"));
    EXPECT_EQ(figures.sheetPath, "effects/sprites.plist");
    auto rig = engine::ArmatureFile::parseRig(read(context.out / "armatures/fx.rig"));
    EXPECT_TRUE(rig->additive);
    auto spark = engine::ArmatureFile::dress(figures.figures.at(0), rig);
    // No SVG origin gives this joint; the 0.2 comes from the anchor in the skin.
    EXPECT_NEAR(spark->pictures[1][0]->anchorY, 0.2, 1e-6);
}

}  // namespace
