/*
 * Checks particle descriptions in two ways: checkParticles is called directly on text to see which
 * line and reason it reports, and the whole stage is run to see where its files land. Both rely on
 * the output folder, where a description's texture must already exist as a packed picture. SetUp
 * therefore places particles/mote.png there before each test.
 */
#include "pack/particles/ParticleStage.h"

#include <gtest/gtest.h>

#include "PackFixture.h"

namespace {

class ParticleStageTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        std::filesystem::create_directories(context.out / "particles");
        // The three letters are no real picture, so the check can depend on the file being there
        // but not on decoding it.
        std::ofstream(context.out / "particles/mote.png") << "png";
    }
    // The line of the fault, or 0 when the description passes.
    int faultLine(const std::string& text, std::string* reason = nullptr) {
        try {
            pack::checkParticles(text, "sparks.json", context.out);
            // Lines count from 1, so 0 is free to mean that no fault was found.
            return 0;
        } catch (const pack::PackError& error) {
            // The caller's string is left untouched when the text passes.
            if (reason) *reason = error.reason();
            return error.line();
        }
    }
};

TEST_F(ParticleStageTest, AcceptsAFullDescription) {
    // Number fields appear both as one value, such as speed 30, and as a low and high pair, such
    // as life [0.6, 1.2]. Colours appear with three parts and with four.
    EXPECT_EQ(faultLine(R"({
  "texture": "particles/mote.png", "maxParticles": 40, "rate": 14, "duration": -1, "life": [0.6, 1.2],
  "speed": 30, "angle": [60, 120], "gravity": [0, -10], "spawnArea": [40, 30], "startSize": [10, 18],
  "endSize": 4, "spin": [-90, 90], "startColor": [255, 246, 200], "endColor": [255, 210, 90, 0], "blend": "normal"
})"),
              0);
}

TEST_F(ParticleStageTest, PointsAtTheFaultyField) {
    const struct {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"{\n \"texture\": \"particles/mote.png\",\n \"rate\": -3\n}", 3, "rate must be a number >= 0"},
        {"{\n \"texture\": \"particles/mote.png\",\n \"life\": [2, 1]\n}", 3, "life must be"},
        {"{\n \"texture\": \"particles/mote.png\",\n\n \"glow\": 1\n}", 4, "unknown field glow"},
        {"{\n \"texture\": \"particles/mote.png\",\n \"startColor\": [300, 0, 0]\n}", 3, "startColor must"},
        {"{\n \"texture\": \"particles/mote.png\",\n \"blend\": \"screen\"\n}", 3, "blend must be"},
        {"{\n \"texture\": \"particles/none.png\"\n}", 2, "no packed picture particles/none.png"},
        {"{\n \"texture\": \"../assets/particles/mote.png\"\n}", 2, "no packed picture"},
        {"{\n \"rate\": 3\n}", 1, "texture must be an asset path"},
        {"{\n \"texture\": \"particles/mote.png\",\n \"rate\": 3,,\n}", 3, "not JSON"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case: if a faulty text passes, the line is 0 and the reason
        // stays empty, so both checks fail.
        std::string reason;
        EXPECT_EQ(faultLine(c.text, &reason), c.line) << c.text;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

TEST_F(ParticleStageTest, WritesEachDescriptionWhereTheGameLoadsIt) {
    write("particles/sparks.json", R"({"texture": "particles/mote.png"})");
    write("particles/effects/hit.json", R"({"texture": "particles/mote.png", "duration": 0.2})");
    pack::ParticleStage stage;
    auto jobs = stage.plan(context);
    ASSERT_EQ(jobs.size(), 2u);
    // The jobs are compared by position, so the plan must list sparks before effects/hit.
    EXPECT_EQ(jobs[0].outputs.at(0), context.out / "particles/sparks.json");
    // The effect table's particle effects go where the table looks for them.
    EXPECT_EQ(jobs[1].outputs.at(0), context.out / "ui/effects/particle/hit.plist");
    for (auto& job : jobs) {
        // The output folder is made by the caller before a job runs, here by the test.
        std::filesystem::create_directories(job.outputs.at(0).parent_path());
        job.run();
    }
    EXPECT_EQ(read(context.out / "particles/sparks.json"), R"({"texture": "particles/mote.png"})");
    // The text arrives byte for byte. The effect's name changes to end in .plist, but its content
    // stays JSON.
    EXPECT_EQ(read(context.out / "ui/effects/particle/hit.plist"),
              R"({"texture": "particles/mote.png", "duration": 0.2})");
}

}  // namespace
