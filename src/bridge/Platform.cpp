#include "bridge/Platform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace bridge {

NetWorkState currentNetworkState() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetWorkState::disconnect;
    NetWorkState state = NetWorkState::disconnect;
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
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

}  // namespace bridge
