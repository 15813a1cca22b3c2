#include <gtest/gtest.h>
#include "framework/Log.h"

#include "LogCapture.h"

namespace framework {
namespace {

using test::LogCapture;

TEST(Log, CclogFormatsPrintfStyleAndNeverFails) {
    LogCapture capture;
    cclog("role_fix_info_rsp fail,i don't know why---%d", 3004);
    cclog("%s has %d gold and %s", "Ayla", 5);  // a format from a table with an argument missing
    cclog("%d%%", "x");                         // a directive of the wrong kind
    logValues("hero", 10001, 2.5);
    const std::string text = capture.text();
    EXPECT_NE(text.find("role_fix_info_rsp fail,i don't know why---3004\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Ayla has 5 gold and %s\n"), std::string::npos) << text;
    EXPECT_NE(text.find("x%\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hero\t10001\t2.5\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace framework
