/*
 * Reads the standard clocks in whole milliseconds; steady time counts from a start stored at
 * construction, so clocks made at different moments give different steadyMs values.
 */
#include "base/Clock.h"

#include <chrono>

namespace base {

namespace {
std::int64_t steadyNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : _start(steadyNowMs()) {}

std::int64_t SystemClock::wallMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::steadyMs() const {
    return steadyNowMs() - _start;
}

}  // namespace base
