#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>

#include "framework/Log.h"

namespace framework {
namespace {

// Captures the default logger's lines while it lives.
class LogCapture {
public:
    LogCapture() : _saved(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(_out);
        sink->set_pattern("%v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    }
    ~LogCapture() { spdlog::set_default_logger(_saved); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    [[nodiscard]] std::string text() const { return _out.str(); }

private:
    std::ostringstream _out;
    std::shared_ptr<spdlog::logger> _saved;
};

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
