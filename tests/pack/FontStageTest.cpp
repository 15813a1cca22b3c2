// The fonts stage copies our three faces and refuses to pack the font configuration's stand-in for a missing one.

#include "pack/fonts/FontStage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "PackFixture.h"

namespace {

class FontStageTest : public PackFixture {
protected:
    // A font folder where every face is installed, except those named in `missing`, which answer with a
    // stand-in as the font configuration does.
    pack::FontStage::Locator installed(std::set<std::string> missing = {}) {
        std::filesystem::create_directories(root / "system");
        return [this, missing](const std::string& pattern) {
            for (const auto& source : pack::FontStage::sources()) {
                if (source.pattern != pattern) continue;
                const auto file =
                    root / "system" / (missing.count(source.fileName) ? "DejaVuSans.ttf" : source.fileName);
                std::ofstream(file) << "font data of " << file.filename().string();
                return file;
            }
            return std::filesystem::path();
        };
    }
};

TEST_F(FontStageTest, CopiesEachFaceUnderItsOwnName) {
    pack::FontStage stage(installed());
    auto jobs = stage.plan(context);
    ASSERT_EQ(jobs.size(), 3U);
    for (auto& job : jobs) {
        std::filesystem::create_directories(job.outputs[0].parent_path());
        job.run();
        EXPECT_EQ(read(job.outputs[0]), "font data of " + job.outputs[0].filename().string());
    }
    EXPECT_TRUE(std::filesystem::exists(context.out / "fonts" / "wqy-microhei.ttc"));
}

TEST_F(FontStageTest, AMissingFaceNamesItsPackage) {
    pack::FontStage stage(installed({"Vollkorn-Bold.ttf"}));
    try {
        static_cast<void>(stage.plan(context));
        ADD_FAILURE() << "a stand-in font was packed";
    } catch (const pack::PackError& e) {
        EXPECT_NE(e.reason().find("fonts-vollkorn"), std::string::npos) << e.reason();
    }
}

}  // namespace
