/*
 * Asks Linux whether a network is up and how much memory the process holds. The two functions
 * share no state, and each has a fallback when the system gives no answer: disconnect, or 0 bytes.
 */
#include "bridge/Platform.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace bridge {

NetWorkState currentNetworkState() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetWorkState::disconnect;
    NetWorkState state = NetWorkState::disconnect;
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        // An interface can be listed without an address, so the null test must come before
        // sa_family is read.
        if (!it->ifa_addr || (it->ifa_flags & IFF_LOOPBACK) || !(it->ifa_flags & IFF_UP)) continue;
        const int family = it->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) {
            state = NetWorkState::WIFI;
            break;
        }
    }
    freeifaddrs(list);
    return state;
}

std::int64_t trimAndMeasureMemory() {
    malloc_trim(0);
    // The second number of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // For example, 2500 pages of 4096 bytes give 10240000.
    return resident * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace bridge
