#pragma once
// The device's time zone set for a test by a POSIX rule (no zone database is needed), and the zone before it put
// back when the scope ends.
//
//   const test::ZoneScope zone("JST-9");
//   zone.set("UTC0");  // another one for the rest of the test; the first one's predecessor still comes back

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test {

class ZoneScope {
public:
    ZoneScope() {
        if (const char* old = std::getenv("TZ")) _old = old;
    }
    explicit ZoneScope(const char* rule) : ZoneScope() { set(rule); }
    ~ZoneScope() {
        if (_old)
            ::setenv("TZ", _old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

    void set(const char* rule) const {
        ::setenv("TZ", rule, 1);
        ::tzset();
    }

private:
    std::optional<std::string> _old;
};

}  // namespace test
