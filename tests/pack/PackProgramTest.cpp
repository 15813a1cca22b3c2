// Runs the packer's program as the build does: its exit status and what it prints are the contract.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "PackFixture.h"
#include "support/Environment.h"

namespace {

class PackProgramTest : public PackFixture {
protected:
    // The base SetUp must run first, since write needs context.source. The palette "red" defines
    // base, the name that the template's {{base}} placeholder asks for.
    void SetUp() override {
        PackFixture::SetUp();
        write("art/palettes.txt", "red base=#ff0000\n");
        write("art/templates/box.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\" "
              "fill=\"{{base}}\"/></svg>\n");
    }

    // Runs the packer; returns its exit status and leaves what it printed in `printed`.
    int pack() {
        const auto log = root / "printed.txt";
        // Single quotes keep a path with spaces as one shell argument. The icons path names a file
        // that these tests never create. Both output streams go to the log, so errors and progress
        // lines end up in the same text.
        const std::string command = "'" + test::pathFromEnvironment("TALSUN_PACK_PROGRAM").string() + "' --source '" +
                                    context.source.string() + "' --out '" + context.out.string() + "' --cache '" +
                                    context.cache.string() + "' --icons '" + (root / "no-icons.json").string() +
                                    "' --jobs 2 >'" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        printed = read(log);
        // std::system returns a wait status, not the exit code. A program ended by a signal has no
        // exit code and gives -1, which matches neither expected value.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string printed;
};

TEST_F(PackProgramTest, PacksThenSkipsWhatIsUnchanged) {
    write("art/recipes/kit.txt", "picture ui/a.png box - red\n");
    ASSERT_EQ(pack(), 0) << printed;
    EXPECT_NE(printed.find("[1/1] art: ui/a.png\n"), std::string::npos) << "one plain line for each job off a terminal";
    EXPECT_TRUE(std::filesystem::exists(context.out / "ui/a.png"));
    // The second run uses the same content, output and cache folders, so the finished job must be
    // recognised as unchanged and still end with status 0.
    ASSERT_EQ(pack(), 0) << printed;
    EXPECT_NE(printed.find(": 0 packed, "), std::string::npos) << printed;
}

TEST_F(PackProgramTest, ABadSourceEndsWithFileLineReasonAndAFailure) {
    write("art/recipes/kit.txt", "sheet ui/kit.plist\n  a.png  box  -  green\n");
    EXPECT_EQ(pack(), 1);
    ASSERT_FALSE(printed.empty());
    // Takes the last printed line. The text ends in a newline, so the search starts one character
    // before it: for "x\ny\n", of size 4, it starts at 2, finds the newline at 1 and leaves "y\n".
    // With a single line rfind gives npos, and adding 1 wraps to 0, which keeps the whole text.
    const auto last = printed.substr(printed.rfind('\n', printed.size() - 2) + 1);
    EXPECT_EQ(last, (context.source / "art/recipes/kit.txt").string() + ":2: no palette 'green'\n") << printed;
    EXPECT_FALSE(std::filesystem::exists(context.out / "ui/kit.plist"));
}

}  // namespace
