/*
 * Sets two roots on the shared resolver and checks which folder answers a path and which paths get
 * no answer. The folders and links are real, so a path is judged by where it leads.
 */
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "base/Run.h"
#include "engine/Assets.h"

namespace {

TEST(Assets, UpdatesWinAndNothingLeavesTheFolders) {
    base::Run run;
    AssetFolder packaged, updates, outside;
    engine::Assets& assets = engine::Assets::getInstance();
    // Has to follow the three constructors, each of which set the roots to its own folder.
    assets.setRoots(packaged.root, updates.root);
    packaged.write("ui/a.txt", "packaged");
    packaged.write("ui/b.txt", "only packaged");
    updates.write("ui/a.txt", "updated");
    outside.write("secret.txt", "secret");
    std::filesystem::create_symlink(outside.root / "secret.txt", packaged.root / "ui" / "link.txt");
    std::filesystem::create_symlink(packaged.root / "ui" / "b.txt", packaged.root / "ui" / "inner.txt");

    EXPECT_EQ(assets.read("ui/a.txt"), "updated");
    EXPECT_EQ(assets.read("ui/b.txt"), "only packaged");
    EXPECT_EQ(assets.read("ui/inner.txt"), "only packaged");  // a link that stays inside is fine
    for (const char* refused : {"ui/link.txt", "../secret.txt", "ui/../../secret.txt", "/etc/passwd", "",
                                "ui\\..\\..\\secret.txt", "ui/missing.txt", "ui"}) {
        EXPECT_FALSE(assets.read(refused).has_value()) << refused;
    }
    // This path leads to a file that exists, so the refusal cannot come from a missing file.
    const std::string outsideName = outside.root.filename().string();
    EXPECT_FALSE(assets.read("../" + outsideName + "/secret.txt").has_value());
}

}  // namespace
