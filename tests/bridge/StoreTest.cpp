// The device store, the user defaults and the remembered passwords.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "Fixture.h"
#include "bridge/UserDefault.h"
#include "bridge/store/DataFolderLock.h"
#include "bridge/store/FileCredentials.h"
#include "bridge/store/KeyValueStore.h"

namespace {

using bridge::KeyValueStore;

// Reads raw bytes, as the files may hold binary data. A file that cannot be opened gives an empty
// string, so callers check that it exists where that matters.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Masks off the file type bits and keeps the permissions. The struct starts zeroed, so a failed
// stat gives 0 and cannot pass for 0600.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

class Store : public test::BridgeTest {};

TEST_F(Store, AbsentKeyDiffersFromEmptyAndSurvivesARestart) {
    start(1);
    EXPECT_EQ(global().getStringForKey("zoneId"), std::nullopt);
    global().setStringForKey("zoneId", "");
    EXPECT_EQ(global().getStringForKey("zoneId"), std::string());
    // The quote and the SQL behind it must come back unchanged after the restart, which shows that
    // values are stored as data and not run as part of a statement.
    global().setStringForKey("username", "hero'; DROP TABLE kv; --");
    global().setStringForKey("isbind", "1");
    global().removeStringForKey("isbind");

    // The user defaults share the file but not the keys, and read an absent key as empty.
    EXPECT_EQ(bridge::UserDefault::getStringForKey("zoneId"), "");
    bridge::UserDefault::setStringForKey("pay_code_idx_str", "3");

    run.clear();  // a new run of the client on the same data folder
    start(1);
    EXPECT_EQ(global().getStringForKey("zoneId"), std::string());
    EXPECT_EQ(global().getStringForKey("username"), "hero'; DROP TABLE kv; --");
    EXPECT_EQ(global().getStringForKey("isbind"), std::nullopt);
    // The key was written through UserDefault only, so the bridge's own store must not see it even
    // though both use one file.
    EXPECT_EQ(global().getStringForKey("pay_code_idx_str"), std::nullopt);
    EXPECT_EQ(bridge::UserDefault::getStringForKey("pay_code_idx_str"), "3");
}

TEST_F(Store, ASecondGameOnTheSameDataFolderIsRefused) {
    start(1);
    EXPECT_THROW(bridge::DataFolderLock second(dataDir), bridge::DataFolderBusy);
    {
        // Inside this block getInstance() belongs to the second run, so configure() is a separate
        // client asking for a folder that the first still holds.
        base::Run other;  // a second client in this process, on the same folder
        bridge::BridgeSettings s;
        s.dataDir = dataDir;
        EXPECT_THROW(bridge::Global::getInstance().configure(s), bridge::DataFolderBusy);
        EXPECT_EQ(bridge::Global::getInstance().getStringForKey("x"), std::nullopt) << "still usable after refusing";
    }
    // Ending the run releases the lock, which the next line proves by taking it again.
    run.clear();
    EXPECT_NO_THROW(bridge::DataFolderLock again(dataDir)) << "the folder is free once the game ends";
}

TEST_F(Store, FallbackPasswordFileIsOwnerOnlyAndHoldsNoClearText) {
    start(1);
    const std::string password = "correct horse battery staple";
    ASSERT_TRUE(global().setRememberedPassword("player_one", password));
    ASSERT_TRUE(global().setRememberedPassword("player_two", "second"));
    EXPECT_EQ(global().getRememberedPassword("player_one"), password);
    EXPECT_EQ(global().getRememberedPassword("nobody"), std::nullopt);

    // A second object on the same folder, used here to learn the paths of the two files.
    bridge::FileCredentials file(dataDir);
    for (const auto& path : {file.secretsFile(), file.keyFile()}) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        // Read and write for the owner, nothing for group or others. Both files need it, since the
        // key opens the secrets.
        EXPECT_EQ(modeOf(path), 0600) << path;
        EXPECT_EQ(contents(path).find("horse"), std::string::npos) << path;
        EXPECT_EQ(contents(path).find("player_one"), std::string::npos) << path;
    }
    EXPECT_EQ(contents(dataDir / "device.db").find("horse"), std::string::npos);

    global().removeRememberedPassword("player_one");
    EXPECT_EQ(global().getRememberedPassword("player_one"), std::nullopt);
    EXPECT_EQ(global().getRememberedPassword("player_two"), "second");
}

TEST_F(Store, DamagedOrForeignPasswordFilesGiveNothing) {
    bridge::FileCredentials file(dataDir);
    ASSERT_TRUE(file.put("a", "pw"));
    std::string sealed = contents(file.secretsFile());
    // Flips a single bit of the last byte. That has to be enough for get() to refuse the file
    // instead of returning a garbled password.
    sealed[sealed.size() - 1] ^= 1;
    std::ofstream(file.secretsFile(), std::ios::binary | std::ios::trunc) << sealed;
    EXPECT_EQ(file.get("a"), std::nullopt);

    // Another key (a copied password file) opens nothing either.
    ASSERT_TRUE(file.put("a", "pw"));
    // Without its key the sealed file cannot be opened, and get() reports no password rather than
    // failing.
    std::filesystem::remove(file.keyFile());
    EXPECT_EQ(file.get("a"), std::nullopt);
    // A fresh put starts over with a new key.
    ASSERT_TRUE(file.put("b", "pw2"));
    EXPECT_EQ(file.get("b"), "pw2");
    // The old entry was sealed with the lost key, so starting over drops it for good.
    EXPECT_EQ(file.get("a"), std::nullopt);
}

}  // namespace
